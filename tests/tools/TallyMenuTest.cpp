/*
 * Compares the menu program's files with days made by calling the generator in the test itself,
 * and checks its printed figures, its refusals and its failed writes. The comparison rests on the
 * seed: the same seed, level and number of days must give the same bytes in both processes. That
 * is why the program prints its seed first, even when it picked the seed itself.
 */
#include "TallyReportRun.h"

#include "document/DayFile.h"
#include "menugen/CDayMealEditor.h"
#include "menugen/CMenuGenerator.h"
#include "menugen/MenuRandom.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
RunResult RunTallyMenu(const TemporaryFolder& folder, const std::string& arguments)
{
    return RunTool(LIPOTRAK_TALLY_MENU, folder, arguments);
}

// The day files the generator itself makes of a seed at a level, one after another.
std::vector<std::string> GenerateDayFiles(std::uint16_t nSeed, int nLevel, int nDays)
{
    // Seeded once for the whole run, not once per day: each day goes on where the random numbers
    // of the day before stopped. Seeding inside the loop would make all days alike.
    SeedMenuRandom(nSeed);
    std::vector<std::string> files;
    for (int i = 0; i < nDays; ++i)
    {
        CTallyDoc day;
        CDayMealEditor editor(day);
        PrepareMenu(editor, nLevel);
        files.push_back(StoreDay(day));
    }
    return files;
}
} // namespace

TEST(TallyMenu, WritesTheDaysOfASeedAndPrintsTheirEnergyAndServings)
{
    TemporaryFolder folder;
    const RunResult result = RunTallyMenu(folder, "--calories 2000 --seed 7 --days 3 week");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<std::string> expected = GenerateDayFiles(7, 2000, 3);
    for (int nDay = 1; nDay <= 3; ++nDay)
    {
        const std::string name = "week-" + std::to_string(nDay) + ".dmy";
        EXPECT_EQ(ReadFileBytes(folder.PathOf(name)), expected[nDay - 1]) << name;
        CTallyDoc day;
        ASSERT_EQ(ReadDayFile(day, folder.PathOf(name)), "");
        // Read back from the written file, so the printed energy is checked against what a person
        // would open, not against the generator's own sum.
        const std::int32_t nEnergy = ComputeDayNutrients(day)[NUTRIENT_ENERGY];
        EXPECT_NE(result.out.find(name + ": " + std::to_string(nEnergy) + " kcal (target 2000)\n"),
                  std::string::npos)
            << result.out;
    }
    EXPECT_EQ(result.out.rfind("seed 7\n", 0), 0u) << result.out;
    EXPECT_NE(Squeezed(result.out).find("\n Milk, Yogurt and Cheese "), std::string::npos) << result.out;
    // Three days asked for, three files written, numbered from 1 with no extra one.
    EXPECT_FALSE(std::filesystem::exists(folder.PathOf("week-4.dmy")));
}

TEST(TallyMenu, OneDayByDefaultAndTheClockSeedIsPrintedToRepeatIt)
{
    TemporaryFolder folder;
    const RunResult first = RunTallyMenu(folder, "today.dmy");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.out.rfind("seed ", 0), 0u);
    // Takes what stands between "seed " and the line's end. For "seed 1234" the newline is at 9,
    // so 9 - 5 = 4 characters are cut from position 5.
    const std::string seed = first.out.substr(5, first.out.find('\n') - 5);
    const std::string day = ReadFileBytes(folder.PathOf("today.dmy"));
    // Level 0 is the generator's counterpart of a run without --calories, and one day that of a
    // run without --days.
    EXPECT_EQ(day, GenerateDayFiles(static_cast<std::uint16_t>(std::stoi(seed)), 0, 1).front());
    EXPECT_NE(first.out.find("today.dmy: "), std::string::npos);

    // This name has no ending and the first had one. Both lead to a single .dmy, and one day gets
    // no number.
    ASSERT_EQ(RunTallyMenu(folder, "--seed " + seed + " again").exitCode, 0);
    EXPECT_EQ(ReadFileBytes(folder.PathOf("again.dmy")), day);
}

TEST(TallyMenu, RefusesWhatItCannotUse)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.PathOf("sub"));
    // The numbers sit just outside their ranges: 799 below 800, 65536 one above the largest 16-bit
    // seed, 0 below the first day. Digits followed by letters are refused too, not read up to the
    // first letter.
    const std::pair<const char*, const char*> cases[] = {
        {"", "usage: tally-menu"},
        {"--calories 799 x", "--calories takes a whole number from 800 to 3000"},
        {"--calories 2000kcal x", "--calories takes a whole number from 800 to 3000"},
        {"--seed 65536 x", "--seed takes a whole number from 0 to 65535"},
        {"--days 0 x", "--days takes a whole number from 1 to 366"},
        {"x --days", "--days takes a whole number"},
        {"--fast x", "unexpected --fast"},
        {"x y", "unexpected y"},
        // OUT must end in a name and may not name anything but a plain file.
        {"sub/", "sub/ gives no name for the day file"},
        {"--days 2 sub/.dmy", "sub/.dmy gives no name for the day file"},
        {".dmy", ".dmy gives no name for the day file"},
        {"sub", "sub exists and is not a regular file"},
        {"/dev/stdout", "/dev/stdout exists and is not a regular file"},
        {"/dev/null", "/dev/null exists and is not a regular file"},
    };
    for (const auto& [arguments, message] : cases)
    {
        const RunResult result = RunTallyMenu(folder, arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.err.find(message), std::string::npos) << arguments << ": " << result.err;
        EXPECT_EQ(result.out, "") << arguments << ": no menu made after a refusal";
    }
    // The names these runs would have written to: x for most cases, sub/-1 for the numbered days
    // of an empty name, and the rest for an ending added to a bare folder or ending.
    for (const char* name : {"x.dmy", "sub/.dmy", "sub/-1.dmy", ".dmy.dmy", "sub.dmy"})
        EXPECT_FALSE(std::filesystem::exists(folder.PathOf(name))) << name << " written after a refusal";

    // A missing folder in OUT is not created, unlike the folder of --diary. The arguments are
    // valid, so this is a failed write with status 1.
    const RunResult unwritable = RunTallyMenu(folder, "--seed 1 no-such-folder/day");
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("no-such-folder/day.dmy"), std::string::npos) << unwritable.err;
}

// Past the file-size limit (ulimit -f) the day's write fails as any other, instead of the program
// being ended by SIGXFSZ with its temporary file left beside the old day.
TEST(TallyMenu, AFileSizeLimitIsReportedAsAWriteErrorAndKeepsTheOldDay)
{
    TemporaryFolder folder;
    // The old content need not be a readable day, only bytes that can be recognised afterwards.
    folder.Write("day.dmy", "old");
    // With a limit of 0 the first byte written to a file already fails, however small the day is.
    const RunResult result = RunToolWithFileSizeLimit(LIPOTRAK_TALLY_MENU, folder, "--seed 1 day", 0);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "seed 1\nAn unexpected error occurred while writing day.dmy.\n");
    EXPECT_EQ(ReadFileBytes(folder.PathOf("day.dmy")), "old");
    // The full list is compared, so a temporary file left behind under whatever name would fail
    // the test.
    EXPECT_EQ(ListFolder(folder), (std::vector<std::string>{"day.dmy", "output.txt"}));
}
