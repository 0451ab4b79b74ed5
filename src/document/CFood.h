/*
 * Pairs a food id with an amount as a small copyable value that can also pass through an archive.
 */
#pragma once

#include "document/CArchive.h"
#include "fooddb/FoodId.h"

#include <cstdint>

// One food entry: a food and the grams eaten (0 = one serving).
class CFood : public CObject
{
public:
    static constexpr std::uint16_t DEFAULT_AMOUNT = 100;

    CFood() = default;
    CFood(FoodId id, std::uint16_t amount) : m_id(id), m_nAmount(amount) {}
    CFood(const CFood&) = default;
    CFood& operator=(const CFood&) = default;

    std::string_view GetClassName() const override { return "CFood"; }
    std::uint16_t GetSchema() const override { return 0; }
    void Transfer(CArchive& archive) override;

    void Set(FoodId id, std::uint16_t amount)
    {
        m_id = id;
        m_nAmount = amount;
    }
    FoodId GetId() const { return m_id; }
    std::uint16_t GetAmount() const { return m_nAmount; }

    bool operator==(const CFood& other) const { return m_id == other.m_id && m_nAmount == other.m_nAmount; }

private:
    // A default-built entry is built-in food 0 with an amount of 100; CMeal::Transfer creates one
    // like this for each stored entry and hands it to the archive to be filled.
    FoodId m_id = 0;
    std::uint16_t m_nAmount = DEFAULT_AMOUNT;
};
