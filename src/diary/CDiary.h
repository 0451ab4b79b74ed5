#pragma once

#include "diary/DiaryDate.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CTallyDoc;

// The name of a diary day's file: the date and ".dmy" ("2028-02-29.dmy").
std::string GetDiaryFileName(DiaryDate date);
// The date a file name stands for, or nothing when it is not exactly a valid date and ".dmy"
// ("2027-13-40.dmy", "notes.txt" and "2027-1-5.dmy" are no diary days).
std::optional<DiaryDate> ParseDiaryFileName(std::string_view name);

// A diary: one folder of day files named by their dates, and the clock that says which date is
// today. Other files in the folder are left alone. Nothing is read or created before it is asked for.
class CDiary
{
public:
    CDiary(std::filesystem::path folder, DiaryClock clock);

    const std::filesystem::path& GetFolder() const { return m_folder; }
    DiaryDate GetToday() const;

    // The path of the date's day file, whether or not it exists yet.
    std::string PathFor(DiaryDate date) const;
    // The date of a day file of this diary, or nothing for a file elsewhere or one whose name is
    // not a date.
    std::optional<DiaryDate> DateOf(const std::string& path) const;

    // Whether the folder holds a file (readable or not) under the date's name.
    bool HasDay(DiaryDate date) const;
    // The month's dates that have a file, in calendar order: the month's names are looked up one
    // by one, whatever else the folder holds.
    std::vector<DiaryDate> DaysIn(std::chrono::year_month month) const;

    // Creates the folder where it is missing and checks that it takes new files. Returns the
    // message to show the user, naming the folder, or empty text when it is ready. A folder that
    // cannot be made leaves behind none of the folders made on the way.
    std::string PrepareFolder() const;
    // Writes the day as the date's file, as Save does, preparing the folder first; returns the
    // message to show the user, or empty text on success.
    std::string WriteDay(CTallyDoc& day, DiaryDate date) const;

private:
    std::filesystem::path m_folder;
    DiaryClock m_clock;
};
