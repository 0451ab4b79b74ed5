#include "DaySummaryTestSupport.h"

#include "fooddb/NutrientMath.h"
#include "nutrients/NutrientTableTestSupport.h"
#include "summary/SummaryCsv.h"

#include <algorithm>
#include <sstream>

namespace
{
// The days of the week with the foods' tracked nutrients; the personal chili's are not known.
class TrackedSummaryTest : public DayFilesTest
{
protected:
    // Measured against the intakes of a man of 40.
    DaySummary Summarise(const CFoodNutrients* pTracked) const
    {
        SummaryIntake intake = MakeIntake();
        intake.person = {40, 180, 5, PERSON_MALE};
        return SummariseDayFiles({WriteDay("monday.dmy", kMonday), WriteDay("tuesday.dmy", kTuesday),
                                  WriteDay("wednesday.dmy", kWednesday)},
                                 intake, pTracked);
    }

    CPersonalFoodSources m_noRecords;
    CFoodNutrients m_foods{GetRepositoryNutrientTable(), m_noRecords};
};

std::vector<std::string> SplitCsvLines(const std::string& csv)
{
    std::vector<std::string> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

// Each day's tracked nutrients are the sums of its entries'; the average, minimum and maximum are
// those of the days that know the nutrient.
TEST_F(TrackedSummaryTest, AveragesEqualThePerDaySums)
{
    const DaySummary summary = Summarise(&m_foods);
    ASSERT_EQ(summary.days.size(), 3u);
    ASSERT_TRUE(summary.trackedNutrients);
    const DayEntries* entriesInOrder[] = {&kMonday, &kTuesday, &kWednesday};
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        std::vector<double> known;
        for (std::size_t d = 0; d < summary.days.size(); ++d)
        {
            const std::optional<double> expected = SumEntries(m_foods, *entriesInOrder[d], info.nutrient);
            const std::optional<double> actual = summary.days[d].trackedNutrients->Get(info.nutrient);
            ASSERT_EQ(actual.has_value(), expected.has_value())
                << summary.days[d].fileName << " " << info.key;
            if (expected)
            {
                EXPECT_NEAR(*actual, *expected, 1e-9) << summary.days[d].fileName << " " << info.key;
                known.push_back(*expected);
            }
        }
        const std::optional<FigureStatistics>& statistics = summary.trackedNutrients->amounts[info.nutrient];
        ASSERT_EQ(statistics.has_value(), !known.empty()) << info.key;
        if (known.empty())
            continue;
        double sum = 0;
        for (const double value : known)
            sum += value;
        EXPECT_NEAR(statistics->mean, sum / static_cast<double>(known.size()), 1e-9) << info.key;
        EXPECT_NEAR(statistics->minimum, *std::ranges::min_element(known), 1e-9) << info.key;
        EXPECT_NEAR(statistics->maximum, *std::ranges::max_element(known), 1e-9) << info.key;
    }
    // Monday and Tuesday eat the chili, whose tracked nutrients are not known.
    const double mondayEnergy = summary.days[0].figures.nutrients[NUTRIENT_ENERGY];
    const double chiliEnergy = ComputeEntryEnergy(643, 0);
    EXPECT_NEAR(*summary.days[0].trackedNutrients->GetKnownFoodEnergyShare(), 1 - chiliEnergy / mondayEnergy,
                0.01);
    EXPECT_EQ(*summary.days[2].trackedNutrients->GetKnownFoodEnergyShare(), 1);
    EXPECT_EQ(summary.trackedNutrients->knownFoodEnergyShare->maximum, 1);
    EXPECT_EQ(summary.trackedNutrients->reference.stage, (LifeStage{LifeStageGroup::Male, 31, 50}));
}

// The columns of a summary without tracked nutrients stay as they are; the tracked ones follow.
TEST_F(TrackedSummaryTest, CsvAddsTheTrackedNutrientsAfterTheFigures)
{
    std::ostringstream plain;
    WriteSummaryCsv(plain, Summarise(nullptr));
    const DaySummary summary = Summarise(&m_foods);
    std::ostringstream tracked;
    WriteSummaryCsv(tracked, summary);

    const std::vector<std::string> plainLines = SplitCsvLines(plain.str());
    const std::vector<std::string> trackedLines = SplitCsvLines(tracked.str());
    ASSERT_EQ(trackedLines.size(), plainLines.size());
    ASSERT_EQ(trackedLines.size(), 4u);
    for (std::size_t i = 0; i < plainLines.size(); ++i)
    {
        const std::string kept = plainLines[i].substr(0, plainLines[i].size() - 1); // without the CR
        EXPECT_EQ(trackedLines[i].substr(0, kept.size() + 1), kept + ",") << i;
    }

    const std::string header = trackedLines[0].substr(plainLines[0].size());
    EXPECT_TRUE(header.starts_with("Fibre (g),Fibre (% of reference intake),Sugars (g),Starch (g),"))
        << header;
    EXPECT_NE(header.find(",Vitamin A (µg RAE),Vitamin A (% of reference intake),"), std::string::npos);
    EXPECT_TRUE(header.ends_with(",Alcohol (g),Energy from foods with known nutrients (%)\r")) << header;

    // Wednesday's fibre, its percent of the 38 g of men 31-50, and its sugars after them (sugars have
    // no reference intake).
    const double fibre = *summary.days[2].trackedNutrients->Get(TRACKED_FIBRE);
    const double sugars = *summary.days[2].trackedNutrients->Get(TRACKED_SUGARS);
    const std::string wednesday = trackedLines[3].substr(plainLines[3].size());
    EXPECT_TRUE(wednesday.starts_with(FormatTrackedAmount(fibre) + "," + FormatPercent(fibre / 38 * 100) +
                                      "," + FormatTrackedAmount(sugars) + ","))
        << wednesday;
    EXPECT_TRUE(wednesday.ends_with(",100\r")) << wednesday;
}
