#pragma once

#include "document/CTallyDoc.h"
#include "nutrients/FoodNutrients.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The tracked nutrients of several entries together. Each nutrient is the sum over the entries
// that know it, and is not known when none does; the energy of the entries that know it tells how
// much of the food the sum covers.
class NutrientTotals
{
public:
    // An entry of the energy (kcal) with its nutrients, or with none known.
    void Add(const std::optional<NutrientProfile>& entry, std::int32_t nEnergy);
    void Add(const NutrientTotals& other);

    std::optional<double> Get(TrackedNutrient nutrient) const { return m_amounts.Get(nutrient); }
    double GetEnergy() const { return m_dEnergy; }

    // The share (0..1) of the energy that comes from entries whose foods' tracked nutrients are
    // known, or that know the nutrient; nothing while the entries give no energy.
    std::optional<double> GetKnownFoodEnergyShare() const { return ShareOfEnergy(m_dKnownFoodEnergy); }
    std::optional<double> GetKnownEnergyShare(TrackedNutrient nutrient) const
    {
        return ShareOfEnergy(m_knownEnergy[nutrient]);
    }

private:
    void AddAmount(TrackedNutrient nutrient, std::optional<double> amount);
    std::optional<double> ShareOfEnergy(double dPart) const;

    NutrientProfile m_amounts;
    std::array<double, TRACKED_NUTRIENT_COUNT> m_knownEnergy{};
    double m_dEnergy = 0;
    double m_dKnownFoodEnergy = 0;
};

struct EntryNutrients
{
    std::optional<NutrientProfile> profile;
    std::int32_t nEnergy = 0; // kcal, as the day window shows it
};

struct MealNutrients
{
    std::vector<EntryNutrients> entries; // in the meal's order
    NutrientTotals totals;
};

struct DayNutrients
{
    std::array<MealNutrients, MEAL_COUNT> meals;
    NutrientTotals totals;
};

DayNutrients ComputeDayNutrients(const CTallyDoc& day, const CFoodNutrients& foods);
