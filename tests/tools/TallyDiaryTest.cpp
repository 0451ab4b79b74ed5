/*
 * Runs the report and menu programs as a person would, from a temporary folder, and checks how
 * they read and write a diary of files named by date. Expected results mostly come from the
 * programs themselves: a range of dates must give the output of the same files named one by one,
 * and menus written into dates must equal those written to numbered files. Exit status 2 stands
 * for arguments that are refused, 1 for a run whose arguments are fine but whose folder or files
 * stand in the way.
 */
#include "TallyReportRun.h"

#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace
{
const std::string kTenFoods = std::string(LIPOTRAK_TEST_DATA) + "/ten-foods.dmy";
const std::string kThreeEntries = std::string(LIPOTRAK_TEST_DATA) + "/three-entries.dmy";

RunResult RunTallyMenu(const TemporaryFolder& folder, const std::string& arguments)
{
    return RunTool(LIPOTRAK_TALLY_MENU, folder, arguments);
}

using Refusals = std::initializer_list<std::pair<const char*, const char*>>;

// Each run of the arguments ends with exit status 2 and the message, and prints nothing else.
void ExpectRefusals(const std::function<RunResult(const std::string&)>& run, Refusals cases)
{
    // The message need only occur somewhere in the error output, so a case may give just its
    // telling part. The arguments are printed with a failure, since they alone tell the cases
    // apart.
    for (const auto& [arguments, message] : cases)
    {
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.err.find(message), std::string::npos) << arguments << ": " << result.err;
        EXPECT_EQ(result.out, "") << arguments;
    }
}

// The files of the folder with their bytes.
std::vector<std::pair<std::string, std::string>> ReadFolder(const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.emplace_back(entry.path().filename().string(), ReadFileBytes(entry.path().string()));
    // A directory iterator promises no order. Sorted by name, two readings of an unchanged folder
    // compare equal, so a test can take one before a run and one after it.
    std::ranges::sort(files);
    return files;
}

// A diary of three days across a month's end, beside files that are no diary days, with the settings
// of a person never asked.
class TallyDiaryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(m_folder.PathOf("diary"));
        std::filesystem::copy_file(kTenFoods, m_folder.PathOf("diary/2027-01-30.dmy"));
        std::filesystem::copy_file(kThreeEntries, m_folder.PathOf("diary/2027-01-31.dmy"));
        std::filesystem::copy_file(kTenFoods, m_folder.PathOf("diary/2027-02-01.dmy"));
        // Has the shape of a date but month 13 and day 40. Its content is a real day, so counting
        // it by mistake would show in the figures.
        std::filesystem::copy_file(kThreeEntries, m_folder.PathOf("diary/2027-13-40.dmy"));
        m_folder.Write("diary/notes.txt", "not a day");
    }

    // Holds the settings path in the environment from before SetUp until the test is over. No text
    // is given, so no settings file exists until a test puts one there.
    ScopedSettingsFile m_settings;
    TemporaryFolder m_folder;
};
} // namespace

TEST_F(TallyDiaryTest, ARangeOfDatesReportsAsTheSummaryOfTheirFiles)
{
    const std::string files = "diary/2027-01-30.dmy diary/2027-01-31.dmy diary/2027-02-01.dmy";
    for (const std::string format : {"", " --json", " --csv"})
    {
        // The format goes in with its leading space, and the empty one leaves the plain text
        // report. The files are named in date order, the order in which the range has to take
        // them.
        const RunResult expected = RunTallyReport(m_folder, "--summary" + format + " " + files);
        ASSERT_EQ(expected.exitCode, 0) << expected.err;
        const RunResult range =
            RunTallyReport(m_folder, "--diary diary --from 2027-01-30 --to 2027-02-01 --summary" + format);
        EXPECT_EQ(range.exitCode, 0) << range.err;
        EXPECT_EQ(range.out, expected.out) << format;
        EXPECT_EQ(range.err, "");
    }
    // The same must hold without --summary, where the days are reported singly.
    const RunResult days = RunTallyReport(m_folder, "--diary diary --from 2027-01-30 --to 2027-02-01 --json");
    EXPECT_EQ(days.out, RunTallyReport(m_folder, "--json " + files).out);
}

