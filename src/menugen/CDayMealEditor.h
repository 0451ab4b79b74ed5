#pragma once

#include "document/CDayEditor.h"
#include "menugen/IMealEditor.h"

// The meal editing of a day without a window: what tally-menu, the benchmarks and the tests drive
// the menu generator with. The running totals are those of CDayEditor, as in the day view.
class CDayMealEditor : public IMealEditor
{
public:
    explicit CDayMealEditor(CTallyDoc& day) : m_editor(day) { m_editor.RecomputeTotals(); }

    void SelectMeal(int nMeal) override { m_editor.SetCurrentMeal(nMeal); }
    void ClearDay() override { m_editor.ClearDay(); }
    void AddFoodToMeal(FoodId id, std::uint16_t nGrams) override { m_editor.AddFood(id, nGrams); }
    std::int32_t GetDayEnergy() const override { return m_editor.GetDayNutrients()[NUTRIENT_ENERGY]; }
    std::int32_t GetCurrentMealEnergy() const override
    {
        return m_editor.GetCurrentMealNutrients()[NUTRIENT_ENERGY];
    }
    std::int32_t GetDayTotalFat() const override { return m_editor.GetDayNutrients()[NUTRIENT_TOTAL_FAT]; }
    PyramidServings GetDayPyramidServings() const override;

    int GetCurrentMeal() const { return m_editor.GetCurrentMeal(); }

private:
    CDayEditor m_editor;
};
