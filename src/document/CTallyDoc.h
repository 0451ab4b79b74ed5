#pragma once

#include "document/CMeal.h"

#include <array>
#include <string>

inline constexpr int MEAL_COUNT = 6;

// One day: six meals (breakfast, morning snack, lunch, afternoon snack, dinner, evening snack),
// with the title, path and modified flag the windows show.
class CTallyDoc : public CObject
{
public:
    std::string_view GetClassName() const override { return "CTallyDoc"; }
    std::uint16_t GetSchema() const override { return 0; }
    // Stores or loads the six meals in order; nothing else is written.
    void Transfer(CArchive& archive) override;

    CMeal& GetMeal(int nMeal) { return m_meals.at(static_cast<std::size_t>(nMeal)); }
    const CMeal& GetMeal(int nMeal) const { return m_meals.at(static_cast<std::size_t>(nMeal)); }
    int CountEntries() const;

    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified = true) { m_bModified = bModified; }

    const std::string& GetPath() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }

private:
    std::array<CMeal, MEAL_COUNT> m_meals;
    bool m_bModified = false;
    std::string m_path;
    std::string m_title;
};

// The day's total: the sum of the six meal totals.
NutrientVector ComputeDayNutrients(const CTallyDoc& day);
PyramidServings ComputeDayPyramidServings(const CTallyDoc& day);
