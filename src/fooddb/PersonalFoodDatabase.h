#pragma once

#include "fooddb/PersonalFoodLine.h"

#include <ctime>
#include <string>
#include <vector>

inline constexpr char PERSONAL_FOOD_FILE_NAME[] = "userfood.txt";

// Food ids are 16-bit, so lines past id 65535 cannot be named and are not counted.
inline constexpr int MAX_PERSONAL_FOOD_COUNT = 65536 - BUILTIN_FOOD_COUNT;

// The user's food file: line k is food 643 + k. The number of foods N is counted once, when the
// file is opened; later lookups read the file's current content (re-read whenever its size or
// modification time changes) but keep N, so ids stay stable while the program runs.
class CPersonalFoodDatabase
{
public:
    // Opens and counts the file; a file that cannot be opened leaves the database closed, N = 0.
    void Open(const std::string& path);
    void Close();

    bool IsOpened() const { return m_bOpened; }
    int Count() const { return m_nCount; }
    bool Contains(FoodId id) const;

    std::string Name(FoodId id);
    PersonalFoodRecord Values(FoodId id);

    // The names of all N foods with one freshness check, for filling a list.
    std::vector<std::string> AllNames();

private:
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
bool IsPersonalFood(FoodId id);
std::string PersonalFoodName(FoodId id);
PersonalFoodRecord PersonalFoodValues(FoodId id);
