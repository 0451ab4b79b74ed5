/*
 * Follows a personal food from its check, through the line of text made for it, to the append that
 * puts the line into a file, and reads the result back with the parser and the database. A food's
 * id is not stored in its line: it is BUILTIN_FOOD_COUNT plus the zero-based index of that line,
 * so an append must not shift, merge or drop lines. For that reason the tests compare whole files
 * byte for byte, after refusals and failures too. The last test runs three writers against one
 * file at the same time.
 */
#include "fooddb/PersonalFoodWriter.h"
#include "common/TextLines.h"
#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "support/NumberedFood.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace
{
// The values stand in the order of the line's columns: weight, energy, protein, carbohydrate,
// total fat, saturated fat, cholesterol, sodium. The group follows as the ninth number.
PersonalFood MakeFood(std::string name, std::array<std::int32_t, NUTRIENT_COUNT> values, int nGroup)
{
    return {std::move(name), {values, nGroup}};
}

const PersonalFood kCookie =
    MakeFood("Oatmeal cookie, homemade [1 cookie]", {18, 80, 1, 12, 3, 1, 5, 60}, PYRAMID_BREAD);

// Repeats a whole byte sequence, which an accented letter in UTF-8 needs; std::string's fill
// constructor repeats a single char.
std::string Repeat(std::string_view text, int nTimes)
{
    std::string result;
    for (int i = 0; i < nTimes; ++i)
        result += text;
    return result;
}
} // namespace

TEST(PersonalFoodWriter, LinesReadBackWithTheirNameAndValues)
{
    const std::string longest(MAX_PERSONAL_FOOD_NAME_LENGTH, 'x');
    const PersonalFood foods[] = {
        kCookie,
        MakeFood("Crêpe, Großmutters (mit Äpfeln) [2 Stück, 1/2 Teller]", {130, 260, 7, 30, 12, 6, 95, 140},
                 PYRAMID_FATS_SWEETS),
        MakeFood("Salt, a pinch [1]", {1, 0, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP),
        MakeFood(longest, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767}, PYRAMID_BREAD),
        MakeFood(" leading blank, trailing comma,", {100, 5, 0, 0, 0, 0, 0, 0}, PYRAMID_MILK),
    };
    for (const PersonalFood& food : foods)
    {
        // Stops at a food the check refuses, since reading back says something about valid foods
        // alone. Commas, brackets and a leading blank survive because the name stands between
        // double quotes.
        ASSERT_TRUE(CheckPersonalFood(food).IsValid()) << food.name;
        const std::string line = FormatPersonalFoodLine(food);
        EXPECT_EQ(ParsePersonalFoodName(line), food.name);
        const PersonalFoodRecord record = ParsePersonalFoodValues(line);
        EXPECT_EQ(record.values, food.record.values) << line;
        EXPECT_EQ(record.nPyramidGroup, food.record.nPyramidGroup) << line;
        // The longest food sets the bound: two quotes and 145 bytes of name, eight times a comma
        // with five digits, and a comma with the group digit make 2 + 145 + 48 + 2 = 197.
        EXPECT_LE(line.size(), 197u) << "every reader takes the line whole";
    }
    EXPECT_EQ(FormatPersonalFoodLine(kCookie),
              "\"Oatmeal cookie, homemade [1 cookie]\",18,80,1,12,3,1,5,60,6");
}

