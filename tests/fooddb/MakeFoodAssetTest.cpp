// Runs make-food-asset on a small source tree of one curated group (the eggs, ids 45..52) and a few
// USDA rows: what it writes for each pyramid rule, and how it refuses broken rows.

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>

namespace
{
// Heads both the subset in the tree and the full table given to the extraction, which must carry
// it over unchanged.
const std::string kUsdaHeader =
    "ndb,description,energy_kcal,protein_g,carbohydrate_g,total_fat_g,saturated_fat_g,"
    "cholesterol_mg,sodium_mg,measures\n";
// No egg row cites 01001, so the extraction has to drop this line. Its measures sit in a quoted
// field that holds commas and doubled quotes.
const std::string kButterLine =
    "01001,\"Butter, salted\",717.0,0.85,0.06,81.11,51.368,215.0,714.0,\"1.0 cup = 227.0 g; "
    "1.0 tbsp = 14.2 g; 1.0 pat (1\"\" sq, 1/3\"\" high) = 5.0 g; 1.0 stick = 113.0 g\"\n";
// Has no tablespoon measure, which the "rule without its measure" case depends on: giving this egg
// the kind nut_butter must then fail.
const std::string kEggLine =
    "01123,\"Egg, whole, raw, fresh\",143.0,12.56,0.72,9.51,3.126,372.0,142.0,1.0 cup (4.86 "
    "large eggs) = 243.0 g; 1.0 extra large = 56.0 g; 1.0 jumbo = 63.0 g; 1.0 large = 50.0 g; "
    "1.0 medium = 44.0 g; 1.0 small = 38.0 g\n";
// Cholesterol is stored in tenths, so 1085.0 becomes 10850 and passes the maximum of 10000. Only
// the "value above 10000" case cites this line; kEggRows does not, so the extraction must leave it
// out.
const std::string kYolkLine =
    "01125,\"Egg, yolk, raw, fresh\",322.0,15.86,3.59,26.54,9.551,1085.0,48.0,1.0 cup = "
    "243.0 g; 1.0 large = 17.0 g\n";
// The cup is listed as "1.0 cup, chopped", and the dry_beans rule has to find it under that
// wording: 1.25 x 136 g gives the 170 expected for food 47.
const std::string kBoiledEggLine =
    "01129,\"Egg, whole, cooked, hard-boiled\",155.0,12.58,1.12,10.61,3.267,373.0,124.0,"
    "\"1.0 cup, chopped = 136.0 g; 1.0 tbsp = 8.5 g; 1.0 large = 50.0 g\"\n";
// The tablespoon is spelled out here, yet it must serve the rule that asks for a 'tbsp' measure: 5
// x 13.5 g is 67.5, stored as 68 for food 48.
const std::string kOliveOilLine =
    "04053,\"Oil, olive, salad or cooking\",884.0,0.0,0.0,100.0,13.808,0.0,2.0,1.0 "
    "tablespoon = 13.5 g; 1.0 cup = 216.0 g; 1.0 tsp = 4.5 g\n";

// One row per pyramid rule basis: fixed grams, a cup or tablespoon multiple, explicit groups, none, the
// serving.
const std::vector<std::string> kEggRows = {
    "45\t01123\tEgg, raw\t1 cup\t243\tegg\t-\t122,122,122\tfixed row",
    "46\t01129\tEgg, hard-boiled\t1 large\t50\tegg\t-\t50,100,100\t",
    "47\t01129\tEgg, chopped\t1 cup\t136\tdry_beans\t-\t136,136,136\t",
    "48\t04053\tOil, olive\t1 tbsp\t14\tnut_butter\t-\t7,7,14\t",
    "49\t01123\tEgg, in a dish\t1 large\t50\tmixed\tmilk=300 bread=50\t50,50,50\t",
    "50\t01123\tEgg, coddled\t1 large\t50\tnone\t-\t50,50,50",
    "51\t01123\tEgg, whisked\t1 cup\t243\tfat_sweet\t-\t122,122,243\t",
    "52\t01123\tEgg, beaten\t1 cup\t243\tmilk\t-\t122,122,243\t",
};

// What one run left behind. The outputs are read back whatever the exit code was, so a test looks
// at exitCode first and shows err when it is not the expected one.
struct RunResult
{
    int exitCode;
    std::string err;
    std::string asset;
    std::string provenance;
};

// A source tree holding only tools/foodtable with the given egg group rows and USDA lines.
class CFoodSourceTree
{
public:
    CFoodSourceTree(const std::vector<std::string>& eggRows, const std::string& usdaLines)
    {
        std::filesystem::create_directories(m_folder.PathOf("tools/foodtable/curated"));
        std::string curated = "# id\tndb\tname\tserving\tserving_g\tkind\tpyramid\tmenu\tnote\n";
        for (const std::string& row : eggRows)
            curated += row + "\n";
        m_folder.Write("tools/foodtable/curated/g02.tsv", curated);
        m_folder.Write("tools/foodtable/sr24-subset.csv", kUsdaHeader + usdaLines);
    }

