/*
 * Checks the arithmetic behind the analysis pane without drawing anything: the placing of columns
 * and cells, the lengths of bars, the percentages and the choice of texts that fit. Many cases sit
 * at the edge where a result changes, and zero, negative and overflowing input is covered too.
 */
#include "analysis/AnalysisLayout.h"
#include "analysis/AnalysisText.h"
#include "analysis/EnergyShares.h"
#include "analysis/RdaBars.h"
#include "analysis/ShareBars.h"

#include <gtest/gtest.h>

#include <limits>

TEST(AnalysisLayout, BottomTenLinesInSixColumns)
{
    // L = 16, h = 8, CW = (1000 - 56) / 6 = 157; the boxes start 10 lines + h above the bottom.
    const AnalysisLayout layout = ComputeAnalysisLayout({0, 0, 1000, 700}, 16);
    EXPECT_EQ(layout.nColumnWidth, 157);
    EXPECT_EQ(layout.columnBoxes[0], (PixelRect{8, 532, 165, 692}));
    // A column and its gap take 157 + 8 = 165 pixels, so box 1 begins at 8 + 165 = 173 and box 5
    // at 8 + 5 * 165 = 833.
    EXPECT_EQ(layout.columnBoxes[1], (PixelRect{173, 532, 330, 692}));
    EXPECT_EQ(layout.columnBoxes[5], (PixelRect{833, 532, 990, 692}));
    // The body starts a line and h / 2 below the top of its box: 532 + 16 + 4 = 552.
    EXPECT_EQ(layout.columnBodies[2], (PixelRect{338, 552, 495, 692}));
    EXPECT_EQ(layout.paneFrame, (PixelRect{0, 528, 1000, 700}));
    EXPECT_EQ(layout.nameCells[0], (PixelRect{16, 556, 163, 572}));
    // Rows are one line apart from 556 on, so row 7 starts at 556 + 7 * 16 = 668. Value cells keep
    // 8 pixels clear of both sides of their box.
    EXPECT_EQ(layout.valueCells[7][0], (PixelRect{181, 668, 322, 684}));
    EXPECT_EQ(layout.valueCells[1][2], (PixelRect{511, 572, 652, 588}));
    // A % RDA cell ends two pixels short of its line, at 604 + 14 = 618, which keeps the bars of
    // adjacent rows apart.
    EXPECT_EQ(layout.rdaCells[3], (PixelRect{676, 604, 817, 618}));
    EXPECT_EQ(layout.unitCells[0], (PixelRect{841, 556, 982, 572}));
}

TEST(ShareBars, BarsAndRuler)
{
    const PixelRect cell{100, 0, 244, 16}; // 144 wide: 100 % is 95 pixels, segments of 9
    EXPECT_EQ(ShareBarRight(cell, 0), 100);
    EXPECT_EQ(ShareBarRight(cell, 50), 147);
    EXPECT_EQ(ShareBarRight(cell, 100), 195);
    const ShareRuler ruler = ComputeShareRuler(cell);
    EXPECT_EQ(ruler.nSpacing, 9);
    // The first line is the last pixel of the first segment, 100 + 9 - 1 = 108; the tenth is nine
    // spacings on, 108 + 81 = 189.
    EXPECT_EQ(ruler.nFirstLine, 108);
    EXPECT_EQ(ruler.nLastLine, 189);
    EXPECT_EQ(ruler.nClearRight, 195);

    // Where the figure leaves room for a full bar the cell stays whole; else the bars and the ruler
    // are measured in as much of it as ends a full bar at the figure's limit.
    EXPECT_EQ(FitShareBarCell(cell, 195), cell);
    // The limit leaves 166 - 100 = 66 pixels, the full bar of a cell 100 wide, so the right edge
    // moves to 200.
    const PixelRect fitted = FitShareBarCell(cell, 166);
    EXPECT_EQ(fitted, (PixelRect{100, 0, 200, 16}));
    EXPECT_EQ(ShareBarRight(fitted, 100), 166);
    EXPECT_EQ(ComputeShareRuler(fitted).nClearRight, 166);
    EXPECT_EQ(FitShareBarCell(cell, 90).Width(), 0);
}

TEST(EnergyShares, LargeAndWrappedTotalsKeepEverySharePlausible)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The shares of each row add up to 100. In the first, fat is 40 * 930 / 900 = 41, protein 59 *
    // 25 / 125 = 11 of the rest, and carbohydrate the remaining 48. In the third, fat stops at 99
    // although 9300 / 93 is 100, which leaves 1 for protein.
    const struct
    {
        const char* what;
        std::int32_t energy, protein, carbohydrate, fat;
        int fatShare, proteinShare, carbohydrateShare;
    } cases[] = {
        {"everyday figures", 900, 25, 100, 40, 41, 11, 48},
        {"pure fat", 0, 0, 0, 10, 100, 0, 0},
        {"fat calories of 100 %", 93, 1, 0, 10, 99, 1, 0},
        {"fat x 930 passes 32 bits", 2000000000, 1, 1, 100000000, 46, 27, 27},
        {"protein + carbohydrate passes 32 bits", 100, kMax, kMax, 0, 0, 50, 50},
        {"fat x 930 wraps to -2^31, energy -1", -1, 1, 1, 1 << 30, 0, 50, 50},
        {"protein + carbohydrate wrap to 0", 100, kMin, kMin, 0, 0, 50, 50},
        {"protein and carbohydrate cancel out", 100, 5, -5, 0, 0, 0, 100},
        {"negative energy", -100, 10, 10, 10, 0, 50, 50},
    };
    for (const auto& c : cases)
    {
        NutrientVector nutrients;
        nutrients[NUTRIENT_ENERGY] = c.energy;
        nutrients[NUTRIENT_PROTEIN] = c.protein;
        nutrients[NUTRIENT_CARBOHYDRATE] = c.carbohydrate;
        nutrients[NUTRIENT_TOTAL_FAT] = c.fat;
        EXPECT_EQ(FatShare(nutrients), c.fatShare) << c.what;
        EXPECT_EQ(ProteinShare(nutrients), c.proteinShare) << c.what;
        EXPECT_EQ(CarbohydrateShare(nutrients), c.carbohydrateShare) << c.what;
    }
}

