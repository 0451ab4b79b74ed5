#pragma once

#include "fooddb/FoodId.h"

#include <array>

// First id and count of each built-in food group; the runs follow one another and cover every
// built-in id. The curated files must match it exactly.
struct CuratedGroupRange
{
    int first;
    int count;
};

inline constexpr std::array<CuratedGroupRange, FOOD_GROUP_COUNT> g_curatedGroupRanges = {{
    {0, 19},   {19, 26},  {45, 8},   {53, 11},  {64, 13},  {77, 10},  {87, 28},  {115, 6},
    {121, 9},  {130, 43}, {173, 16}, {189, 52}, {241, 36}, {277, 29}, {306, 13}, {319, 34},
    {353, 12}, {365, 27}, {392, 20}, {412, 15}, {427, 16}, {443, 43}, {486, 20}, {506, 53},
    {559, 11}, {570, 8},  {578, 15}, {593, 20}, {613, 20}, {633, 10},
}};
