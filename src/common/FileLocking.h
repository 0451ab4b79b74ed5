#pragma once

#include "common/FileAccess.h"

#include <chrono>

// Takes an exclusive advisory lock (flock) on the open file, waiting while another process holds
// one. It keeps out only writers that lock as well, and ends with the last descriptor of the file.
FileError LockFileExclusively(int descriptor);
void UnlockFile(int descriptor);

// Waits until no other process holds the open file open any more, so that nothing can still be
// written to it through a descriptor opened earlier, but at most for the patience. Returns at once
// where the system cannot tell (the file system offers no leases, or the file is another user's).
void WaitUntilOpenOnlyHere(int descriptor, std::chrono::milliseconds patience);
