#include "DayReport.h"

#include "analysis/EnergyShares.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "strings/StringTable.h"

#include <cstdio>
#include <iomanip>

namespace
{
constexpr int IDS_NUTRIENT_SHORT_NAME = 1200;
constexpr std::size_t kNameWidth = 48;
constexpr int kValueWidth = 7;

// The food text without its "id;" prefix.
std::string FoodName(FoodId id)
{
    const std::string text = GetFoodText(id);
    return text.substr(text.find(';') + 1);
}

std::string FormatNutrient(std::int32_t value) { return value < 0 ? "NA " : std::to_string(value); }

// A label too wide for its column gets a line of its own, the numbers go on the next.
void WriteTextRow(std::ostream& out, const std::string& label, const std::string& amount,
                  const NutrientVector& nutrients)
{
    const bool bWide = label.size() > kNameWidth;
    if (bWide)
        out << "  " << label << '\n';
    out << "  " << std::left << std::setw(kNameWidth) << (bWide ? "" : label) << std::right
        << std::setw(kValueWidth) << amount;
    for (std::int32_t value : nutrients.values)
        out << std::setw(kValueWidth) << FormatNutrient(value);
    out << '\n';
}

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    const auto continues = [&](std::size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(k) >= low && byte(k) <= high;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        const bool bSecond = lead == 0xE0 ? continues(1, 0xA0) : lead == 0xED ? continues(1, 0x80, 0x9F) : continues(1);
        return bSecond && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        const bool bSecond = lead == 0xF0 ? continues(1, 0x90) : lead == 0xF4 ? continues(1, 0x80, 0x8F) : continues(1);
        return bSecond && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

// A JSON string literal of the text. Bytes that are not UTF-8 (a personal food file saved in a
// Windows code page, say) are read as Latin-1, so the output is always valid JSON.
std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();)
    {
        const char c = text[i];
        const std::size_t length = Utf8SequenceLength(text, i);
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (length == 0 || static_cast<unsigned char>(c) < 0x20)
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        }
        else
        {
            quoted.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
    }
    return quoted + '"';
}

std::string JsonNutrients(const NutrientVector& nutrients)
{
    std::string json = "[";
    for (std::size_t i = 0; i < nutrients.values.size(); ++i)
    {
        const std::int32_t value = nutrients.values[i];
        json += (i ? "," : "") + (value < 0 ? std::string("null") : std::to_string(value));
    }
    return json + "]";
}
} // namespace

void WriteDayText(std::ostream& out, const std::string& path, const CTallyDoc& day)
{
    out << path << '\n';
    out << "  " << std::left << std::setw(kNameWidth) << "" << std::right << std::setw(kValueWidth) << "Amount";
    for (int n = 0; n < NUTRIENT_COUNT; ++n)
        out << std::setw(kValueWidth) << LoadString(IDS_NUTRIENT_SHORT_NAME + n);
    out << '\n';
    for (int m = 0; m < MEAL_COUNT; ++m)
    {
        const CMeal& meal = day.GetMeal(m);
        out << LoadString(MEAL_NAME_ID + m) << '\n';
        for (int i = 0; i < meal.Count(); ++i)
        {
            const CFood& entry = meal.At(i);
            WriteTextRow(out, FoodName(entry.GetId()), std::to_string(entry.GetAmount()) + "g",
                         ComputeEntryNutrients(entry.GetId(), entry.GetAmount()));
        }
        const NutrientVector total = ComputeMealNutrients(meal);
        WriteTextRow(out, "Total, " + std::to_string(FatShare(total)) + "% of energy from fat", "", total);
    }
    WriteTextRow(out, "Day total", "", ComputeDayNutrients(day));
}

void WriteDayJson(std::ostream& out, const std::string& path, const CTallyDoc& day)
{
    out << "{\"file\":" << JsonString(path) << ",\"meals\":[";
    for (int m = 0; m < MEAL_COUNT; ++m)
    {
        const CMeal& meal = day.GetMeal(m);
        out << (m ? "," : "") << "{\"name\":" << JsonString(LoadString(MEAL_NAME_ID + m)) << ",\"entries\":[";
        for (int i = 0; i < meal.Count(); ++i)
        {
            const CFood& entry = meal.At(i);
            out << (i ? "," : "") << "{\"id\":" << entry.GetId() << ",\"food\":" << JsonString(FoodName(entry.GetId()))
                << ",\"amount\":" << entry.GetAmount()
                << ",\"nutrients\":" << JsonNutrients(ComputeEntryNutrients(entry.GetId(), entry.GetAmount()))
                << "}";
        }
        const NutrientVector total = ComputeMealNutrients(meal);
        out << "],\"total\":" << JsonNutrients(total) << ",\"fatShare\":" << FatShare(total) << "}";
    }
    out << "],\"total\":" << JsonNutrients(ComputeDayNutrients(day)) << "}";
}
