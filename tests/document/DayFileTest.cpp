/*
 * Pins down the day file format byte by byte, then how files are read and saved around it.
 * StoreDay and LoadDay convert between a CTallyDoc and bytes in memory, and LoadDay throws
 * ArchiveFormatError on a malformed stream. ReadDayFile and WriteDayFile work on paths and return
 * a message for the user instead, empty on success. The later tests check that a save that fails
 * or is killed never costs the user the old file.
 */
#include "document/DayFile.h"
#include "support/Fifo.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using namespace std::string_literals;

// 244 g of food 0 and 100 g of personal food 643 at breakfast, 184 g of food 173 at dinner.
const std::string kThreeEntries = "\x02\x00\xFF\xFF\x00\x00\x05\x00"
                                  "CFood"
                                  "\x00\x00\xF4\x00\x01\x80\x83\x02\x64\x00"
                                  "\x00\x00\x00\x00\x00\x00\x01\x00\x01\x80\xAD\x00\xB8\x00\x00\x00"s;

// Must stay in step with kThreeEntries: tests compare the two in both directions.
CTallyDoc MakeThreeEntryDay()
{
    CTallyDoc day;
    day.GetMeal(0).Append(0, 244);
    day.GetMeal(0).Append(643, 100);
    day.GetMeal(4).Append(173, 184);
    return day;
}

// Joins the meals in order and drops the borders between them, so an entry that moved to a
// neighbouring meal can go unnoticed. LoadsWhatItStores therefore also looks into dinner itself
// and compares the stored bytes.
std::vector<CFood> Entries(const CTallyDoc& day)
{
    std::vector<CFood> entries;
    for (int m = 0; m < MEAL_COUNT; ++m)
        for (int i = 0; i < day.GetMeal(m).Count(); ++i)
            entries.emplace_back(day.GetMeal(m).At(i));
    return entries;
}
} // namespace

TEST(DayFile, StoresTheDocumentedBytes)
{
    CTallyDoc day = MakeThreeEntryDay();
    EXPECT_EQ(StoreDay(day), kThreeEntries);

    CTallyDoc empty;
    // Six meals, each a two-byte count of zero.
    EXPECT_EQ(StoreDay(empty), std::string(12, '\0'));

    CTallyDoc dinnerOnly;
    dinnerOnly.GetMeal(4).Append(643, 250);
    dinnerOnly.GetMeal(4).Append(1, 2);
    // The class description goes with the first entry of the day, whichever meal that is in; the
    // second entry refers back to it with tag 0x8001.
    EXPECT_EQ(StoreDay(dinnerOnly), "\0\0\0\0\0\0\0\0\x02\x00\xFF\xFF\x00\x00\x05\x00"
                                    "CFood"
                                    "\x83\x02\xFA\x00"
                                    "\x01\x80\x01\x00\x02\x00\x00\x00"s);
}

TEST(DayFile, LoadsWhatItStores)
{
    CTallyDoc day;
    LoadDay(day, kThreeEntries);
    EXPECT_EQ(Entries(day), Entries(MakeThreeEntryDay()));
    EXPECT_EQ(day.GetMeal(4).At(0).GetId(), 173);
    EXPECT_EQ(StoreDay(day), kThreeEntries);

    CTallyDoc trailing; // bytes after the sixth meal are ignored
    LoadDay(trailing, kThreeEntries + "junk");
    EXPECT_EQ(Entries(trailing), Entries(day));
}

TEST(DayFile, RefusesMalformedStreams)
{
    std::string wrongClass = kThreeEntries;
    // Index 8 is the first letter of the class name, after the count, the new-class tag, the
    // schema and the name length, two bytes each.
    wrongClass[8] = 'X';
    std::string wrongSchema = kThreeEntries;
    wrongSchema[4] = 1;
    std::string objectReference = kThreeEntries; // tag 0x8002 names the first object, not the class
    objectReference[17] = 2;
    // The name really has the 64 bytes its length announces, and the zeros complete the entry (4
    // bytes) and the five other counts (10), so the stream is not refused for ending early.
    const std::string longName =
        "\x01\x00\xFF\xFF\x00\x00\x40\x00"s + std::string(64, 'C') + std::string(14, '\0');
    // The padded cases are long enough to be read to the end. The null tag, for example, has 2
    // bytes of count, 2 of tag, 4 of entry and 10 for the other meals. The 20-byte cut falls in
    // the middle of the second entry's id.
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"11 bytes", std::string(11, '\0')},
        {"ends inside an entry", kThreeEntries.substr(0, 20)},
        {"other class", wrongClass},
        {"schema 1", wrongSchema},
        {"reference to an object", objectReference},
        {"null tag", "\x01\x00\x00\x00\x00\x00\x00\x00"s + std::string(10, '\0')},
        {"reference before any class", "\x01\x00\x01\x80\x00\x00\x00\x00"s + std::string(10, '\0')},
        {"class name of 64 bytes", longName},
        {"count larger than the file", "\xFF\xFF"s + std::string(10, '\0')},
    };
    for (const auto& c : cases)
    {
        // A fresh day per case, so nothing a refused stream may have left behind reaches the next
        // one.
        CTallyDoc day;
        EXPECT_THROW(LoadDay(day, c.bytes), ArchiveFormatError) << c.what;
    }
}

