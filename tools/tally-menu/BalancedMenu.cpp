/*
 * Prints the extra lines of a balanced day from figures the caller has computed, then one line for
 * each relaxation in its plan.
 */
#include "BalancedMenu.h"

#include <cstdio>
#include <string>

namespace
{
std::string FormatOneDecimal(double dValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", dValue);
    return text;
}
} // namespace

void PrintBalancedFigures(std::ostream& out, const DayPlan& plan, const BalanceFigures& figures)
{
    const double dEnergy = figures.nutrients[NUTRIENT_ENERGY];
    // If a gram counts 9 kcal, 20 g in a day of 2000 kcal give 100 * 20 * 9 / 2000 = 9 %; a day
    // without energy shows 0 instead of dividing by zero.
    const double dSaturatedShare = dEnergy > 0 ? 100 * figures.nutrients[NUTRIENT_SATURATED_FAT] *
                                                     GetKilocaloriesPerGram(NUTRIENT_SATURATED_FAT) / dEnergy
                                               : 0;
    out << "  sodium " << figures.nutrients[NUTRIENT_SODIUM] << " mg, cholesterol "
        << figures.nutrients[NUTRIENT_CHOLESTEROL] << " mg, saturated fat "
        << FormatOneDecimal(dSaturatedShare) << " % of energy, fibre "
        << FormatOneDecimal(figures.tracked.Get(TRACKED_FIBRE).value_or(0)) << " g\n";
    for (const Relaxation& relaxation : plan.relaxations)
        out << "  relaxed: " << DescribeRelaxation(relaxation) << '\n';
}
