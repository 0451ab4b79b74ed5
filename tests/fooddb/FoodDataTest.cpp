// Checks the built-in food table as the program loads it against the rules its data must keep:
// the group layout, the fixed rows, the kinds of food the menu generator's choice lists expect,
// and the USDA SR24 values each food comes from.

#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Foods whose text, and some of whose words, the table must carry exactly.
struct PinnedFood
{
    FoodId id;
    const char* text;
    // An empty optional means the words are not pinned. Pinned nutrient words also exempt the food
    // from the comparison with the USDA values.
    std::optional<FoodNutrientRecord> nutrients;
    std::optional<FoodPortionRecord> portions;
};

// The nutrient words start with the serving weight in grams, followed by the values per 100 g in
// their stored units: 329 for milk's protein is 3.29 g.
const PinnedFood kPinnedFoods[] = {
    {0, "0;Milk [1 cup]", FoodNutrientRecord{244, 614, 329, 466, 334, 208, 136, 49},
     FoodPortionRecord{0, 244, 0, 0, 0, 0, 195, 195, 244}},
    {8, "8;Cream [1 fl oz]", std::nullopt, std::nullopt},
    {45, "45;Egg, raw [1 cup]", FoodNutrientRecord{243, 1490, 1249, 122, 1002, 310, 4250, 126},
     FoodPortionRecord{0, 0, 120, 0, 0, 0, 122, 122, 122}},
    {173, "173;Cheeseburger, 1/4 lb meat, plain, on bun [1]", std::nullopt,
     FoodPortionRecord{0, 261, 130, 0, 0, 184, 66, 184, 184}},
    {443, "443;Apple, dried, ckd [1 cup]", std::nullopt,
     FoodPortionRecord{0, 0, 0, 0, 128, 0, 128, 128, 255}},
    {578, "578;Butter, regular, salted [1 tbsp]", FoodNutrientRecord{14, 7168, 85, 6, 8111, 5049, 2189, 827},
     std::nullopt},
    {593, "593;Sugar, white, confectioner's, powdered [1 cup]",
     FoodNutrientRecord{120, 3850, 0, 9950, 0, 0, 0, 1}, FoodPortionRecord{52, 0, 0, 0, 0, 0, 12, 12, 24}},
    {613, "613;Coffee & chicory [1 coffee cup]", std::nullopt,
     FoodPortionRecord{0, 0, 0, 0, 0, 0, 180, 180, 180}},
    {642, "642;Wine, table, dry [1 wine glass]", FoodNutrientRecord{100, 700, 20, 140, 0, 0, 0, 8},
     std::nullopt},
};

// First id and count of each food group.
const FoodGroupRange kGroupRanges[FOOD_GROUP_COUNT] = {
    {0, 19},   {19, 26},  {45, 8},   {53, 11},  {64, 13},  {77, 10},  {87, 28},  {115, 6},
    {121, 9},  {130, 43}, {173, 16}, {189, 52}, {241, 36}, {277, 29}, {306, 13}, {319, 34},
    {353, 12}, {365, 27}, {392, 20}, {412, 15}, {427, 16}, {443, 43}, {486, 20}, {506, 53},
    {559, 11}, {570, 8},  {578, 15}, {593, 20}, {613, 20}, {633, 10},
};

// Has to be defined before kChoiceLists, which copies it while the file's objects are initialised
// in order.
const std::string kFishNames =
    "fish|catfish|cod|flounder|sole|grouper|haddock|halibut|mackerel|mahimahi|perch|"
    "roughy|pike|pollock|rockfish|salmon|bass|snapper|swordfish|tilapia|trout|tuna|"
    "herring|sardine|walleye";
const std::string kShellfishNames = "shrimp|crab|clam|lobster|oyster|scallop|crayfish|mussel|seafood";

// A choice list of the menu generator and the words that name its kind of food in a food's text:
// '|' separates alternatives, " & " separates terms that must all hold, and a term "-word" holds when
// the word is absent.
struct ChoiceList
{
    // The generator's own number for the list. The numbers have gaps, so they are not positions in
    // kChoiceLists.
    int number;
    // The " & " is split first and '|' binds tighter: "veal|venison & stew" means veal or venison,
    // and also stew. The words must be in lower case, since only the food's text is lowered before
    // the search.
    std::string kind;
    // Foods the list may offer. One food may stand in several lists, as 57 does in lists 4 and 6.
    std::vector<FoodId> foods;
};

