/*
 * Turns a tab-separated group file into CuratedFood rows, reporting problems as it meets them
 * instead of stopping at the first. ReadCuratedFile walks the lines and checks the id sequence,
 * ParseRow cuts a line into columns, and CRowParser checks the values and remembers whether one of
 * them failed. A failed row is left out while reading goes on, so a returned list may be
 * incomplete: the diagnostics, not the optional, tell whether the file was good.
 */
#include "CuratedFile.h"

#include "FoodGroupTable.h"
#include "common/DecimalText.h"
#include "common/FileAccess.h"
#include "common/TextLines.h"

#include <string_view>

namespace
{
constexpr std::size_t kColumnCountWithoutNote = 8;
constexpr std::size_t kColumnCount = 9;
constexpr std::int64_t kLargestGrams = 10000;
constexpr std::string_view kNoExplicitPyramid = "-";

// Pyramid group names of the pyramid column, in pyramid group order.
constexpr std::array<std::string_view, PYRAMID_GROUP_COUNT> kPyramidGroupNames = {"fat", "milk",  "meat",
                                                                                  "veg", "fruit", "bread"};

// Keeps empty fields and returns at least one: "a,,b" gives three fields and an empty line gives
// one empty field. The fields are views into the line's own characters, so those must outlive
// them.
std::vector<std::string_view> SplitFields(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    for (;;)
    {
        const auto end = line.find(separator);
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos)
            return fields;
        line.remove_prefix(end + 1);
    }
}

// Reads one row's fields, reporting each problem against the row's location.
class CRowParser
{
public:
    CRowParser(std::string location, CDiagnostics& diagnostics)
        : m_location(std::move(location)), m_pDiagnostics(&diagnostics)
    {
    }

    // Only marks the row as failed; parsing carries on with a placeholder value, so one run can
    // show several problems of the same row.
    void Fail(const std::string& message)
    {
        m_pDiagnostics->Report(m_location, message);
        m_bFailed = true;
    }
    bool Failed() const { return m_bFailed; }

    // Returns 0 after a failure, a value no accepted weight can have.
    int Grams(std::string_view text, std::string_view what)
    {
        const auto value = ParseWholeNumber(text);
        if (!value || *value == 0 || *value > kLargestGrams)
        {
            Fail(std::string(what) + " must be a whole number of grams from 1 to " +
                 std::to_string(kLargestGrams) + ", not '" + std::string(text) + "'");
            return 0;
        }
        return static_cast<int>(*value);
    }

    std::string Text(std::string_view text, std::string_view what, std::string_view forbidden)
    {
        // The empty test must come first, since front() and back() need at least one character.
        if (text.empty() || text.front() == ' ' || text.back() == ' ')
            Fail(std::string(what) + " must be non-empty without leading or trailing spaces");
        else if (text.find_first_of(forbidden) != std::string_view::npos)
            Fail(std::string(what) + " '" + std::string(text) + "' contains one of \"" +
                 std::string(forbidden) + "\"");
        return std::string(text);
    }

    // "-" gives nothing, which leaves the grams to the kind rule. Otherwise "meat=50 veg=30" gives
    // {0, 0, 50, 30, 0, 0}. An empty column or a doubled space yields an empty item, which is
    // reported.
    std::optional<PyramidGrams> Pyramid(std::string_view text)
    {
        if (text == kNoExplicitPyramid)
            return std::nullopt;
        PyramidGrams grams{};
        for (std::string_view item : SplitFields(text, ' '))
        {
            const auto equals = item.find('=');
            const std::string_view name = item.substr(0, equals);
            std::size_t group = 0;
            while (group < kPyramidGroupNames.size() && kPyramidGroupNames[group] != name)
                ++group;
            // An item without '=' has its whole text as name, so a bare "fat" would match a group;
            // the missing sign needs its own test.
            if (equals == std::string_view::npos || group == kPyramidGroupNames.size())
            {
                Fail("pyramid item '" + std::string(item) +
                     "' is not fat=G, milk=G, meat=G, veg=G, fruit=G or bread=G");
                continue;
            }
            // 0 can stand for "not given yet" because Grams accepts no weight of 0.
            if (grams[group] != 0)
                Fail("pyramid group '" + std::string(name) + "' given twice");
            grams[group] = Grams(item.substr(equals + 1), "pyramid grams");
        }
        return grams;
    }

