/*
 * Feeds arbitrary bytes to the parser of personal food source lines and traps when an accepted
 * line breaks a value rule or changes on being formatted and parsed again.
 */
#include "nutrients/PersonalFoodSources.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<PersonalFoodSourceLine> line = ParsePersonalFoodSourceLine(text);
    if (!line)
        return 0;
    const PersonalFoodSource& source = line->source;
    if (source.nServings < 1 || source.ingredients.empty())
        __builtin_trap();
    // NaN does not compare below zero, so only the finiteness test catches it.
    for (const FoodIngredient& ingredient : source.ingredients)
        if (ingredient.nNdb < 0 || !std::isfinite(ingredient.dGrams) || ingredient.dGrams < 0)
            __builtin_trap();

    // A record the reader takes is written back so that it reads the same.
    const std::optional<PersonalFoodSourceLine> reread =
        ParsePersonalFoodSourceLine(FormatPersonalFoodSourceLine(*line));
    // Parsed records are compared, not bytes, so the input may be spelled differently from its
    // formatted form.
    if (!reread || reread->foodLine != line->foodLine || reread->source != source)
        __builtin_trap();
    return 0;
}
