/*
 * Writes days to files, has SummariseDayFiles read them back, and compares the summary with totals
 * worked out here from the same entries. AddUpEntries is the yardstick: it asks the food database
 * for each entry's values and sums them itself, so no food's figures are written into the tests.
 * Because the summary sorts its days by file name, the tests pair days with expected totals by
 * position in that order. The last two tests need no day files and check the figures' texts and
 * the intake read from the settings.
 */
#include "DaySummaryTestSupport.h"

#include "analysis/EnergyShares.h"
#include "fooddb/NutrientMath.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "summary/DaySummary.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace
{
// The day's totals worked out entry by entry, as one would with a pencil: each entry's positive
// values added up.
struct HandTotals
{
    // AddUpEntries adds onto this without setting it first, so it relies on a new NutrientVector
    // holding zeros.
    NutrientVector nutrients;
    std::array<double, PYRAMID_GROUP_COUNT> pyramid{};
};

HandTotals AddUpEntries(const DayEntries& entries)
{
    HandTotals totals;
    for (const DayEntry& entry : entries)
    {
        const NutrientVector values = ComputeEntryNutrients(entry.id, entry.nAmount);
        // A negative value is dropped before the sum, so it cannot lower the day's total: 120, -1
        // and 30 add up to 150, not 149.
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
            totals.nutrients[i] += std::max(values[i], 0);
        const PyramidServings servings = ComputeEntryPyramidServings(entry.id, entry.nAmount);
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            totals.pyramid[static_cast<std::size_t>(g)] += std::max(servings[g], 0.0f);
    }
    // The pyramid shows a serving of fats and sweets for every 40 g of fat.
    totals.pyramid[PYRAMID_FATS_SWEETS] += totals.nutrients[NUTRIENT_TOTAL_FAT] / 40.0;
    return totals;
}
} // namespace

class DaySummaryTest : public DayFilesTest
{
};

TEST_F(DaySummaryTest, FiguresAndStatisticsFollowTheEntries)
{
    // The order here must match the natural order of the file names below, since days[d] of the
    // summary is compared with week[d].
    const std::vector<DayEntries> week = {kMonday, kTuesday, kWednesday};
    const std::vector<std::string> paths = {WriteDay("day1.dmy", kMonday), WriteDay("day2.dmy", kTuesday),
                                            WriteDay("day3.dmy", kWednesday)};
    const SummaryIntake intake = MakeIntake();
    const DaySummary summary = SummariseDayFiles(paths, intake);
    ASSERT_EQ(summary.days.size(), 3u);
    EXPECT_TRUE(summary.unreadable.empty());

    std::vector<HandTotals> totals;
    for (const DayEntries& entries : week)
        totals.push_back(AddUpEntries(entries));
    for (std::size_t d = 0; d < week.size(); ++d)
    {
        const DayFigures& figures = summary.days[d].figures;
        // Nutrients are whole numbers, so they must agree exactly.
        EXPECT_EQ(figures.nutrients, totals[d].nutrients) << "day " << d;
        EXPECT_EQ(figures.nFatShare, FatShare(totals[d].nutrients));
        EXPECT_EQ(figures.nProteinShare, ProteinShare(totals[d].nutrients));
        EXPECT_EQ(figures.nCarbohydrateShare, CarbohydrateShare(totals[d].nutrients));
        // Percentages start at energy and are cut to whole numbers by integer division: 2000 eaten
        // of 2650 recommended is 200000 / 2650, which gives 75.
        for (int n = NUTRIENT_ENERGY; n < NUTRIENT_COUNT; ++n)
            EXPECT_EQ(GetFigure(figures, RdaPercentFigure(n)),
                      totals[d].nutrients[n] * 100 / intake.recommended[n]);
        // Servings are fractions, which rounding may make differ in the last digits, so they are
        // compared within a tolerance.
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            EXPECT_NEAR(GetFigure(figures, PyramidFigure(g)), totals[d].pyramid[static_cast<std::size_t>(g)],
                        1e-4);
    }
    // The days are not alike, so means, minima and maxima are told apart.
    ASSERT_NE(totals[0].nutrients[NUTRIENT_ENERGY], totals[1].nutrients[NUTRIENT_ENERGY]);
    for (int n = 0; n < NUTRIENT_COUNT; ++n)
    {
        const FigureStatistics& statistics = summary.statistics[static_cast<std::size_t>(NutrientFigure(n))];
        const std::int32_t a = totals[0].nutrients[n], b = totals[1].nutrients[n], c = totals[2].nutrients[n];
        // Dividing by 3.0 keeps the fraction of the mean: sums of 100, 100 and 101 must give
        // 100.33..., not 100.
        EXPECT_DOUBLE_EQ(statistics.mean, (a + b + c) / 3.0) << "nutrient " << n;
        EXPECT_EQ(statistics.minimum, std::min({a, b, c}));
        EXPECT_EQ(statistics.maximum, std::max({a, b, c}));
    }
    const FigureStatistics& milk = summary.statistics[PyramidFigure(PYRAMID_MILK)];
    // The plain index 1 is the place of PYRAMID_MILK in the hand totals; the two must stay the
    // same group.
    EXPECT_NEAR(milk.mean, (totals[0].pyramid[1] + totals[1].pyramid[1] + totals[2].pyramid[1]) / 3, 1e-4);
}

