#include "analysis/AnalysisText.h"

#include "fooddb/FoodId.h"
#include "strings/StringTable.h"

#include <array>

namespace
{
constexpr int IDS_COLUMN_HEADER = 770;
constexpr std::array<int, 3> kNameIds = {NUTRIENT_NAME_ID, NUTRIENT_MEDIUM_NAME_ID, NUTRIENT_SHORT_NAME_ID};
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
    std::string word = LoadString(NUTRIENT_UNIT_WORD_ID + nNutrient);
    return measureWidth(word) <= nCellWidth ? word : LoadString(NUTRIENT_UNIT_SYMBOL_ID + nNutrient);
}

std::string ChooseServingsText(std::string_view text, int nCellWidth,
                               const std::function<int(std::string_view)>& measureWidth)
{
    return std::string(measureWidth(text) <= nCellWidth ? text : text.substr(0, text.find(' ')));
}
