/*
 * Tables of cases for wrapping text to a width and for the string that selects nutrient columns.
 * WrapText takes its measuring function as an argument, so a fixed width per character replaces a
 * real font.
 */
#include "analysis/ReportText.h"
#include "analysis/PrintedNutrients.h"

#include <gtest/gtest.h>

namespace
{
// Ten pixels a character, counting a UTF-8 sequence as one.
int MeasureCharacters(std::string_view text)
{
    int nWidth = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and add nothing, so the two bytes of "è"
    // measure 10.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            nWidth += 10;
    return nWidth;
}
} // namespace

TEST(ReportText, WrapsAtBlanksAndBreaksOnlyWordsWiderThanALine)
{
    const struct
    {
        const char* text;
        int nWidth;
        // The 18 characters of the first text just fit 180. Width 0 still puts one character on a
        // line.
        std::vector<std::string> lines;
    } cases[] = {
        {"Milk [1 cup] x 1.0", 180, {"Milk [1 cup] x 1.0"}},
        {"Milk [1 cup] x 1.0", 170, {"Milk [1 cup] x", "1.0"}},
        {"Macaroni & cheese  [1 cup]", 100, {"Macaroni &", "cheese  [1", "cup]"}},
        {"Supercalifragilistic x 1.0", 80, {"Supercal", "ifragili", "stic x", "1.0"}},
        {"Crème brûlée [1]", 30, {"Crè", "me", "brû", "lée", "[1]"}},
        {"W", 0, {"W"}},
        {"", 100, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.text, c.nWidth, MeasureCharacters), c.lines) << c.text << " in " << c.nWidth;
}

TEST(ReportText, PrintNutrientsSelectsTheColumns)
{
    const struct
    {
        const char* selection;
        // Position i governs nutrient i: '1' or a missing position prints it, another character
        // leaves it out, and positions after the eighth are ignored.
        std::vector<int> printed;
    } cases[] = {
        {"10000001", {NUTRIENT_WEIGHT, NUTRIENT_SODIUM}},
        {"0", {1, 2, 3, 4, 5, 6, 7}},
        {"", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"00000000", {}},
        {"1x1 01", {0, 2, 5, 6, 7}},
        {"000000001111", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePrintedNutrients(c.selection), c.printed) << c.selection;
}
