#include "TallyReportRun.h"

#include "document/DayFile.h"
#include "fooddb/NutrientMath.h"
#include "support/CsvReadBack.h"
#include "support/WrappingDay.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
const std::string kTenFoods = std::string(LIPOTRAK_TEST_DATA) + "/ten-foods.dmy";
const std::string kThreeEntries = std::string(LIPOTRAK_TEST_DATA) + "/three-entries.dmy";

// A week's folder: the two known days as day10 and day9, and a damaged day2. The settings file is
// empty, so the days are measured against the caloric-need dialog's first values (2650 kcal).
class TallyReportSummaryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(kTenFoods, m_folder.PathOf("day10.dmy"));
        std::filesystem::copy_file(kThreeEntries, m_folder.PathOf("day9.dmy"));
        m_folder.Write("day2.dmy", std::string(11, '\0'));
    }

    ScopedSettingsFile m_settings;
    TemporaryFolder m_folder;
};
} // namespace

TEST_F(TallyReportSummaryTest, PrintsTheDaysInOrderWithTheirAverages)
{
    const RunResult result = RunTallyReport(m_folder, "--summary day*.dmy");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "day2.dmy: Unexpected file format.\n");
    const std::string out = Squeezed(result.out);
    // The day of three entries weighs 429 g and has 710 kcal, the ten foods 1157 g and 992 kcal.
    const char* expectedInOrder[] = {
        "Summary of 2 days\n",
        "\nNutrients and energy shares\nDay Modified Wgt Cal Pro Car Fat SFat Chol Sod Pro % Car % Fat %\n",
        "day9.dmy ",
        "day10.dmy ",
        "Average 793 851 44.5 95 29 12.5 216.5 790 ",
        "Minimum 429 710 ",
        "Maximum 1157 992 ",
        "\nPercent of recommended intake\nDay Cal %RDA ",
        "day9.dmy 26 ",
        "Days over preferred range 0 ",
        "\nPyramid servings\nDay Sweets Milk Meat Veg Fruit Bread\n",
    };
    std::size_t position = 0;
    for (const char* expected : expectedInOrder)
    {
        const std::size_t found = out.find(expected, position);
        ASSERT_NE(found, std::string::npos) << expected << "\nafter " << position << " in\n" << out;
        position = found;
    }
}

TEST_F(TallyReportSummaryTest, JsonAndCsvCarryTheSummary)
{
    const RunResult json = RunTallyReport(m_folder, "--summary --json day*.dmy");
    EXPECT_EQ(json.exitCode, 1);
    const char* expectedJson[] = {
        "{\"days\":[{\"file\":\"day9.dmy\",\"name\":\"day9.dmy\",\"modified\":\"",
        "\"average\":{\"nutrients\":[793,851,44.5,95,29,12.5,216.5,790],",
        "\"recommended\":[1,2650,65,331,88,26,300,2400],",
        "\"unreadable\":[{\"file\":\"day2.dmy\",\"message\":\"Unexpected file format.\"}],"
        "\"referenceIntakes\":{",
    };
    for (const char* expected : expectedJson)
        EXPECT_NE(json.out.find(expected), std::string::npos) << expected << "\nin\n" << json.out;

    const RunResult csv = RunTallyReport(m_folder, "--summary --csv day*.dmy");
    EXPECT_EQ(csv.exitCode, 1);
    EXPECT_EQ(csv.out.rfind("Day,Modified,Weight (g),Energy (Cal),", 0), 0u) << csv.out;
    EXPECT_NE(csv.out.find("\r\nday9.dmy,"), std::string::npos);
    EXPECT_NE(csv.out.find("\r\nday10.dmy,"), std::string::npos);
    EXPECT_EQ(csv.out.find("day2.dmy"), std::string::npos);
}

TEST_F(TallyReportSummaryTest, EntryRowsReadBackByPythonWithAwkwardNames)
{
    // A personal food name may hold commas and bytes of a Windows code page but, by the food file's
    // own format, no double quote; a day file name may hold both.
    m_folder.Write("userfood.txt", "\"Chili, Mom's cr\xE8me [1 bowl]\",300,420,30,35,18,7,60,900,3\n");
    const std::string dayName = "week 1, the \"best\" day.dmy";
    std::filesystem::copy_file(kThreeEntries, m_folder.PathOf(dayName));

    const RunResult result = RunTallyReport(m_folder, "--csv '" + dayName + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string csvPath = m_folder.Write("entries.csv", result.out);

    const auto row = [&](const char* meal, const char* food, FoodId id, std::uint16_t amount)
    {
        std::vector<std::string> fields = {dayName, meal, food, std::to_string(amount)};
        for (const std::int32_t value : ComputeEntryNutrients(id, amount).values)
            fields.push_back(std::to_string(value));
        return fields;
    };
    const std::vector<std::vector<std::string>> expected = {
        {"File", "Meal", "Food", "Grams", "Weight (g)", "Energy (Cal)", "Protein (g)", "Carbohydrate (g)",
         "Total Fat (g)", "Saturated Fat (g)", "Cholesterol (mg)", "Sodium (mg)"},
        {dayName, "BREAKFAST", "Milk [1 cup]", "244", "244", "149", "8", "11", "8", "5", "33", "119"},
        // 100 g of the 300-g serving: a third of its values, truncated.
        {dayName, "BREAKFAST", "Chili, Mom's cr\xC3\xA8me [1 bowl]", "100", "100", "140", "10", "11", "6",
         "2", "20", "300"},
        row("DINNER", "Cheeseburger, 1/4 lb meat, plain, on bun [1]", 173, 184),
    };
    EXPECT_EQ(CompareCsvWithPython(m_folder, csvPath, expected), "");
}

TEST_F(TallyReportSummaryTest, NamesThatLookLikeFormulasReachASpreadsheetAsTextAndNumbersAsNumbers)
{
    // Food 645 is named like a formula.
    m_folder.Write("userfood.txt",
                   std::string(kWrappingPersonalFoods) + "\"=HYPERLINK(A1)+1 [1 cup]\",100,50\n");
    CTallyDoc day;
    AppendWrappingBreakfast(day);
    day.GetMeal(0).Append(645, 100);
    m_folder.Write("=9+9.dmy", StoreDay(day));

    const RunResult entries = RunTallyReport(m_folder, "--csv '=9+9.dmy'");
    ASSERT_EQ(entries.exitCode, 0) << entries.err;
    EXPECT_NE(entries.out.find("\r\n\"'=9+9.dmy\",BREAKFAST,\"'=HYPERLINK(A1)+1 [1 cup]\",100,100,50,0,"),
              std::string::npos)
        << entries.out;

    const RunResult summary = RunTallyReport(m_folder, "--summary --csv '=9+9.dmy'");
    ASSERT_EQ(summary.exitCode, 0) << summary.err;
    // The day's row: its name as text, after the time its figures as plain numbers.
    const std::size_t dayRow = summary.out.find("\r\n\"'=9+9.dmy\",");
    ASSERT_NE(dayRow, std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find(",65640,50,0,0,", dayRow), std::string::npos) << summary.out;
}

TEST(TallyReportOptions, WrongOptionsGiveTheUsage)
{
    TemporaryFolder folder;
    // An option it does not know is not taken for a file name.
    for (const std::string options : {"--json --csv ", "--jsn ", "-s "})
    {
        const RunResult result = RunTallyReport(folder, options + "'" + kThreeEntries + "'");
        EXPECT_EQ(result.exitCode, 2) << options;
        EXPECT_EQ(result.err.rfind("usage: tally-report", 0), 0u) << options << result.err;
        EXPECT_EQ(result.out, "") << options;
    }
}
