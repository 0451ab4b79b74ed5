/*
 * Turns a file error into a message for the user, worded by whether the file was being read or
 * written where that matters.
 */
#include "strings/FileErrorText.h"

#include "strings/StringIds.h"
#include "strings/StringTable.h"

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
    case FileError::General:
    case FileError::Other:
        // These have no text of their own and get the general one below.
        break;
    }
    return FormatString(bWriting ? IDS_WRITE_ERROR : IDS_READ_ERROR, {path});
}