TEST_F(TallyDiaryTest, DatesWithoutAFileAreListedAsNotLoggedAndCountNowhere)
{
    const RunResult logged =
        RunTallyReport(m_folder, "--diary diary --from 2027-01-30 --to 2027-02-01 --summary");
    const RunResult range =
        RunTallyReport(m_folder, "--diary diary --from 2027-01-29 --to 2027-02-02 --summary");
    EXPECT_EQ(range.exitCode, 0) << range.err;
    const std::string heading = "Summary of 3 days\n";
    // Searching backwards from position 0 can only match at the very start. This has to hold
    // before the substr below cuts the heading off by its length.
    ASSERT_EQ(logged.out.rfind(heading, 0), 0u) << logged.out;
    // The wider range adds one line and changes nothing else: the heading still says 3 days, and
    // the averages are those of the logged days, not sums divided by 5.
    EXPECT_EQ(range.out, heading + "Not logged, left out of the averages: 2027-01-29, 2027-02-02\n" +
                             logged.out.substr(heading.size()));

    const RunResult json =
        RunTallyReport(m_folder, "--diary diary --from 2027-01-29 --to 2027-02-02 --summary --json");
    // The bracket in front closes the list before it and the average follows, which pins the place
    // of notLogged in the object as well as its dates.
    EXPECT_NE(json.out.find("],\"notLogged\":[\"2027-01-29\",\"2027-02-02\"],\"average\":"),
              std::string::npos)
        << json.out;
    // A range without a single file is still a summary: no averages are printed, just the count of
    // 0 and the missing dates.
    const RunResult none =
        RunTallyReport(m_folder, "--diary diary --from 2026-12-01 --to 2026-12-02 --summary");
    EXPECT_EQ(none.out, "Summary of 0 days\nNot logged, left out of the averages: 2026-12-01, 2026-12-02\n");
}

TEST_F(TallyDiaryTest, LastDaysEndTodayAndTheProgramsFolderIsTheDefault)
{
    const RunResult range =
        RunTallyReport(m_folder, "--diary diary --from 2027-01-25 --to 2027-02-01 --summary");
    {
        // Fixes the day that --last counts back from, and only within this block. Eight days
        // ending 2027-02-01 include that day itself, so they begin on 2027-01-25, the --from of
        // the range above.
        const ScopedVariable today("TALLY_TODAY", "2027-02-01");
        EXPECT_EQ(RunTallyReport(m_folder, "--diary diary --last 8 --summary").out, range.out);
    }

    // Without DIR: the settings' folder, else Lipotrak Diary in the documents folder.
    const ScopedVariable home("HOME", m_folder.PathOf(""));
    // Without this variable the XDG rules fall back to .config under HOME, which now lies in the
    // test's folder, so the machine's own configuration cannot name another documents folder.
    const ScopedVariable configuration("XDG_CONFIG_HOME", std::nullopt);
    const RunResult missing = RunTallyReport(m_folder, "--diary --from 2027-01-25 --to 2027-02-01 --summary");
    // Status 1 and not 2: the arguments are valid, but the default folder does not exist yet. The
    // message shows which path was tried.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err,
              "tally-report: there is no diary folder " + m_folder.PathOf("Documents/Lipotrak Diary") + "\n");
    // rename does not create parent folders, so Documents has to be there before the diary moves
    // into it.
    std::filesystem::create_directory(m_folder.PathOf("Documents"));
    std::filesystem::rename(m_folder.PathOf("diary"), m_folder.PathOf("Documents/Lipotrak Diary"));
    const std::string expected = Squeezed(range.out);
    EXPECT_EQ(Squeezed(RunTallyReport(m_folder, "--diary --from 2027-01-25 --to 2027-02-01 --summary").out),
              expected);

    // Moves the diary away from the default place, so the same figures below can only be found
    // through the Folder setting.
    std::filesystem::rename(m_folder.PathOf("Documents/Lipotrak Diary"), m_folder.PathOf("kept"));
    m_folder.Write("edited.ini", "[Diary]\nFolder=" + m_folder.PathOf("kept") + "\n");
    // The settings file lives in the folder of m_settings, while Write places files in m_folder.
    // The text is therefore written here first and then moved to the path the program reads.
    std::filesystem::rename(m_folder.PathOf("edited.ini"), m_settings.Path());
    EXPECT_EQ(Squeezed(RunTallyReport(m_folder, "--diary --from 2027-01-25 --to 2027-02-01 --summary").out),
              expected);
}

TEST_F(TallyDiaryTest, OptionsThatNameNoRangeOfTheDiaryAreRefused)
{
    // The cases cover an end before its start, a missing or doubled way of giving the range, 29
    // February in a year without one, an option with no value, a count of 0 or with letters after
    // it, and range options or file names used in the wrong company.
    ExpectRefusals(
        [this](const std::string& arguments) { return RunTallyReport(m_folder, arguments); },
        {
            {"--diary diary --from 2027-02-01 --to 2027-01-30", "--from 2027-02-01 is after --to 2027-01-30"},
            {"--diary diary --from 2027-01-30", "--diary takes --from DATE --to DATE, or --last N"},
            {"--diary diary --last 3 --from 2027-01-30 --to 2027-02-01",
             "--diary takes --from DATE --to DATE"},
            {"--diary diary --last 3 --to 2027-02-01", "--diary takes --from DATE --to DATE"},
            {"--diary diary", "--diary takes --from DATE --to DATE, or --last N"},
            {"--diary diary --from 2027-02-29 --to 2027-03-01", "--from takes a date YYYY-MM-DD"},
            {"--diary diary --from 2027-01-30 --to", "--to takes a date YYYY-MM-DD"},
            {"--diary diary --last 0", "--last takes a number of days from 1 to 36525"},
            {"--diary diary --last 7days", "--last takes a number of days"},
            {"--from 2027-01-30 --to 2027-02-01 diary/2027-01-30.dmy",
             "--from, --to and --last go with --diary"},
            {"--diary diary --last 3 diary/2027-01-30.dmy", "usage: tally-report"},
        });
}

