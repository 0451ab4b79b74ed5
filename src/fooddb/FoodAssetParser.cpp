/*
 * Reads the built-in foods from tab-separated text in two stages. The reader's constructor walks
 * the lines and records where each id's row lies, checking nothing but the ids; GetFood then
 * splits, converts and checks a row on first request and keeps the result. Errors in either stage
 * are thrown as FoodAssetError with the line number, so a faulty row may surface only when its
 * food is asked for, unless ParseFoodAsset requests them all.
 */
#include "fooddb/FoodAssetParser.h"

#include "common/TextLines.h"

#include <array>
#include <charconv>
#include <string>

namespace
{
// The four leading columns are id, group, name and serving; with 8 nutrient and 9 portion words a
// row has 21.
constexpr std::size_t kColumnCount = 4 + NUTRIENT_COUNT + PYRAMID_GROUP_COUNT + MENU_LEVEL_COUNT;

[[noreturn]] void FailAtLine(int lineNumber, const std::string& message)
{
    throw FoodAssetError("food asset line " + std::to_string(lineNumber) + ": " + message);
}

unsigned ParseNumberField(std::string_view field, std::size_t column, unsigned maximum, int lineNumber)
{
    unsigned value = 0;
    const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character that is not a digit, so "12x" is caught by the ptr
    // test, while a minus sign or a value too large for unsigned sets ec.
    if (field.empty() || ec != std::errc() || ptr != field.data() + field.size() || value > maximum)
        FailAtLine(lineNumber, "column " + std::to_string(column + 1) + " must be a number from 0 to " +
                                   std::to_string(maximum));
    return value;
}

// The food id that begins a row.
unsigned ReadId(std::string_view line, int lineNumber)
{
    return ParseNumberField(line.substr(0, line.find('\t')), 0, BUILTIN_FOOD_COUNT - 1, lineNumber);
}

// The fields of one row; rows are read as their foods are looked up, the first of them on the way
// to the first painted day, so a row costs no allocation.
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
            // Surplus columns are counted but not stored, which keeps the array in bounds and lets
            // the error give the true number. A trailing tab counts as one more, empty column.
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
        return ParseNumberField(m_fields[column], column, maximum, m_lineNumber);
    }

    template <std::size_t N> std::array<std::uint16_t, N> Words(std::size_t firstColumn) const
    {
        std::array<std::uint16_t, N> words{};
        // The limit of 10000 fits in 16 bits, so the cast loses nothing.
        for (std::size_t i = 0; i < N; ++i)
            words[i] = static_cast<std::uint16_t>(Number(firstColumn + i, MAX_STORED_FOOD_VALUE));
        return words;
    }

    [[noreturn]] void Fail(const std::string& message) const { FailAtLine(m_lineNumber, message); }

private:
    // Views into the asset text, not copies.
    std::array<std::string_view, kColumnCount> m_fields;
    int m_lineNumber;
};

void CheckFood(const CRowReader& row, FoodId id, const BuiltinFood& food)
{
    const FoodGroupRange range = GetFoodGroupRange(food.group);
    // The range is half open: first 100 with count 50 admits ids 100 to 149.
    if (id < range.first || id >= range.first + range.count)
        row.Fail("food " + std::to_string(id) + " lies outside group " + std::to_string(food.group));
    // The length of "id;Name [serving]".
    const std::size_t nTextLength =
        std::to_string(id).size() + 1 + food.name.size() + 2 + food.serving.size() + 1;
    // For example "12;Milk [1 cup]" counts 2 + 1 + 4 + 2 + 5 + 1 = 15 characters.
    if (nTextLength > MAX_FOOD_TEXT_LENGTH)
        row.Fail("food text longer than " + std::to_string(MAX_FOOD_TEXT_LENGTH) + " characters");
    if (food.name.find_first_of(";[") != std::string::npos)
        row.Fail("a name may not contain ';' or '['");
    if (food.nutrients[NUTRIENT_WEIGHT] == 0)
        row.Fail("serving weight 0");
    // The menu level portions follow the pyramid group portions in the same array; only the level
    // ones must not be 0.
    for (int level = 0; level < MENU_LEVEL_COUNT; ++level)
        if (food.portions[PYRAMID_GROUP_COUNT + level] == 0)
            row.Fail("menu portion 0 at level " + std::to_string(level));
}

BuiltinFood ParseRow(std::string_view line, int lineNumber, FoodId id)
{
    const CRowReader row(line, lineNumber);
    BuiltinFood food;
    // Number limits the group to a known one before CheckFood looks up its id range.
    food.group = static_cast<int>(row.Number(1, FOOD_GROUP_COUNT - 1));
    food.name = row.Text(2);
    food.serving = row.Text(3);
    food.nutrients = row.Words<NUTRIENT_COUNT>(4);
    food.portions = row.Words<PYRAMID_GROUP_COUNT + MENU_LEVEL_COUNT>(4 + NUTRIENT_COUNT);
    CheckFood(row, id, food);
    return food;
}
} // namespace

CFoodAssetReader::CFoodAssetReader(std::string_view text)
{
    // Starting at -1 lets id 0 come first; the strict comparison below also rejects a repeated id.
    int previousId = -1;
    for (int lineNumber = 1; !text.empty(); ++lineNumber)
    {
        const std::string_view line = TakeLine(text);
        // The empty test must come first, since front() needs at least one character. Skipped
        // lines still count towards the line number.
        if (line.empty() || line.front() == '#')
            continue;
        const auto id = static_cast<FoodId>(ReadId(line, lineNumber));
        if (static_cast<int>(id) <= previousId)
            FailAtLine(lineNumber, "ids must ascend");
        previousId = id;
        m_rows[id] = {line, lineNumber};
    }
}

const BuiltinFood& CFoodAssetReader::GetFood(FoodId id)
{
    // at() rejects an id outside the table before m_rows is indexed unchecked. If ParseRow throws,
    // the slot stays empty and the next request fails the same way.
    std::optional<BuiltinFood>& food = m_foods.at(id);
    if (!food)
        food = m_rows[id].nLineNumber == 0 ? BuiltinFood{}
                                           : ParseRow(m_rows[id].line, m_rows[id].nLineNumber, id);
    return *food;
}

BuiltinFoodTable ParseFoodAsset(std::string_view text)
{
    CFoodAssetReader reader(text);
    BuiltinFoodTable table{};
    for (FoodId id = 0; id < BUILTIN_FOOD_COUNT; ++id)
        table[id] = reader.GetFood(id);
    return table;
}
