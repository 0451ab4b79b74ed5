#include "planner/PlanFoods.h"

#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "fooddb/PersonalFoodLine.h"
#include "planner/PlanGuidelines.h"

#include <algorithm>
#include <array>
#include <span>

namespace
{
constexpr std::array<std::string_view, 4> MEASURE_WORDS = {"cup", "oz", "tbsp", "tsp"};
constexpr std::array<int, 4> ALL_HALVES = {1, 2, 3, 4};
constexpr std::array<int, 2> WHOLE_HALVES = {2, 4};
// A main dish is a serving or more.
constexpr int ONE_SERVING_HALVES = 2;
// Mains of fatty meat are not planned: a fifth of their energy or more from saturated fat (rib
// roast, spareribs, ground pork, duck with its skin, a cheese enchilada). The rest of such a day
// could still keep its saturated fat under a tenth, but not in meals a dietitian would serve.
// The shares are those of a kilogram, which the servings' whole grams would round.
constexpr double MAX_MAIN_SATURATED_FAT_SHARE = 0.2;
constexpr std::uint16_t SHARE_MEASURE_GRAMS = 1000;

std::optional<PlanFood> MeasurePortions(const PlannerFood& food, std::int32_t nServingGrams,
                                        std::span<const int> halves, const CFoodNutrients& foods)
{
    PlanFood planFood{food, {}};
    for (const int nHalves : halves)
    {
        if (food.IsMain() && nHalves < ONE_SERVING_HALVES)
            continue;
        PlanPortion portion;
        portion.nHalves = nHalves;
        portion.nGrams = static_cast<std::uint16_t>(nServingGrams * nHalves / 2);
        const std::optional<NutrientProfile> tracked = foods.ComputeEntryProfile(food.id, portion.nGrams);
        if (!tracked)
            return std::nullopt;
        portion.tracked = *tracked;
        portion.nutrients = ComputeEntryNutrients(food.id, portion.nGrams);
        portion.servings = ComputeEntryPyramidServings(food.id, portion.nGrams);
        planFood.portions.push_back(portion);
    }
    return planFood;
}

bool IsFattyMain(const PlannerFood& food)
{
    const NutrientVector nutrients = ComputeEntryNutrients(food.id, SHARE_MEASURE_GRAMS);
    return food.role == FoodRole::Main &&
           nutrients[NUTRIENT_SATURATED_FAT] * GetKilocaloriesPerGram(NUTRIENT_SATURATED_FAT) >=
               MAX_MAIN_SATURATED_FAT_SHARE * nutrients[NUTRIENT_ENERGY];
}

// The food in its amounts, a main in a serving or more, when its micronutrients are known and it is
// no fatty main.
void AddPlanFood(const PlannerFood& food, std::int32_t nServingGrams, std::span<const int> halves,
                 const CFoodNutrients& foods, std::vector<PlanFood>& planFoods)
{
    if (IsFattyMain(food))
        return;
    if (std::optional<PlanFood> planFood = MeasurePortions(food, nServingGrams, halves, foods))
        planFoods.push_back(std::move(*planFood));
}
} // namespace

std::vector<int> GetServingHalves(std::string_view serving)
{
    const bool bMeasured = std::ranges::any_of(MEASURE_WORDS, [&](std::string_view word)
                                               { return serving.find(word) != std::string_view::npos; });
    return bMeasured ? std::vector<int>(ALL_HALVES.begin(), ALL_HALVES.end())
                     : std::vector<int>(WHOLE_HALVES.begin(), WHOLE_HALVES.end());
}

std::vector<PlanFood> CollectBuiltinPlanFoods(const CFoodNutrients& foods)
{
    std::vector<PlanFood> planFoods;
    for (const PlannerFood& food : GetPlannerFoods())
    {
        const FoodNutrientRecord& record = GetFoodNutrientRecord(food.id);
        const std::string text = GetFoodName(food.id);
        const std::size_t nServingStart = text.rfind('[');
        const std::vector<int> halves = GetServingHalves(
            nServingStart == std::string::npos ? "" : std::string_view(text).substr(nServingStart));
        AddPlanFood(food, record[NUTRIENT_WEIGHT], halves, foods, planFoods);
    }
    return planFoods;
}

std::vector<PlanFood> CollectPersonalPlanFoods(const CFoodNutrients& foods)
{
    std::vector<PlanFood> planFoods;
    CPersonalFoodDatabase& database = GetPersonalFoodDatabase();
    for (int nLine = 0; nLine < database.Count(); ++nLine)
    {
        const auto id = static_cast<FoodId>(BUILTIN_FOOD_COUNT + nLine);
        const std::optional<std::string> line = database.LineText(id);
        if (!line)
            continue;
        const PersonalFoodRecord record = ParsePersonalFoodValues(*line);
        const std::optional<FoodRole> role = GetPersonalFoodRole(record.nPyramidGroup);
        if (!role)
            continue;
        PlannerFood food;
        food.id = id;
        food.role = *role;
        food.bSnack = *role == FoodRole::Fruit || *role == FoodRole::Dairy;
        food.name = ParsePersonalFoodName(*line);
        AddPlanFood(food, record.values[NUTRIENT_WEIGHT], ALL_HALVES, foods, planFoods);
    }
    return planFoods;
}
