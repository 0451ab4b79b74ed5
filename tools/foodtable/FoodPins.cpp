/*
 * Keeps a small constant table of foods with set values and looks one up by id. Each pin has a
 * text, while its nutrients and portions are optional.
 */
#include "FoodPins.h"

namespace
{
// std::nullopt means the pin gives no values for that part, unlike a record of zeros; id 8 sets
// only the text.
constexpr FoodPin kFoodPins[] = {
    {0, "0;Milk [1 cup]", FoodNutrientRecord{244, 614, 329, 466, 334, 208, 136, 49},
     FoodPortionRecord{0, 244, 0, 0, 0, 0, 195, 195, 244}},
    {8, "8;Cream [1 fl oz]", std::nullopt, std::nullopt},
    {45, "45;Egg, raw [1 cup]", FoodNutrientRecord{243, 1490, 1249, 122, 1002, 310, 4250, 126},
     FoodPortionRecord{0, 0, 120, 0, 0, 0, 122, 122, 122}},
    {173, "173;Cheeseburger, 1/4 lb meat, plain, on bun [1]", std::nullopt,
     FoodPortionRecord{0, 261, 130, 0, 0, 184, 66, 184, 184}},
    {443, "443;Apple, dried, ckd [1 cup]", std::nullopt,
     FoodPortionRecord{0, 0, 0, 0, 128, 0, 128, 128, 255}},
    {578, "578;Butter, regular, salted [1 tbsp]", FoodNutrientRecord{14, 7168, 85, 6, 8111, 5049, 2189, 827},
     std::nullopt},
    {593, "593;Sugar, white, confectioner's, powdered [1 cup]",
     FoodNutrientRecord{120, 3850, 0, 9950, 0, 0, 0, 1}, FoodPortionRecord{52, 0, 0, 0, 0, 0, 12, 12, 24}},
    {613, "613;Coffee & chicory [1 coffee cup]", std::nullopt,
     FoodPortionRecord{0, 0, 0, 0, 0, 0, 180, 180, 180}},
    {642, "642;Wine, table, dry [1 wine glass]", FoodNutrientRecord{100, 700, 20, 140, 0, 0, 0, 8},
     std::nullopt},
};
} // namespace

// Returns null for an id without a pin. Otherwise the pointer refers to the static table, so it
// stays valid and must not be freed.
const FoodPin* FindFoodPin(int id)
{
    for (const FoodPin& pin : kFoodPins)
        if (pin.id == id)
            return &pin;
    return nullptr;
}