TEST_F(TallyDiaryTest, MenusGoIntoTheDatesAndNeverOverAnExistingDayUnlessAskedTo)
{
    // These three numbered files are the reference for the rest of the test: the same seed and
    // number of days must give the same bytes when the menus go into dates.
    ASSERT_EQ(RunTallyMenu(m_folder, "--seed 7 --days 3 week").exitCode, 0);
    // Neither new nor new/diary exists, so the run has to create both. 2028 is a leap year: three
    // days from 28 February pass through the 29th and end on 1 March.
    const RunResult made = RunTallyMenu(m_folder, "--seed 7 --days 3 --diary new/diary --from 2028-02-28");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_NE(made.out.find("new/diary/2028-02-29.dmy: "), std::string::npos) << made.out;
    const char* dates[] = {"2028-02-28", "2028-02-29", "2028-03-01"};
    for (int d = 0; d < 3; ++d)
        EXPECT_EQ(ReadFileBytes(m_folder.PathOf("new/diary/" + std::string(dates[d]) + ".dmy")),
                  ReadFileBytes(m_folder.PathOf("week-" + std::to_string(d + 1) + ".dmy")))
            << dates[d];

    // 2027-01-30 .. 2027-02-01 exist: neither they nor the free days before them are written.
    const auto before = ReadFolder(m_folder.PathOf("diary"));
    // Five days from 2027-01-28 reach 2027-02-01, so the first two dates are free and the last
    // three taken. Writing day by day until the first clash would leave two new files behind.
    const RunResult refused = RunTallyMenu(m_folder, "--seed 7 --days 5 --diary diary --from 2027-01-28");
    EXPECT_EQ(refused.exitCode, 1);
    // Not even the seed line is printed, so the clash is found before any menu is reported.
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("diary/2027-01-31.dmy exists already; --replace writes over it"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(ReadFolder(m_folder.PathOf("diary")), before);

    // With --replace, 2027-01-31 and 2027-02-01 are written over and 2027-02-02 is new, so one run
    // covers both kinds of date.
    const RunResult replaced =
        RunTallyMenu(m_folder, "--seed 7 --days 3 --diary diary --from 2027-01-31 --replace");
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(ReadFileBytes(m_folder.PathOf("diary/2027-01-31.dmy")),
              ReadFileBytes(m_folder.PathOf("week-1.dmy")));
    EXPECT_EQ(ReadFileBytes(m_folder.PathOf("diary/2027-02-02.dmy")),
              ReadFileBytes(m_folder.PathOf("week-3.dmy")));
    // The day before the range keeps its old content: --replace reaches only the dates asked for.
    EXPECT_EQ(ReadFileBytes(m_folder.PathOf("diary/2027-01-30.dmy")), ReadFileBytes(kTenFoods));
}

TEST_F(TallyDiaryTest, MenusIntoAFolderThatCannotTakeThemWriteNothing)
{
    ::chmod(m_folder.PathOf("diary").c_str(), 0555);
    // Mode 0555 still allows listing and reading, so the folder can be compared before and after
    // the run.
    const auto before = ReadFolder(m_folder.PathOf("diary"));
    const RunResult locked = RunTallyMenu(m_folder, "--seed 7 --diary diary --from 2027-02-05");
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_EQ(locked.err, "Unable to write to the diary folder diary, it is read-only.\n");
    EXPECT_EQ(ReadFolder(m_folder.PathOf("diary")), before);

    // --diary and --from need each other, both exclude OUT, and --replace has no meaning without
    // them.
    ExpectRefusals([this](const std::string& arguments) { return RunTallyMenu(m_folder, arguments); },
                   {
                       {"--diary diary", "--diary takes --from DATE instead of OUT"},
                       {"--diary diary --from 2027-02-05 out", "--diary takes --from DATE instead of OUT"},
                       {"--replace out", "--replace goes with them"},
                       {"--from 2027-02-05 out", "--diary takes --from DATE instead of OUT"},
                       {"--diary diary --from 2027-02-30", "--from takes a date YYYY-MM-DD"},
                   });
    // Three of the refused runs name out. The folder around the diary is still writable, so a menu
    // made in spite of the refusal would be found here.
    EXPECT_FALSE(std::filesystem::exists(m_folder.PathOf("out.dmy")));
}
