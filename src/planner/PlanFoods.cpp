#include "planner/PlanFoods.h"

#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "fooddb/PersonalFoodLine.h"

#include <algorithm>
#include <array>
#include <span>

namespace
{
constexpr std::array<std::string_view, 4> MEASURE_WORDS = {"cup", "oz", "tbsp", "tsp"};
constexpr std::array<int, 4> ALL_HALVES = {1, 2, 3, 4};
constexpr std::array<int, 2> WHOLE_HALVES = {2, 4};

std::optional<PlanFood> MeasurePortions(const PlannerFood& food, std::int32_t nServingGrams,
                                        std::span<const int> halves, const CFoodNutrients& foods)
{
    PlanFood planFood{food, {}};
    for (const int nHalves : halves)
    {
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
        if (std::optional<PlanFood> planFood = MeasurePortions(food, record[NUTRIENT_WEIGHT], halves, foods))
            planFoods.push_back(std::move(*planFood));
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
        if (std::optional<PlanFood> planFood =
                MeasurePortions(food, record.values[NUTRIENT_WEIGHT], ALL_HALVES, foods))
            planFoods.push_back(std::move(*planFood));
    }
    return planFoods;
}
