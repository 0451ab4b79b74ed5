/*
 * Turns the food asset text into a table indexed by food id, giving up at the first row that
 * breaks a rule. ParseFoodAsset walks the lines, a CRowReader cuts each row into fields and
 * converts them, and CheckFood then tests the rules that involve the finished food. A row's fields
 * are views into the asset text, while the table holds its own copies of names and servings.
 */
#include "fooddb/FoodAssetParser.h"

#include "common/TextLines.h"

#include <array>
#include <charconv>
#include <string>

namespace
{
// 4 + 8 + 6 + 3 = 21 columns: id, group, name and serving come before the numeric words.
constexpr std::size_t kColumnCount = 4 + NUTRIENT_COUNT + PYRAMID_GROUP_COUNT + MENU_LEVEL_COUNT;

// The fields of one row; the table is read at the first look-up of a food, on the way to the first
// painted day, so a row costs no allocation.
class CRowReader
{
public:
    CRowReader(std::string_view line, int lineNumber) : m_lineNumber(lineNumber)
    {
        std::size_t nColumns = 0;
        std::size_t start = 0;
        for (;;)
        {
            const auto tab = line.find('\t', start);
            // Surplus columns are counted but not stored, which keeps the write inside m_fields
            // and lets the message below give the real number found.
            if (nColumns < kColumnCount)
                m_fields[nColumns] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
            ++nColumns;
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        if (nColumns != kColumnCount)
            Fail("expected " + std::to_string(kColumnCount) + " columns, found " + std::to_string(nColumns));
    }

    std::string_view Text(std::size_t column) const
    {
        if (m_fields[column].empty())
            Fail("empty text in column " + std::to_string(column + 1));
        return m_fields[column];
    }

    unsigned Number(std::size_t column, unsigned maximum) const
    {
        const std::string_view field = m_fields[column];
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first non-digit, so "12x" yields 12 without an error; comparing
        // ptr with the field's end is what rejects it. A minus sign or an overflow shows up in ec.
        if (field.empty() || ec != std::errc() || ptr != field.data() + field.size() || value > maximum)
            Fail("column " + std::to_string(column + 1) + " must be a number from 0 to " +
                 std::to_string(maximum));
        return value;
    }

    template <std::size_t N> std::array<std::uint16_t, N> Words(std::size_t firstColumn) const
    {
        std::array<std::uint16_t, N> words{};
        // The maximum of 10000 fits in 16 bits, so the cast loses nothing.
        for (std::size_t i = 0; i < N; ++i)
            words[i] = static_cast<std::uint16_t>(Number(firstColumn + i, MAX_STORED_FOOD_VALUE));
        return words;
    }

    [[noreturn]] void Fail(const std::string& message) const
    {
        throw FoodAssetError("food asset line " + std::to_string(m_lineNumber) + ": " + message);
    }

private:
    std::array<std::string_view, kColumnCount> m_fields;
    int m_lineNumber;
};

void CheckFood(const CRowReader& row, FoodId id, const BuiltinFood& food)
{
    // Group 1 covers ids 19 to 44, so id 45 in group 1 is refused. This check runs while the
    // built-in table is still being initialized, so it may use the constant ranges but must not
    // call a function that looks up a food.
    const FoodGroupRange range = GetFoodGroupRange(food.group);
    if (id < range.first || id >= range.first + range.count)
        row.Fail("food " + std::to_string(id) + " lies outside group " + std::to_string(food.group));
    // The length of "id;Name [serving]".
    const std::size_t nTextLength =
        std::to_string(id).size() + 1 + food.name.size() + 2 + food.serving.size() + 1;
    // "7;Milk [1 cup]" counts as 1 + 1 + 4 + 2 + 5 + 1 = 14.
    if (nTextLength > MAX_FOOD_TEXT_LENGTH)
        row.Fail("food text longer than " + std::to_string(MAX_FOOD_TEXT_LENGTH) + " characters");
    // Food texts are split at the first ';' and searched up to the first '[', so either character
    // inside a name would move the cut.
    if (food.name.find_first_of(";[") != std::string::npos)
        row.Fail("a name may not contain ';' or '['");
    if (food.nutrients[NUTRIENT_WEIGHT] == 0)
        row.Fail("serving weight 0");
    // The menu words follow the six pyramid words, so level 1 is portions[7].
    for (int level = 0; level < MENU_LEVEL_COUNT; ++level)
        if (food.portions[PYRAMID_GROUP_COUNT + level] == 0)
            row.Fail("menu portion 0 at level " + std::to_string(level));
}
} // namespace

BuiltinFoodTable ParseFoodAsset(std::string_view text)
{
    BuiltinFoodTable table{};
    int lineNumber = 0;
    // Starting at -1 lets id 0 pass, and since an equal id is refused too, a food cannot have two
    // rows.
    int previousId = -1;
    for (const std::string_view line : SplitLines(text))
    {
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;

        const CRowReader row(line, lineNumber);
        const auto id = static_cast<FoodId>(row.Number(0, BUILTIN_FOOD_COUNT - 1));
        if (static_cast<int>(id) <= previousId)
            row.Fail("ids must ascend");
        previousId = id;

        BuiltinFood& food = table[id];
        food.group = static_cast<int>(row.Number(1, FOOD_GROUP_COUNT - 1));
        food.name = row.Text(2);
        food.serving = row.Text(3);
        food.nutrients = row.Words<NUTRIENT_COUNT>(4);
        food.portions = row.Words<PYRAMID_GROUP_COUNT + MENU_LEVEL_COUNT>(4 + NUTRIENT_COUNT);
        CheckFood(row, id, food);
    }
    return table;
}