TEST(PersonalFoodWriter, FoodsTheLineCannotHoldAreRefusedWithTheirMessage)
{
    // Both lambdas copy the valid cookie and spoil one field, so the message can come from that
    // field alone.
    auto withValue = [](int nNutrient, std::int32_t value)
    {
        PersonalFood food = kCookie;
        food.record.values[static_cast<std::size_t>(nNutrient)] = value;
        return food;
    };
    auto named = [](std::string name)
    {
        PersonalFood food = kCookie;
        food.name = std::move(name);
        return food;
    };
    const struct
    {
        PersonalFood food;
        // The weight must be at least 1 while energy and sodium may be 0: amounts of a personal
        // food are divided by its serving weight, and a weight of 0 would leave nothing to divide
        // by.
        const char* message;
    } cases[] = {
        {named(""), "Please give the food a name."},
        {named("Tea \"special\""), "A food name cannot hold a double quote or a control character such as a "
                                   "tab or a line end."},
        {named("Two\nlines"),
         "A food name cannot hold a double quote or a control character such as a tab or "
         "a line end."},
        {named("Tab\tbed"),
         "A food name cannot hold a double quote or a control character such as a tab or a "
         "line end."},
        {named(std::string(MAX_PERSONAL_FOOD_NAME_LENGTH + 1, 'x')),
         "The name is too long: it may have at most 145 characters (an accented letter counts as two)."},
        // 73 two-byte letters are 146 bytes.
        {named(Repeat("é", 73)),
         "The name is too long: it may have at most 145 characters (an accented letter counts as two)."},
        {withValue(NUTRIENT_WEIGHT, 0), "Weight: please enter an integer between 1 and 32767."},
        {withValue(NUTRIENT_WEIGHT, 32768), "Weight: please enter an integer between 1 and 32767."},
        {withValue(NUTRIENT_ENERGY, -1), "Energy: please enter an integer between 0 and 32767."},
        {withValue(NUTRIENT_SODIUM, 40000), "Sodium: please enter an integer between 0 and 32767."},
    };

    TemporaryFolder folder;
    const std::string original = "\"Soup\",250,90\n";
    const std::string path = folder.Write("userfood.txt", original);
    for (const auto& c : cases)
    {
        const PersonalFoodCheck check = CheckPersonalFood(c.food);
        EXPECT_FALSE(check.IsValid()) << c.message;
        EXPECT_EQ(DescribePersonalFoodFault(check), c.message);
        // The append checks the food itself, so a caller that skipped CheckPersonalFood still
        // cannot write a broken line. The refusal carries the same message and comes before the
        // file is touched, even with creation allowed.
        const AppendResult result = AppendPersonalFood(path, c.food, true);
        EXPECT_EQ(result.fault, AppendFault::InvalidFood);
        EXPECT_EQ(DescribeAppendFault(result, path), c.message);
        EXPECT_EQ(ReadFileBytes(path), original);
    }
}

TEST(PersonalFoodWriter, AppendingKeepsEveryByteAndEndsTheLastLine)
{
    const std::string cookieLine = FormatPersonalFoodLine(kCookie);
    // The new line takes CRLF where the file's lines end that way, and LF otherwise. A file that
    // ends without a line end gets one first. In the "Odd" case the bare \r at the end is
    // completed by \n, while the new line itself ends in \n.
    const struct
    {
        const char* before;
        std::string after;
        // Zero-based index of the new line, with blank lines counted: a file holding just "\n" has
        // one line, so the cookie gets index 1 and id 644.
        int nLine;
    } cases[] = {
        {"", cookieLine + "\n", 0},
        {"\"Soup\",250,90\n", "\"Soup\",250,90\n" + cookieLine + "\n", 1},
        // The last food keeps its values: its line gets the line end it lacked.
        {"\"Soup\",250,90\n\"Bread\",30,80", "\"Soup\",250,90\n\"Bread\",30,80\n" + cookieLine + "\n", 2},
        {"\"Soup\",250,90\r\n\"Bread\",30,80", "\"Soup\",250,90\r\n\"Bread\",30,80\r\n" + cookieLine + "\r\n",
         2},
        {"\"Soup\",250,90\r\n\n\"Bread\",30,80\r\n",
         "\"Soup\",250,90\r\n\n\"Bread\",30,80\r\n" + cookieLine + "\r\n", 3},
        {"\n", "\n" + cookieLine + "\n", 1},
        {"\"Odd\",1,2\r", "\"Odd\",1,2\r\n" + cookieLine + "\n", 1},
    };
    for (const auto& c : cases)
    {
        TemporaryFolder folder;
        const std::string path = folder.Write("userfood.txt", c.before);
        const AppendResult result = AppendPersonalFood(path, kCookie, false);
        EXPECT_EQ(result.fault, AppendFault::None) << c.before;
        EXPECT_EQ(result.nLine, c.nLine) << c.before;
        EXPECT_EQ(ReadFileBytes(path), c.after) << c.before;
        EXPECT_EQ(ListFolder(folder).size(), 1u) << "no temporary file left";

        // Opening the file after the append shows that the database counts lines as the writer
        // does. If one of them skipped blank lines, the id would name another food.
        OpenPersonalFoodDatabase(path);
        const FoodId id = static_cast<FoodId>(BUILTIN_FOOD_COUNT + c.nLine);
        EXPECT_EQ(PersonalFoodCount(), c.nLine + 1);
        EXPECT_EQ(PersonalFoodName(id), kCookie.name);
        EXPECT_EQ(PersonalFoodValues(id)->values, kCookie.record.values);
        // From index 2 on, the line before the cookie is Bread in these cases. Without the added
        // line end the cookie's text would run on behind Bread's 80.
        if (c.nLine >= 2)
        {
            EXPECT_EQ(PersonalFoodValues(id - 1)->values[NUTRIENT_ENERGY], 80) << "Bread keeps its energy";
        }
    }
    GetPersonalFoodDatabase().Close();
}

