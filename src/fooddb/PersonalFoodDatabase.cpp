/*
 * Keeps the lines of the user's food file in memory and answers lookups by food id. Open fixes the
 * number of foods; each lookup then checks the id, lets a due file check run, and parses the held
 * line afresh. Load swaps in new lines only after a complete read, so a failed re-read leaves the
 * old foods usable. The free functions at the end forward to one shared database.
 */
#include "fooddb/PersonalFoodDatabase.h"

#include "common/FileAccess.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace
{
// Reads the file's lines that have food ids; false when the file cannot be read.
bool ReadFoodLines(int descriptor, CLineBuffer& lines)
{
    const auto take = [&lines](std::string_view piece)
    {
        lines.Append(piece);
        return !lines.IsFull();
    };
    return ReadPieces(descriptor, take) == FileError::None;
}
} // namespace

void CPersonalFoodDatabase::Open(const std::string& path)
{
    Close();
    std::error_code ignored;
    // Made absolute so that later re-reads find the same file even if the current folder changes.
    m_path = std::filesystem::absolute(path, ignored).string();
    m_bOpened = Load();
    m_nCount = m_bOpened ? static_cast<int>(m_lines.Count()) : 0;
}

void CPersonalFoodDatabase::Close()
{
    // The assignment below resets every field, so the number is carried over and raised; otherwise
    // a caller could meet an old number again for other content. From 7, opening a file with foods
    // gives 8 here and 9 in Load.
    const std::uint64_t nGeneration = m_nGeneration;
    *this = CPersonalFoodDatabase();
    m_nGeneration = nGeneration + 1;
}

std::uint64_t CPersonalFoodDatabase::GetGeneration()
{
    // The check comes first because a re-read may raise the number.
    CheckFileIfDue();
    return m_nGeneration;
}

void CPersonalFoodDatabase::NoteAppendedFood(int nLine)
{
    m_nCount = std::max(m_nCount, std::min(nLine + 1, MAX_PERSONAL_FOOD_COUNT));
    Load();
    // An append may have created a file that was missing at Open; without this, BeginCommand would
    // never ask for a check.
    m_bOpened = true;
}

bool CPersonalFoodDatabase::Contains(FoodId id) const
{
    return id >= BUILTIN_FOOD_COUNT && id < BUILTIN_FOOD_COUNT + m_nCount;
}

bool CPersonalFoodDatabase::Load()
{
    FileError error = FileError::None;
    const int descriptor = OpenRegularFileForReading(m_path, error);
    if (descriptor < 0)
        return false;
    // The stamp is taken before reading, so a change made while the file is read is seen next time.
    const std::optional<FileStamp> stamp = ReadFileStamp(descriptor);
    CLineBuffer lines(MAX_PERSONAL_FOOD_COUNT);
    const bool bRead = stamp && ReadFoodLines(descriptor, lines);
    ::close(descriptor);
    if (!bRead)
        return false;
    // A file that was rewritten with the same text keeps its generation, yet its new stamp is
    // stored below so that it is not read again at the next check.
    if (!lines.HasSameText(m_lines))
    {
        m_lines = std::move(lines);
        ++m_nGeneration;
    }
    m_stamp = *stamp;
    return true;
}

void CPersonalFoodDatabase::CheckFileIfDue()
{
    if (!m_bCheckDue)
        return;
    // Cleared before looking, so a failed re-read is not repeated within the same command. The old
    // stamp stays, and the next command tries again.
    m_bCheckDue = false;
    // A file that went away or cannot be read keeps what was read last.
    const std::optional<FileStamp> stamp = ReadFileStamp(m_path);
    if (stamp && *stamp != m_stamp)
        Load();
}

std::optional<std::string_view> CPersonalFoodDatabase::Line(FoodId id)
{
    if (!Contains(id))
        return std::nullopt;
    // Must run before the index is compared, since a re-read can leave fewer lines. The returned
    // view points into the held lines and is only good until the next Load, so callers parse or
    // copy it at once.
    CheckFileIfDue();
    const std::size_t index = id - BUILTIN_FOOD_COUNT;
    return index < m_lines.Count() ? std::optional(m_lines.Line(index)) : std::nullopt;
}

std::optional<std::string> CPersonalFoodDatabase::Name(FoodId id)
{
    const std::optional<std::string_view> line = Line(id);
    return line ? std::optional<std::string>(ParsePersonalFoodName(*line)) : std::nullopt;
}

std::optional<PersonalFoodRecord> CPersonalFoodDatabase::Values(FoodId id)
{
    const std::optional<std::string_view> line = Line(id);
    return line ? std::optional(ParsePersonalFoodValues(*line)) : std::nullopt;
}

std::optional<std::string> CPersonalFoodDatabase::LineText(FoodId id)
{
    const std::optional<std::string_view> line = Line(id);
    return line ? std::optional<std::string>(*line) : std::nullopt;
}

int CPersonalFoodDatabase::CountListedFoods()
{
    if (m_nCount == 0)
        return 0;
    CheckFileIfDue();
    // The file may also have grown since it was opened; lines past the fixed count have no valid
    // id and are left out.
    return std::min(m_nCount, static_cast<int>(m_lines.Count()));
}

std::vector<std::string> CPersonalFoodDatabase::AllNames()
{
    const auto count = static_cast<std::size_t>(CountListedFoods());
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        names.emplace_back(ParsePersonalFoodName(m_lines.Line(index)));
    return names;
}

CPersonalFoodDatabase& GetPersonalFoodDatabase()
{
    static CPersonalFoodDatabase database;
    return database;
}

void OpenPersonalFoodDatabase(const std::string& path)
{
    GetPersonalFoodDatabase().Open(path);
}
int PersonalFoodCount()
{
    return GetPersonalFoodDatabase().Count();
}
bool PersonalFoodOpened()
{
    return GetPersonalFoodDatabase().IsOpened();
}
std::optional<std::string> PersonalFoodName(FoodId id)
{
    return GetPersonalFoodDatabase().Name(id);
}
std::optional<PersonalFoodRecord> PersonalFoodValues(FoodId id)
{
    return GetPersonalFoodDatabase().Values(id);
}
