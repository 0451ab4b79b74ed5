/*
 * These tests run tally-report as a separate process on day files and check its exit code,
 * standard output and standard error, both as a text table and as JSON. Each run gets a temporary
 * folder, into which a test first writes the personal foods or day files it needs. RunTallyReport
 * changes into that folder, so plain file names resolve there. Most table checks go through
 * Squeezed, which makes them independent of column widths; the last test measures the alignment
 * itself on the raw output.
 */
#include "TallyReportRun.h"

#include "document/DayFile.h"
#include "support/WrappingDay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
// The program is started after a change of folder, so this path has to be absolute. The tests put
// it in single quotes because the command line goes through a shell.
const std::string kExample = std::string(LIPOTRAK_TEST_DATA) + "/three-entries.dmy";
} // namespace

TEST(TallyReport, PrintsEntriesAndTotals)
{
    TemporaryFolder folder;
    const RunResult result = RunTallyReport(folder, "'" + kExample + "'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string out = Squeezed(result.out);
    // With no userfood.txt in the folder the second entry has no food: its amount stays 100g, but
    // it counts with a weight of 1 and no nutrients. Hence the breakfast weighs 244 + 1 = 245, and
    // with the 184 g of the dinner the day weighs 429.
    const char* expectedLines[] = {
        "BREAKFAST\n Milk [1 cup] 244g 244 149 8 11 8 5 33 119\n",
        " Food has been deleted from personal database! 100g 1 0 0 0 0 0 0 0\n",
        " Total, 49% of energy from fat 245 149 8 11 8 5 33 119\n",
        "DINNER\n Cheeseburger, 1/4 lb meat, plain, on bun [1] 184g 184 ",
        " Day total 429 ",
    };
    for (const char* line : expectedLines)
        EXPECT_NE(out.find(line), std::string::npos) << line << "\nin\n" << out;
}

TEST(TallyReport, LongFoodNamesArePrintedWhole)
{
    TemporaryFolder folder;
    const std::string name = "Grandmother's vegetable and barley soup with dumplings [1 large bowl]";
    // The first line of userfood.txt becomes food 643, which the example day uses with 100 g. That
    // is a quarter of this 400-g serving, with fractions dropped: 320 gives 80, 11 gives 2 and 30
    // gives 7.
    folder.Write("userfood.txt", "\"" + name + "\",400,320,12,40,11,4,30,600,4\n");
    const RunResult result = RunTallyReport(folder, "'" + kExample + "'");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The long name has a line to itself, and the figures follow on the next one.
    EXPECT_NE(Squeezed(result.out).find(" " + name + "\n 100g 100 80 3 10 2 1 7 150\n"), std::string::npos)
        << result.out;
}

TEST(TallyReport, JsonTotalsEqualTheSumOfTheEntries)
{
    TemporaryFolder folder;
    const RunResult result = RunTallyReport(folder, "--json '" + kExample + "'");
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_NE(
        result.out.find(
            "{\"id\":0,\"food\":\"Milk [1 cup]\",\"amount\":244,\"nutrients\":[244,149,8,11,8,5,33,119]}"),
        std::string::npos)
        << result.out;
    // Only the weight differs from the milk's own figures, by the 1 that the deleted food counts
    // for.
    EXPECT_NE(result.out.find("\"total\":[245,149,8,11,8,5,33,119],\"fatShare\":49"), std::string::npos);
}

TEST(TallyReport, AnUnreadableFileIsReportedByNameAndTheOthersStillPrinted)
{
    TemporaryFolder folder;
    // Eleven zero bytes are no valid day. The file comes first on the command line, so the example
    // is printed only if the program goes on after the failure.
    folder.Write("short.dmy", std::string(11, '\0'));
    for (const std::string option : {"", "--json ", "--csv "})
    {
        const RunResult result = RunTallyReport(folder, option + "short.dmy '" + kExample + "'");
        // One unreadable file is enough for exit code 1, although the other day is printed in
        // full.
        EXPECT_EQ(result.exitCode, 1) << option;
        EXPECT_EQ(result.err, "short.dmy: Unexpected file format.\n") << option;
        EXPECT_NE(result.out.find("Milk [1 cup]"), std::string::npos) << option;
    }
}

TEST(TallyReport, JsonStaysValidForPersonalFoodsInAnyEncoding)
{
    const struct
    {
        // The bytes as they stand in userfood.txt. The literals are split before a final e because
        // a hex escape would take that letter as another digit.
        std::string name;
        std::string json;
    } cases[] = {
        {"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e",
         "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e"}, // UTF-8 stays
        {"Cr\xE8me br\xFBl\xE9"
         "e",
         "Cr\\u00e8me br\\u00fbl\\u00e9e"},                                     // Latin-1 bytes
        {"Bad \xC3 end \xED\xA0\x80", "Bad \\u00c3 end \\u00ed\\u00a0\\u0080"}, // broken sequences
    };
    for (const auto& c : cases)
    {
        TemporaryFolder folder;
        folder.Write("userfood.txt", "\"" + c.name + "\",100,300\n");
        const RunResult result = RunTallyReport(folder, "--json '" + kExample + "'");
        EXPECT_NE(result.out.find("{\"id\":643,\"food\":\"" + c.json + "\","), std::string::npos)
            << result.out;
    }
}

TEST(TallyReport, TotalsThatPassThe32BitRangeArePrinted)
{
    TemporaryFolder folder;
    folder.Write("userfood.txt", kWrappingPersonalFoods);
    CTallyDoc day;
    AppendWrappingBreakfast(day);
    folder.Write("wrapping.dmy", StoreDay(day));
    // A total out of range is no failure: the exit code stays 0 and the other columns keep their
    // figures.
    const RunResult result = RunTallyReport(folder, "wrapping.dmy");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Protein and carbohydrate have wrapped to -2^31: not available.
    EXPECT_NE(Squeezed(result.out).find(" Total, 0% of energy from fat 65540 0 NA NA 0 0 0 0\n"),
              std::string::npos)
        << result.out;
}

TEST(TallyReport, ColumnsWidenSoThatTenDigitValuesStandApartUnderTheirHeaders)
{
    TemporaryFolder folder;
    folder.Write("userfood.txt", kWrappingPersonalFoods);
    CTallyDoc day;
    // This is 65535 times 32767, just below the 32-bit limit of 2147483647. The milk's 8 g and 11
    // g still fit on top, so the totals have ten digits without wrapping.
    day.GetMeal(0).Append(643, 65535); // 2147385345 g of protein and of carbohydrate
    day.GetMeal(0).Append(0, 244);
    folder.Write("big.dmy", StoreDay(day));
    const RunResult result = RunTallyReport(folder, "big.dmy");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(Squeezed(result.out)
                  .find("\n Protein and starch, pure 65535g 65535 0 2147385345 2147385345 0 0 0 0\n"
                        " Milk [1 cup] 244g 244 149 8 11 8 5 33 119\n"
                        " Total, 49% of energy from fat 65779 149 2147385353 2147385356 8 5 33 119\n"),
              std::string::npos)
        << result.out;

    // The columns where the words of a line end; each value ends where its header does.
    const auto wordEnds = [](const std::string& line)
    {
        std::vector<std::size_t> ends;
        // A word ends at a character that is not blank and is followed by a blank or the end of
        // the line.
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' '))
                ends.push_back(i);
        return ends;
    };
    std::istringstream lines(result.out);
    std::string path, header, meal, entry;
    std::getline(lines, path);
    std::getline(lines, header);
    std::getline(lines, meal);
    std::getline(lines, entry);
    const std::vector<std::size_t> headerEnds = wordEnds(header);
    const std::vector<std::size_t> entryEnds = wordEnds(entry);
    ASSERT_EQ(headerEnds.size(), 9u) << header;
    // The words of the food name make the entry line longer than the header, so only its last nine
    // ends are compared: the amount and the eight nutrients. This check also keeps the step back
    // by nine within the vector.
    ASSERT_GE(entryEnds.size(), 9u) << entry;
    EXPECT_TRUE(std::equal(headerEnds.begin(), headerEnds.end(), entryEnds.end() - 9)) << header << '\n'
                                                                                       << entry;
}