TEST(PersonalFoodWriter, AnEditMadeAfterTheFileWasReadIsKept)
{
    TemporaryFolder folder;
    const std::string path = folder.Write("userfood.txt", "\"Soup\",250,90\n");
    OpenPersonalFoodDatabase(path);
    EXPECT_EQ(PersonalFoodName(643), "Soup");

    // A text editor changes the first food and adds one while the program runs.
    folder.Write("userfood.txt", "\"Soup, thick\",250,150\n\"Rye bread\",30,70\n");
    // The open database still knows one food, but the append counts the lines in the file as it is
    // now. An index taken from memory would be 1, the rye bread's.
    const AppendResult result = AppendPersonalFood(path, kCookie, false);
    EXPECT_EQ(result.nLine, 2);
    EXPECT_EQ(ReadFileBytes(path),
              "\"Soup, thick\",250,150\n\"Rye bread\",30,70\n" + FormatPersonalFoodLine(kCookie) + "\n");
    GetPersonalFoodDatabase().Close();
}

TEST(PersonalFoodWriter, AMissingFileIsCreatedOnlyWhenAskedTo)
{
    TemporaryFolder folder;
    const std::string path = folder.PathOf("userfood.txt");
    // The last argument tells whether a missing file may be created. Without that permission the
    // fault is NoFile, distinct from a failed write, and no empty file may be left behind.
    const AppendResult refused = AppendPersonalFood(path, kCookie, false);
    EXPECT_EQ(refused.fault, AppendFault::NoFile);
    EXPECT_FALSE(std::filesystem::exists(path));

    const AppendResult created = AppendPersonalFood(path, kCookie, true);
    EXPECT_EQ(created.fault, AppendFault::None);
    EXPECT_EQ(created.nLine, 0);
    EXPECT_EQ(ReadFileBytes(path), FormatPersonalFoodLine(kCookie) + "\n");
}

