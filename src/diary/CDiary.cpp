/*
 * Maps diary dates to day files in one folder and back, with the date carried by the file name.
 * Looking up a day and writing it build the path the same way, so a written day is found again.
 * Which days exist is asked of the file system at each query, not remembered. Writing first checks
 * the folder, making it when missing, and gives a problem with it back as message text.
 */
#include "diary/CDiary.h"

#include "common/FileAccess.h"
#include "diary/DateRange.h"
#include "document/DayFile.h"
#include "document/DocumentType.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace
{
const std::string& GetDayExtension()
{
    static const std::string extension = GetDocumentTypeField(DocumentTypeField::Extension);
    return extension;
}

// Looks at a link itself, so one that points to nothing still counts as there.
bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// The folder as a comparable path: whole, without links, "." or "..".
std::filesystem::path NormalFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    const std::filesystem::path normal = std::filesystem::weakly_canonical(absolute, error);
    // When links cannot be resolved, "." and ".." are still taken out, by text alone.
    return error ? absolute.lexically_normal() : normal;
}

// Makes the folder and the missing ones above it; when one cannot be made, removes again those
// it made. A folder without any write bit takes no new folder, also from a process that could
// override its permissions.
bool CreateFolders(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> missing;
    // For "/x/a/b" with only "/x" there, this collects "/x/a/b", then "/x/a"; a relative path ends
    // at its empty parent.
    for (std::filesystem::path path = folder; !path.empty() && !Exists(path); path = path.parent_path())
        missing.push_back(path);
    std::vector<std::filesystem::path> made;
    // Made from the outermost down, and undone from the innermost up.
    for (auto next = missing.rbegin(); next != missing.rend(); ++next)
    {
        const std::filesystem::path& path = *next;
        std::error_code error;
        // A folder found made already ("a/b/" after "a/b") is no failure.
        const bool bMade =
            !IsReadOnlyFolder(path.parent_path().string()) && std::filesystem::create_directory(path, error);
        // A read-only parent leaves error unset, since create_directory is not called; the folder
        // check then catches the refusal.
        if (!bMade && (error || !std::filesystem::is_directory(path, error)))
        {
            // A folder that has contents is not removed, so anything put in one meanwhile stays.
            for (auto undo = made.rbegin(); undo != made.rend(); ++undo)
                std::filesystem::remove(*undo, error);
            return false;
        }
        // Folders found made already are not recorded, so the undo leaves them.
        if (bMade)
            made.push_back(path);
    }
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}
} // namespace

std::string GetDiaryFileName(DiaryDate date)
{
    return FormatDiaryDate(date) + GetDayExtension();
}

std::optional<DiaryDate> ParseDiaryFileName(std::string_view name)
{
    if (!name.ends_with(GetDayExtension()))
        return std::nullopt;
    name.remove_suffix(GetDayExtension().size());
    return ParseDiaryDate(name);
}

CDiary::CDiary(std::filesystem::path folder, DiaryClock clock)
    : m_folder(std::move(folder)), m_clock(std::move(clock))
{
}

DiaryDate CDiary::GetToday() const
{
    return GetLocalDate(m_clock());
}

std::string CDiary::PathFor(DiaryDate date) const
{
    return (m_folder / GetDiaryFileName(date)).string();
}

std::optional<DiaryDate> CDiary::DateOf(const std::string& path) const
{
    const std::filesystem::path file(path);
    const std::optional<DiaryDate> date = ParseDiaryFileName(file.filename().string());
    // A bare file name has an empty parent and counts as lying in the current folder.
    if (!date ||
        NormalFolder(file.parent_path().empty() ? "." : file.parent_path()) != NormalFolder(m_folder))
        return std::nullopt;
    return date;
}

bool CDiary::HasDay(DiaryDate date) const
{
    return Exists(PathFor(date));
}

std::vector<DiaryDate> CDiary::DaysIn(std::chrono::year_month month) const
{
    // Makes one lookup for each date of the month, at most 31; the folder is not listed.
    std::vector<DiaryDate> days = ListDates(GetWholeMonth(month));
    std::erase_if(days, [this](DiaryDate date) { return !HasDay(date); });
    return days;
}

std::string CDiary::PrepareFolder() const
{
    const std::string shown = m_folder.string();
    std::error_code error;
    // Links are followed here: a link to a folder passes, while one to nothing reads as missing
    // and then fails in CreateFolders, where the link counts as there.
    const std::filesystem::file_status status = std::filesystem::status(m_folder, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return FormatString(IDS_NOT_A_FOLDER, {shown});
    if (!std::filesystem::exists(status) && !CreateFolders(m_folder))
        return FormatString(IDS_CANNOT_CREATE_FOLDER, {shown});
    if (IsReadOnlyFolder(shown))
        return FormatString(IDS_CANNOT_WRITE_FOLDER, {shown});
    return {};
}

std::string CDiary::WriteDay(CTallyDoc& day, DiaryDate date) const
{
    if (std::string problem = PrepareFolder(); !problem.empty())
        return problem;
    return WriteDayFile(day, PathFor(date));
}
