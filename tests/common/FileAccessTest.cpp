/*
 * Tests the read-only decision and the atomic save on real files in a temporary folder. Modes,
 * owners and links are set up through system calls, and IsReadOnlyFile has to give the answer that
 * fits them. The last test watches the folder with inotify while it saves repeatedly, to count how
 * often a save lists the folder.
 */
#include "common/FileAccess.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

TEST(FileAccess, ReadOnlyIsDecidedByTheFileAndItsFolder)
{
    TemporaryFolder folder;
    const std::string writable = folder.Write("writable.dmy", "");
    const std::string locked = folder.Write("locked.dmy", "");
    ::chmod(locked.c_str(), 0444);
    std::filesystem::create_directory(folder.PathOf("closed"));
    // The file has to be written before its folder loses the write permission, as an ordinary user
    // could not create it afterwards.
    const std::string inClosedFolder = folder.Write("closed/day.dmy", "");
    ::chmod(folder.PathOf("closed").c_str(), 0555);
    const std::string link = folder.PathOf("link.dmy");
    std::filesystem::create_symlink(locked, link);

    const struct
    {
        std::string path;
        bool bReadOnly;
    } cases[] = {
        {writable, false},
        {folder.PathOf("new.dmy"), false},
        {locked, true},
        {link, true}, // the file the link names decides
        {inClosedFolder, true},
        {folder.PathOf("closed/new.dmy"), true},
        {folder.PathOf("no-such-folder/day.dmy"), false}, // fails as not found instead
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsReadOnlyFile(c.path), c.bReadOnly) << c.path;
}

// In a folder with the sticky bit, only the owner of a file, the owner of the folder or a
// privileged process may rename or remove the file. Here the folder and the file belong to two
// different users, neither of them the one running the test. The file's mode 0666 would allow
// writing, so the answer cannot come from the mode alone.
TEST(FileAccess, AnotherUsersFileInASharedStickyFolderIsReadOnly)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.PathOf("shared"));
    const std::string shared = folder.PathOf("shared");
    ::chmod(shared.c_str(), 01777);
    ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);
    const std::string foreign = folder.Write("shared/theirs.dmy", "");
    ::chmod(foreign.c_str(), 0666);
    ASSERT_EQ(::chown(foreign.c_str(), 65533, 65533), 0);
    const std::string own = folder.Write("shared/mine.dmy", "");

    EXPECT_TRUE(IsReadOnlyFile(foreign));
    EXPECT_FALSE(IsReadOnlyFile(own));
    // The save has to agree with IsReadOnlyFile and refuse the file, although the test runs as
    // root.
    EXPECT_EQ(WriteFileAtomically(foreign, "new"), FileError::AccessDenied);
}

namespace
{
// Whether the folder was listed (read as a directory) since the last call, as inotify tells.
class CFolderReads
{
public:
    // IN_NONBLOCK lets WasListed read until the queue is empty and then return instead of waiting
    // for further events.
    explicit CFolderReads(const std::string& folder) : m_nNotifier(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(m_nNotifier, folder.c_str(), IN_ACCESS);
    }
    ~CFolderReads() { ::close(m_nNotifier); }
    // A copy would share the descriptor, and both destructors would close it.
    CFolderReads(const CFolderReads&) = delete;
    CFolderReads& operator=(const CFolderReads&) = delete;

    bool WasListed()
    {
        bool bListed = false;
        // The events are read in place through inotify_event pointers, hence the alignment.
        alignas(inotify_event) char buffer[4096];
        // One read can return several events of different length, each a header followed by len
        // bytes of name, so the inner loop steps by both. The outer loop empties the queue, so
        // that the next call reports only what happened after this one.
        for (ssize_t nRead; (nRead = ::read(m_nNotifier, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + nRead;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                bListed = bListed ||
                          reinterpret_cast<inotify_event*>(p)->len == 0; // the folder itself, no file in it
        return bListed;
    }

private:
    int m_nNotifier;
};
} // namespace

TEST(FileAccess, SavesInAFolderListItOnceForTheirStaleTemporaries)
{
    TemporaryFolder folder;
    for (int d = 0; d < 100; ++d)
        folder.Write("day" + std::to_string(d) + ".dmy", "a day");
    // Created after the folder is filled, so that nothing done during the set-up is counted.
    CFolderReads reads(folder.PathOf(""));
    std::vector<int> listingSaves;
    for (int nSave = 0; nSave < 20; ++nSave)
    {
        // The saves go round day0 to day4, so every file is saved four times. This covers saving a
        // new name as well as saving the same one again.
        ASSERT_EQ(WriteFileAtomically(folder.PathOf("day" + std::to_string(nSave % 5) + ".dmy"), "new"),
                  FileError::None);
        if (reads.WasListed())
            listingSaves.push_back(nSave);
    }
    EXPECT_EQ(listingSaves, std::vector<int>{0}) << "only the first save of the run lists the folder";
}
