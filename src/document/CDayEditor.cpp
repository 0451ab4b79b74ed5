#include "document/CDayEditor.h"

#include "fooddb/NutrientMath.h"

#include <algorithm>
#include <utility>

CDayEditor::CDayEditor(CTallyDoc& day) : m_day(day) {}

void CDayEditor::RecomputeTotals()
{
    m_entryNutrients = {};
    m_mealNutrients = {};
    m_dayNutrients = {};
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
    {
        const CMeal& meal = m_day.GetMeal(nMeal);
        for (int i = 0; i < meal.Count(); ++i)
        {
            m_entryNutrients = ComputeEntryNutrients(meal.At(i).GetId(), meal.At(i).GetAmount());
            AddToTotals(nMeal, m_entryNutrients);
        }
    }
}

void CDayEditor::AddFood(FoodId id, std::uint16_t nAmount)
{
    MarkModified();
    m_entryNutrients = ComputeEntryNutrients(id, nAmount);
    const auto nStored =
        nAmount != 0 ? nAmount : static_cast<std::uint16_t>(m_entryNutrients[NUTRIENT_WEIGHT]);
    m_day.GetMeal(m_nMeal).Append(id, nStored);
    AddToTotals(m_nMeal, m_entryNutrients);
}

void CDayEditor::SelectEntry(int nEntry)
{
    const CFood& entry = m_day.GetMeal(m_nMeal).At(nEntry);
    m_entryNutrients = ComputeEntryNutrients(entry.GetId(), entry.GetAmount());
}

void CDayEditor::DeleteEntry(int nEntry)
{
    MarkModified();
    CMeal& meal = m_day.GetMeal(m_nMeal);
    const CFood& entry = meal.At(nEntry);
    m_entryNutrients = ComputeEntryNutrients(entry.GetId(), entry.GetAmount());
    SubtractFromTotals(m_nMeal, m_entryNutrients);
    meal.RemoveAt(nEntry);
}

void CDayEditor::ChangeAmount(int nEntry, std::uint16_t nAmount)
{
    MarkModified();
    CFood& entry = m_day.GetMeal(m_nMeal).At(nEntry);
    entry.Set(entry.GetId(), nAmount);
    SubtractFromTotals(m_nMeal, m_entryNutrients);
    m_entryNutrients = ComputeEntryNutrients(entry.GetId(), nAmount);
    AddToTotals(m_nMeal, m_entryNutrients);
}

void CDayEditor::ClearDay()
{
    MarkModified();
    m_dayNutrients = {};
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
    {
        m_day.GetMeal(nMeal).Clear();
        m_mealNutrients[static_cast<std::size_t>(nMeal)] = {};
    }
}

void CDayEditor::InsertEntries(int nMeal, int nPosition, std::span<const CFood> entries)
{
    m_day.GetMeal(nMeal).InsertCopies(nPosition, entries);
    MarkModified();
    for (const CFood& entry : entries)
        AddToTotals(nMeal, ComputeEntryNutrients(entry.GetId(), entry.GetAmount()));
}

std::vector<CFood> CDayEditor::RemoveEntries(int nMeal, int nPosition, int nCount)
{
    CMeal& meal = m_day.GetMeal(nMeal);
    std::vector<CFood> removed;
    removed.reserve(static_cast<std::size_t>(std::max(nCount, 0)));
    for (int i = nPosition; i < nPosition + nCount; ++i)
        removed.push_back(meal.At(i));
    meal.RemoveRange(nPosition, nCount);
    MarkModified();
    for (const CFood& entry : removed)
        SubtractFromTotals(nMeal, ComputeEntryNutrients(entry.GetId(), entry.GetAmount()));
    return removed;
}

bool CDayEditor::TakeEditedUnmodifiedDay()
{
    return std::exchange(m_bEditedUnmodifiedDay, false);
}

void CDayEditor::MarkModified()
{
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
