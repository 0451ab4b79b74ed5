/*
 * Tests how a diary ties dates to files in one folder: which names and paths count as its days,
 * which days a month has, and how the folder and a day are written. Each test that touches the
 * disk works in its own TemporaryFolder. PrepareFolder and WriteDay return an empty text on
 * success and otherwise the message for the user. ListFolder is used to compare the complete
 * contents, so a leftover file or folder fails a test too.
 */
#include "diary/CDiary.h"
#include "document/DayFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

using namespace std::chrono;

namespace
{
// CDiary is given a clock in every case, but these tests name their dates themselves, so a fixed
// moment will do.
const DiaryClock kNoClock = [] { return system_clock::time_point{}; };

std::vector<std::string> ListFolder(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    // Directory iteration has no defined order, so the names are sorted before lists are compared.
    std::ranges::sort(names);
    return names;
}

// Spreads the entries over the meals in turn, with the loop counter as food id, so a day with at
// least MEAL_COUNT entries has something in each meal.
CTallyDoc MakeDay(int nEntries)
{
    CTallyDoc day;
    for (int i = 0; i < nEntries; ++i)
        day.GetMeal(i % MEAL_COUNT).Append(static_cast<FoodId>(i), 100);
    return day;
}
} // namespace

TEST(DiaryFolder, OnlyValidDateNamesAreDiaryDays)
{
    // Asserted because the next line dereferences the result.
    ASSERT_TRUE(ParseDiaryFileName("2028-02-29.dmy"));
    EXPECT_EQ(FormatDiaryDate(*ParseDiaryFileName("2028-02-29.dmy")), "2028-02-29");
    EXPECT_EQ(GetDiaryFileName(2028y / February / 29), "2028-02-29.dmy");
    // Names that come close: dates not in the calendar, an extension in capitals, missing zeros,
    // and extra text before or after. ".2027-01-05.dmy.aB3xY9" contains a valid name, so the whole
    // name has to match, not a part of it.
    for (const char* pszName :
         {"2027-13-40.dmy", "2027-02-29.dmy", "notes.txt", "2027-01-05.DMY", "2027-01-05",
          "2027-01-05.dmy.bak", ".2027-01-05.dmy.aB3xY9", "x2027-01-05.dmy", "2027-1-5.dmy", ".dmy"})
        EXPECT_FALSE(ParseDiaryFileName(pszName)) << pszName;
}

TEST(DiaryFolder, DateOfKnowsTheDaysOfItsOwnFolderHoweverTheyAreWritten)
{
    TemporaryFolder root;
    std::filesystem::create_directories(root.PathOf("diary/sub"));
    std::filesystem::create_directory(root.PathOf("other"));
    std::filesystem::create_directory_symlink(root.PathOf("diary"), root.PathOf("link"));
    const CDiary diary(root.PathOf("diary"), kNoClock);

    // Four ways to write one path, among them a detour through a subfolder and a symbolic link to
    // the folder. No day file is ever created here, so DateOf has to answer from the folder and
    // the name alone.
    for (const std::string& path :
         {diary.PathFor(2027y / March / 14), root.PathOf("diary/sub/../2027-03-14.dmy"),
          root.PathOf("link/2027-03-14.dmy"), root.PathOf("diary/./2027-03-14.dmy")})
    {
        ASSERT_TRUE(diary.DateOf(path)) << path;
        EXPECT_EQ(FormatDiaryDate(*diary.DateOf(path)), "2027-03-14") << path;
    }
    // The first two have a valid name in the wrong folder, and a subfolder of the diary counts as
    // wrong too. The other two are in the right folder but have no valid date name.
    for (const std::string& path :
         {root.PathOf("other/2027-03-14.dmy"), root.PathOf("diary/sub/2027-03-14.dmy"),
          root.PathOf("diary/2027-13-40.dmy"), root.PathOf("diary/notes.txt")})
        EXPECT_FALSE(diary.DateOf(path)) << path;
}

