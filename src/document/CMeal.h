#pragma once

#include "document/CFood.h"
#include "fooddb/NutrientVector.h"

#include <memory>
#include <span>
#include <vector>

// A meal counts its entries in a signed 16-bit number, as its day file does.
inline constexpr int MAX_MEAL_ENTRIES = 32767;

// One meal: its food entries in the order they were added. The meal owns its entries.
class CMeal : public CObject
{
public:
    CMeal() = default;
    CMeal(const CMeal&) = delete;
    CMeal& operator=(const CMeal&) = delete;
    CMeal(CMeal&&) = default;
    CMeal& operator=(CMeal&&) = default;

    std::string_view GetClassName() const override { return "CMeal"; }
    std::uint16_t GetSchema() const override { return 0; }
    void Transfer(CArchive& archive) override;

    int Count() const { return static_cast<int>(m_entries.size()); }
    CFood& At(int index) { return *m_entries.at(static_cast<std::size_t>(index)); }
    const CFood& At(int index) const { return *m_entries.at(static_cast<std::size_t>(index)); }
    void Append(std::unique_ptr<CFood> entry) { m_entries.push_back(std::move(entry)); }
    void Append(FoodId id, std::uint16_t amount) { Append(std::make_unique<CFood>(id, amount)); }
    void RemoveAt(int index) { m_entries.erase(m_entries.begin() + index); }
    // Inserts copies of the entries as one block before entry index (Count() appends them).
    void InsertCopies(int index, std::span<const CFood> entries);
    // Removes count entries from entry index on.
    void RemoveRange(int index, int count);
    void Clear() { m_entries.clear(); }

private:
    std::vector<std::unique_ptr<CFood>> m_entries;
};

NutrientVector ComputeMealNutrients(const CMeal& meal);
PyramidServings ComputeMealPyramidServings(const CMeal& meal);

// Copies of the meal's entries, in order.
std::vector<CFood> CopyMealEntries(const CMeal& meal);

// Appends copies of the source's entries to the destination; copying a meal onto itself
// doubles it once.
CMeal& AppendMealCopy(CMeal& destination, const CMeal& source);
