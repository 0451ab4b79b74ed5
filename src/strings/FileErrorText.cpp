/*
 * Turns a file error into a message from the string table, with the path filled in except for a
 * full disk. The writing flag picks between the read and write wording where both exist.
 */
#include "strings/FileErrorText.h"

#include "strings/StringTable.h"

namespace
{
constexpr int IDS_FILE_NOT_FOUND = 61729;
constexpr int IDS_DISK_FULL = 61730;
constexpr int IDS_READ_DENIED = 61731;
constexpr int IDS_WRITE_DENIED = 61732;
constexpr int IDS_READ_ERROR = 61733;
constexpr int IDS_WRITE_ERROR = 61734;
} // namespace

std::string DescribeFileError(FileError error, const std::string& path, bool bWriting)
{
    switch (error)
    {
    case FileError::None:
        return {};
    case FileError::NotFound:
        return FormatString(IDS_FILE_NOT_FOUND, {path});
    case FileError::AccessDenied:
        return FormatString(bWriting ? IDS_WRITE_DENIED : IDS_READ_DENIED, {path});
    case FileError::DiskFull:
        return LoadString(IDS_DISK_FULL);
    // These leave the switch for the general message below, as does a value that no case names.
    case FileError::General:
    case FileError::Other:
        break;
    }
    return FormatString(bWriting ? IDS_WRITE_ERROR : IDS_READ_ERROR, {path});
}