// Each kind is a loose test of the text, wide enough for every food in its list, and so catches a
// food row that was replaced by something of another kind.
const std::vector<ChoiceList> kChoiceLists = {
    {0, "bacon", {76}},
    {1, "bagel", {320, 321}},
    {4, "beef", {57, 59, 60, 61, 62}},
    {5,
     "beef|meat|hash|stew|salisbury|chili con carne",
     {220, 221, 209, 190, 191, 192, 193, 194, 195, 196, 197, 198, 305}},
    {6, "beef", {55, 56, 57, 59, 60, 61, 62}},
    {7, "grape", {454}},
    {8, "bread", {323, 324, 325, 326, 327, 328, 331, 332, 334, 335, 336, 337}},
    {9, "roll|muffin|croissant|danish|bun", {351, 348, 352, 339}},
    {10, "burrito", {277, 278}},
    {11, "burrito & bean", {278}},
    {13,
     "cake|pie|brownie|cobbler|crisp|pastry|shortcake|cheesecake|tart|cream puff|eclair",
     {353, 354, 356, 357, 358, 359, 360, 361, 365, 367, 369, 370}},
    {15, "oat", {418, 419, 420}},
    {17, "cheese", {26, 28}},
    {19, "chicken", {88, 89, 91, 92, 94, 95, 96, 98, 99, 101, 102, 103, 105}},
    {20, "chicken|turkey", {200, 201, 202, 203, 204, 205, 206, 207, 208}},
    {22, "milk & chocolate|cocoa", {16}},
    {23, "mandarin|tangelo|tangerine", {459, 469}},
    {24, "coffee|espresso", {615, 617, 613, 614, 616}},
    {25,
     "cereal|flakes|granola|bran|oat|shredded wheat|nuggets|puffs|crisp|muesli",
     {427, 429, 431, 432, 433, 435, 438, 439, 440, 441, 442}},
    {27, "cottage & low|nonfat|1%|2%", {31}},
    {28, "cracker|crispbread|melba|matzo|rye wafer", {402, 403, 404, 405, 406}},
    {30, "roll|bun|biscuit", {347, 350, 351, 348}},
    {31, "doughnut|donut|fritter|cruller", {371, 374, 375}},
    {32, "duck|hen", {112, 113}},
    {33, "egg|omelet", {46, 47, 49, 50, 51}},
    {35, kFishNames, {133, 135, 137, 138, 140, 142, 143, 144, 146, 147, 148, 150,
                      151, 152, 153, 154, 157, 158, 159, 160, 161, 162, 163}},
    {36, kFishNames + "|" + kShellfishNames, {228, 226, 210, 211, 212}},
    {38, "frankfurter|hot dog|wiener", {121, 178}},
    {39, "frankfurter|hot dog|wiener & chicken", {121}},
    {41, "grape|tangelo", {454, 469}},
    {42, "tangelo", {469}},
    {44, "mandarin|tangelo|tangerine", {459, 469}},
    {45, "tangelo", {469}},
    {47, "english muffin|bagel", {343, 320}},
    {48, "ham", {74, 75}},
    {49, "burger", {173, 174, 176, 177}},
    {50, "cheeseburger & 1/4 lb|quarter", {173}},
    {51, "burger", {174, 175, 176}},
    {52, "ice cream", {22, 19}},
    {53, "ice cream", {19, 21, 22}},
    {55, "juice|nectar", {470, 471, 472, 473, 475, 476, 478}},
    {56, "lamb", {77, 78, 79}},
    {57, "lamb & stew", {217}},
    {58, "lasagna", {287, 288}},
    {59, "liver", {218, 115, 116, 117}},
    {60, "lobster|oyster|scallop", {169, 170, 171}},
    {61, "salad & chicken|turkey|ham|beef|meat|lobster", {216, 219}},
    {65, "taco|enchilada", {302, 283, 284}},
    {66, "milk", {0}},
    {67, "milk|yogurt|cheese", {0, 7, 26}},
    {70, "grape|tangelo", {454, 469}},
    {71, "muffin|popover", {341, 342, 343, 344, 345, 346}},
    {72, "noodle & egg", {417}},
    {73, "peanut", {503}},
    {76, "pancake|waffle", {407, 411}},
    {77, "macaroni", {415}},
    {81, "pie", {377, 379, 382, 386, 388}},
    {82, "pizza", {179, 181}},
    {83, "popcorn|rice cake", {408, 409, 410}},
    {84, "pork|ham", {64, 65, 66, 67, 68, 69, 70, 71, 72}},
    {85, "pork|ham|sausage", {223, 224, 199, 214}},
    {86, "potato|hash brown|french fr", {563, 564, 565, 566, 567, 568, 569}},
    {88, "pudding", {42}},
    {89, "omelet", {49, 50}},
    {90, "rice", {421, 422, 423}},
    {91, "rice|risotto|paella|jambalaya|pilaf", {285, 298, 300}},
    {92, "salad|slaw", {216, 485, 484}},
    {94, "sandwich", {37, 281, 502, 182, 183, 184, 185, 186, 188, 189}},
    {95, "sandwich", {37, 281, 502, 182, 183, 184, 185, 186, 189}},
    {98, "crayfish|crawfish", {168}},
    {99, "shrimp", {172}},
    {100, "shrimp|stew|pot pie|dumpling", {229, 230, 231, 235, 236, 237, 238}},
    {101, "soda|cola|ginger ale|root beer|lemonade|punch|drink|cocktail", {623, 626, 627, 629, 631, 632}},
    {102, "soup|chowder|bisque|gumbo", {48, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318}},
    {104, "vermicelli|spaghetti", {424, 299}},
    {105, "macaroni|spaghetti", {289, 290, 299}},
    {106, "strudel|turnover", {390, 391}},
    {109, "tea", {618, 619, 620, 621}},
    {110, "tomato", {269, 270}},
    {111, "turkey", {108, 109, 110, 107}},
    {112, "turnip & green", {556}},
    {113, "veal", {80, 81, 82}},
    {114, "veal|venison & stew", {239, 240}},
    {115, "-raw", {273, 276, 274, 275, 506, 507, 508, 510, 511, 512, 513, 514, 515, 516,
                   520, 521, 522, 523, 524, 525, 527, 528, 529, 530, 531, 534, 535, 536,
                   537, 538, 539, 540, 541, 542, 545, 548, 550, 551, 553, 556}},
    {117, "salad|lettuce|greens", {256}},
    {118, "water chestnut", {557}},
    {119, "broccoli", {514}},
    {120, "carrot & raw", {519}},
    {122, "venison", {86}},
    {123, "water|club soda|seltzer", {622}},
    {125, "yogurt & plain", {7}},
    {126, "frozen yogurt", {5, 6}},
};

