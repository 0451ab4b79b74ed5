#include "common/FileLocking.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

namespace
{
constexpr auto OPENERS_POLL_INTERVAL = std::chrono::microseconds(100);

// The kernel grants a write lease only to the one process that has the file open. The lease is
// given back at once: it only answers the question.
bool TryWriteLease(int descriptor, bool& bAnswerable)
{
    const bool bGranted = ::fcntl(descriptor, F_SETLEASE, F_WRLCK) == 0;
    bAnswerable = bGranted || errno == EAGAIN;
    if (bGranted)
        ::fcntl(descriptor, F_SETLEASE, F_UNLCK);
    return bGranted;
}
} // namespace

FileError LockFileExclusively(int descriptor)
{
    while (::flock(descriptor, LOCK_EX) != 0)
        if (errno != EINTR)
            return ClassifyErrno(errno);
    return FileError::None;
}

void UnlockFile(int descriptor)
{
    ::flock(descriptor, LOCK_UN);
}

void WaitUntilOpenOnlyHere(int descriptor, std::chrono::milliseconds patience)
{
    // Someone opening the file while the lease is held would be announced with SIGIO, which ends
    // the process; SIGURG is ignored unless a handler is installed, and the program installs none.
    ::fcntl(descriptor, F_SETSIG, SIGURG);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool bAnswerable = true;
    while (!TryWriteLease(descriptor, bAnswerable) && bAnswerable &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(OPENERS_POLL_INTERVAL);
}
