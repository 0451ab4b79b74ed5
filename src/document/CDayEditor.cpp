/*
 * Turns changes of a day's food entries into DayEdit values and runs them through Apply, which
 * swaps the entries, shifts the meal and day totals by what left and what came, and hands back the
 * inverse. Edits only adjust the totals, so RecomputeTotals must run first for a day that already
 * holds entries, and again after entries are changed directly through GetDay. The methods for a
 * single entry work on the current meal and also set the entry nutrients, which Apply leaves
 * alone.
 */
#include "document/CDayEditor.h"

#include "fooddb/NutrientMath.h"

#include <algorithm>
#include <utility>

namespace
{
NutrientVector ComputeNutrients(const CFood& entry)
{
    return ComputeEntryNutrients(entry.GetId(), entry.GetAmount());
}

// The edit that gives one meal of the day other entries, all of them.
MealEdit ReplaceMeal(const CTallyDoc& day, int nMeal, std::vector<CFood> entries)
{
    // The count is read when the edit is built, so the edit covers the whole meal only until its
    // entries next change.
    return {nMeal, 0, day.GetMeal(nMeal).Count(), std::move(entries)};
}
} // namespace

CDayEditor::CDayEditor(CTallyDoc& day) : m_day(day) {}

void CDayEditor::RecomputeTotals()
{
    // Without this reset a second call would count the entries twice. The entry nutrients end up
    // as those of the day's last entry in meal order.
    m_entryNutrients = {};
    m_mealNutrients = {};
    m_dayNutrients = {};
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
    {
        const CMeal& meal = m_day.GetMeal(nMeal);
        for (int i = 0; i < meal.Count(); ++i)
        {
            m_entryNutrients = ComputeNutrients(meal.At(i));
            AddToTotals(nMeal, m_entryNutrients);
        }
    }
}

void CDayEditor::AddObserver(IDayObserver& observer)
{
    // The pointer is not owned: the observer must outlive its registration, and one added twice is
    // told twice.
    m_observers.push_back(&observer);
}

void CDayEditor::RemoveObserver(IDayObserver& observer)
{
    std::erase(m_observers, &observer);
}

DayEdit CDayEditor::Apply(const DayEdit& edit)
{
    MarkModified();
    DayEdit inverse;
    DayChange change;
    for (const MealEdit& mealEdit : edit.meals)
    {
        // Compared only now, because a meal edit's positions refer to the entries as the earlier
        // meal edits left them.
        if (!ChangesEntries(mealEdit))
            continue;
        inverse.meals.push_back(ReplaceEntries(mealEdit));
        // The total is copied here, so two edits of the same meal each report the total as it
        // stood after their own step.
        change.meals.push_back({mealEdit.nMeal, mealEdit.nPosition, mealEdit.nRemoved,
                                static_cast<int>(mealEdit.inserted.size()),
                                GetMealNutrients(mealEdit.nMeal)});
    }
    // Undone last edit first.
    std::ranges::reverse(inverse.meals);
    if (change.meals.empty())
        return inverse;
    change.dayNutrients = m_dayNutrients;
    // OnDayChanged must not add or remove observers, since that would alter the vector while this
    // loop walks it.
    for (IDayObserver* pObserver : m_observers)
        pObserver->OnDayChanged(change);
    return inverse;
}

MealEdit CDayEditor::ReplaceEntries(const MealEdit& edit)
{
    CMeal& meal = m_day.GetMeal(edit.nMeal);
    // Putting 1 entry in place of 2 at position 3 gives an inverse that removes 1 at position 3
    // and inserts the 2 old ones.
    MealEdit inverse{edit.nMeal, edit.nPosition, static_cast<int>(edit.inserted.size()), {}};
    inverse.inserted.reserve(static_cast<std::size_t>(edit.nRemoved));
    for (int i = edit.nPosition; i < edit.nPosition + edit.nRemoved; ++i)
        inverse.inserted.push_back(meal.At(i));
    // The old entries had to be copied first, as the meal owns them and destroys them here.
    meal.RemoveRange(edit.nPosition, edit.nRemoved);
    for (const CFood& removed : inverse.inserted)
        SubtractFromTotals(edit.nMeal, ComputeNutrients(removed));
    meal.InsertCopies(edit.nPosition, edit.inserted);
    for (const CFood& inserted : edit.inserted)
        AddToTotals(edit.nMeal, ComputeNutrients(inserted));
    return inverse;
}

