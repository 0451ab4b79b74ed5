#include "calculators/RecommendedIntake.h"

#include "fooddb/NutrientDescriptors.h"

namespace
{
constexpr std::int32_t PREGNANCY_ENERGY_SUPPLEMENT = 300;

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

// The nutrient's intake by its rule, with the energy the facts call for as a 16-bit value.
std::int32_t ApplyIntakeRule(const RecommendedIntakeRule& rule, std::uint16_t nEnergy,
                             const PersonFacts& facts)
{
    switch (rule.rule)
    {
    case IntakeRule::Fixed:
        return rule.nValue;
    case IntakeRule::Energy:
        return nEnergy;
    case IntakeRule::Protein:
        return ComputeProtein(facts);
    case IntakeRule::EnergyDivided:
        return static_cast<std::int32_t>(nEnergy / static_cast<std::uint32_t>(rule.nValue));
    }
    return 0;
}
} // namespace

NutrientVector ComputeRecommendedIntake(const PersonFacts& facts)
{
    std::int64_t energy = ComputeEnergy(facts);
    if (facts.nGroup == PERSON_PREGNANT)
        energy += PREGNANCY_ENERGY_SUPPLEMENT;
    const auto energy16 = static_cast<std::uint16_t>(energy);

    NutrientVector intake;
    for (const NutrientDescriptor& descriptor : g_nutrientDescriptors)
        intake[descriptor.nutrient] = ApplyIntakeRule(descriptor.recommended, energy16, facts);
    return intake;
}

float PoundsToKilograms(int nPounds)
{
    return static_cast<float>(nPounds * 453.592 * 0.001);
}
