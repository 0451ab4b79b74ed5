#pragma once

#include "common/CLineBuffer.h"
#include "common/FileStamp.h"
#include "fooddb/PersonalFoodLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr char PERSONAL_FOOD_FILE_NAME[] = "userfood.txt";

// Food ids are 16-bit, so lines past id 65535 cannot be named and are not counted.
inline constexpr int MAX_PERSONAL_FOOD_COUNT = 65536 - BUILTIN_FOOD_COUNT;

// The user's food file: line k is food 643 + k. The number of foods N is counted once, when the
// file is opened; later reads see the file's current content but keep N, so ids stay stable while
// the program runs. A food whose line is no longer in the file (it got shorter meanwhile) names no
// food, like an id past N.
//
// The file is looked at again at most once per user command: BeginCommand, which the event loop
// calls each turn, makes the next read check whether the file changed (and re-read it if so); all
// other reads use the lines already held. Only the lines that have ids are held.
class CPersonalFoodDatabase
{
public:
    // Opens and counts the file; a file that cannot be opened leaves the database closed, N = 0.
    void Open(const std::string& path);
    void Close();

    bool IsOpened() const { return m_bOpened; }
    int Count() const { return m_nCount; }
    // The file's absolute path, also when it could not be opened.
    const std::string& GetPath() const { return m_path; }

    // The program appended line nLine to the file: from now on it names a food, so N grows to
    // cover it (also past lines an outside edit added before it), and the file is read again.
    void NoteAppendedFood(int nLine);

    // A new command starts: the file may have changed since it was last looked at.
    void BeginCommand() { m_bCheckDue = m_bOpened; }

    // A number that grows whenever the foods' content changes (a re-read found other lines, or the
    // database was opened or closed), after the check the current command is due.
    std::uint64_t GetGeneration();

    // The food's name and values, or nothing when the id names no personal food.
    std::optional<std::string> Name(FoodId id);
    std::optional<PersonalFoodRecord> Values(FoodId id);
    // The food's line as the file has it now, without its line end.
    std::optional<std::string> LineText(FoodId id);

    // How many of the foods 643.. the file still has lines for: all N, or fewer when it has lost
    // lines since it was opened.
    int CountListedFoods();
    // Their names in order, for filling a list.
    std::vector<std::string> AllNames();

private:
    bool Contains(FoodId id) const;
    // The id's line in the file's current content, or nothing when the id names no personal food.
    std::optional<std::string_view> Line(FoodId id);
    void CheckFileIfDue();
    bool Load();

    std::string m_path;
    bool m_bOpened = false;
    bool m_bCheckDue = false;
    int m_nCount = 0;
    CLineBuffer m_lines{MAX_PERSONAL_FOOD_COUNT};
    FileStamp m_stamp;
    std::uint64_t m_nGeneration = 0;
};

// The process-wide database, opened at program start from "userfood.txt" in the current folder.
CPersonalFoodDatabase& GetPersonalFoodDatabase();
void OpenPersonalFoodDatabase(const std::string& path = PERSONAL_FOOD_FILE_NAME);

int PersonalFoodCount();
bool PersonalFoodOpened();
std::optional<std::string> PersonalFoodName(FoodId id);
std::optional<PersonalFoodRecord> PersonalFoodValues(FoodId id);