bool CDayEditor::ChangesEntries(const MealEdit& edit) const
{
    // Differing counts settle the answer, and equal ones keep the index into inserted within range
    // below.
    if (edit.nRemoved != static_cast<int>(edit.inserted.size()))
        return true;
    const CMeal& meal = m_day.GetMeal(edit.nMeal);
    for (int i = 0; i < edit.nRemoved; ++i)
        if (meal.At(edit.nPosition + i) != edit.inserted[static_cast<std::size_t>(i)])
            return true;
    return false;
}

DayEdit CDayEditor::AddFood(FoodId id, std::uint16_t nAmount)
{
    const NutrientVector nutrients = ComputeEntryNutrients(id, nAmount);
    const auto nStored = nAmount != 0 ? nAmount : static_cast<std::uint16_t>(nutrients[NUTRIENT_WEIGHT]);
    const CFood added(id, nStored);
    DayEdit inverse = InsertEntries(m_nMeal, m_day.GetMeal(m_nMeal).Count(), {&added, 1});
    m_entryNutrients = nutrients;
    return inverse;
}

void CDayEditor::SelectEntry(int nEntry)
{
    m_entryNutrients = ComputeNutrients(m_day.GetMeal(m_nMeal).At(nEntry));
}

DayEdit CDayEditor::DeleteEntry(int nEntry)
{
    // Read before Apply, while the entry still exists; a bad index throws here, before the day is
    // marked modified.
    m_entryNutrients = ComputeNutrients(m_day.GetMeal(m_nMeal).At(nEntry));
    return Apply({{{m_nMeal, nEntry, 1, {}}}});
}

DayEdit CDayEditor::ChangeAmount(int nEntry, std::uint16_t nAmount)
{
    const CFood changed(m_day.GetMeal(m_nMeal).At(nEntry).GetId(), nAmount);
    DayEdit inverse = Apply({{{m_nMeal, nEntry, 1, {changed}}}});
    m_entryNutrients = ComputeNutrients(changed);
    return inverse;
}

DayEdit CDayEditor::DuplicateEntry(int nEntry)
{
    const CFood copy = m_day.GetMeal(m_nMeal).At(nEntry);
    m_entryNutrients = ComputeNutrients(copy);
    return InsertEntries(m_nMeal, nEntry + 1, {&copy, 1});
}

DayEdit CDayEditor::ClearMeal(int nMeal)
{
    return Apply({{ReplaceMeal(m_day, nMeal, {})}});
}

DayEdit CDayEditor::ClearDay()
{
    DayEdit edit;
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        edit.meals.push_back(ReplaceMeal(m_day, nMeal, {}));
    // A single Apply for all the meals gives one inverse and at most one call to each observer.
    return Apply(edit);
}

DayEdit CDayEditor::ReplaceDay(const CTallyDoc& replacement)
{
    DayEdit edit;
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        edit.meals.push_back(ReplaceMeal(m_day, nMeal, CopyMealEntries(replacement.GetMeal(nMeal))));
    return Apply(edit);
}

DayEdit CDayEditor::InsertEntries(int nMeal, int nPosition, std::span<const CFood> entries)
{
    return Apply({{{nMeal, nPosition, 0, {entries.begin(), entries.end()}}}});
}

bool CDayEditor::TakeEditedUnmodifiedDay()
{
    return std::exchange(m_bEditedUnmodifiedDay, false);
}

void CDayEditor::MarkModified()
{
    // Must be tested before SetModified, or the change from unmodified to modified would go
    // unseen.
    if (!m_day.IsModified())
        m_bEditedUnmodifiedDay = true;
    m_day.SetModified();
}

void CDayEditor::AddToTotals(int nMeal, const NutrientVector& nutrients)
{
    m_mealNutrients.at(static_cast<std::size_t>(nMeal)).Add(nutrients);
    m_dayNutrients.Add(nutrients);
}

void CDayEditor::SubtractFromTotals(int nMeal, const NutrientVector& nutrients)
{
    m_mealNutrients.at(static_cast<std::size_t>(nMeal)).Subtract(nutrients);
    m_dayNutrients.Subtract(nutrients);
}
