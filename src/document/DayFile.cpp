#include "document/DayFile.h"

#include "common/FileAccess.h"
#include "strings/FileErrorText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace
{
// The longest day the reader accepts: its six meal counts, then every object index spent on a
// 15-byte record with a class description of its own (two indices each) and, for an odd index
// left over, one 6-byte class reference. The rest of a longer file is never looked at, so a large
// file opened by mistake is not read whole.
constexpr std::size_t CLASS_RECORD_BYTES = 15;
constexpr std::size_t REFERENCE_RECORD_BYTES = 6;
constexpr std::size_t kLargestDayFileBytes = 2 * MEAL_COUNT +
                                             CLASS_RECORD_BYTES * (CArchive::MAX_OBJECT_INDEX / 2) +
                                             REFERENCE_RECORD_BYTES * (CArchive::MAX_OBJECT_INDEX % 2);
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
