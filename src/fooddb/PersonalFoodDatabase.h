#pragma once

#include "fooddb/PersonalFoodLine.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

inline constexpr char PERSONAL_FOOD_FILE_NAME[] = "userfood.txt";

// Food ids are 16-bit, so lines past id 65535 cannot be named and are not counted.
inline constexpr int MAX_PERSONAL_FOOD_COUNT = 65536 - BUILTIN_FOOD_COUNT;

// The user's food file: line k is food 643 + k. The number of foods N is counted once, when the
// file is opened; later lookups read the file's current content (re-read whenever its size or
// modification time changes) but keep N, so ids stay stable while the program runs. A food whose
// line is no longer in the file (it got shorter meanwhile) names no food, like an id past N.
class CPersonalFoodDatabase
{
public:
    // Opens and counts the file; a file that cannot be opened leaves the database closed, N = 0.
    void Open(const std::string& path);
    void Close();

    bool IsOpened() const { return m_bOpened; }
    int Count() const { return m_nCount; }

    // The food's name and values, or nothing when the id names no personal food.
    std::optional<std::string> Name(FoodId id);
    std::optional<PersonalFoodRecord> Values(FoodId id);

    // The names of the foods 643.. in order, with one freshness check, for filling a list: all N,
    // or fewer when the file has lost lines since it was opened.
    std::vector<std::string> AllNames();

private:
    bool Contains(FoodId id) const;
    // The id's line in the file's current content, or null when the id names no personal food.
    const std::string* Line(FoodId id);
    void Refresh();
    bool Load();

    std::string m_path;
    bool m_bOpened = false;
    int m_nCount = 0;
    std::vector<std::string> m_lines;
    long long m_nFileSize = -1;
    struct timespec m_modified{};
};

// The process-wide database, opened at program start from "userfood.txt" in the current folder.
CPersonalFoodDatabase& GetPersonalFoodDatabase();
void OpenPersonalFoodDatabase(const std::string& path = PERSONAL_FOOD_FILE_NAME);

int PersonalFoodCount();
bool PersonalFoodOpened();
std::optional<std::string> PersonalFoodName(FoodId id);
std::optional<PersonalFoodRecord> PersonalFoodValues(FoodId id);