TEST(PersonalFoodWriter, AFileThatCannotBeWrittenStaysAsItWas)
{
    TemporaryFolder folder;
    // The missing line end makes the comparison stricter: an append that completed the last line
    // before failing would already show as a changed file.
    const std::string original = "\"Soup\",250,90";
    const std::string readOnly = folder.Write("userfood.txt", original);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const AppendResult denied = AppendPersonalFood(readOnly, kCookie, false);
    EXPECT_EQ(denied.fault, AppendFault::WriteFailed);
    EXPECT_EQ(DescribeAppendFault(denied, readOnly), "Unable to write to " + readOnly +
                                                         ", it is read-only or opened by someone else.\n"
                                                         "The food was not added, and " +
                                                         readOnly + " is as it was.");
    EXPECT_EQ(ReadFileBytes(readOnly), original);
    EXPECT_EQ(ListFolder(folder).size(), 1u);

    const std::string noFolder = folder.PathOf("gone/userfood.txt");
    // Permission to create covers the file and not its folder: a missing folder is not made, and
    // the fault is WriteFailed, not NoFile.
    const AppendResult missing = AppendPersonalFood(noFolder, kCookie, true);
    EXPECT_EQ(missing.fault, AppendFault::WriteFailed);
    EXPECT_EQ(DescribeAppendFault(missing, noFolder),
              noFolder +
                  "\nCannot find this file.\nPlease verify that the correct path and file name are given.\n"
                  "The food was not added, and " +
                  noFolder + " is as it was.");

    // A folder without write permission, for root too.
    TemporaryFolder lockedFolder;
    // Here the file keeps its own permissions and just the folder is locked, yet the append has to
    // fail. An append therefore needs write access to the folder as well as to the file.
    const std::string path = lockedFolder.Write("userfood.txt", original);
    ASSERT_EQ(::chmod(lockedFolder.PathOf("").c_str(), 0555), 0);
    const AppendResult locked = AppendPersonalFood(path, kCookie, false);
    EXPECT_EQ(locked.fault, AppendFault::WriteFailed);
    EXPECT_EQ(locked.error, FileError::AccessDenied);
    EXPECT_EQ(ReadFileBytes(path), original);
}

TEST(PersonalFoodWriter, TheLastFoodIdIsTheLimit)
{
    TemporaryFolder folder;
    std::string text;
    // Food ids have 16 bits, so 65536 - 643 = 64893 personal foods fit. The file starts with one
    // fewer, which leaves index 64892 free, and 643 + 64892 = 65535. The next id, 65536, would
    // wrap to 0 and name the milk.
    for (int k = 0; k < MAX_PERSONAL_FOOD_COUNT - 1; ++k)
        text += "\"F\"\n";
    const std::string path = folder.Write("userfood.txt", text);

    const AppendResult last = AppendPersonalFood(path, kCookie, false);
    EXPECT_EQ(last.fault, AppendFault::None);
    EXPECT_EQ(BUILTIN_FOOD_COUNT + last.nLine, 65535);

    const std::string full = ReadFileBytes(path);
    const AppendResult refused = AppendPersonalFood(path, kCookie, false);
    EXPECT_EQ(refused.fault, AppendFault::Full);
    EXPECT_EQ(DescribeAppendFault(refused, path),
              "The personal food database is full: it holds 64893 foods, as many as food numbers can name.");
    EXPECT_EQ(ReadFileBytes(path), full);
}

TEST(PersonalFoodWriter, TheCountGrowsByTheFoodsTheProgramAppends)
{
    TemporaryFolder folder;
    const std::string path = folder.Write("userfood.txt", "\"Soup\",250,90\n");
    OpenPersonalFoodDatabase(path);
    CPersonalFoodDatabase& database = GetPersonalFoodDatabase();

    // Appending changes the file; NoteAppendedFood then tells the open database which line was
    // added, so the two calls belong together and in this order.
    database.NoteAppendedFood(AppendPersonalFood(path, kCookie, false).nLine);
    EXPECT_EQ(PersonalFoodCount(), 2);
    EXPECT_EQ(GetFoodText(644), "644;" + kCookie.name);

    // A line added in a text editor stays uncounted until the program appends after it.
    folder.Write("userfood.txt", ReadFileBytes(path) + "\"Rye bread\",30,70\n");
    // Starting a command does not raise the count although the file has grown by a line, so id 645
    // still names no food.
    database.BeginCommand();
    EXPECT_EQ(PersonalFoodCount(), 2);
    EXPECT_EQ(GetFoodText(645), "9999;Food has been deleted from personal database!");
    // The append reports index 3, so the count becomes 4 and takes in the rye bread at index 2 as
    // well. Adding 1 to the old count would give 3 and leave the cookie without its id.
    database.NoteAppendedFood(AppendPersonalFood(path, kCookie, false).nLine);
    EXPECT_EQ(PersonalFoodCount(), 4);
    EXPECT_EQ(GetFoodText(645), "645;Rye bread");
    EXPECT_EQ(GetFoodText(646), "646;" + kCookie.name);
    database.Close();

    // Without a file at start-up the database opens with the first food the program makes.
    const std::string created = folder.PathOf("new/userfood.txt");
    // An append creates the file but no folder, so the folder has to be there first.
    std::filesystem::create_directory(folder.PathOf("new"));
    OpenPersonalFoodDatabase(created);
    EXPECT_FALSE(PersonalFoodOpened());
    // The database keeps the path it was given even though no file was found, so GetPath tells
    // where the first food goes. Noting that food is what opens the database.
    database.NoteAppendedFood(AppendPersonalFood(database.GetPath(), kCookie, true).nLine);
    EXPECT_TRUE(PersonalFoodOpened());
    EXPECT_EQ(PersonalFoodCount(), 1);
    EXPECT_EQ(PersonalFoodName(643), kCookie.name);
    database.Close();
}

