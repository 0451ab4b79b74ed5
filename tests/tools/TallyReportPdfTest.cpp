#include "TallyReportRun.h"

#include "analysis/FullDay.h"
#include "analysis/PdfWords.h"
#include "document/DayFile.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace
{
// tally-report --pdf in a folder of its own, with its own settings file.
class TallyReportPdfTest : public testing::Test
{
protected:
    PdfText ReadPdf(const char* name) const
    {
        return ReadPdfText(QString::fromStdString(m_folder.PathOf(name)));
    }

    TemporaryFolder m_folder;
    // The two ones in the column setting stand for Weight and Sodium, the headings the first test
    // looks for; the 20 returns as the footnote's 20%.
    ScopedSettingsFile m_settings{"[Options]\nPrint nutrients=10000001\nFat Warning Percent=20\n"};
};
} // namespace

TEST_F(TallyReportPdfTest, PrintsTheDayWithTheSettingsOnA4OrLetter)
{
    m_folder.Write("userfood.txt", kLongNamedPersonalFood);
    CTallyDoc day;
    FillFullDay(day);
    m_folder.Write("full.dmy", StoreDay(day));

    // Run as from cron or CI, with no session: nothing on stdout or stderr.
    const RunResult result = [this]
    {
        // Removed for this one run; the variable is restored when the lambda returns, before the
        // next run.
        const ScopedVariable noSession("XDG_RUNTIME_DIR", std::nullopt);
        return RunTallyReport(m_folder, "--pdf report.pdf full.dmy");
    }();
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    const PdfText a4 = ReadPdf("report.pdf");
    ASSERT_FALSE(a4.pages.empty());
    // Sizes are in points, 72 to the inch: A4 is 210 mm wide, 210 / 25.4 * 72 = 595.3, hence the
    // tolerance of 1.
    EXPECT_NEAR(a4.pages[0].width(), 595, 1);
    EXPECT_NEAR(a4.pages[0].height(), 842, 1);
    // Two columns from the settings, the file's name, the personal food and the footnote on the
    // settings' fat warning level.
    EXPECT_EQ(a4.Find("Weight").size(), a4.pages.size());
    // A heading is expected once a page, so its count equals the number of pages; Cal is not
    // chosen and must be absent.
    EXPECT_EQ(a4.Find("Sodium").size(), a4.pages.size());
    EXPECT_TRUE(a4.Find("Cal").empty());
    EXPECT_EQ(a4.Find("full.dmy").size(), a4.pages.size());
    EXPECT_EQ(a4.Find("barley").size(), 1u);
    EXPECT_EQ(a4.Find("20%").size(), 1u);

    ASSERT_EQ(RunTallyReport(m_folder, "--paper letter --pdf letter.pdf full.dmy").exitCode, 0);
    const PdfText letter = ReadPdf("letter.pdf");
    ASSERT_FALSE(letter.pages.empty());
    // Letter is 8.5 by 11 inches: 8.5 * 72 = 612 and 11 * 72 = 792.
    EXPECT_NEAR(letter.pages[0].width(), 612, 1);
    EXPECT_NEAR(letter.pages[0].height(), 792, 1);
}

// The words of the heading line from left to right: the line that ends in the name of the last
// column, Sodium.
std::vector<PdfWord> FindHeadingLine(const PdfText& text)
{
    std::vector<PdfWord> sodium = text.Find("Sod");
    if (sodium.empty())
        sodium = text.Find("Sodium");
    std::vector<PdfWord> line;
    if (sodium.empty())
        return line;
    for (const PdfWord& word : text.words)
        if (word.nPage == 0 && std::abs(word.box.top() - sodium[0].box.top()) < 0.5)
            line.push_back(word);
    std::ranges::sort(line, {}, [](const PdfWord& word) { return word.box.left(); });
    return line;
}

