#pragma once

#include "document/CTallyDoc.h"
#include "fooddb/NutrientVector.h"

#include <string>

// The figures that describe one day in a summary of several, in the order of the summary's
// columns: the eight nutrient totals, the shares of energy from protein, carbohydrate and fat,
// the % of the recommended intake of Energy .. Sodium, and the servings of the six pyramid groups.
enum SummaryFigure : int
{
    FIGURE_FIRST_NUTRIENT = 0,
    FIGURE_PROTEIN_SHARE = FIGURE_FIRST_NUTRIENT + NUTRIENT_COUNT,
    FIGURE_CARBOHYDRATE_SHARE,
    FIGURE_FAT_SHARE,
    FIGURE_FIRST_RDA_PERCENT,
    FIGURE_FIRST_PYRAMID = FIGURE_FIRST_RDA_PERCENT + NUTRIENT_COUNT - NUTRIENT_ENERGY,
    FIGURE_COUNT = FIGURE_FIRST_PYRAMID + PYRAMID_GROUP_COUNT,
};

inline constexpr int NutrientFigure(int nNutrient)
{
    return FIGURE_FIRST_NUTRIENT + nNutrient;
}
// nNutrient is Energy .. Sodium: the Weight has no recommended intake.
inline constexpr int RdaPercentFigure(int nNutrient)
{
    return FIGURE_FIRST_RDA_PERCENT + nNutrient - NUTRIENT_ENERGY;
}
inline constexpr int PyramidFigure(int nGroup)
{
    return FIGURE_FIRST_PYRAMID + nGroup;
}
inline constexpr bool IsPyramidFigure(int nFigure)
{
    return nFigure >= FIGURE_FIRST_PYRAMID && nFigure < FIGURE_COUNT;
}

struct DayFigures
{
    NutrientVector nutrients;
    int nProteinShare = 0;
    int nCarbohydrateShare = 0;
    int nFatShare = 0;
    // The day's intake in percent of the recommended one, as the % RDA column shows it, for
    // Energy .. Sodium; the Weight component stays 0.
    NutrientVector rdaPercent;
    // The servings the day's food pyramid shows, one fats-and-sweets serving for every 40 g of fat
    // included.
    PyramidServings pyramid;
};

DayFigures ComputeDayFigures(const CTallyDoc& day, const NutrientVector& recommended);

// The figure's value: whole numbers for all but the pyramid servings.
double GetFigure(const DayFigures& figures, int nFigure);

// A short column header ("Cal", "Pro %", "Cal %RDA", "Milk") and a title that says what the
// figure is and in which unit ("Energy (Cal)", "Energy from protein (%)").
std::string GetFigureHeader(int nFigure);
std::string GetFigureTitle(int nFigure);

// Pyramid servings with two decimals; the other figures whole, or with one decimal when the value
// is not whole (a mean).
std::string FormatFigure(int nFigure, double value);
