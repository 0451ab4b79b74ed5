#pragma once

#include "analysis/AnalysisLayout.h"
#include "analysis/PixelRect.h"
#include "fooddb/NutrientVector.h"

#include <array>
#include <cstdint>
#include <vector>

// The food pyramid of a day, drawn in the value cells of the analysis pane's Food column: Fats and
// Sweets on top (row 1), Milk and Meat side by side (row 2), Vegetable and Fruit (row 3) and Bread,
// Cereal and Pasta at the base (row 4). Every serving is the same number of pixels wide.

// One serving of fats and sweets for every 40 g of the day's fat.
inline constexpr double SWEETS_SERVINGS_PER_FAT_GRAM = 0.025;

// The servings with the day's fat (whole grams) counted as fats and sweets too.
PyramidServings CountFatAsSweets(PyramidServings servings, std::int32_t nTotalFatGrams);

// One rectangle per pyramid group, in PyramidGroup order.
using PyramidBands = std::array<PixelRect, PYRAMID_GROUP_COUNT>;

// The bands of the servings: the top and base bands centred on the Food column, half a serving
// width to either side per serving; Milk and Vegetable growing left from the centre line, Meat
// and Fruit right. Only the base band is held inside its cell (less its last pixel column).
PyramidBands ComputePyramidBands(const AnalysisLayout& layout, const PyramidServings& servings);

// The pixels a band is filled with: its rectangle less the last column and row, where the bands
// of the top, Meat, Vegetable and Fruit keep their last row and the Vegetable band also covers the
// row above it, so the fills meet.
PixelRect GetPyramidFillRect(const PyramidBands& bands, int nGroup);

struct PixelSpot
{
    int x = 0;
    int y = 0;
    bool operator==(const PixelSpot&) const = default;
};

// One line of the outline: it paints its start pixel and every pixel up to, not including, its end.
struct PyramidOutlineSegment
{
    PixelSpot from;
    PixelSpot to;
    bool bWhite = false; // otherwise grey
};

// The raised edge around the stepped silhouette, traced from the base's lower left corner up the
// left side (grey), across the top and down the right side (white); each horizontal step is grey
// where it faces up and white where it faces down.
std::vector<PyramidOutlineSegment> ComputePyramidOutline(const PyramidBands& bands);

// The group whose band holds the pixel, or -1.
int FindPyramidBand(const PyramidBands& bands, int x, int y);
