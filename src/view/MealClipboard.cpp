#include "view/MealClipboard.h"

#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>

namespace
{
constexpr char NOT_AVAILABLE[] = "NA";

// The food's name and serving, without the id its text begins with, on one line with no tabs.
std::string GetEntryName(FoodId id)
{
    const std::string text = GetFoodText(id);
    const std::size_t nSeparator = text.find(';');
    std::string name = nSeparator == std::string::npos ? text : text.substr(nSeparator + 1);
    std::ranges::replace_if(
        name, [](char c) { return static_cast<unsigned char>(c) < ' '; }, ' ');
    return name;
}
} // namespace

CMeal g_mealClipboard;

void CopyMealToClipboard(const CMeal& meal)
{
    g_mealClipboard.Clear();
    AppendMealCopy(g_mealClipboard, meal);
}

std::string FormatMealAsText(const CMeal& meal)
{
    std::string text = LoadString(IDS_MEAL_TEXT_HEADING) + '\n';
    for (int i = 0; i < meal.Count(); ++i)
    {
        const CFood& entry = meal.At(i);
        const NutrientVector nutrients = ComputeEntryNutrients(entry.GetId(), entry.GetAmount());
        // An amount of 0 stands for one serving: its grams are the serving's weight.
        const std::int32_t nGrams = entry.GetAmount() != 0 ? entry.GetAmount() : nutrients[NUTRIENT_WEIGHT];
        const std::int32_t nEnergy = nutrients[NUTRIENT_ENERGY];
        text += GetEntryName(entry.GetId()) + '\t' + std::to_string(nGrams) + '\t' +
                (nEnergy < 0 ? NOT_AVAILABLE : std::to_string(nEnergy)) + '\n';
    }
    return text;
}
