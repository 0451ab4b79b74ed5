/*
 * Checks the CSV export from single fields up to a whole file. The field tests fix when
 * QuoteCsvField adds quotes or an apostrophe; the last test writes a summary of two days and has
 * Python parse it, so that a reader other than the program's own code confirms the rows.
 */
#include "DaySummaryTestSupport.h"

#include "summary/SummaryCsv.h"
#include "support/CsvReadBack.h"

#include <fstream>

TEST(CsvField, QuotedOnlyWhenItMustBe)
{
    // A comma, a quote or a line break calls for quotes, and a quote inside is doubled. An empty
    // field stays empty, without quotes.
    const struct
    {
        const char* field;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"Chili, mine", "\"Chili, mine\""},
        {"the \"best\" day", "\"the \"\"best\"\" day\""},
        {"two\nlines", "\"two\nlines\""},
        {"Cr\xE8me", "Cr\xC3\xA8me"}, // a Latin-1 byte becomes UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteCsvField(c.field), c.written) << c.field;
}

TEST(CsvField, WhatASpreadsheetWouldRunAsAFormulaIsWrittenAsText)
{
    // The first character decides, unless the whole field is a number: "-2+3" gets the apostrophe,
    // "-12.5" does not. "-" and "-." hold no digit, so they are text.
    const struct
    {
        const char* field;
        const char* written;
    } cases[] = {
        {"=9+9.dmy", "\"'=9+9.dmy\""},
        {"=HYPERLINK(A1, \"x\")", "\"'=HYPERLINK(A1, \"\"x\"\")\""},
        {"+1+1", "\"'+1+1\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"-", "\"'-\""},
        {"-.", "\"'-.\""},
        {"1.2.3", "1.2.3"},
        {"a=b", "a=b"},
        // Numbers stay numbers, negative ones too.
        {"-2147483648", "-2147483648"},
        {"-12.5", "-12.5"},
        {"+3", "+3"},
        {"0.25", "0.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteCsvField(c.field), c.written) << c.field;
}

class SummaryCsvTest : public DayFilesTest
{
};

TEST_F(SummaryCsvTest, PythonReadsBackEveryDayWithItsFigures)
{
    const std::string awkwardName = "week 1, the \"good\" day.dmy";
    const std::vector<std::string> paths = {WriteDay(awkwardName, kMonday), WriteDay("day2.dmy", kTuesday)};
    SummaryIntake intake;
    intake.recommended.values = {1, 2000, 50, 250, 66, 20, 300, 2400};
    const DaySummary summary = SummariseDayFiles(paths, intake);
    ASSERT_EQ(summary.days.size(), 2u);

    const std::string csvPath = m_folder.PathOf("week.csv");
    {
        // Binary mode keeps the line ends as they are written, which the last check depends on.
        std::ofstream out(csvPath, std::ios::binary);
        WriteSummaryCsv(out, summary);
    }
    std::vector<std::vector<std::string>> expected = {{"Day", "Modified"}};
    for (int figure = 0; figure < FIGURE_COUNT; ++figure)
        expected[0].push_back(GetFigureTitle(figure));
    for (const SummaryDay& day : summary.days)
    {
        expected.push_back({day.fileName, FormatModifiedTime(day.modified)});
        for (int figure = 0; figure < FIGURE_COUNT; ++figure)
            expected.back().push_back(FormatFigure(figure, GetFigure(day.figures, figure)));
    }
    // day2 sorts before "week 1, ...".
    ASSERT_EQ(expected[2][0], awkwardName);
    // Column 3 is the second figure after Day and Modified. This ties the expected rows to a plain
    // number, independent of FormatFigure.
    EXPECT_EQ(expected[1][3], std::to_string(summary.days[0].figures.nutrients[NUTRIENT_ENERGY]));
    EXPECT_EQ(CompareCsvWithPython(m_folder, csvPath, expected), "");

    const std::string bytes = ReadFileBytes(csvPath);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}