    // Passes --partial on every run, because the tree holds group 2 alone and the tool otherwise
    // demands the file of each group. Extra arguments go after the fixed ones and must bring their
    // own shell quoting.
    RunResult Run(const std::string& arguments = "") const
    {
        // MAKE_FOOD_ASSET has to be a string literal, since it is joined to its neighbours at
        // compile time. The single quotes keep a path with blanks together as one shell word.
        const std::string command = "'" MAKE_FOOD_ASSET "' --root '" + m_folder.PathOf("") +
                                    "' --partial --output '" + m_folder.PathOf("foods.tsv") +
                                    "' --provenance '" + m_folder.PathOf("provenance.tsv") + "' " +
                                    arguments + " 2>'" + m_folder.PathOf("stderr.txt") + "'";
        // On POSIX, std::system returns a wait status and not the exit code itself, so WEXITSTATUS
        // has to take the code out of it.
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), ReadFileBytes(m_folder.PathOf("stderr.txt")),
                ReadFileBytes(m_folder.PathOf("foods.tsv")),
                ReadFileBytes(m_folder.PathOf("provenance.tsv"))};
    }

    const TemporaryFolder& Folder() const { return m_folder; }

private:
    TemporaryFolder m_folder;
};

// Must stay below the four lines it joins: strings at namespace scope are initialized in the order
// of their definitions, and higher up it would join strings not yet constructed. The butter line
// is left out, as no test row cites it.
const std::string kUsedUsdaLines = kEggLine + kYolkLine + kBoiledEggLine + kOliveOilLine;

// Data lines of a generated file.
std::string DataLines(const std::string& text)
{
    // Dropping the "#" lines keeps the expected texts independent of the comments that the tool
    // writes. The text must end in a newline, as every generated data line does.
    std::string lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start + 1);
        // The newline is part of the line, so front() has a character to read even when the line
        // is blank.
        if (line.front() != '#')
            lines += line;
        start = end + 1;
    }
    return lines;
}
} // namespace

