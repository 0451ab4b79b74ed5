/*
 * Computes one day's figures and gives access to them by a single running number, so callers can
 * loop over them. ComputeDayFigures fills the struct; GetFigure and the header and title functions
 * split the number into the same blocks: nutrients, energy shares, % RDA and pyramid groups. They
 * mostly test only a block's upper end, so the tests must stay in ascending order, and the number
 * must lie from 0 to FIGURE_COUNT - 1.
 */
#include "summary/DayFigures.h"

#include "analysis/EnergyShares.h"
#include "analysis/RdaBars.h"
#include "pyramid/FoodPyramid.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <cmath>
#include <cstdio>

namespace
{

// The energy shares' texts follow each other in the string table as their figures do.
int ShareIndex(int nFigure)
{
    // Protein gives 0, carbohydrate 1 and fat 2.
    return nFigure - FIGURE_PROTEIN_SHARE;
}

int RdaNutrient(int nFigure)
{
    // The % RDA block leaves out the Weight, so its first figure stands for Energy.
    return nFigure - FIGURE_FIRST_RDA_PERCENT + NUTRIENT_ENERGY;
}

int PyramidGroupOf(int nFigure)
{
    return nFigure - FIGURE_FIRST_PYRAMID;
}

std::string FormatDecimal(double value, int nDecimals)
{
    char text[32];
    // snprintf cuts the text at 31 characters rather than overrun the buffer.
    std::snprintf(text, sizeof text, "%.*f", nDecimals, value);
    return text;
}
} // namespace

DayFigures ComputeDayFigures(const CTallyDoc& day, const NutrientVector& recommended)
{
    DayFigures figures;
    figures.nutrients = ComputeDayNutrients(day);
    // The shares, the % RDA and the fat in the pyramid are taken from the totals, so those come
    // first.
    figures.nProteinShare = ProteinShare(figures.nutrients);
    figures.nCarbohydrateShare = CarbohydrateShare(figures.nutrients);
    figures.nFatShare = FatShare(figures.nutrients);
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
        figures.rdaPercent[nutrient] = ComputeRdaPercent(figures.nutrients[nutrient], recommended[nutrient]);
    // As the pyramid picture and the menu generator count them: the day's fat adds to fats and sweets.
    figures.pyramid = CountFatAsSweets(ComputeDayPyramidServings(day), figures.nutrients[NUTRIENT_TOTAL_FAT]);
    return figures;
}

double GetFigure(const DayFigures& figures, int nFigure)
{
    if (nFigure < FIGURE_PROTEIN_SHARE)
        return figures.nutrients[nFigure - FIGURE_FIRST_NUTRIENT];
    switch (nFigure)
    {
    case FIGURE_PROTEIN_SHARE:
        return figures.nProteinShare;
    case FIGURE_CARBOHYDRATE_SHARE:
        return figures.nCarbohydrateShare;
    case FIGURE_FAT_SHARE:
        return figures.nFatShare;
    default:
        break;
    }
    // The shares have returned above, so what is left below the pyramid block is % RDA.
    if (nFigure < FIGURE_FIRST_PYRAMID)
        return figures.rdaPercent[RdaNutrient(nFigure)];
    return figures.pyramid[PyramidGroupOf(nFigure)];
}

std::string GetFigureHeader(int nFigure)
{
    if (nFigure < FIGURE_PROTEIN_SHARE)
        return LoadString(IDS_NUTRIENT_SHORT_NAME + nFigure - FIGURE_FIRST_NUTRIENT);
    if (nFigure < FIGURE_FIRST_RDA_PERCENT)
        return LoadString(IDS_PROTEIN_SHARE_HEADER + ShareIndex(nFigure));
    // The loaded name lives until FormatString has returned, long enough for the view passed in.
    if (nFigure < FIGURE_FIRST_PYRAMID)
        return FormatString(IDS_RDA_PERCENT_HEADER,
                            {LoadString(IDS_NUTRIENT_SHORT_NAME + RdaNutrient(nFigure))});
    return LoadString(IDS_PYRAMID_HEADER + PyramidGroupOf(nFigure));
}

std::string GetFigureTitle(int nFigure)
{
    if (nFigure < FIGURE_PROTEIN_SHARE)
    {
        const int nutrient = nFigure - FIGURE_FIRST_NUTRIENT;
        return FormatString(IDS_NAME_WITH_UNIT, {LoadString(IDS_NUTRIENT_NAME + nutrient),
                                                 LoadString(IDS_NUTRIENT_UNIT_SYMBOL + nutrient)});
    }
    if (nFigure < FIGURE_FIRST_RDA_PERCENT)
        return LoadString(IDS_PROTEIN_SHARE_TITLE + ShareIndex(nFigure));
    if (nFigure < FIGURE_FIRST_PYRAMID)
        return FormatString(IDS_RDA_PERCENT_TITLE, {LoadString(IDS_NUTRIENT_NAME + RdaNutrient(nFigure))});
    return FormatString(IDS_PYRAMID_TITLE, {LoadString(IDS_PYRAMID_GROUP_NAME + PyramidGroupOf(nFigure))});
}

std::string FormatFigure(int nFigure, double value)
{
    if (IsPyramidFigure(nFigure))
        return FormatDecimal(value, 2);
    // A mean of 2050.5 gives "2050.5" and 2050 gives "2050"; 2.96 is not whole and rounds to
    // "3.0".
    return FormatDecimal(value, value == std::trunc(value) ? 0 : 1);
}
