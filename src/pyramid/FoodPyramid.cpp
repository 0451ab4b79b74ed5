/*
 * Turns a day's servings into the geometry of the stepped pyramid. ComputePyramidBands makes one
 * rectangle per group, and the fill, the outline and the hit test all work from those rectangles,
 * so they stay in step. Right and bottom edges are exclusive throughout, which is why the last
 * pixel is reached with minus one.
 */
#include "pyramid/FoodPyramid.h"

namespace
{
constexpr int SERVINGS_ACROSS_FOOD_COLUMN = 16;

// The Food column's value cell of each band's row.
constexpr std::array<int, PYRAMID_GROUP_COUNT> BAND_ROWS = {1, 2, 2, 3, 3, 4};

// Half the width of a centred band: half a serving width per serving, truncated.
int GetHalfWidth(int u, float servings)
{
    return static_cast<int>(0.5 * u * servings);
}

// The width of a band that grows from the centre line.
int GetWidth(int u, float servings)
{
    return static_cast<int>(static_cast<float>(u) * servings);
}
} // namespace

PyramidServings CountFatAsSweets(PyramidServings servings, std::int32_t nTotalFatGrams)
{
    // Half a serving and 60 g of fat give 0.5 + 1.5 = 2 servings. The array is a copy, so the
    // caller's servings stay as they were.
    servings[PYRAMID_FATS_SWEETS] = static_cast<float>(
        servings[PYRAMID_FATS_SWEETS] + SWEETS_SERVINGS_PER_FAT_GRAM * static_cast<double>(nTotalFatGrams));
    return servings;
}

PyramidBands ComputePyramidBands(const AnalysisLayout& layout, const PyramidServings& servings)
{
    const PixelRect& weightCell = layout.valueCells[NUTRIENT_WEIGHT][VALUE_FOOD];
    const int W = weightCell.Width();
    // A 160 pixel cell gives 10 pixels per serving, so 2.5 servings of fruit are 25 pixels wide.
    // The division drops the rest: 100 pixels give 6.
    const int u = W / SERVINGS_ACROSS_FOOD_COLUMN;
    const int c = weightCell.left + W / 2;

    PyramidBands bands;
    // Top and bottom come from the table cells and stay; the calls below replace left and right.
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        bands[g] = layout.valueCells[BAND_ROWS[g]][VALUE_FOOD];
    const auto centre = [&](int g)
    {
        const int a = GetHalfWidth(u, servings[g]);
        bands[g].left = c - a;
        bands[g].right = c + a;
    };
    const auto growLeft = [&](int g)
    {
        bands[g].left = c - GetWidth(u, servings[g]);
        bands[g].right = c;
    };
    const auto growRight = [&](int g)
    {
        bands[g].left = c;
        bands[g].right = c + GetWidth(u, servings[g]);
    };
    centre(PYRAMID_FATS_SWEETS);
    growLeft(PYRAMID_MILK);
    growRight(PYRAMID_MEAT);
    growLeft(PYRAMID_VEGETABLE);
    growRight(PYRAMID_FRUIT);
    centre(PYRAMID_BREAD);

    const PixelRect& baseCell = layout.valueCells[BAND_ROWS[PYRAMID_BREAD]][VALUE_FOOD];
    // Testing the right edge is enough, as the band is centred. In a cell from 0 to 160, 16
    // servings reach 160 and the band becomes 0 to 159.
    if (bands[PYRAMID_BREAD].right >= baseCell.right)
        bands[PYRAMID_BREAD] = {baseCell.left, baseCell.top, baseCell.right - 1, baseCell.bottom};
    return bands;
}

PixelRect GetPyramidFillRect(const PyramidBands& bands, int nGroup)
{
    PixelRect fill = bands[nGroup];
    if (nGroup != PYRAMID_MILK && nGroup != PYRAMID_BREAD)
        ++fill.bottom;
    // Milk gives up its last row, and the vegetable band fills it as far as it is wide.
    if (nGroup == PYRAMID_VEGETABLE)
        --fill.top;
    --fill.right;
    --fill.bottom;
    return fill;
}

std::vector<PyramidOutlineSegment> ComputePyramidOutline(const PyramidBands& bands)
{
    const PixelRect& top = bands[PYRAMID_FATS_SWEETS];
    const PixelRect& milk = bands[PYRAMID_MILK];
    const PixelRect& meat = bands[PYRAMID_MEAT];
    const PixelRect& vegetable = bands[PYRAMID_VEGETABLE];
    const PixelRect& fruit = bands[PYRAMID_FRUIT];
    const PixelRect& base = bands[PYRAMID_BREAD];

    std::vector<PyramidOutlineSegment> segments;
    // The pen position: each line starts where the one before ended, so the calls below must keep
    // their order. The path closes, as its last line returns to this spot.
    PixelSpot at{base.left, base.bottom - 2};
    const auto lineTo = [&](int x, int y, bool bWhite)
    {
        segments.push_back({at, {x, y}, bWhite});
        at = {x, y};
    };
    constexpr bool GREY = false;
    constexpr bool WHITE = true;
    // Up the left side; a step faces down (white) where the band above reaches further out.
    lineTo(base.left, base.top - 1, GREY);
    // With the vegetable band at 40 and the base at 50 the line runs outward below an overhang and
    // is white. Equal edges give a line of no length, which stays in the list.
    lineTo(vegetable.left, base.top - 1, vegetable.left < base.left);
    lineTo(vegetable.left, vegetable.top - 1, GREY);
    lineTo(milk.left, vegetable.top - 1, milk.left < vegetable.left);
    lineTo(milk.left, milk.top - 1, GREY);
    lineTo(top.left, milk.top - 1, GREY);
    lineTo(top.left, top.top - 1, GREY);
    lineTo(top.right - 1, top.top - 1, GREY);
    // Down the right side; a step faces up (grey) where the band below reaches further out.
    lineTo(top.right - 1, meat.top - 1, WHITE);
    // The test is negated because this side is walked downwards: a wider meat band makes a ledge
    // facing up, hence grey.
    lineTo(meat.right - 1, meat.top - 1, !(top.right < meat.right));
    lineTo(meat.right - 1, fruit.top - 1, WHITE);
    lineTo(fruit.right - 1, fruit.top - 1, !(meat.right < fruit.right));
    lineTo(fruit.right - 1, base.top - 1, WHITE);
    lineTo(base.right - 1, base.top - 1, !(fruit.right < base.right));
    lineTo(base.right - 1, base.bottom - 2, WHITE);
    lineTo(base.left, base.bottom - 2, WHITE);
    return segments;
}

int FindPyramidBand(const PyramidBands& bands, int x, int y)
{
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
    {
        const PixelRect& band = bands[g];
        // The centre column belongs to the right-hand band, since the left one ends before it. A
        // band without servings has equal edges and is not hit.
        if (x >= band.left && x < band.right && y >= band.top && y < band.bottom)
            return g;
    }
    return -1;
}
