#include "calculators/RecommendedIntake.h"

namespace
{
constexpr std::int32_t PREGNANCY_ENERGY_SUPPLEMENT = 300;
constexpr std::int32_t CHOLESTEROL_MAXIMUM = 300;
constexpr std::int32_t SODIUM_MAXIMUM = 2400;

// 12 kcal per pound when sedentary up to 20 when strenuous, less 10 kcal per year of age above 25;
// evaluated in ninths so that the whole expression is truncated only once.
std::int64_t ComputeEnergy(const PersonFacts& facts)
{
    const std::int64_t activityNinths = 108 + 8 * (std::int64_t{facts.nActivity} - 1);
    const std::int64_t ageTerm = 10 * std::int64_t{facts.nAge} - 250;
    return (activityNinths * facts.nIdealWeight - 9 * ageTerm) / 9;
}

// 0.8 g per kilogram of ideal weight, or the fixed amount of the pregnant and lactating groups.
std::int32_t ComputeProtein(const PersonFacts& facts)
{
    switch (facts.nGroup)
    {
    case PERSON_PREGNANT:
        return 60;
    case PERSON_LACTATING_FIRST:
        return 65;
    case PERSON_LACTATING_SECOND:
        return 62;
    default:
        return static_cast<std::int32_t>(std::int64_t{facts.nIdealWeight} * 3628736 / 10000000);
    }
}
} // namespace

NutrientVector ComputeRecommendedIntake(const PersonFacts& facts)
{
    std::int64_t energy = ComputeEnergy(facts);
    if (facts.nGroup == PERSON_PREGNANT)
        energy += PREGNANCY_ENERGY_SUPPLEMENT;
    const auto energy16 = static_cast<std::uint16_t>(energy);

    NutrientVector intake;
    intake[NUTRIENT_WEIGHT] = 1;
    intake[NUTRIENT_ENERGY] = energy16;
    intake[NUTRIENT_PROTEIN] = ComputeProtein(facts);
    intake[NUTRIENT_CARBOHYDRATE] = energy16 / 8u;
    intake[NUTRIENT_TOTAL_FAT] = energy16 / 30u;
    intake[NUTRIENT_SATURATED_FAT] = energy16 / 100u;
    intake[NUTRIENT_CHOLESTEROL] = CHOLESTEROL_MAXIMUM;
    intake[NUTRIENT_SODIUM] = SODIUM_MAXIMUM;
    return intake;
}

float PoundsToKilograms(int nPounds)
{
    return static_cast<float>(nPounds * 453.592 * 0.001);
}
