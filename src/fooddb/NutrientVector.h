#pragma once

#include "fooddb/FoodId.h"

#include <array>
#include <cstdint>

// Eight nutrient values in whole display units, in Nutrient order. Add and Subtract skip the
// operand's non-positive components, so "not available" (negative) values never spread. Sums wrap
// around as 32-bit counters do: a total that passes the range is defined (it turns negative and
// shows as not available), and every total within the range is exact.
struct NutrientVector
{
    std::array<std::int32_t, NUTRIENT_COUNT> values{};

    std::int32_t& operator[](int i) { return values[static_cast<std::size_t>(i)]; }
    std::int32_t operator[](int i) const { return values[static_cast<std::size_t>(i)]; }

    void Fill(std::int16_t value) { values.fill(value); }

    void Add(const NutrientVector& other)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (other.values[i] > 0)
                values[i] =
                    Wrap(static_cast<std::uint32_t>(values[i]) + static_cast<std::uint32_t>(other.values[i]));
    }

    void Subtract(const NutrientVector& other)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (other.values[i] > 0)
                values[i] =
                    Wrap(static_cast<std::uint32_t>(values[i]) - static_cast<std::uint32_t>(other.values[i]));
    }

    bool operator==(const NutrientVector&) const = default;

private:
    static std::int32_t Wrap(std::uint32_t sum) { return static_cast<std::int32_t>(sum); }
};

// Servings in the six food pyramid groups, in PyramidGroup order.
struct PyramidServings
{
    std::array<float, PYRAMID_GROUP_COUNT> servings{};

    float& operator[](int g) { return servings[static_cast<std::size_t>(g)]; }
    float operator[](int g) const { return servings[static_cast<std::size_t>(g)]; }

    void Fill(float value) { servings.fill(value); }

    void Add(const PyramidServings& other)
    {
        for (std::size_t g = 0; g < servings.size(); ++g)
            if (other.servings[g] > 0)
                servings[g] += other.servings[g];
    }

    bool operator==(const PyramidServings&) const = default;
};
