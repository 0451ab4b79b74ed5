#pragma once

#include "menugen/IMealEditor.h"

#include <string>
#include <utility>
#include <vector>

// A meal editor whose energies, fat and pyramid servings are what the test sets, and which writes
// down what it is asked to do: "clear", "meal 2", "add 469 71g".
class CScriptedMealEditor : public IMealEditor
{
public:
    void SelectMeal(int nMeal) override
    {
        m_nMeal = nMeal;
        m_log.push_back("meal " + std::to_string(nMeal));
    }
    void ClearDay() override { m_log.push_back("clear"); }
    void AddFoodToMeal(FoodId id, std::uint16_t nGrams) override
    {
        m_log.push_back("add " + std::to_string(id) + " " + std::to_string(nGrams) + "g");
    }
    std::int32_t GetDayEnergy() const override { return m_nDayEnergy; }
    std::int32_t GetCurrentMealEnergy() const override { return m_nMealEnergy; }
    std::int32_t GetDayTotalFat() const override { return m_nTotalFat; }
    PyramidServings GetDayPyramidServings() const override { return m_servings; }

    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    int m_nMeal = -1;
    std::int32_t m_nDayEnergy = 0;
    std::int32_t m_nMealEnergy = 0;
    std::int32_t m_nTotalFat = 0;
    PyramidServings m_servings;

private:
    std::vector<std::string> m_log;
};
