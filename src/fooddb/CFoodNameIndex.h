#pragma once

#include "fooddb/CFoldedTextList.h"
#include "fooddb/FoodId.h"

#include <cstdint>
#include <functional>
#include <optional>

class CPersonalFoodDatabase;

// The names the global food search runs over, in lower case: those of the built-in foods without
// their servings, made once, and those of the personal foods, made again only when the personal
// food file has another content or more foods than when they were made.
class CFoodNameIndex
{
public:
    // Follows the database's current content (the database looks at its file at most once per
    // command).
    void Refresh(CPersonalFoodDatabase& database);

    // Calls addHit with the id of every matching food, the built-in foods first, each in id order.
    void Search(const FoodSearchPattern& pattern, const std::function<void(FoodId)>& addHit) const;

private:
    void IndexBuiltinFoods();

    CFoldedTextList m_builtinNames;
    bool m_bBuiltinIndexed = false;
    CFoldedTextList m_personalNames;
    // The personal food content the names were made from.
    std::optional<std::uint64_t> m_nPersonalGeneration;
    int m_nPersonalCount = 0;
};

// The process-wide index, brought up to date with the personal food database.
const CFoodNameIndex& GetFoodNameIndex();
