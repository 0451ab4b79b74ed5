#pragma once

#include "common/FileAccess.h"

#include <string>

// The message the user sees when reading or writing the file at the path failed, empty text for
// no error. An error of no known class reads as an unexpected one.
std::string DescribeFileError(FileError error, const std::string& path, bool bWriting);