// The lists the menu generator's top-up loop draws from until the day's energy is reached.
const int kTopUpLists[] = {47, 117, 44, 126, 67, 35};

std::string Lowered(std::string text)
{
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Cuts the text at each separator and returns at least one part. Separators side by side, or one
// at either end, give empty parts.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The assignment sits in the condition so that the loop ends when no further separator is
    // found; start then marks the beginning of the last part.
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Goes through the terms and fails at the first that does not hold. Words are found anywhere in
// the text, even inside longer words, so "burger" also accepts "Cheeseburger".
bool TextIsOfKind(const std::string& text, const std::string& kind)
{
    const std::string lowered = Lowered(text);
    for (const std::string& term : Split(kind, " & "))
    {
        // Everything after the '-' is taken as one word, so '|' has no meaning in such a term.
        // Reading front() relies on the term not being empty, which holds for the kinds in
        // kChoiceLists.
        if (term.front() == '-')
        {
            if (lowered.find(term.substr(1)) != std::string::npos)
                return false;
            continue;
        }
        const std::vector<std::string> words = Split(term, "|");
        // One alternative is enough: for "milk & chocolate|cocoa" the second term holds if either
        // chocolate or cocoa is in the text.
        if (std::none_of(words.begin(), words.end(),
                         [&](const std::string& word) { return lowered.find(word) != std::string::npos; }))
            return false;
    }
    return true;
}

const ChoiceList& FindChoiceList(int number)
{
    // The number must be in kChoiceLists, because the result of the search is dereferenced without
    // a check. The numbers in kTopUpLists all are.
    return *std::find_if(kChoiceLists.begin(), kChoiceLists.end(),
                         [number](const ChoiceList& list) { return list.number == number; });
}

// Returns a pointer into the constant table, or null for a food that is not pinned.
const PinnedFood* FindPinnedFood(FoodId id)
{
    for (const PinnedFood& pin : kPinnedFoods)
        if (pin.id == id)
            return &pin;
    return nullptr;
}

// Non-comment lines of a text file.
std::vector<std::string> ReadDataLines(const std::string& path)
{
    // A file that cannot be opened yields no lines. The USDA test then fails on the line count or
    // on the first food whose NDB number is not found.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    return lines;
}

// The fields of one CSV line; quoted fields may hold commas and doubled quotes.
std::vector<std::string> SplitCsv(const std::string& line)
{
    // Starts with one empty field, so characters always have a field to go to and an empty line
    // gives one field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        // Inside quotes a doubled quote stands for one quote character, and the index skips its
        // partner. This test must come before the plain quote test, which would close the field:
        // "a ""b"", c",5 gives the fields a "b", c and 5.
        if (line[i] == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += line[i];
    }
    return fields;
}

// USDA per-100-g values (energy, protein, carbohydrate, fat, saturated fat, cholesterol, sodium) by NDB.
std::map<std::string, std::vector<std::string>> ReadUsdaSubset()
{
    // The values stay text, so that an empty column can still be told from a zero when it is
    // converted.
    std::map<std::string, std::vector<std::string>> values;
    const std::vector<std::string> lines = ReadDataLines(FOOD_SR24_SUBSET_FILE);
    // Starts at 1 because the first line that is not a comment holds the column names.
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        const std::vector<std::string> fields = SplitCsv(lines[i]);
        // Columns 2 to 8 are the seven values, so a row needs at least nine fields. Energy lands
        // at position 0, one below its nutrient word.
        values[fields[0]] = std::vector<std::string>(fields.begin() + 2, fields.begin() + 9);
    }
    return values;
}

