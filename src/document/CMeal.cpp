/*
 * Stores, loads and edits the ordered entries a meal owns, and sums them into nutrient and pyramid
 * totals. Loading and block insertion build a separate vector first and touch m_entries last, so
 * an exception while reading or copying leaves the meal as it was.
 */
#include "document/CMeal.h"

#include "fooddb/NutrientMath.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace
{
constexpr std::size_t kStoredEntryBytes = 6;
}

void CMeal::Transfer(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive.WriteWord(static_cast<std::uint16_t>(m_entries.size()));
        for (const auto& entry : m_entries)
            archive.WriteObject(*entry);
        return;
    }
    const std::uint16_t count = archive.ReadWord();
    std::vector<std::unique_ptr<CFood>> entries;
    // The count comes from the stream and can reach 65535 whatever the stream's size, so the
    // reservation is capped by the bytes left: with 60 bytes remaining, at most 10 slots. The cap
    // limits only this reservation; the loop still reads count entries.
    entries.reserve(std::min<std::size_t>(count, archive.RemainingBytes() / kStoredEntryBytes));
    for (std::uint16_t i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<CFood>();
        archive.ReadObject(*entry);
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
}

void CMeal::InsertCopies(int index, std::span<const CFood> entries)
{
    if (index < 0 || index > Count())
        throw std::out_of_range("CMeal::InsertCopies");
    std::vector<std::unique_ptr<CFood>> copies;
    copies.reserve(entries.size());
    for (const CFood& entry : entries)
        copies.push_back(std::make_unique<CFood>(entry));
    m_entries.insert(m_entries.begin() + index, std::make_move_iterator(copies.begin()),
                     std::make_move_iterator(copies.end()));
}

void CMeal::RemoveRange(int index, int count)
{
    if (index < 0 || count < 0 || index + count > Count())
        throw std::out_of_range("CMeal::RemoveRange");
    // With index 2 and count 3, entries 2, 3 and 4 are destroyed and the former entry 5 becomes
    // entry 2. A count of 0 removes nothing.
    m_entries.erase(m_entries.begin() + index, m_entries.begin() + index + count);
}

NutrientVector ComputeMealNutrients(const CMeal& meal)
{
    NutrientVector total;
    for (int i = 0; i < meal.Count(); ++i)
        total.Add(ComputeEntryNutrients(meal.At(i).GetId(), meal.At(i).GetAmount()));
    return total;
}

PyramidServings ComputeMealPyramidServings(const CMeal& meal)
{
    PyramidServings total;
    for (int i = 0; i < meal.Count(); ++i)
        total.Add(ComputeEntryPyramidServings(meal.At(i).GetId(), meal.At(i).GetAmount()));
    return total;
}

std::vector<CFood> CopyMealEntries(const CMeal& meal)
{
    std::vector<CFood> entries;
    entries.reserve(static_cast<std::size_t>(meal.Count()));
    for (int i = 0; i < meal.Count(); ++i)
        entries.push_back(meal.At(i));
    return entries;
}

CMeal& AppendMealCopy(CMeal& destination, const CMeal& source)
{
    // Taken before the loop because both arguments may be the same meal: its Count() would grow
    // with each Append and the loop would never catch up.
    const int count = source.Count();
    for (int i = 0; i < count; ++i)
        destination.Append(std::make_unique<CFood>(source.At(i)));
    return destination;
}
