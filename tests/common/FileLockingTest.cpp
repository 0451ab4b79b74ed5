#include "common/FileLocking.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(FileLocking, WaitsUntilAProcessThatHasTheFileOpenIsDoneWithIt)
{
    TemporaryFolder folder;
    const std::string path = folder.Write("file.txt", "first\n");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // A writer that opened the file earlier and writes to it only a while later, as a shell's ">>"
    // may when it is held up between opening and writing.
    const pid_t writer = ::fork();
    if (writer == 0)
    {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND);
        const bool bReady = ::write(ready[1], "r", 1) == 1;
        ::usleep(100'000);
        const bool bWritten = ::write(descriptor, "late\n", 5) == 5;
        ::_exit(bReady && bWritten ? 0 : 1);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);

    FileError error = FileError::None;
    const int descriptor = OpenRegularFileForReading(path, error);
    WaitUntilOpenOnlyHere(descriptor, std::chrono::seconds(30));
    EXPECT_EQ(ReadFileBytes(path), "first\nlate\n");
    ::close(descriptor);
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_EQ(status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}
