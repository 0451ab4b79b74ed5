#pragma once

#include "fooddb/FoodTable.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

struct FoodAssetError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

using BuiltinFoodTable = std::array<BuiltinFood, BUILTIN_FOOD_COUNT>;

inline constexpr std::uint16_t MAX_STORED_FOOD_VALUE = 10000;
inline constexpr std::size_t MAX_FOOD_TEXT_LENGTH = 93;

// Reads the food asset: one TAB-separated row per food in id order (id, group, name, serving,
// 8 nutrient words, 9 portion words); '#' lines are comments. The rows are found and their ids
// read at once; a row is parsed and checked the first time its food is asked for, so that the
// first day on screen reads the foods it shows rather than the whole table. The text must outlive
// the reader.
class CFoodAssetReader
{
public:
    // Throws FoodAssetError naming the line for an id that is not one of the table's or does not
    // ascend.
    explicit CFoodAssetReader(std::string_view text);

    // Throws FoodAssetError naming the line when the food's row breaks the table's rules. An id
    // without a row has group -1 and no text.
    const BuiltinFood& GetFood(FoodId id);

private:
    struct Row
    {
        std::string_view line;
        int nLineNumber = 0; // 0: the id has no row
    };

    std::array<Row, BUILTIN_FOOD_COUNT> m_rows{};
    std::array<std::optional<BuiltinFood>, BUILTIN_FOOD_COUNT> m_foods{};
};

// Every food of the asset at once, with the reader's errors.
BuiltinFoodTable ParseFoodAsset(std::string_view text);