TEST(DiaryFolder, AMonthHasExactlyTheDaysWithAFileOfAValidDateName)
{
    TemporaryFolder folder;
    // The files are empty, so the days can only be found by name. 2026-12-31 and 2027-02-01 lie
    // right beside January and must not slip into it.
    for (const char* pszName :
         {"2027-01-05.dmy", "2027-01-31.dmy", "2027-02-01.dmy", "2026-12-31.dmy", "2027-13-40.dmy",
          "2027-01-32.dmy", "notes.txt", "2027-01-07.dmy.bak", ".2027-01-08.dmy.aB3xY9"})
        folder.Write(pszName, "");
    // A name taken by something that is no readable day still marks its date: opening it will say why.
    std::filesystem::create_directory(folder.PathOf("2027-01-09.dmy"));
    // The link points to nothing, so a check that follows links would report the file as absent
    // and lose the date.
    std::filesystem::create_symlink(folder.PathOf("missing"), folder.PathOf("2027-01-10.dmy"));
    const CDiary diary(folder.PathOf(""), kNoClock);

    // The days are expected in ascending order, whatever order the file system lists them in.
    const std::vector<DiaryDate> expected = {2027y / January / 5, 2027y / January / 9, 2027y / January / 10,
                                             2027y / January / 31};
    EXPECT_EQ(diary.DaysIn(2027y / January), expected);
    EXPECT_EQ(diary.DaysIn(2027y / February), std::vector<DiaryDate>{2027y / February / 1});
    EXPECT_TRUE(diary.DaysIn(2027y / March).empty());
    // A diary folder that does not exist yet simply has no days.
    EXPECT_TRUE(CDiary(folder.PathOf("missing"), kNoClock).DaysIn(2027y / January).empty());
}

TEST(DiaryFolder, TheFolderIsMadeOnFirstUseAndTheDayWrittenAsSaveWritesIt)
{
    TemporaryFolder root;
    const CDiary diary(root.PathOf("Documents/Lipotrak Diary"), kNoClock);
    EXPECT_FALSE(std::filesystem::exists(root.PathOf("Documents"))) << "nothing is made before it is needed";

    CTallyDoc day = MakeDay(100);
    ASSERT_EQ(diary.WriteDay(day, 2028y / February / 29), "");
    // The full listing shows that both missing folder levels were made and that no temporary file
    // stays behind after the write.
    EXPECT_EQ(ListFolder(root.PathOf("")),
              (std::vector<std::string>{"Documents", "Documents/Lipotrak Diary",
                                        "Documents/Lipotrak Diary/2028-02-29.dmy"}));
    EXPECT_EQ(ReadFileBytes(diary.PathFor(2028y / February / 29)), StoreDay(day));
    EXPECT_TRUE(diary.HasDay(2028y / February / 29));
    EXPECT_FALSE(diary.HasDay(2028y / March / 1));

    // A path with a slash at its end, and with its parent missing as well, must also end up as a
    // folder.
    EXPECT_EQ(CDiary(root.PathOf("written/with/"), kNoClock).PrepareFolder(), "");
    EXPECT_TRUE(std::filesystem::is_directory(root.PathOf("written/with")));
}

TEST(DiaryFolder, AFolderThatCannotBeMadeOrWrittenIsNamedAndNothingChanges)
{
    TemporaryFolder root;
    std::filesystem::create_directory(root.PathOf("locked"));
    const std::string lockedDay = root.Write("locked/2027-01-05.dmy", "old bytes");
    ::chmod(root.PathOf("locked").c_str(), 0555);
    root.Write("plain", "a file");
    // 300 characters are more than the 255 bytes that common Linux file systems allow for a name.
    const std::string tooLong(300, 'x'); // a name longer than a file name may be

    const struct
    {
        std::string folder;
        std::string message;
    } cases[] = {
        {root.PathOf("locked"),
         "Unable to write to the diary folder " + root.PathOf("locked") + ", it is read-only."},
        // As root too: a folder without any write bit takes no new folder.
        {root.PathOf("locked/diary"),
         "Unable to create the diary folder " + root.PathOf("locked/diary") + "."},
        {root.PathOf("plain"), root.PathOf("plain") + " is not a folder, so it cannot hold the diary."},
        {root.PathOf("plain/diary"), "Unable to create the diary folder " + root.PathOf("plain/diary") + "."},
        // The first folder can be made and the second not: the first goes again.
        {root.PathOf("new/" + tooLong),
         "Unable to create the diary folder " + root.PathOf("new/" + tooLong) + "."},
    };
    // Taken once after the set-up; every case has to leave the tree exactly like this. For the
    // last case that means the folder "new", made on the way, is gone again.
    const std::vector<std::string> before = ListFolder(root.PathOf(""));
    for (const auto& c : cases)
    {
        const CDiary diary(c.folder, kNoClock);
        EXPECT_EQ(diary.PrepareFolder(), c.message);
        CTallyDoc day = MakeDay(3);
        // WriteDay has to fail with the same message as PrepareFolder. In the locked folder this
        // date already has a file, so the attempt would replace an existing day.
        EXPECT_EQ(diary.WriteDay(day, 2027y / January / 5), c.message);
        EXPECT_EQ(ListFolder(root.PathOf("")), before) << c.folder;
    }
    // The listings compare names only, so the contents of the existing day are checked separately.
    EXPECT_EQ(ReadFileBytes(lockedDay), "old bytes");
}
