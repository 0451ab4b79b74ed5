#include "fooddb/PersonalFoodWriter.h"

#include "common/FileLocking.h"
#include "common/FileStamp.h"
#include "common/TextLines.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "strings/FileErrorText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr char kQuote = '"';
// How long an append waits for a writer that opened the replaced file before the rename.
constexpr auto LATE_WRITER_PATIENCE = std::chrono::milliseconds(250);

bool IsForbiddenNameCharacter(char c)
{
    // The unsigned view matters where char is signed: UTF-8 bytes from 0x80 up would be negative
    // there and count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return c == kQuote || byte < 0x20 || byte == 0x7F;
}

std::int32_t LowestValue(int nNutrient)
{
    // A serving weight of 0 would read back as 100 g.
    return nNutrient == NUTRIENT_WEIGHT ? 1 : 0;
}

// The line end the file uses: that of its first line, "\n" when it has none yet.
std::string_view FindLineEnd(std::string_view bytes)
{
    const auto end = bytes.find('\n');
    return end != std::string_view::npos && end > 0 && bytes[end - 1] == '\r' ? "\r\n" : "\n";
}

// A descriptor that is closed at the end of its scope.
class COpenFile
{
public:
    COpenFile() = default;
    ~COpenFile() { Close(); }
    COpenFile(const COpenFile&) = delete;
    COpenFile& operator=(const COpenFile&) = delete;

    void Reset(int nDescriptor)
    {
        Close();
        m_nDescriptor = nDescriptor;
    }
    int Get() const { return m_nDescriptor; }

private:
    void Close()
    {
        if (m_nDescriptor >= 0)
            ::close(m_nDescriptor);
    }

    int m_nDescriptor = -1;
};

// The file the program's writers of the food file lock while they read, change and replace it.
struct LockedFile
{
    COpenFile file;
    bool bCreated = false; // it was created empty for this append
    AppendFault fault = AppendFault::None;
    FileError error = FileError::None;
};

bool NameSameFile(const std::optional<FileStamp>& a, const std::optional<FileStamp>& b)
{
    return a && b && a->nDevice == b->nDevice && a->nInode == b->nInode;
}

// Opens the file at the path for reading (creating it empty when it is missing and bCreate is set)
// and locks it. A writer that held the lock before may have replaced the file meanwhile; then the
// file now at the path is locked instead.
void OpenLockedFile(const std::string& path, bool bCreate, LockedFile& locked)
{
    bool bMayCreate = bCreate;
    for (;;)
    {
        locked.bCreated = false;
        int descriptor = OpenRegularFileForReading(path, locked.error);
        const bool bMissing = descriptor < 0 && locked.error == FileError::NotFound;
        if (bMissing && bMayCreate)
        {
            // Tried once: what appeared at the path meanwhile may be another writer's new file, but
            // also a folder or a link to nothing.
            bMayCreate = false;
            descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor < 0 && errno == EEXIST)
                continue;
            locked.error = descriptor < 0 ? ClassifyErrno(errno) : FileError::None;
            locked.bCreated = descriptor >= 0;
        }
        if (descriptor < 0)
        {
            locked.fault = !bMissing ? AppendFault::ReadFailed
                           : bCreate ? AppendFault::WriteFailed
                                     : AppendFault::NoFile;
            return;
        }
        locked.file.Reset(descriptor);
        locked.error = LockFileExclusively(descriptor);
        if (locked.error != FileError::None)
        {
            locked.fault = AppendFault::WriteFailed;
            return;
        }
        if (NameSameFile(ReadFileStamp(path), ReadFileStamp(descriptor)))
            return;
    }
}

// Takes back out the file that was created for a failed append, as long as nothing was written to
// it meanwhile.
void RemoveCreatedFile(const std::string& path, const LockedFile& locked)
{
    const std::optional<FileStamp> stamp = ReadFileStamp(locked.file.Get());
    if (locked.bCreated && stamp && stamp->nSize == 0 && NameSameFile(ReadFileStamp(path), stamp))
        ::unlink(path.c_str());
}

std::string ReadOpenFile(int descriptor, FileError& error)
{
    std::string bytes;
    error = ReadPieces(descriptor,
                       [&bytes](std::string_view piece)
                       {
                           bytes.append(piece);
                           return true;
                       });
    return bytes;
}

