/*
 * Checks that a path is reported read-only when the file's mode, its folder's mode or a sticky
 * folder's ownership rule forbids replacing it. Real files are set up in a temporary folder and
 * their modes or owners changed before the question is asked.
 */
#include "common/FileAccess.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(FileAccess, ReadOnlyIsDecidedByTheFileAndItsFolder)
{
    TemporaryFolder folder;
    const std::string writable = folder.Write("writable.dmy", "");
    const std::string locked = folder.Write("locked.dmy", "");
    ::chmod(locked.c_str(), 0444);
    std::filesystem::create_directory(folder.PathOf("closed"));
    // Written before the folder is set to 0555, which would stop an ordinary user from creating
    // the file. The file keeps its own write permission, so the folder alone decides.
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

TEST(FileAccess, AnotherUsersFileInASharedStickyFolderIsReadOnly)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.PathOf("shared"));
    const std::string shared = folder.PathOf("shared");
    ::chmod(shared.c_str(), 01777);
    // In a sticky folder a file may be replaced by its owner or the folder's owner. The folder
    // therefore goes to one foreign user and the file to another, leaving the test's user neither
    // role.
    ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);
    const std::string foreign = folder.Write("shared/theirs.dmy", "");
    ::chmod(foreign.c_str(), 0666);
    ASSERT_EQ(::chown(foreign.c_str(), 65533, 65533), 0);
    const std::string own = folder.Write("shared/mine.dmy", "");

    EXPECT_TRUE(IsReadOnlyFile(foreign));
    EXPECT_FALSE(IsReadOnlyFile(own));
    // The write must agree with the check, although mode 0666 lets everyone write to the file's
    // contents.
    EXPECT_EQ(WriteFileAtomically(foreign, "new"), FileError::AccessDenied);
}