// Each heading keeps apart from the next, where a long name would fill its column exactly (letter
// paper: "WeightEnergyProtein"; Times at 8.4 points: "CarTotal Fat"), and the report's half-inch
// margins are measured from the paper's edges.
TEST_F(TallyReportPdfTest, HeadingsKeepApartWithinHalfInchMargins)
{
    m_folder.Write("day.dmy", StoreDay(*std::make_unique<CTallyDoc>()));
    const QStringList names = {"Weight",    "Energy",      "Protein", "Carbohydrate", "Total", "Fat",
                               "Saturated", "Cholesterol", "Sodium",  "Wgt",          "Cal",   "Pro",
                               "Car",       "SFat",        "Chol",    "Sod"};
    const struct
    {
        const char* paper;
        const char* printerFont;
        double rPoints;
    } cases[] = {{"letter", "", 10},
                 {"a4", "[Printer Font]\nHeight=140\nFaceName=Times\nPitchAndFamily=18\n", 8.4}};
    for (const auto& c : cases)
    {
        std::ofstream(m_settings.Path()) << "[Options]\nPrint nutrients=11111111\n" << c.printerFont;
        ASSERT_EQ(RunTallyReport(m_folder, std::string("--pdf report.pdf --paper ") + c.paper + " day.dmy")
                      .exitCode,
                  0);
        const PdfText text = ReadPdf("report.pdf");
        ASSERT_EQ(text.pages.size(), 1u);
        const std::vector<PdfWord> headings = FindHeadingLine(text);
        EXPECT_GE(headings.size(), 8u) << c.paper;
        for (std::size_t i = 0; i < headings.size(); ++i)
        {
            EXPECT_TRUE(names.contains(headings[i].text))
                << headings[i].text.toStdString() << " on " << c.paper;
            // At least a space apart: a space is a quarter of an em or more in the faces that
            // stand in for Arial and Times.
            if (i > 0)
            {
                EXPECT_GE(headings[i].box.left() - headings[i - 1].box.right(), 0.24 * c.rPoints)
                    << headings[i - 1].text.toStdString() << " " << headings[i].text.toStdString() << " on "
                    << c.paper;
            }
        }

        const std::vector<PdfWord> title = text.Find("Dietora");
        const std::vector<PdfWord> fileName = text.Find("day.dmy");
        ASSERT_EQ(title.size(), 1u);
        ASSERT_EQ(fileName.size(), 1u);
        EXPECT_NEAR(title[0].box.left(), 36, 0.5) << c.paper;
        EXPECT_NEAR(fileName[0].box.right(), text.pages[0].width() - 36, 0.5) << c.paper;
    }
}

TEST_F(TallyReportPdfTest, AMissingOrDamagedDayWritesNoPdfAndFailuresAreReported)
{
    m_folder.Write("damaged.dmy", std::string(11, '\0'));
    for (const char* name : {"missing.dmy", "damaged.dmy"})
    {
        const std::string path = m_folder.PathOf(name);
        CTallyDoc day;
        // The expected message comes from reading the same path here, so the tool has to pass on
        // the reader's words unchanged, plus a line end.
        const std::string message = ReadDayFile(day, path);
        ASSERT_FALSE(message.empty());
        const RunResult result = RunTallyReport(m_folder, "--pdf report.pdf '" + path + "'");
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_EQ(result.err, message + "\n") << name;
        EXPECT_FALSE(std::filesystem::exists(m_folder.PathOf("report.pdf"))) << name;
    }

    // A PDF file that cannot be written is reported as well.
    m_folder.Write("day.dmy", StoreDay(*std::make_unique<CTallyDoc>()));
    const RunResult result = RunTallyReport(m_folder, "--pdf no-such-folder/report.pdf day.dmy");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("no-such-folder/report.pdf"), std::string::npos) << result.err;
}

// Past the file-size limit (ulimit -f) the write fails as any other, instead of the program being
// ended by SIGXFSZ with its temporary file left beside the old PDF.
TEST_F(TallyReportPdfTest, AFileSizeLimitIsReportedAsAWriteErrorAndKeepsTheOldFile)
{
    CTallyDoc day;
    FillFullDay(day);
    m_folder.Write("full.dmy", StoreDay(day));
    m_folder.Write("report.pdf", "old");
    const RunResult result =
        RunToolWithFileSizeLimit(LIPOTRAK_TALLY_REPORT, m_folder, "--pdf report.pdf full.dmy", 8);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "An unexpected error occurred while writing report.pdf.\n");
    EXPECT_EQ(ReadFileBytes(m_folder.PathOf("report.pdf")), "old");
    EXPECT_EQ(ListFolder(m_folder), (std::vector<std::string>{"full.dmy", "output.txt", "report.pdf"}));
}

TEST_F(TallyReportPdfTest, WrongOptionsGiveTheUsage)
{
    m_folder.Write("day.dmy", StoreDay(*std::make_unique<CTallyDoc>()));
    // Covers --pdf without a name in first and last place, a second day file, an unknown paper
    // size and --json together with --pdf.
    for (const char* arguments : {"--pdf", "day.dmy --pdf", "--pdf report.pdf day.dmy day.dmy",
                                  "--pdf report.pdf --paper a5 day.dmy", "--json --pdf report.pdf day.dmy"})
    {
        const RunResult result = RunTallyReport(m_folder, arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.err.find("tally-report --pdf OUT.pdf"), std::string::npos) << arguments;
        EXPECT_FALSE(std::filesystem::exists(m_folder.PathOf("report.pdf"))) << arguments;
    }
}
