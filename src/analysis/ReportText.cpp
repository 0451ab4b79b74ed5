#include "analysis/ReportText.h"

#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"

namespace
{
constexpr char BLANK = ' ';

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t SkipBlanks(std::string_view text, std::size_t nPosition)
{
    while (nPosition < text.size() && text[nPosition] == BLANK)
        ++nPosition;
    return nPosition;
}

// The end of the longest run of whole words from the start that fits, or 0 when the first word
// alone is too wide.
std::size_t FitWords(std::string_view text, int nWidth, const MeasureTextWidth& measureWidth)
{
    std::size_t nFitting = 0;
    for (std::size_t nEnd = SkipBlanks(text, 0); nEnd < text.size();)
    {
        nEnd = std::min(text.find(BLANK, nEnd), text.size());
        if (measureWidth(text.substr(0, nEnd)) > nWidth)
            break;
        nFitting = nEnd;
        nEnd = SkipBlanks(text, nEnd);
    }
    return nFitting;
}

// The end of the longest run of whole characters from the start that fits; at least one character.
std::size_t FitCharacters(std::string_view text, int nWidth, const MeasureTextWidth& measureWidth)
{
    std::size_t nFitting = 0;
    for (std::size_t nEnd = 1; nEnd <= text.size(); ++nEnd)
    {
        if (nEnd < text.size() && IsUtf8Continuation(text[nEnd]))
            continue;
        if (nFitting > 0 && measureWidth(text.substr(0, nEnd)) > nWidth)
            break;
        nFitting = nEnd;
    }
    return nFitting;
}
} // namespace

std::vector<std::string> WrapText(std::string_view text, int nWidth, const MeasureTextWidth& measureWidth)
{
    std::vector<std::string> lines;
    while (!text.empty())
    {
        std::size_t nEnd = FitWords(text, nWidth, measureWidth);
        if (nEnd == 0)
            nEnd = FitCharacters(text, nWidth, measureWidth);
        lines.emplace_back(text.substr(0, nEnd));
        text = text.substr(SkipBlanks(text, nEnd));
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

std::string FormatReportFoodText(const CFood& entry)
{
    const std::string name = GetFoodName(entry.GetId());
    const std::string servings = FormatServingCount(ComputeServingCount(entry.GetId(), entry.GetAmount()));
    if (IsBuiltinFood(entry.GetId()))
        return name + " x " + servings;
    return name + " [ x " + servings + "]";
}
