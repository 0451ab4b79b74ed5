/*
 * Adds up nutrients from entries to meals and from meals to the day. Beside each sum runs the
 * energy of the entries that know the nutrient, so a reader can tell a low amount from a poorly
 * known one. Both Add overloads keep amounts and energies in step.
 */
#include "nutrients/DayNutrients.h"

#include "fooddb/NutrientMath.h"

#include <algorithm>

void NutrientTotals::Add(const std::optional<NutrientProfile>& entry, std::int32_t nEnergy)
{
    // Energy that is not available counts as none.
    const double dEnergy = std::max(nEnergy, 0);
    // Counted even for an entry without a profile, which lowers the known shares: 300 kcal known
    // and 100 kcal unknown give 300 / 400 = 0.75.
    m_dEnergy += dEnergy;
    if (!entry)
        return;
    m_dKnownFoodEnergy += dEnergy;
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const std::optional<double> amount = entry->Get(info.nutrient);
        AddAmount(info.nutrient, amount);
        if (amount)
            m_knownEnergy[info.nutrient] += dEnergy;
    }
}

void NutrientTotals::Add(const NutrientTotals& other)
{
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        AddAmount(info.nutrient, other.Get(info.nutrient));
        m_knownEnergy[info.nutrient] += other.m_knownEnergy[info.nutrient];
    }
    m_dEnergy += other.m_dEnergy;
    m_dKnownFoodEnergy += other.m_dKnownFoodEnergy;
}

void NutrientTotals::AddAmount(TrackedNutrient nutrient, std::optional<double> amount)
{
    // An unknown amount leaves the sum alone, while a known 0 makes the nutrient known.
    if (amount)
        m_amounts.Set(nutrient, Get(nutrient).value_or(0) + *amount);
}

std::optional<double> NutrientTotals::ShareOfEnergy(double dPart) const
{
    // Guards the division for an empty meal or one of foods without energy.
    return m_dEnergy > 0 ? std::optional(dPart / m_dEnergy) : std::nullopt;
}

DayNutrients ComputeDayNutrients(const CTallyDoc& day, const CFoodNutrients& foods)
{
    DayNutrients nutrients;
    for (int m = 0; m < MEAL_COUNT; ++m)
    {
        const CMeal& meal = day.GetMeal(m);
        MealNutrients& mealNutrients = nutrients.meals[static_cast<std::size_t>(m)];
        mealNutrients.entries.reserve(static_cast<std::size_t>(meal.Count()));
        for (int i = 0; i < meal.Count(); ++i)
        {
            const CFood& entry = meal.At(i);
            EntryNutrients& entryNutrients = mealNutrients.entries.emplace_back(
                EntryNutrients{foods.ComputeEntryProfile(entry.GetId(), entry.GetAmount()),
                               ComputeEntryEnergy(entry.GetId(), entry.GetAmount())});
            mealNutrients.totals.Add(entryNutrients.profile, entryNutrients.nEnergy);
        }
        // The day is summed from meal totals, which carry their known energies along, so its
        // shares weigh every entry by energy.
        nutrients.totals.Add(mealNutrients.totals);
    }
    return nutrients;
}
