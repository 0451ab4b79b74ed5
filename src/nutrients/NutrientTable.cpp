/*
 * Parses the nutrient CSV into two flat integer arrays and answers lookups from them. Load works
 * out the column positions once from the header, then reads each line through that plan, storing
 * decimals as ten-thousandths and converting vitamins A and D on the way. Food i has its number in
 * m_ndbs[i] and its values in the ROW_WIDTH slots starting at i * ROW_WIDTH, so both arrays must
 * grow together. Find is a binary search and relies on the ascending order that Load enforces.
 */
#include "nutrients/NutrientTable.h"

#include "common/DecimalText.h"
#include "common/TextLines.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr int VALUE_DECIMALS = 4;
// Must stay 10 to the power of VALUE_DECIMALS: text is scaled up by the one and values are divided
// by the other when read back.
constexpr double VALUE_SCALE = 10'000;
// The lowest 32-bit value marks a missing amount, so it has to be tested for before any
// arithmetic.
constexpr std::int32_t NOT_GIVEN = std::numeric_limits<std::int32_t>::min();
constexpr std::size_t NDB_DIGITS = 5;
constexpr char FIELD_SEPARATOR = ',';

constexpr std::string_view NDB_COLUMN = "ndb";
constexpr std::string_view ENERGY_COLUMN = "energy_kcal";
// Besides retinol, the carotenoids that count towards vitamin A, with their retinol activity:
// 12 µg of beta-carotene and 24 µg of alpha-carotene or beta-cryptoxanthin give 1 µg RAE.
constexpr std::string_view BETA_CAROTENE_COLUMN = "beta_carotene_ug";
constexpr std::string_view ALPHA_CAROTENE_COLUMN = "alpha_carotene_ug";
constexpr std::string_view BETA_CRYPTOXANTHIN_COLUMN = "beta_cryptoxanthin_ug";
constexpr std::int64_t RAE_DENOMINATOR = 24;
// Over the common denominator 24, beta-carotene weighs 2 and the other two carotenoids 1, which
// keeps the sum in whole numbers until one final division.
constexpr std::int64_t BETA_CAROTENE_WEIGHT = RAE_DENOMINATOR / 12;
constexpr std::int64_t VITAMIN_D_UNITS_PER_MICROGRAM = 40;

// Where each value of a line is found.
struct ColumnPlan
{
    std::size_t nFieldCount = 0;
    std::size_t nNdb = 0;
    std::size_t nEnergy = 0;
    std::array<std::size_t, TRACKED_NUTRIENT_COUNT> tracked{};
    std::size_t nBetaCarotene = 0;
    std::size_t nAlphaCarotene = 0;
    std::size_t nBetaCryptoxanthin = 0;
};

std::optional<ColumnPlan> PlanColumns(std::string_view header)
{
    const std::vector<std::string_view> names = SplitFields(header, FIELD_SEPARATOR);
    bool bAllFound = true;
    const auto column = [&](std::string_view name)
    {
        // The first of several equal names wins. A missing name yields names.size(), an index past
        // the end, but the flag then makes the whole plan be dropped, so it is never used.
        const auto found = std::ranges::find(names, name);
        bAllFound = bAllFound && found != names.end();
        return static_cast<std::size_t>(found - names.begin());
    };
    ColumnPlan plan;
    plan.nFieldCount = names.size();
    plan.nNdb = column(NDB_COLUMN);
    plan.nEnergy = column(ENERGY_COLUMN);
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        plan.tracked[info.nutrient] = column(info.sr24Column);
    plan.nBetaCarotene = column(BETA_CAROTENE_COLUMN);
    plan.nAlphaCarotene = column(ALPHA_CAROTENE_COLUMN);
    plan.nBetaCryptoxanthin = column(BETA_CRYPTOXANTHIN_COLUMN);
    return bAllFound ? std::optional(plan) : std::nullopt;
}

// A field in ten-thousandths: NOT_GIVEN for an empty one, nothing for one that is no amount.
std::optional<std::int64_t> ReadScaled(std::string_view field)
{
    // An empty field is a valid "no value" and differs from an empty optional, which makes Load
    // reject the whole table.
    if (field.empty())
        return NOT_GIVEN;
    return ScaleDecimalText(field, VALUE_DECIMALS);
}

// Retinol activity equivalents of a food, known only when USDA gives all four of its sources.
std::optional<std::int64_t> ReadRetinolActivity(const std::vector<std::string_view>& fields,
                                                const ColumnPlan& plan, std::size_t nRetinol)
{
    const auto retinol = ReadScaled(fields[nRetinol]);
    const auto beta = ReadScaled(fields[plan.nBetaCarotene]);
    const auto alpha = ReadScaled(fields[plan.nAlphaCarotene]);
    const auto cryptoxanthin = ReadScaled(fields[plan.nBetaCryptoxanthin]);
    if (!retinol || !beta || !alpha || !cryptoxanthin)
        return std::nullopt;
    // One missing source makes the total unknown; adding the marker in would produce a meaningless
    // number.
    if (*retinol == NOT_GIVEN || *beta == NOT_GIVEN || *alpha == NOT_GIVEN || *cryptoxanthin == NOT_GIVEN)
        return NOT_GIVEN;
    // With 10 µg retinol, 120 µg beta-carotene, 24 µg alpha-carotene and no cryptoxanthin: (24 *
    // 100000 + 2 * 1200000 + 240000) / 24 = 210000, which is 21 µg.
    return DivideRounded(RAE_DENOMINATOR * *retinol + BETA_CAROTENE_WEIGHT * *beta + *alpha + *cryptoxanthin,
                         RAE_DENOMINATOR);
}

