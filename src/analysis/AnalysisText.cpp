/*
 * Builds the analysis pane's cell texts from numbers and the string table, whose ids are a base
 * plus the nutrient or column index; a width callback from the caller decides between longer and
 * shorter forms.
 */
#include "analysis/AnalysisText.h"

#include "fooddb/FoodId.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <array>

namespace
{
// Longest first, since the first name that fits wins and the last entry is the fallback.
constexpr std::array<int, 3> kNameIds = {IDS_NUTRIENT_NAME, IDS_NUTRIENT_MEDIUM_NAME,
                                         IDS_NUTRIENT_SHORT_NAME};
constexpr char kNotAvailable[] = "NA ";
} // namespace

std::string FormatNutrientValue(std::int32_t nValue)
{
    return nValue < 0 ? std::string(kNotAvailable) : std::to_string(nValue);
}

std::string FormatPercentage(std::int32_t nPercent)
{
    return std::to_string(nPercent) + "%";
}

std::string ChooseNutrientName(int nNutrient, int nCellWidth,
                               const std::function<int(std::string_view)>& measureWidth)
{
    for (const int id : kNameIds)
    {
        std::string name = LoadString(id + nNutrient);
        if (measureWidth(name) <= nCellWidth)
            return name;
    }
    return LoadString(kNameIds.back() + nNutrient);
}

std::string GetColumnHeader(int nColumn)
{
    return "  " + LoadString(IDS_COLUMN_HEADER + nColumn);
}

std::string ChooseNutrientUnit(int nNutrient, int nCellWidth,
                               const std::function<int(std::string_view)>& measureWidth)
{
    std::string word = LoadString(IDS_NUTRIENT_UNIT_WORD + nNutrient);
    // The symbol is returned unmeasured, so it can still be wider than the cell.
    return measureWidth(word) <= nCellWidth ? word : LoadString(IDS_NUTRIENT_UNIT_SYMBOL + nNutrient);
}

std::string ChooseServingsText(std::string_view text, int nCellWidth,
                               const std::function<int(std::string_view)>& measureWidth)
{
    // A text without a space stays whole even when too wide, because find returns npos and substr
    // then takes everything.
    return std::string(measureWidth(text) <= nCellWidth ? text : text.substr(0, text.find(' ')));
}