TEST(MakeFoodAsset, ConvertsUsdaValuesAndAppliesEachKindOfPyramidRule)
{
    // Energy and cholesterol are stored in tenths, protein, carbohydrate and fats in hundredths,
    // and sodium as it is. For NDB 01123, 143.0 kcal becomes 1430, 12.56 g of protein 1256, and
    // 3.126 g of saturated fat rounds to 313. Food 45 cites the same NDB but comes out with its
    // own fixed values, such as 1490. The row of food 50 ends after its menu column, which shows
    // that the note may be absent.
    const CFoodSourceTree tree(kEggRows, kUsedUsdaLines);
    const RunResult result = tree.Run();
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // 45 keeps its fixed words; 46 takes 125 g of egg per meat serving; 47 1.25 cups (136 g chopped);
    // 48 five tablespoons of 13.5 g; 49 its explicit groups; 50 none; 51 its serving; 52 one cup.
    EXPECT_EQ(DataLines(result.asset),
              "45\t2\tEgg, raw\t1 cup\t243\t1490\t1249\t122\t1002\t310\t4250\t126\t"
              "0\t0\t120\t0\t0\t0\t122\t122\t122\n"
              "46\t2\tEgg, hard-boiled\t1 large\t50\t1550\t1258\t112\t1061\t327\t3730\t124\t"
              "0\t0\t125\t0\t0\t0\t50\t100\t100\n"
              "47\t2\tEgg, chopped\t1 cup\t136\t1550\t1258\t112\t1061\t327\t3730\t124\t"
              "0\t0\t170\t0\t0\t0\t136\t136\t136\n"
              "48\t2\tOil, olive\t1 tbsp\t14\t8840\t0\t0\t10000\t1381\t0\t2\t"
              "0\t0\t68\t0\t0\t0\t7\t7\t14\n"
              "49\t2\tEgg, in a dish\t1 large\t50\t1430\t1256\t72\t951\t313\t3720\t142\t"
              "0\t300\t0\t0\t0\t50\t50\t50\t50\n"
              "50\t2\tEgg, coddled\t1 large\t50\t1430\t1256\t72\t951\t313\t3720\t142\t"
              "0\t0\t0\t0\t0\t0\t50\t50\t50\n"
              "51\t2\tEgg, whisked\t1 cup\t243\t1430\t1256\t72\t951\t313\t3720\t142\t"
              "243\t0\t0\t0\t0\t0\t122\t122\t243\n"
              "52\t2\tEgg, beaten\t1 cup\t243\t1430\t1256\t72\t951\t313\t3720\t142\t"
              "0\t243\t0\t0\t0\t0\t122\t122\t243\n");
    // One line for each food, even where several share an NDB number. The number is kept as text,
    // so its leading zero survives.
    EXPECT_EQ(DataLines(result.provenance),
              "45\t01123\n46\t01129\n47\t01129\n48\t04053\n49\t01123\n50\t01123\n51\t01123\n52\t01123\n");
}

TEST(MakeFoodAsset, RefusesBrokenRowsNamingFileAndLine)
{
    // Row index 0 is food 45 on line 2 of g02.tsv (line 1 is the header comment).
    const struct
    {
        const char* what;
        std::size_t row;
        std::string replacement;
        // Compared directly after "g02.tsv", so the line number is checked too. Some entries stop
        // early, such as ":3: error: name", and accept whatever wording follows. In the long text
        // case, "46;" has 3 characters, the name 82 and " [1 large]" 10, which makes the 95
        // reported.
        std::string expected;
    } cases[] = {
        {"id out of order", 1, "47\t01129\tEgg\t1 large\t50\tegg\t-\t50,50,50\t",
         ":3: error: id 47 where id 46 comes next"},
        {"missing NDB", 1, "46\t09999\tEgg\t1 large\t50\tegg\t-\t50,50,50\t",
         ":3: error: NDB 09999 is not in the USDA SR24 subset"},
        {"value above 10000", 1, "46\t01125\tEgg yolk\t1 large\t17\tegg\t-\t17,17,17\t",
         ":3: error: cholesterol 10850 exceeds the stored maximum 10000"},
        {"zero serving weight", 1, "46\t01129\tEgg\t1 large\t0\tegg\t-\t50,50,50\t",
         ":3: error: serving weight must be a whole number of grams from 1 to 10000"},
        {"zero menu portion", 1, "46\t01129\tEgg\t1 large\t50\tegg\t-\t0,50,50\t",
         ":3: error: menu portion must be"},
        {"text over 93 characters", 1,
         "46\t01129\t" + std::string(82, 'E') + "\t1 large\t50\tegg\t-\t50,50,50\t",
         ":3: error: food text '46;" + std::string(82, 'E') + " [1 large]' has 95 characters, more than 93"},
        {"rule without its measure", 1, "46\t01123\tEgg\t1 large\t50\tnut_butter\t-\t50,50,50\t",
         ":3: error: kind 'nut_butter' needs a 'tbsp' measure"},
        {"unknown kind", 1, "46\t01129\tEgg\t1 large\t50\teggs\t-\t50,50,50\t",
         ":3: error: unknown kind 'eggs'"},
        {"mixed without groups", 1, "46\t01129\tEgg\t1 large\t50\tmixed\t-\t50,50,50\t",
         ":3: error: kind 'mixed' needs the pyramid column"},
        {"unknown pyramid group", 1, "46\t01129\tEgg\t1 large\t50\tmixed\tprotein=70\t50,50,50\t",
         ":3: error: pyramid item 'protein=70'"},
        {"separator in the name", 1, "46\t01129\tEgg; boiled\t1 large\t50\tegg\t-\t50,50,50\t",
         ":3: error: name"},
        {"columns missing", 1, "46\t01129\tEgg\t1 large\t50\tegg",
         ":3: error: expected 9 TAB-separated columns"},
        {"pinned text changed", 0, "45\t01123\tEgg, whole\t1 cup\t243\tegg\t-\t122,122,122\t",
         ":2: error: food 45 must read '45;Egg, raw [1 cup]'"},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case, so that one broken row does not carry over into the next and
        // hide its error.
        std::vector<std::string> rows = kEggRows;
        rows[c.row] = c.replacement;
        // A new tree also means that an asset found below can only come from this run.
        const CFoodSourceTree tree(rows, kUsedUsdaLines);
        const RunResult result = tree.Run();
        EXPECT_EQ(result.exitCode, 1) << c.what;
        EXPECT_NE(result.err.find("g02.tsv" + c.expected), std::string::npos) << c.what << ":\n"
                                                                              << result.err;
        // One bad row withholds the whole asset, although the other rows are good.
        EXPECT_TRUE(result.asset.empty()) << c.what;
    }
}