TEST(DayFile, ReadFailuresGiveTheUserMessages)
{
    TemporaryFolder folder;
    CTallyDoc day;
    EXPECT_EQ(ReadDayFile(day, folder.Write("short.dmy", std::string(11, '\0'))), "Unexpected file format.");
    const std::string missing = folder.PathOf("missing.dmy");
    EXPECT_EQ(ReadDayFile(day, missing),
              missing +
                  "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
    // The same day object has been through two failed reads and must still load.
    EXPECT_EQ(ReadDayFile(day, folder.Write("ok.dmy", kThreeEntries)), "");
}

TEST(DayFile, OnlyRegularFilesAreRead)
{
    TemporaryFolder folder;
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a reader
    // that did not look at the file type first would hang here.
    const std::string fifo = MakeFifo(folder.PathOf("pipe.dmy"));
    std::string fifoMessage;
    EXPECT_TRUE(ReturnsWithoutWriter(fifo,
                                     [&]
                                     {
                                         CTallyDoc day;
                                         fifoMessage = ReadDayFile(day, fifo);
                                     }));
    EXPECT_EQ(fifoMessage, "An unexpected error occurred while reading " + fifo + ".");

    CTallyDoc day; // an endless stream of zeros would start like an empty day
    EXPECT_EQ(ReadDayFile(day, "/dev/zero"), "An unexpected error occurred while reading /dev/zero.");
    // The empty name gives the temporary folder itself: a folder is reported like a missing file.
    const std::string subfolder = folder.PathOf("");
    EXPECT_EQ(ReadDayFile(day, subfolder),
              subfolder +
                  "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
}

TEST(DayFile, TheLongestReadableDaySpendsEveryObjectIndex)
{
    // 16,382 records with a class description of their own (objects 2, 4, .., 32764) and one class
    // reference (object 32765) in the breakfast block: 245,748 bytes.
    std::string bytes = "\xFF\x3F"s;
    // StoreDay describes the class once per day, but the reader must also accept a description
    // with each record. A record then uses two indexes, one for the class and one for the entry.
    for (int i = 0; i < 16382; ++i)
        bytes += "\xFF\xFF\x00\x00\x05\x00"
                 "CFood"
                 "\x01\x00\x02\x00"s;
    bytes += "\x01\x80\x03\x00\x04\x00"s + std::string(10, '\0');
    // 2 bytes of count, 16,382 records of 15 bytes, 6 for the reference and 10 for the five empty
    // meals.
    ASSERT_EQ(bytes.size(), 245748u);

    TemporaryFolder folder;
    CTallyDoc day;
    ASSERT_EQ(ReadDayFile(day, folder.Write("longest.dmy", bytes + "trailing")), "");
    EXPECT_EQ(day.GetMeal(0).Count(), 16383);
    EXPECT_EQ(day.GetMeal(0).At(16382).GetId(), 3);

    // One reference more would need object index 32766.
    bytes.replace(0, 2, "\x00\x40"s);
    // The new entry goes in front of the last ten bytes, the counts of the other meals, and the
    // breakfast count rises to 0x4000, or 16,384, to match.
    bytes.insert(bytes.size() - 10, "\x01\x80\x05\x00\x06\x00"s);
    CTallyDoc tooLong;
    EXPECT_EQ(ReadDayFile(tooLong, folder.Write("too-long.dmy", bytes)), "Unexpected file format.");
}

TEST(DayFile, SavingThroughASymbolicLinkKeepsTheLink)
{
    TemporaryFolder folder;
    const std::string target = folder.Write("monday.dmy", std::string(12, '\0'));
    const std::string link = folder.PathOf("today.dmy");
    std::filesystem::create_symlink(target, link);
    CTallyDoc day = MakeThreeEntryDay();
    // A save that renamed its new file onto the link's own path would replace the link with a
    // regular file and leave monday.dmy as the empty day.
    EXPECT_EQ(WriteDayFile(day, link), "");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(target), kThreeEntries);
}

TEST(DayFile, WritesAndReadsBackAFile)
{
    TemporaryFolder folder;
    CTallyDoc day = MakeThreeEntryDay();
    const std::string path = folder.PathOf("monday.dmy");
    ASSERT_EQ(WriteDayFile(day, path), "");
    EXPECT_EQ(ReadFileBytes(path), kThreeEntries);
    CTallyDoc loaded;
    ASSERT_EQ(ReadDayFile(loaded, path), "");
    EXPECT_EQ(Entries(loaded), Entries(day));
}

TEST(DayFile, AFailedSaveLeavesTheOldFileIntact)
{
    TemporaryFolder folder;
    const std::string path = folder.Write("monday.dmy", kThreeEntries);

    CTallyDoc tooLarge; // 32765 entries would need object index 32766
    // The class description takes index 1, so n entries reach index n + 1; 32764 entries end at
    // 32765, the last index allowed.
    for (int i = 0; i < 32765; ++i)
        tooLarge.GetMeal(i % MEAL_COUNT).Append(0, 1);
    EXPECT_EQ(WriteDayFile(tooLarge, path), "Unexpected file format.");
    EXPECT_EQ(ReadFileBytes(path), kThreeEntries);

    tooLarge.GetMeal(0).RemoveAt(0); // 32764 entries still fit
    EXPECT_EQ(WriteDayFile(tooLarge, path), "");
    CTallyDoc loaded;
    EXPECT_EQ(ReadDayFile(loaded, path), "");
    EXPECT_EQ(loaded.CountEntries(), 32764);
    // Counts what the folder holds after one refused and one successful save: just monday.dmy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.PathOf("")), {}), 1)
        << "no temporary file left";
}

TEST(DayFile, AKillDuringASaveLeavesTheOldOrTheNewFileWhole)
{
    TemporaryFolder folder;
    const std::string path = folder.PathOf("2027-03-14.dmy");
    // Days of some 190 kB, so that a kill often lands in the middle of writing one.
    std::array<CTallyDoc, 2> days;
    // Both days store to the same length, 12 bytes of counts, 32,000 entries of 6 bytes and 9 more
    // for the class description, 192,021 in all. They differ in their food ids, so the contents
    // tell which one was saved.
    std::array<std::string, 2> bytes;
    for (std::size_t d = 0; d < days.size(); ++d)
    {
        for (int i = 0; i < 32000; ++i)
            days[d]
                .GetMeal(i % MEAL_COUNT)
                .Append(static_cast<FoodId>((i + d) % 643), static_cast<std::uint16_t>(i));
        bytes[d] = StoreDay(days[d]);
    }
    // The file must exist before the first round, as a kill may come before the child has finished
    // any save.
    ASSERT_EQ(WriteDayFile(days[0], path), "");

    // The delay grows from 2 ms to 15.3 ms, so the kills land at different points of a save.
    for (int nKill = 0; nKill < 20; ++nKill)
    {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        // The child saves the two days in turn, beginning with the one not on disk, and never
        // leaves the loop, so it cannot run on into the rest of the tests.
        if (saver == 0)
            for (std::size_t d = 1;; d ^= 1)
                WriteDayFile(days[d], path);
        ::usleep(static_cast<useconds_t>(2000 + 700 * nKill));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        // The child has been waited for, so nothing writes to the file while it is read.
        const std::string found = ReadFileBytes(path);
        EXPECT_TRUE(found == bytes[0] || found == bytes[1])
            << "kill " << nKill << ": " << found.size() << " bytes";
    }
}

TEST(DayFile, AReadOnlyFileIsNotReplaced)
{
    TemporaryFolder folder;
    const std::string path = folder.Write("locked.dmy", kThreeEntries);
    ::chmod(path.c_str(), 0444);
    CTallyDoc empty;
    // Renaming over a file needs write permission on the folder, not on the file, so the save has
    // to look at the file's own mode to refuse this.
    EXPECT_EQ(WriteDayFile(empty, path),
              "Unable to write to " + path + ", it is read-only or opened by someone else.");
    EXPECT_EQ(ReadFileBytes(path), kThreeEntries);

    const std::string badFolder = folder.PathOf("no-such-folder/day.dmy");
    EXPECT_EQ(WriteDayFile(empty, badFolder),
              badFolder +
                  "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
}

TEST(DayFile, AFileInAReadOnlyFolderIsNotReplaced)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.PathOf("locked"));
    const std::string path = folder.Write("locked/monday.dmy", kThreeEntries);
    ::chmod(folder.PathOf("locked").c_str(), 0555);
    // The file's own mode still allows writing; it counts as read-only because its folder takes no
    // new files.
    EXPECT_TRUE(IsReadOnlyFile(path));
    CTallyDoc empty;
    EXPECT_EQ(WriteDayFile(empty, path),
              "Unable to write to " + path + ", it is read-only or opened by someone else.");
    EXPECT_EQ(ReadFileBytes(path), kThreeEntries);
}