TEST_F(DaySummaryTest, CountsDaysThatReachTheTopOfThePreferredRange)
{
    const std::vector<std::string> paths = {WriteDay("day1.dmy", kMonday), WriteDay("day2.dmy", kTuesday),
                                            WriteDay("day3.dmy", kWednesday)};
    const std::int32_t energies[] = {AddUpEntries(kMonday).nutrients[NUTRIENT_ENERGY],
                                     AddUpEntries(kTuesday).nutrients[NUTRIENT_ENERGY],
                                     AddUpEntries(kWednesday).nutrients[NUTRIENT_ENERGY]};
    SummaryIntake intake = MakeIntake();
    // The top of the energy range is one day's energy exactly: that day's bar is no longer green.
    intake.preferred.low[NUTRIENT_ENERGY] = 0;
    intake.preferred.high[NUTRIENT_ENERGY] = energies[0];
    // A range of 0 to 0 is passed by every day, even one with no cholesterol at all.
    intake.preferred.low[NUTRIENT_CHOLESTEROL] = intake.preferred.high[NUTRIENT_CHOLESTEROL] = 0;
    // This top lies beyond what any of the three days reaches, so the count expected below is 0.
    intake.preferred.high[NUTRIENT_SODIUM] = 30000;

    const DaySummary summary = SummariseDayFiles(paths, intake);
    // Reaching the top counts as being above it. Since the top is Monday's own energy, Monday is
    // counted and the expected number is at least 1, whatever the other two days hold.
    EXPECT_EQ(summary.daysAbovePreferredRange[NUTRIENT_ENERGY],
              std::ranges::count_if(energies, [&](std::int32_t e) { return e >= energies[0]; }));
    EXPECT_EQ(summary.daysAbovePreferredRange[NUTRIENT_CHOLESTEROL], 3);
    EXPECT_EQ(summary.daysAbovePreferredRange[NUTRIENT_SODIUM], 0);
    EXPECT_EQ(summary.daysAbovePreferredRange[NUTRIENT_WEIGHT], 0);
}

TEST_F(DaySummaryTest, UnreadableDaysAreListedWithTheirMessageAndCountNowhere)
{
    // Two ways to be unreadable: day2 exists but its eleven zero bytes are no day file, and day4
    // is never written.
    const std::string broken = m_folder.Write("day2.dmy", std::string(11, '\0'));
    const std::string missing = m_folder.PathOf("day4.dmy");
    // The paths are deliberately out of order, so the checks below show that both the days read
    // and the unreadable ones come back sorted: day1 and day3, then day2 and day4.
    const std::vector<std::string> paths = {missing, WriteDay("day3.dmy", kWednesday), broken,
                                            WriteDay("day1.dmy", kMonday)};
    const DaySummary summary = SummariseDayFiles(paths, MakeIntake());

    ASSERT_EQ(summary.days.size(), 2u);
    EXPECT_EQ(summary.days[0].fileName, "day1.dmy");
    EXPECT_EQ(summary.days[1].fileName, "day3.dmy");
    ASSERT_EQ(summary.unreadable.size(), 2u);
    EXPECT_EQ(summary.unreadable[0].path, broken);
    EXPECT_EQ(summary.unreadable[0].message, LoadString(IDS_UNEXPECTED_FORMAT));
    EXPECT_EQ(summary.unreadable[1].path, missing);
    EXPECT_NE(summary.unreadable[1].message.find(missing + "\nCannot find this file."), std::string::npos);

    // Four paths were given but the mean divides by 2: a day that cannot be read must not enter it
    // as a day of zero energy.
    const double monday = AddUpEntries(kMonday).nutrients[NUTRIENT_ENERGY];
    const double wednesday = AddUpEntries(kWednesday).nutrients[NUTRIENT_ENERGY];
    EXPECT_DOUBLE_EQ(summary.statistics[NutrientFigure(NUTRIENT_ENERGY)].mean, (monday + wednesday) / 2);

    // With no day read at all the mean must be a plain 0. Dividing a sum of 0 by 0 days would give
    // NaN, which this comparison would not accept.
    const DaySummary nothingRead = SummariseDayFiles({broken}, MakeIntake());
    EXPECT_TRUE(nothingRead.days.empty());
    EXPECT_EQ(nothingRead.statistics[NutrientFigure(NUTRIENT_ENERGY)].mean, 0);
}