std::optional<std::int64_t> ReadTracked(const TrackedNutrientInfo& info,
                                        const std::vector<std::string_view>& fields, const ColumnPlan& plan)
{
    const std::size_t nColumn = plan.tracked[info.nutrient];
    switch (info.conversion)
    {
    case Sr24Conversion::RetinolActivity:
        return ReadRetinolActivity(fields, plan, nColumn);
    case Sr24Conversion::VitaminDFromUnits:
    {
        const auto units = ReadScaled(fields[nColumn]);
        // The marker must skip the division, or it would turn into an ordinary amount. For
        // example, 100 units are 1000000, and divided by 40 that is 25000, or 2.5 µg.
        if (units && *units != NOT_GIVEN)
            return DivideRounded(*units, VITAMIN_D_UNITS_PER_MICROGRAM);
        return units;
    }
    case Sr24Conversion::None:
        break;
    }
    return ReadScaled(fields[nColumn]);
}

bool AppendValue(std::vector<std::int32_t>& values, std::optional<std::int64_t> value)
{
    // The largest amount that fits is 214748.3647; a bigger one fails the load instead of wrapping
    // in the cast below. NOT_GIVEN fits exactly.
    if (!value || *value > std::numeric_limits<std::int32_t>::max())
        return false;
    values.push_back(static_cast<std::int32_t>(*value));
    return true;
}
} // namespace

std::optional<int> ParseNdb(std::string_view text)
{
    const auto number = ParseWholeNumber(text);
    // The length is checked on the text because the number alone no longer shows its leading
    // zeros: "01077" gives 1077, while "1077" is refused.
    if (text.size() != NDB_DIGITS || !number)
        return std::nullopt;
    return static_cast<int>(*number);
}

bool CNutrientTable::Load(std::string_view csv)
{
    *this = CNutrientTable();
    const std::vector<std::string_view> lines = SplitLines(csv);
    const std::optional<ColumnPlan> plan = lines.empty() ? std::nullopt : PlanColumns(lines.front());
    if (!plan)
        return false;
    // Filled apart from this object and moved in only at the end, so a failure halfway leaves no
    // partial rows behind.
    CNutrientTable table;
    table.m_ndbs.reserve(lines.size() - 1);
    table.m_values.reserve((lines.size() - 1) * ROW_WIDTH);
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        const std::vector<std::string_view> fields = SplitFields(lines[i], FIELD_SEPARATOR);
        // The readers below index the fields without bounds checks, relying on this count matching
        // the header's.
        if (fields.size() != plan->nFieldCount)
            return false;
        const std::optional<int> ndb = ParseNdb(fields[plan->nNdb]);
        // Strictly ascending, so a repeated number is refused as well.
        if (!ndb || (!table.m_ndbs.empty() && *ndb <= table.m_ndbs.back()))
            return false;
        table.m_ndbs.push_back(*ndb);
        // Energy goes into slot 0 and the nutrients follow in the order of GetTrackedNutrients.
        // GetPer100Grams looks for a nutrient at 1 plus its enum value, so that list has to be in
        // enum order.
        if (!AppendValue(table.m_values, ReadScaled(fields[plan->nEnergy])))
            return false;
        for (const TrackedNutrientInfo& info : GetTrackedNutrients())
            if (!AppendValue(table.m_values, ReadTracked(info, fields, *plan)))
                return false;
    }
    *this = std::move(table);
    return true;
}

std::optional<int> CNutrientTable::Find(int nNdb) const
{
    // The search stops at the first number not below the one wanted, which may be a different
    // food, hence the equality test.
    const auto found = std::ranges::lower_bound(m_ndbs, nNdb);
    if (found == m_ndbs.end() || *found != nNdb)
        return std::nullopt;
    return static_cast<int>(found - m_ndbs.begin());
}

std::optional<double> CNutrientTable::GetValue(int nIndex, std::size_t nColumn) const
{
    // Nutrient 3 of food 2 is at slot 2 * ROW_WIDTH + 4. A slot past the end of the array throws.
    const std::int32_t value = m_values.at(static_cast<std::size_t>(nIndex) * ROW_WIDTH + nColumn);
    return value == NOT_GIVEN ? std::nullopt : std::optional(value / VALUE_SCALE);
}

NutrientProfile CNutrientTable::GetPer100Grams(int nIndex) const
{
    NutrientProfile profile;
    // Missing amounts are not set, so they keep the unknown state the profile starts with.
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        if (const auto amount = GetPer100Grams(nIndex, info.nutrient))
            profile.Set(info.nutrient, *amount);
    return profile;
}

std::optional<double> CNutrientTable::GetPer100Grams(int nIndex, TrackedNutrient nutrient) const
{
    return GetValue(nIndex, 1 + static_cast<std::size_t>(nutrient));
}

std::optional<double> CNutrientTable::GetEnergyPer100Grams(int nIndex) const
{
    return GetValue(nIndex, 0);
}

std::size_t CNutrientTable::GetMemoryBytes() const
{
    // Counts reserved capacity, not just the elements in use.
    return sizeof *this + m_ndbs.capacity() * sizeof(std::int32_t) +
           m_values.capacity() * sizeof(std::int32_t);
}