TEST(MakeFoodAsset, RefusesAGroupWithoutAllItsFoods)
{
    std::vector<std::string> rows = kEggRows;
    rows.pop_back();
    const CFoodSourceTree tree(rows, kUsedUsdaLines);
    const RunResult result = tree.Run();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("g02.tsv:8: error: group 2 must hold exactly 8 foods, ids 45..52"),
              std::string::npos)
        << result.err;
}

TEST(MakeFoodAsset, WithoutPartialEveryGroupMustHaveItsFile)
{
    const CFoodSourceTree tree(kEggRows, kUsedUsdaLines);
    // Builds its own command because Run would add --partial, the very option that has to be
    // absent here.
    const std::string command = "'" MAKE_FOOD_ASSET "' --root '" + tree.Folder().PathOf("") + "' --output '" +
                                tree.Folder().PathOf("foods.tsv") + "' 2>'" +
                                tree.Folder().PathOf("stderr.txt") + "'";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    const std::string err = ReadFileBytes(tree.Folder().PathOf("stderr.txt"));
    // Group 0 is named although group 2 is present, so the check reports a group that has no file.
    EXPECT_NE(err.find("curated/g00.tsv: error: cannot open the curated file of group 0"), std::string::npos)
        << err;
    // The output must not even be created, which is stricter than finding it empty.
    EXPECT_FALSE(std::filesystem::exists(tree.Folder().PathOf("foods.tsv")));
}

TEST(MakeFoodAsset, ExtractionKeepsOnlyTheUsedUsdaLinesAsTheyStand)
{
    // The subset starts with its header alone, so the USDA lines found in it afterwards must have
    // come from the full table.
    const CFoodSourceTree tree(kEggRows, "");
    const std::string fullTable =
        tree.Folder().Write("sr24-foods.csv", kUsdaHeader + kButterLine + kUsedUsdaLines);
    const RunResult result = tree.Run("--extract-sr24 '" + fullTable + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Compared byte for byte, so quoting and decimals such as "143.0" must not be rewritten. The
    // order of the full table stays, and 01129 appears once although foods 46 and 47 both cite it.
    EXPECT_EQ(ReadFileBytes(tree.Folder().PathOf("tools/foodtable/sr24-subset.csv")),
              kUsdaHeader + kEggLine + kBoiledEggLine + kOliveOilLine);
}