TEST(DayFile, SavingRemovesWhatInterruptedSavesLeft)
{
    TemporaryFolder folder;
    const std::string path = folder.Write("monday.dmy", kThreeEntries);
    // Old enough to count as abandoned. A leftover written just now must stay, since its save may
    // still be running.
    const auto twoMinutesAgo = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    const auto writeOld = [&](const std::string& name)
    {
        const std::string written = folder.Write(name, "partial");
        std::filesystem::last_write_time(written, twoMinutesAgo);
        return written;
    };
    // The pattern is a dot, the name of the day file, a dot and six letters or digits.
    const std::string stale = writeOld(".monday.dmy.aB3xY9");
    const std::vector<std::string> kept = {
        folder.Write(".monday.dmy.Recent", "a save that may still be running"),
        writeOld(".monday.dmy.aB3xY"),   // not the pattern: five characters
        writeOld(".monday.dmy.aB3xY9z"), // seven
        writeOld(".monday.dmy.aB-xY9"),  // not a letter or digit
        writeOld(".tuesday.dmy.aB3xY9"), // another day's
        writeOld("monday.dmy.aB3xY9"),   // no leading dot
    };
    // A link to an old regular file is not a regular file itself.
    std::filesystem::create_symlink(kept.back(), folder.PathOf(".monday.dmy.Link01"));
    // Name and age both fit, so only its being a folder protects it.
    std::filesystem::create_directory(folder.PathOf(".monday.dmy.Dir001"));
    std::filesystem::last_write_time(folder.PathOf(".monday.dmy.Dir001"), twoMinutesAgo);

    CTallyDoc day = MakeThreeEntryDay();
    ASSERT_EQ(WriteDayFile(day, path), "");
    EXPECT_FALSE(std::filesystem::exists(stale));
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder.PathOf(".monday.dmy.Link01")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf(".monday.dmy.Dir001")));

    // Written after the first save, which would have removed it while it still belonged to this
    // user.
    const std::string foreign = writeOld(".monday.dmy.Other1");
    // Giving a file to another user takes root, so for other users this last check is skipped.
    if (::geteuid() == 0 && ::chown(foreign.c_str(), 65534, 65534) == 0)
    {
        ASSERT_EQ(WriteDayFile(day, path), "");
        EXPECT_TRUE(std::filesystem::exists(foreign)) << "another user's file stays";
    }
}

TEST(DayFile, EveryKindOfFileErrorHasItsMessage)
{
    const std::string path = "/days/monday.dmy";
    // No file is touched: the path is just text for the message, and bWriting chooses between the
    // wording for reading and for writing. EBUSY and EAGAIN get a general sentence without the
    // path, and error 0 gives the empty string that stands for success.
    const struct
    {
        int error;
        bool bWriting;
        std::string message;
    } cases[] = {
        {ENOENT, false,
         path + "\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        {EACCES, false, "Unable to read from " + path + ", it is opened by someone else."},
        {EROFS, true, "Unable to write to " + path + ", it is read-only or opened by someone else."},
        {ENOSPC, true, "Destination disk drive is full."},
        {EIO, false, "An unexpected error occurred while reading " + path + "."},
        {EMFILE, true, "An unexpected error occurred while writing " + path + "."},
        {EFBIG, true, "An unexpected error occurred while writing " + path + "."},
        {EBUSY, false, "Failed to open document."},
        {EAGAIN, true, "Failed to save document."},
        {0, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeDayFileError(ClassifyErrno(c.error), path, c.bWriting), c.message) << c.error;
}
