/*
 * Keeps one list of built-in names and one of personal names, and turns a match's position in
 * either into a food id. Refresh fills both lists and so has to run before Search;
 * GetFoodNameIndex sees to that on each call.
 */
#include "fooddb/CFoodNameIndex.h"

#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"

void CFoodNameIndex::IndexBuiltinFoods()
{
    // Each id gets an entry, even one without a name of its own, because Search takes the list
    // position as the id.
    for (int id = 0; id < BUILTIN_FOOD_COUNT; ++id)
        m_builtinNames.Append(GetBuiltinFoodSearchText(GetFoodText(static_cast<FoodId>(id))));
    m_bBuiltinIndexed = true;
}

void CFoodNameIndex::Refresh(CPersonalFoodDatabase& database)
{
    if (!m_bBuiltinIndexed)
        IndexBuiltinFoods();
    const std::uint64_t nGeneration = database.GetGeneration();
    // The stored generation starts out empty, so the first call always goes on to build the list.
    if (m_nPersonalGeneration == nGeneration && m_nPersonalCount == database.Count())
        return;
    // Only the foods whose lines have ids: a line past the count names no food.
    m_personalNames.Clear();
    for (const std::string& name : database.AllNames())
        m_personalNames.Append(name);
    m_nPersonalGeneration = nGeneration;
    m_nPersonalCount = database.Count();
}

void CFoodNameIndex::Search(const FoodSearchPattern& pattern, const std::function<void(FoodId)>& addHit) const
{
    m_builtinNames.ForEachMatch(pattern, [&](int nFood) { addHit(static_cast<FoodId>(nFood)); });
    m_personalNames.ForEachMatch(pattern,
                                 [&](int nLine) { addHit(static_cast<FoodId>(BUILTIN_FOOD_COUNT + nLine)); });
}

const CFoodNameIndex& GetFoodNameIndex()
{
    static CFoodNameIndex index;
    index.Refresh(GetPersonalFoodDatabase());
    return index;
}