    std::array<int, MENU_LEVEL_COUNT> Menu(std::string_view text)
    {
        std::array<int, MENU_LEVEL_COUNT> menu{};
        const auto fields = SplitFields(text, ',');
        if (fields.size() != menu.size())
        {
            Fail("menu must be three portions m0,m1,m2, not '" + std::string(text) + "'");
            return menu;
        }
        for (std::size_t level = 0; level < menu.size(); ++level)
            menu[level] = Grams(fields[level], "menu portion");
        return menu;
    }

private:
    std::string m_location;
    CDiagnostics* m_pDiagnostics;
    bool m_bFailed = false;
};

std::optional<CuratedFood> ParseRow(std::string_view line, std::string location, int group,
                                    CDiagnostics& diagnostics)
{
    // The parser gets its own copy, as location is moved into the food further down while messages
    // still need it.
    CRowParser parser(location, diagnostics);
    const auto fields = SplitFields(line, '\t');
    // The note may be left out together with its tab. Leaving here keeps the fixed indexes 0 to 7
    // below within the fields.
    if (fields.size() != kColumnCount && fields.size() != kColumnCountWithoutNote)
    {
        parser.Fail("expected " + std::to_string(kColumnCount) + " TAB-separated columns, found " +
                    std::to_string(fields.size()));
        return std::nullopt;
    }
    CuratedFood food;
    food.location = std::move(location);
    food.group = group;
    const auto id = ParseWholeNumber(fields[0]);
    if (!id || *id >= BUILTIN_FOOD_COUNT)
        parser.Fail("id '" + std::string(fields[0]) + "' is not a built-in food id");
    food.id = id.value_or(0);
    // Kept as text, so leading zeros survive.
    food.ndb = fields[1];
    if (food.ndb.size() != 5 || !ParseWholeNumber(food.ndb))
        parser.Fail("NDB number '" + food.ndb + "' is not five digits");
    food.name = parser.Text(fields[2], "name", ";[]");
    food.serving = parser.Text(fields[3], "serving", ";[]");
    food.servingGrams = parser.Grams(fields[4], "serving weight");
    food.kind = parser.Text(fields[5], "kind", " ");
    food.pyramid = parser.Pyramid(fields[6]);
    food.menu = parser.Menu(fields[7]);
    if (fields.size() == kColumnCount)
        food.note = fields[8];
    // Tested only after the last column, so that problems in the later ones are reported too.
    if (parser.Failed())
        return std::nullopt;
    return food;
}
} // namespace

std::string GetCuratedFilePath(const std::string& directory, int group)
{
    // Pads to two digits: group 7 gives g07.tsv, group 12 gives g12.tsv.
    const std::string number = std::to_string(group);
    return directory + "/g" + (number.size() < 2 ? "0" : "") + number + ".tsv";
}

std::optional<std::vector<CuratedFood>> ReadCuratedFile(const std::string& path, int group,
                                                        CDiagnostics& diagnostics)
{
    const FileContents contents = ReadWholeFile(path);
    // Nothing is reported here, so the caller has to handle the missing file.
    if (contents.error != FileError::None)
        return std::nullopt;
    // The group must be a valid index of the range table; it is not checked here.
    const CuratedGroupRange range = g_curatedGroupRanges[static_cast<std::size_t>(group)];
    std::vector<CuratedFood> foods;
    int expectedId = range.first;
    int rowCount = 0;
    int lineNumber = 0;
    for (const std::string_view line : SplitLines(contents.bytes))
    {
        // Counts blank and '#' lines too, so that locations match the lines of the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        ++rowCount;
        std::string where = FormatLocation(path, lineNumber);
        auto food = ParseRow(line, where, group, diagnostics);
        if (!food)
        {
            // A malformed row is taken to have held the expected id, which spares the next good
            // row a false report.
            ++expectedId;
            continue;
        }
        if (food->id != expectedId)
            diagnostics.Report(where, "id " + std::to_string(food->id) + " where id " +
                                          std::to_string(expectedId) + " comes next (group " +
                                          std::to_string(group) + " holds ids " +
                                          std::to_string(range.first) + ".." +
                                          std::to_string(range.first + range.count - 1) + " in order)");
        // Continues from the id actually read, so one gap gives one report: after 45, 47, 48 only
        // 47 is reported.
        expectedId = food->id + 1;
        foods.push_back(std::move(*food));
    }
    // Both tests are needed. For ids 45 to 52, leaving out 46 still ends at 53 but counts seven
    // rows, while ending in 51, 51 counts eight rows but expects 52 next.
    if (rowCount != range.count || expectedId != range.first + range.count)
        diagnostics.Report(FormatLocation(path, lineNumber),
                           "group " + std::to_string(group) + " must hold exactly " +
                               std::to_string(range.count) + " foods, ids " + std::to_string(range.first) +
                               ".." + std::to_string(range.first + range.count - 1));
    return foods;
}