// The bytes with the line added as the last line: a last line without a line end gets one (the
// file's own kind) first.
std::string AppendLine(std::string bytes, std::string_view line)
{
    const std::string_view lineEnd = FindLineEnd(bytes);
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += bytes.back() == '\r' ? "\n" : lineEnd;
    bytes += line;
    bytes += lineEnd;
    return bytes;
}

// The companion file with its line added; a missing file is created.
void AppendCompanionLine(const CompanionLine& companion)
{
    const FileContents contents = ReadWholeFile(companion.path);
    if (contents.error == FileError::None || contents.error == FileError::NotFound)
        WriteFileAtomically(companion.path, AppendLine(contents.bytes, companion.text));
}

// A writer that ignores the lock (a shell's ">>") may have added lines to the replaced file after
// it was read, even after the rename if it had opened the file before. Once nobody holds that file
// open any more, what it gained since is added to the end of the new file. The food itself is in
// place already, so a failure here is not the append's.
void TakeOverLateLines(int replaced, std::int64_t nReadBytes, int replacement)
{
    WaitUntilOpenOnlyHere(replaced, LATE_WRITER_PATIENCE);
    if (::lseek(replaced, static_cast<off_t>(nReadBytes), SEEK_SET) < 0)
        return;
    FileError error = FileError::None;
    const std::string late = ReadOpenFile(replaced, error);
    if (!late.empty())
        AppendToOpenFile(replacement, late);
}

enum class AppendAttempt
{
    Done,        // the result says how it went
    FileChanged, // the file changed between reading and replacing it: start over
};

AppendAttempt Finish(AppendResult& result, AppendFault fault, FileError error = FileError::None)
{
    result.fault = fault;
    result.error = error;
    return AppendAttempt::Done;
}

// One read-modify-rename of the file, under the lock.
AppendAttempt TryAppending(const std::string& path, const PersonalFood& food, bool bCreate,
                           const std::optional<CompanionLine>& companion, AppendResult& result)
{
    LockedFile locked;
    OpenLockedFile(path, bCreate, locked);
    if (locked.fault != AppendFault::None)
        return Finish(result, locked.fault, locked.error);

    const int descriptor = locked.file.Get();
    // The stamp is taken before reading, so that a change made while the file is read shows.
    const std::optional<FileStamp> stamp = ReadFileStamp(descriptor);
    FileError error = FileError::None;
    const std::string bytes = ReadOpenFile(descriptor, error);
    if (!stamp || error != FileError::None)
        return Finish(result, AppendFault::ReadFailed, error);
    const std::size_t nLines = SplitLines(bytes).size();
    if (nLines >= static_cast<std::size_t>(MAX_PERSONAL_FOOD_COUNT))
        return Finish(result, AppendFault::Full);

    CFileReplacement replacement;
    error = replacement.Write(path, AppendLine(bytes, FormatPersonalFoodLine(food)));
    // The program's other writers that open the new file wait until this append is complete.
    if (error == FileError::None)
        error = LockFileExclusively(replacement.GetDescriptor());
    if (error == FileError::None && ReadFileStamp(path) != stamp)
        return AppendAttempt::FileChanged;
    if (error == FileError::None)
        error = replacement.Commit();
    if (error != FileError::None)
    {
        RemoveCreatedFile(path, locked);
        return Finish(result, AppendFault::WriteFailed, error);
    }
    if (companion)
        AppendCompanionLine(*companion);
    // Writers waiting for the replaced file may go on to find the new one.
    UnlockFile(descriptor);
    TakeOverLateLines(descriptor, stamp->nSize, replacement.GetDescriptor());
    // Lines are only ever added after it, so the food keeps the line it was written to.
    result.nLine = static_cast<int>(nLines);
    return Finish(result, AppendFault::None);
}
} // namespace

PersonalFoodCheck CheckPersonalFood(const PersonalFood& food)
{
    if (food.name.empty())
        return {PersonalFoodFault::EmptyName};
    if (std::any_of(food.name.begin(), food.name.end(), IsForbiddenNameCharacter))
        return {PersonalFoodFault::NameCharacter};
    // The size is in bytes, so a name with accented letters reaches the limit with fewer
    // characters.
    if (food.name.size() > MAX_PERSONAL_FOOD_NAME_LENGTH)
        return {PersonalFoodFault::NameTooLong};
    // Stops at the first value out of range and returns its index, which the message uses to name
    // the nutrient.
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        const std::int32_t value = food.record.values[static_cast<std::size_t>(i)];
        if (value < LowestValue(i) || value > MAX_PERSONAL_FOOD_VALUE)
            return {PersonalFoodFault::ValueOutOfRange, i};
    }
    return {};
}