TEST_F(DaySummaryTest, DaysGoInTheNaturalOrderOfTheirFileNamesWithTheirModificationTimes)
{
    std::filesystem::create_directory(m_folder.PathOf("a"));
    std::filesystem::create_directory(m_folder.PathOf("b"));
    // Neither folder, case nor leading zeros may decide the order. Sorted by whole path,
    // a/day10.dmy would come before b/day9.dmy; sorted by bytes, day10 would come before day9.
    const std::string names[] = {"a/day10.dmy", "b/day9.dmy", "a/Day1.dmy", "b/day02.dmy"};
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(WriteDay(name, kWednesday));
    // A time of whole seconds, so that turning it into a time_t loses nothing.
    const std::chrono::sys_seconds written =
        std::chrono::sys_days{std::chrono::year{2024} / 5 / 17} + std::chrono::hours{9};
    // This file, b/day9.dmy, is given second but sorted third. Finding its time at days[2] shows
    // that each time moves with its day when the days are sorted.
    std::filesystem::last_write_time(paths[1], std::chrono::file_clock::from_sys(written));

    const DaySummary summary = SummariseDayFiles(paths, MakeIntake());
    std::vector<std::string> order;
    for (const SummaryDay& day : summary.days)
        order.push_back(day.fileName);
    EXPECT_EQ(order, (std::vector<std::string>{"Day1.dmy", "day02.dmy", "day9.dmy", "day10.dmy"}));
    EXPECT_EQ(summary.days[2].path, paths[1]);
    EXPECT_EQ(summary.days[2].modified, std::chrono::system_clock::to_time_t(written));
}

TEST(DayFigureTexts, HeadersTitlesAndNumbers)
{
    // The header is the short text over a table column and the title the full one with its unit.
    // Both are found from the figure's number, whichever kind of figure it is.
    const struct
    {
        int figure;
        const char* header;
        const char* title;
    } cases[] = {
        {NutrientFigure(NUTRIENT_ENERGY), "Cal", "Energy (Cal)"},
        {NutrientFigure(NUTRIENT_SODIUM), "Sod", "Sodium (mg)"},
        {FIGURE_PROTEIN_SHARE, "Pro %", "Energy from protein (%)"},
        {FIGURE_FAT_SHARE, "Fat %", "Energy from fat (%)"},
        {RdaPercentFigure(NUTRIENT_ENERGY), "Cal %RDA", "Energy (% of recommended intake)"},
        {RdaPercentFigure(NUTRIENT_SODIUM), "Sod %RDA", "Sodium (% of recommended intake)"},
        {PyramidFigure(PYRAMID_FATS_SWEETS), "Sweets", "Fats and Sweets (servings)"},
        {PyramidFigure(PYRAMID_BREAD), "Bread", "Bread, Cereal and Pasta (servings)"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetFigureHeader(c.figure), c.header);
        EXPECT_EQ(GetFigureTitle(c.figure), c.title);
    }
    EXPECT_EQ(FormatFigure(NutrientFigure(NUTRIENT_ENERGY), 2143), "2143");
    // A whole nutrient value is shown without decimals and a broken one, such as a mean, with one.
    // 2143.25 lies exactly between 2143.2 and 2143.3 and goes to the even digit. Servings below
    // have two decimals.
    EXPECT_EQ(FormatFigure(NutrientFigure(NUTRIENT_ENERGY), 2143.25), "2143.2");
    EXPECT_EQ(FormatFigure(PyramidFigure(PYRAMID_MILK), 1.0 / 3), "0.33");
}

TEST(StoredSummaryIntake, FallsBackOnTheFirstValuesOfTheDialogs)
{
    {
        // Nothing is stored here, so the defaults must appear. The block destroys this settings
        // file before the second one is made, so the two never exist together.
        ScopedSettingsFile settings;
        const SummaryIntake intake = ReadStoredSummaryIntake();
        EXPECT_EQ(intake.recommended.values,
                  (std::array<std::int32_t, NUTRIENT_COUNT>{1, 2650, 65, 331, 88, 26, 300, 2400}));
        // The default range is a tenth either side of the recommended 2650: 2650 - 265 = 2385 and
        // 2650 + 265 = 2915.
        EXPECT_EQ(intake.preferred.low[NUTRIENT_ENERGY], 2385);
        EXPECT_EQ(intake.preferred.high[NUTRIENT_ENERGY], 2915);
    }
    ScopedSettingsFile settings(
        "[Caloric Need]\nAge=30\nIdeal Weight=130\nActivity=3\nSex=1\n[NIP]\nF1=1500\nT1=1900\n");
    const SummaryIntake intake = ReadStoredSummaryIntake();
    // The recommended energy follows from the stored person, but the stored range wins over one
    // derived from it: a tenth either side of 1741 would run from about 1567 to 1915, not from
    // 1500 to 1900.
    EXPECT_EQ(intake.recommended[NUTRIENT_ENERGY], 1741);
    EXPECT_EQ(intake.preferred.low[NUTRIENT_ENERGY], 1500);
    EXPECT_EQ(intake.preferred.high[NUTRIENT_ENERGY], 1900);
    // Nothing is stored for protein, so its top is the fallback value.
    EXPECT_EQ(intake.preferred.high[NUTRIENT_PROTEIN], 9999);
}
