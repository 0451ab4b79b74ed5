#pragma once

#include "nutrients/TrackedNutrients.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

// The amounts of the tracked nutrients in one food or one amount of it, each in its nutrient's
// unit. An amount USDA does not give is not known (NA): it is never taken as 0, and anything
// computed from it stays NA.
class NutrientProfile
{
public:
    // Every amount not known.
    NutrientProfile() { m_amounts.fill(NOT_KNOWN); }
    // Every amount known and 0: the start of a sum of parts.
    static NutrientProfile Zero();

    bool IsKnown(TrackedNutrient nutrient) const { return !std::isnan(m_amounts[nutrient]); }
    std::optional<double> Get(TrackedNutrient nutrient) const
    {
        return IsKnown(nutrient) ? std::optional(m_amounts[nutrient]) : std::nullopt;
    }
    void Set(TrackedNutrient nutrient, double amount) { m_amounts[nutrient] = amount; }

    // Every known amount times the factor.
    NutrientProfile Scaled(double factor) const;
    // Adds a part of a whole food: an amount is known only where it is known in every part.
    void AddPart(const NutrientProfile& part);

private:
    // NaN: it stays NaN through every sum and product, as an unknown amount must.
    static constexpr double NOT_KNOWN = std::numeric_limits<double>::quiet_NaN();

    std::array<double, TRACKED_NUTRIENT_COUNT> m_amounts;
};