TEST(RdaBars, PercentColourAndBar)
{
    EXPECT_EQ(ComputeRdaPercent(150, 100), 150);
    EXPECT_EQ(ComputeRdaPercent(2, 3), 66);
    // A recommended value of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(ComputeRdaPercent(500, 0), 0);
    // A day value of 2^29 times 100 wraps to -2^31; divided by -1 it wraps again instead of trapping.
    EXPECT_EQ(ComputeRdaPercent(1 << 29, -1), std::numeric_limits<std::int32_t>::min());
    // The low bound belongs to the range, the high bound does not, and far above begins half a
    // range beyond it: 200 + (200 - 100) / 2 = 250. With both bounds 0 that threshold is 0 too, so
    // a day value of 0 counts as far above.
    const struct
    {
        std::int32_t day, low, high;
        RdaBarColour colour;
    } cases[] = {
        {99, 100, 200, RDA_BELOW_RANGE},  {100, 100, 200, RDA_IN_RANGE},    {199, 100, 200, RDA_IN_RANGE},
        {200, 100, 200, RDA_ABOVE_RANGE}, {249, 100, 200, RDA_ABOVE_RANGE}, {250, 100, 200, RDA_FAR_ABOVE},
        {0, 0, 0, RDA_FAR_ABOVE},         {0, 1, 9999, RDA_BELOW_RANGE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseRdaBarColour(c.day, c.low, c.high), c.colour)
            << c.day << " in " << c.low << ".." << c.high;
    const PixelRect cell{10, 0, 160, 14};
    // 200 % fills two thirds of the 150 pixels, so 100 % ends at 10 + 50 = 60. Larger percentages
    // stop at 110, and a negative one gives no bar.
    EXPECT_EQ(RdaBarRight(cell, 100), 60);
    EXPECT_EQ(RdaBarRight(cell, 150), 85);
    EXPECT_EQ(RdaBarRight(cell, 200), 110);
    EXPECT_EQ(RdaBarRight(cell, 450), 110);
    EXPECT_EQ(RdaBarRight(cell, std::numeric_limits<std::int32_t>::min()), 10);
    // A figure that begins left of the two-thirds mark: 200 % ends at its limit.
    EXPECT_EQ(FitRdaBarCell(cell, 110), cell);
    // Up to 90 there are 80 pixels for 200 %, two thirds of 120, so the cell ends at 10 + 120 =
    // 130.
    const PixelRect fitted = FitRdaBarCell(cell, 90);
    EXPECT_EQ(fitted, (PixelRect{10, 0, 130, 14}));
    EXPECT_EQ(RdaBarRight(fitted, 200), 90);
    EXPECT_EQ(RdaBarRight(fitted, 100), 50);
    EXPECT_EQ(FitRdaBarCell(cell, 5).Width(), 0);
}

TEST(AnalysisText, NumbersAndNames)
{
    EXPECT_EQ(FormatNutrientValue(0), "0");
    EXPECT_EQ(FormatNutrientValue(1234), "1234");
    EXPECT_EQ(FormatNutrientValue(-1), "NA ");
    EXPECT_EQ(FormatPercentage(0), "0%");
    EXPECT_EQ(FormatPercentage(250), "250%");
    EXPECT_EQ(GetColumnHeader(4), "  % RDA");
    // Seven pixels a character.
    const auto measure = [](std::string_view text) { return static_cast<int>(text.size()) * 7; };
    // Twelve characters need 84 pixels; one pixel less brings the shorter name.
    EXPECT_EQ(ChooseNutrientName(3, 84, measure), "Carbohydrate");
    EXPECT_EQ(ChooseNutrientName(3, 83, measure), "Carbohy");
    EXPECT_EQ(ChooseNutrientName(1, 34, measure), "Cal");
    // A name is returned even where it does not fit: this one needs 28 pixels.
    EXPECT_EQ(ChooseNutrientName(5, 10, measure), "SFat");
    // Unit words give way to symbols, servings texts to their figures.
    EXPECT_EQ(ChooseNutrientUnit(1, 56, measure), "Calories");
    EXPECT_EQ(ChooseNutrientUnit(1, 55, measure), "Cal");
    EXPECT_EQ(ChooseNutrientUnit(0, 20, measure), "g");
    EXPECT_EQ(ChooseServingsText("1.5 units", 63, measure), "1.5 units");
    EXPECT_EQ(ChooseServingsText("1.5 units", 62, measure), "1.5");
    // The trailing blank counts, so the seven characters need 49 pixels.
    EXPECT_EQ(ChooseServingsText("1 unit ", 48, measure), "1");
}