TEST(PersonalFoodWriter, ConcurrentWritersLoseNoLineAndEachIdNamesItsOwnFood)
{
    // Two programs append foods while a shell adds lines with ">>", which takes no lock; the shell
    // pauses between its lines so that they fall among the programs' appends.
    constexpr char kWriters[] = R"(cd "$1" || exit 1
"$2" userfood.txt A "$3" >A.ids &
"$2" userfood.txt B "$3" >B.ids &
i=0
while [ $i -lt "$3" ]; do i=$((i + 1)); echo "\"shell line $i\",1,$i" >>userfood.txt; sleep 0.002; done
wait)";
    constexpr int kLinesPerWriter = 300;
    TemporaryFolder folder;
    const std::string soup = "\"Soup\",250,90";
    const std::string path = folder.Write("userfood.txt", soup + "\n");
    // The script travels inside single quotes, so it must not contain one. The word sh after it
    // fills $0, which makes the folder $1, the appending program $2 and the number of lines $3.
    const std::string command = std::string("sh -c '") + kWriters + "' sh '" + folder.PathOf("") + "' '" +
                                APPEND_PERSONAL_FOODS + "' " + std::to_string(kLinesPerWriter);
    // A wait without operands returns 0 whatever the background programs returned, so this status
    // does not tell whether they succeeded. The count of reported ids below does.
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string text = ReadFileBytes(path);
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(text))
        lines.emplace_back(line);
    std::vector<std::string> expected = {soup};
    for (const char* label : {"A", "B"})
    {
        std::istringstream ids(ReadFileBytes(folder.PathOf(std::string(label) + ".ids")));
        int k = 0;
        int nWrongIds = 0;
        for (std::size_t id = 0; ids >> id;)
        {
            const std::string line = FormatPersonalFoodLine(MakeNumberedTestFood(label, ++k));
            // The subtraction is unsigned: an id below 643 wraps to a huge index, which the bounds
            // test then counts as wrong instead of reading outside the vector.
            const std::size_t index = id - BUILTIN_FOOD_COUNT;
            nWrongIds += index >= lines.size() || lines[index] != line;
            expected.push_back(line);
        }
        EXPECT_EQ(k, kLinesPerWriter) << label << " reported an id for each of its foods";
        EXPECT_EQ(nWrongIds, 0) << label << "'s ids that name another line";
    }
    for (int i = 1; i <= kLinesPerWriter; ++i)
        expected.push_back("\"shell line " + std::to_string(i) + "\",1," + std::to_string(i));
    // Every line of every writer is there once, and nothing else.
    std::ranges::sort(lines);
    std::ranges::sort(expected);
    // There are 1 + 3 x 300 = 901 lines. The order in which the writers get their turns differs
    // between runs, so the sorted lists are compared; a lost, doubled or torn line still makes
    // them differ.
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_TRUE(lines == expected);
}