std::string DescribePersonalFoodFault(const PersonalFoodCheck& check)
{
    switch (check.fault)
    {
    case PersonalFoodFault::None:
        return {};
    case PersonalFoodFault::EmptyName:
        return LoadString(IDS_NAME_EMPTY);
    case PersonalFoodFault::NameCharacter:
        return LoadString(IDS_NAME_CHARACTER);
    case PersonalFoodFault::NameTooLong:
        return FormatString(IDS_NAME_TOO_LONG, {std::to_string(MAX_PERSONAL_FOOD_NAME_LENGTH)});
    case PersonalFoodFault::ValueOutOfRange:
        break;
    }
    return FormatString(IDS_VALUE_OUT_OF_RANGE,
                        {LoadString(IDS_NUTRIENT_NAME + check.nValue),
                         std::to_string(LowestValue(check.nValue)), std::to_string(MAX_PERSONAL_FOOD_VALUE)});
}

std::optional<PersonalFoodRecord> MakePersonalFoodRecord(const NutrientVector& serving, int nPyramidGroup)
{
    PersonalFoodRecord record{serving.values, nPyramidGroup};
    // Negatives are raised to 0 before the checks, so an unavailable nutrient does not reject the
    // food, but an unavailable weight becomes 0 and does.
    for (std::int32_t& value : record.values)
        value = std::max(value, 0);
    const bool bFits = record.values[NUTRIENT_WEIGHT] >= 1 &&
                       std::all_of(record.values.begin(), record.values.end(),
                                   [](std::int32_t value) { return value <= MAX_PERSONAL_FOOD_VALUE; });
    return bFits ? std::optional<PersonalFoodRecord>(record) : std::nullopt;
}

std::string DescribeServingTooLarge()
{
    return FormatString(IDS_SERVING_TOO_LARGE, {std::to_string(MAX_PERSONAL_FOOD_VALUE)});
}

std::string FormatPersonalFoodLine(const PersonalFood& food)
{
    // For the name Tea, 200 g, a first nutrient of 5 and no group, the result is
    // "Tea",200,5,0,0,0,0,0,0,0.
    std::string line = kQuote + food.name + kQuote;
    for (const std::int32_t value : food.record.values)
        line += "," + std::to_string(value);
    const int group = food.record.nPyramidGroup;
    // Groups 0..5 are written as 1..6; anything outside that range is written as 0, which reads
    // back as no group.
    line += "," + std::to_string(group >= 0 && group < PYRAMID_GROUP_COUNT ? group + 1 : 0);
    return line;
}

AppendResult AppendPersonalFood(const std::string& path, const PersonalFood& food, bool bCreate,
                                const std::optional<CompanionLine>& companion)
{
    AppendResult result;
    result.check = CheckPersonalFood(food);
    if (!result.check.IsValid())
    {
        result.fault = AppendFault::InvalidFood;
        return result;
    }
    while (TryAppending(path, food, bCreate, companion, result) == AppendAttempt::FileChanged)
    {
    }
    return result;
}

bool IsStillInPlace(const AddedPersonalFood& added)
{
    const std::optional<PersonalFoodRecord> record = PersonalFoodValues(added.id);
    return record && record->values == added.food.record.values &&
           record->nPyramidGroup == added.food.record.nPyramidGroup &&
           PersonalFoodName(added.id) == added.food.name;
}

std::string DescribeAppendFault(const AppendResult& result, const std::string& path)
{
    switch (result.fault)
    {
    case AppendFault::None:
        return {};
    case AppendFault::InvalidFood:
        return DescribePersonalFoodFault(result.check);
    case AppendFault::Full:
        return FormatString(IDS_DATABASE_FULL, {std::to_string(MAX_PERSONAL_FOOD_COUNT)});
    case AppendFault::NoFile:
    case AppendFault::ReadFailed:
    case AppendFault::WriteFailed:
        break;
    }
    // The three file faults share one message, and this flag tells the error text whether writing
    // or reading failed.
    const bool bWriting = result.fault == AppendFault::WriteFailed;
    return FormatString(IDS_FOOD_NOT_ADDED, {DescribeFileError(result.error, path, bWriting), path});
}
