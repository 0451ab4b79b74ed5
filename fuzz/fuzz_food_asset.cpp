/*
 * Parses arbitrary bytes as a food asset and traps when an accepted table breaks its group, weight
 * or value limits; a FoodAssetError is a normal rejection.
 */
#include "fooddb/FoodAssetParser.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const BuiltinFoodTable table =
            ParseFoodAsset(std::string_view(reinterpret_cast<const char*>(data), size));
        // What the parser accepts keeps the table's rules, on which the arithmetic relies.
        for (std::size_t id = 0; id < table.size(); ++id)
        {
            const BuiltinFood& food = table[id];
            // A negative group has no range to look up, so such an entry skips every check below.
            if (food.group < 0)
                continue;
            const FoodGroupRange range = GetFoodGroupRange(food.group);
            // The range is half-open: with first 10 and count 5, ids 10 to 14 pass and 15 traps.
            if (id < range.first || id >= range.first + range.count || food.nutrients[NUTRIENT_WEIGHT] == 0)
                __builtin_trap();
            for (const std::uint16_t word : food.nutrients)
                if (word > MAX_STORED_FOOD_VALUE)
                    __builtin_trap();
        }
    }
    catch (const FoodAssetError&)
    {
    }
    return 0;
}
