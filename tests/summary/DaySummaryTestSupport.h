#pragma once

#include "document/DayFile.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/FoodNutrients.h"
#include "summary/DaySummary.h"
#include "support/SummaryIntake.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <vector>

struct DayEntry
{
    int nMeal;
    FoodId id;
    std::uint16_t nAmount;
};
using DayEntries = std::vector<DayEntry>;

// Day files in a folder of their own, with a personal food file that its days may eat from.
class DayFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        OpenPersonalFoodDatabase(
            m_folder.Write("userfood.txt", "\"Chili, mine [1 bowl]\",300,420,30,35,18,7,60,900,3\n"));
    }
    void TearDown() override { GetPersonalFoodDatabase().Close(); }

    std::string WriteDay(const std::string& name, const DayEntries& entries) const
    {
        CTallyDoc day;
        for (const DayEntry& entry : entries)
            day.GetMeal(entry.nMeal).Append(entry.id, entry.nAmount);
        const std::string path = m_folder.PathOf(name);
        EXPECT_EQ(WriteDayFile(day, path), "");
        return path;
    }

    TemporaryFolder m_folder;
};

// Food 643 is the personal chili.
inline const DayEntries kMonday = {{0, 0, 244}, {0, 643, 0}, {4, 173, 184}, {5, 400, 55}};
inline const DayEntries kTuesday = {{0, 12, 100}, {2, 643, 450}, {2, 300, 0}, {3, 500, 30}, {4, 173, 90}};
inline const DayEntries kWednesday = {{1, 620, 20}, {4, 42, 300}};

// The nutrient summed over the entries that know it, each as its own profile gives it; nothing when
// none does.
inline std::optional<double> SumEntries(const CFoodNutrients& foods, const DayEntries& entries,
                                        TrackedNutrient nutrient)
{
    std::optional<double> sum;
    for (const DayEntry& entry : entries)
        if (const auto profile = foods.ComputeEntryProfile(entry.id, entry.nAmount))
            if (const auto amount = profile->Get(nutrient))
                sum = sum.value_or(0) + *amount;
    return sum;
}
