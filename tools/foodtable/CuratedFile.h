#pragma once

#include "Diagnostics.h"

#include "fooddb/FoodId.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Grams per pyramid group given explicitly (0 = the food does not count in that group).
using PyramidGrams = std::array<int, PYRAMID_GROUP_COUNT>;

// One hand-curated food row of tools/foodtable/curated/gNN.tsv.
struct CuratedFood
{
    std::string location;
    int id = 0;
    int group = 0;
    std::string ndb;
    std::string name;
    std::string serving;
    int servingGrams = 0;
    std::string kind;
    std::optional<PyramidGrams> pyramid;
    std::array<int, MENU_LEVEL_COUNT> menu{};
    std::string note;
};

// The file of group `group` under `directory` ("g07.tsv").
std::string GetCuratedFilePath(const std::string& directory, int group);

// Reads the curated rows of one group; reports every malformed row and any id that is missing,
// repeated, out of order or outside the group's range. Nothing when the file cannot be opened.
std::optional<std::vector<CuratedFood>> ReadCuratedFile(const std::string& path, int group,
                                                        CDiagnostics& diagnostics);
