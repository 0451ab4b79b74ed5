#pragma once

#include "document/CTallyDoc.h"
#include "document/DayEdit.h"
#include "document/IDayObserver.h"
#include "fooddb/NutrientVector.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The edits of one day and the running nutrient totals kept with them: the selected (or last
// added) entry, each meal and the day. The totals change by the entry vectors added and
// subtracted, so each meal's total stays the sum of its entries' nutrients and the day's the sum
// of the meals'. Every edit marks the day modified, returns its inverse and tells the observers
// what it changed.
class CDayEditor
{
public:
    explicit CDayEditor(CTallyDoc& day);

    // Totals from the day's entries, as they are when a day is first shown.
    void RecomputeTotals();

    int GetCurrentMeal() const { return m_nMeal; }
    void SetCurrentMeal(int nMeal) { m_nMeal = nMeal; }

    // The observer learns of every edit from now on, until it is removed.
    void AddObserver(IDayObserver& observer);
    void RemoveObserver(IDayObserver& observer);

    // Applies the edit and returns its inverse; the meal edits that change nothing are left out of
    // the inverse and of what the observers are told.
    DayEdit Apply(const DayEdit& edit);

    // Appends an entry to the current meal; an amount of 0 stores the serving weight. The entry's
    // nutrients become the entry nutrients.
    DayEdit AddFood(FoodId id, std::uint16_t nAmount);

    // Makes entry i of the current meal the entry whose nutrients are shown.
    void SelectEntry(int nEntry);

    // Removes entry i of the current meal; its nutrients become the entry nutrients.
    DayEdit DeleteEntry(int nEntry);

    // Gives entry i of the current meal a new amount; its new nutrients become the entry nutrients.
    DayEdit ChangeAmount(int nEntry, std::uint16_t nAmount);

    // Inserts a copy of entry i of the current meal just after it; the copy's nutrients become the
    // entry nutrients.
    DayEdit DuplicateEntry(int nEntry);

    // Removes every entry of the meal, or of the six meals. Each entry's nutrients come out of the
    // totals, which so stay exact even where a meal's own total has passed the 32-bit range.
    DayEdit ClearMeal(int nMeal);
    DayEdit ClearDay();

    // Gives each meal copies of the entries of that meal of the other day.
    DayEdit ReplaceDay(const CTallyDoc& replacement);

    // Inserts copies of the entries into the meal as one block before entry nPosition (the meal's
    // count appends them), adding each entry's nutrients to the totals.
    DayEdit InsertEntries(int nMeal, int nPosition, std::span<const CFood> entries);

    // Whether an edit since the last call found the day unmodified, as it was opened or saved;
    // the mark is cleared.
    bool TakeEditedUnmodifiedDay();

    const NutrientVector& GetEntryNutrients() const { return m_entryNutrients; }
    const NutrientVector& GetMealNutrients(int nMeal) const
    {
        return m_mealNutrients.at(static_cast<std::size_t>(nMeal));
    }
    const NutrientVector& GetCurrentMealNutrients() const { return GetMealNutrients(m_nMeal); }
    const NutrientVector& GetDayNutrients() const { return m_dayNutrients; }

    CTallyDoc& GetDay() { return m_day; }
    const CTallyDoc& GetDay() const { return m_day; }

private:
    // Puts the meal edit's entries in place of the ones it removes and returns the meal edit that
    // puts those back.
    MealEdit ReplaceEntries(const MealEdit& edit);
    bool ChangesEntries(const MealEdit& edit) const;
    void MarkModified();
    void AddToTotals(int nMeal, const NutrientVector& nutrients);
    void SubtractFromTotals(int nMeal, const NutrientVector& nutrients);

    CTallyDoc& m_day;
    int m_nMeal = 0;
    NutrientVector m_entryNutrients;
    std::array<NutrientVector, MEAL_COUNT> m_mealNutrients{};
    NutrientVector m_dayNutrients;
    bool m_bEditedUnmodifiedDay = false;
    std::vector<IDayObserver*> m_observers;
};
