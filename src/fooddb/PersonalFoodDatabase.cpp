#include "fooddb/PersonalFoodDatabase.h"

#include "common/FileAccess.h"
#include "common/TextLines.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

void CPersonalFoodDatabase::Open(const std::string& path)
{
    Close();
    std::error_code ignored;
    m_path = std::filesystem::absolute(path, ignored).string();
    m_bOpened = Load();
    m_nCount = m_bOpened ? static_cast<int>(std::min<std::size_t>(m_lines.size(), MAX_PERSONAL_FOOD_COUNT)) : 0;
}

void CPersonalFoodDatabase::Close()
{
    *this = CPersonalFoodDatabase();
}

bool CPersonalFoodDatabase::Contains(FoodId id) const
{
    return id >= BUILTIN_FOOD_COUNT && id < BUILTIN_FOOD_COUNT + m_nCount;
}

bool CPersonalFoodDatabase::Load()
{
    struct stat status{};
    if (::stat(m_path.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return false;
    const FileContents contents = ReadWholeFile(m_path);
    if (contents.error != FileError::None)
        return false;
    const std::vector<std::string_view> lines = SplitLines(contents.bytes);
    m_lines.assign(lines.begin(), lines.end());
    m_nFileSize = status.st_size;
    m_modified = status.st_mtim;
    return true;
}

void CPersonalFoodDatabase::Refresh()
{
    struct stat status{};
    if (::stat(m_path.c_str(), &status) != 0)
        return; // the file went away: keep what was read last
    const bool bUnchanged = status.st_size == m_nFileSize && status.st_mtim.tv_sec == m_modified.tv_sec &&
                            status.st_mtim.tv_nsec == m_modified.tv_nsec;
    if (!bUnchanged)
        Load();
}

const std::string* CPersonalFoodDatabase::Line(FoodId id)
{
    if (!Contains(id))
        return nullptr;
    Refresh();
    const std::size_t index = id - BUILTIN_FOOD_COUNT;
    return index < m_lines.size() ? &m_lines[index] : nullptr;
}

std::optional<std::string> CPersonalFoodDatabase::Name(FoodId id)
{
    const std::string* line = Line(id);
    return line ? std::optional<std::string>(ParsePersonalFoodName(*line)) : std::nullopt;
}

std::optional<PersonalFoodRecord> CPersonalFoodDatabase::Values(FoodId id)
{
    const std::string* line = Line(id);
    return line ? std::optional<PersonalFoodRecord>(ParsePersonalFoodValues(*line)) : std::nullopt;
}

std::vector<std::string> CPersonalFoodDatabase::AllNames()
{
    std::vector<std::string> names;
    if (m_nCount == 0)
        return names;
    Refresh();
    const std::size_t count = std::min(static_cast<std::size_t>(m_nCount), m_lines.size());
    names.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        names.emplace_back(ParsePersonalFoodName(m_lines[index]));
    return names;
}

CPersonalFoodDatabase& GetPersonalFoodDatabase()
{
    static CPersonalFoodDatabase database;
    return database;
}

void OpenPersonalFoodDatabase(const std::string& path) { GetPersonalFoodDatabase().Open(path); }
int PersonalFoodCount() { return GetPersonalFoodDatabase().Count(); }
bool PersonalFoodOpened() { return GetPersonalFoodDatabase().IsOpened(); }
std::optional<std::string> PersonalFoodName(FoodId id) { return GetPersonalFoodDatabase().Name(id); }
std::optional<PersonalFoodRecord> PersonalFoodValues(FoodId id) { return GetPersonalFoodDatabase().Values(id); }