// A USDA value in the stored unit of nutrient word `word`, rounded to nearest; empty is 0.
std::uint16_t ToStoredWord(const std::string& value, int word)
{
    // Factors by nutrient word: energy and cholesterol are stored in tenths, the gram values in
    // hundredths and sodium in whole units. The first is for the serving weight, which is not
    // among the USDA values.
    static const double kStoredUnitsPerUsdaUnit[NUTRIENT_COUNT] = {1, 10, 100, 100, 100, 100, 10, 1};
    if (value.empty())
        return 0;
    // Adding 0.5 before floor rounds halves up. The extra 1e-6 catches products that fall just
    // below a half in binary: 1.005 * 100 comes out slightly under 100.5 and would otherwise give
    // 100 instead of 101.
    return static_cast<std::uint16_t>(
        std::floor(std::stod(value) * kStoredUnitsPerUsdaUnit[word] + 0.5 + 1e-6));
}
} // namespace

TEST(FoodData, GroupsHaveTheirFirstIdsAndCountsAndEveryFoodIsNamed)
{
    for (int group = 0; group < FOOD_GROUP_COUNT; ++group)
    {
        const FoodGroupRange range = GetFoodGroupRange(group);
        EXPECT_EQ(range.first, kGroupRanges[group].first) << "group " << group;
        EXPECT_EQ(range.count, kGroupRanges[group].count) << "group " << group;
        // Each group must begin where the one before it ends, and the last must end at the number
        // of built-in foods: 633 + 10 = 643. A gap or an overlap fails here.
        EXPECT_EQ(range.first + range.count,
                  group + 1 < FOOD_GROUP_COUNT ? kGroupRanges[group + 1].first : BUILTIN_FOOD_COUNT);
    }
    for (FoodId id = 0; id < BUILTIN_FOOD_COUNT; ++id)
    {
        const std::string text = GetFoodText(id);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // text begins with the food's own id and a semicolon.
        EXPECT_EQ(text.rfind(std::to_string(id) + ";", 0), 0u) << text;
        // Asks for at least four characters after the semicolon, so an id with an empty or stub
        // name fails.
        EXPECT_GT(text.size(), std::to_string(id).size() + 4) << text;
    }
}

