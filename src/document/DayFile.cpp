#include "document/DayFile.h"

#include "common/FileAccess.h"
#include "strings/FileErrorText.h"
#include "strings/StringTable.h"

namespace
{
constexpr int IDS_OPEN_FAILED = 61697;
constexpr int IDS_SAVE_FAILED = 61698;
constexpr int IDS_UNEXPECTED_FORMAT = 61728;

// No day the reader accepts is longer than its six meal counts and one 15-byte record (with a
// class description of its own) for every two object indices; the rest of a longer file is never
// looked at, so a large file opened by mistake is not read whole.
constexpr std::size_t kLargestDayFileBytes = 2 * MEAL_COUNT + 15 * (CArchive::MAX_OBJECT_INDEX / 2);
} // namespace

std::string DescribeDayFileError(FileError error, const std::string& path, bool bWriting)
{
    // A lock or sharing conflict: the framework's general message for the document.
    if (error == FileError::Other)
        return LoadString(bWriting ? IDS_SAVE_FAILED : IDS_OPEN_FAILED);
    return DescribeFileError(error, path, bWriting);
}

std::string StoreDay(CTallyDoc& day)
{
    CArchive archive;
    day.Transfer(archive);
    return archive.StoredBytes();
}

void LoadDay(CTallyDoc& day, std::string_view bytes)
{
    CArchive archive(bytes);
    day.Transfer(archive);
}

std::string ReadDayFile(CTallyDoc& day, const std::string& path)
{
    const FileContents contents = ReadFileStart(path, kLargestDayFileBytes);
    if (contents.error != FileError::None)
        return DescribeDayFileError(contents.error, path, false);
    try
    {
        LoadDay(day, contents.bytes);
    }
    catch (const ArchiveFormatError&)
    {
        return LoadString(IDS_UNEXPECTED_FORMAT);
    }
    return {};
}

std::string WriteDayFile(CTallyDoc& day, const std::string& path)
{
    std::string bytes;
    try
    {
        bytes = StoreDay(day);
    }
    catch (const ArchiveFormatError&)
    {
        return LoadString(IDS_UNEXPECTED_FORMAT);
    }
    return DescribeDayFileError(WriteFileAtomically(path, bytes), path, true);
}