TEST(FoodData, PinnedRowsHoldExactly)
{
    for (const PinnedFood& pin : kPinnedFoods)
    {
        EXPECT_EQ(GetFoodText(pin.id), pin.text);
        // Text is compared for every pinned food, but the words only where they are given.
        if (pin.nutrients)
        {
            EXPECT_EQ(GetFoodNutrientRecord(pin.id), *pin.nutrients) << pin.text;
        }
        if (pin.portions)
        {
            EXPECT_EQ(GetFoodPortionRecord(pin.id), *pin.portions) << pin.text;
        }
    }
}

TEST(FoodData, EveryChoiceListFoodIsOfItsListsKind)
{
    for (const ChoiceList& list : kChoiceLists)
        for (FoodId id : list.foods)
            EXPECT_TRUE(TextIsOfKind(GetFoodText(id), list.kind))
                << "list " << list.number << " (" << list.kind << ") holds " << GetFoodText(id);
}

// The top-up loop runs until the day's energy is reached, so a food that adds no energy would not
// bring it closer to its end. Each level is checked because a small portion might come to zero
// once the energy is a whole number.
TEST(FoodData, TopUpListFoodsHavePositiveEnergyAtEveryMenuLevel)
{
    for (int number : kTopUpLists)
        for (FoodId id : FindChoiceList(number).foods)
            for (int level = 0; level < MENU_LEVEL_COUNT; ++level)
                EXPECT_GT(ComputeEntryEnergy(id, GetMenuPortion(id, level)), 0)
                    << "list " << number << ", " << GetFoodText(id) << ", level " << level;
}

TEST(FoodData, NoServingWeightOrMenuPortionIsZero)
{
    for (FoodId id = 0; id < BUILTIN_FOOD_COUNT; ++id)
    {
        // Entries with amount 0 are computed from the serving weight, so a zero weight would leave
        // them without nutrients.
        EXPECT_GT(GetFoodNutrientRecord(id)[NUTRIENT_WEIGHT], 0) << GetFoodText(id);
        // A menu portion of 0 would not mean no food, since the nutrient sums read an amount of 0
        // as a serving.
        for (int level = 0; level < MENU_LEVEL_COUNT; ++level)
            EXPECT_GT(GetMenuPortion(id, level), 0) << GetFoodText(id) << ", level " << level;
    }
}

// Follows each food from its provenance line to an NDB number, from there to the USDA row, and
// compares the converted values with the loaded record.
TEST(FoodData, EveryFoodHasTheConvertedValuesOfItsUsdaFood)
{
    const std::vector<std::string> provenance = ReadDataLines(FOOD_PROVENANCE_FILE);
    const auto usda = ReadUsdaSubset();
    // Stops the test on a wrong count, because the loop below uses the id as an index into these
    // lines.
    ASSERT_EQ(provenance.size(), static_cast<std::size_t>(BUILTIN_FOOD_COUNT));
    for (FoodId id = 0; id < BUILTIN_FOOD_COUNT; ++id)
    {
        std::istringstream row(provenance[id]);
        int rowId = -1;
        std::string ndb;
        row >> rowId >> ndb;
        // The lines must be in id order; otherwise a food would be compared with the source of
        // another.
        ASSERT_EQ(rowId, id);
        const auto source = usda.find(ndb);
        // Has to stop the test rather than go on, as the iterator is dereferenced below.
        ASSERT_NE(source, usda.end()) << GetFoodText(id) << " names NDB " << ndb;
        const PinnedFood* pin = FindPinnedFood(id);
        // Pinned nutrient words are fixed in their own right and need not equal the converted
        // values, so these foods are passed over after their source has been found.
        if (pin && pin->nutrients)
            continue;
        const FoodNutrientRecord& record = GetFoodNutrientRecord(id);
        // Starts at energy because the serving weight has no USDA column, which is also why the
        // column is word - 1. A protein value of 3.29 has to be stored as 329.
        for (int word = NUTRIENT_ENERGY; word < NUTRIENT_COUNT; ++word)
            EXPECT_EQ(record[word], ToStoredWord(source->second[word - 1], word))
                << GetFoodText(id) << ", NDB " << ndb << ", word " << word;
    }
}
