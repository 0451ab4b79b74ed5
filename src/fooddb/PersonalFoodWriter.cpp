/*
 * Checks a personal food, formats it as a line and appends it to the food file, with message texts
 * for what can go wrong. AppendPersonalFood drives the sequence: validate, read the whole file,
 * count its lines, extend the bytes in memory and write everything back. Each step that fails
 * returns at once with its fault, which DescribeAppendFault later turns into text. The database
 * object is not told from here; the returned line index is what its NoteAppendedFood takes.
 */
#include "fooddb/PersonalFoodWriter.h"

#include "common/TextLines.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "strings/FileErrorText.h"
#include "strings/StringTable.h"

#include <algorithm>

namespace
{
constexpr int IDS_NAME_EMPTY = 21600;
constexpr int IDS_NAME_CHARACTER = 21601;
constexpr int IDS_NAME_TOO_LONG = 21602;
constexpr int IDS_VALUE_OUT_OF_RANGE = 21603;
constexpr int IDS_DATABASE_FULL = 21604;
constexpr int IDS_FOOD_NOT_ADDED = 21605;
constexpr int IDS_SERVING_TOO_LARGE = 21607;

constexpr char kQuote = '"';

bool IsForbiddenNameCharacter(char c)
{
    // The unsigned view matters where char is signed: UTF-8 bytes from 0x80 up would be negative
    // there and count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return c == kQuote || byte < 0x20 || byte == 0x7F;
}

std::int32_t LowestValue(int nNutrient)
{
    // A serving weight of 0 would read back as 100 g.
    return nNutrient == NUTRIENT_WEIGHT ? 1 : 0;
}

// The line end the file uses: that of its first line, "\n" when it has none yet.
std::string_view FindLineEnd(std::string_view bytes)
{
    // The test for end > 0 guards the look at the preceding byte when the file starts with a line
    // feed.
    const auto end = bytes.find('\n');
    return end != std::string_view::npos && end > 0 && bytes[end - 1] == '\r' ? "\r\n" : "\n";
}
} // namespace

PersonalFoodCheck CheckPersonalFood(const PersonalFood& food)
{
    if (food.name.empty())
        return {PersonalFoodFault::EmptyName};
    if (std::any_of(food.name.begin(), food.name.end(), IsForbiddenNameCharacter))
        return {PersonalFoodFault::NameCharacter};
    // The size is in bytes, so a name with accented letters reaches the limit with fewer
    // characters.
    if (food.name.size() > MAX_PERSONAL_FOOD_NAME_LENGTH)
        return {PersonalFoodFault::NameTooLong};
    // Stops at the first value out of range and returns its index, which the message uses to name
    // the nutrient.
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        const std::int32_t value = food.record.values[static_cast<std::size_t>(i)];
        if (value < LowestValue(i) || value > MAX_PERSONAL_FOOD_VALUE)
            return {PersonalFoodFault::ValueOutOfRange, i};
    }
    return {};
}

std::string DescribePersonalFoodFault(const PersonalFoodCheck& check)
{
    switch (check.fault)
    {
    case PersonalFoodFault::None:
        return {};
    case PersonalFoodFault::EmptyName:
        return LoadString(IDS_NAME_EMPTY);
    case PersonalFoodFault::NameCharacter:
        return LoadString(IDS_NAME_CHARACTER);
    case PersonalFoodFault::NameTooLong:
        return FormatString(IDS_NAME_TOO_LONG, {std::to_string(MAX_PERSONAL_FOOD_NAME_LENGTH)});
    case PersonalFoodFault::ValueOutOfRange:
        // Leaves the switch for the message below, the one case that needs nValue.
        break;
    }
    return FormatString(IDS_VALUE_OUT_OF_RANGE,
                        {LoadString(NUTRIENT_NAME_ID + check.nValue),
                         std::to_string(LowestValue(check.nValue)), std::to_string(MAX_PERSONAL_FOOD_VALUE)});
}

std::optional<PersonalFoodRecord> MakePersonalFoodRecord(const NutrientVector& serving, int nPyramidGroup)
{
    PersonalFoodRecord record{serving.values, nPyramidGroup};
    // Negatives are raised to 0 before the checks, so an unavailable nutrient does not reject the
    // food, but an unavailable weight becomes 0 and does.
    for (std::int32_t& value : record.values)
        value = std::max(value, 0);
    const bool bFits = record.values[NUTRIENT_WEIGHT] >= 1 &&
                       std::all_of(record.values.begin(), record.values.end(),
                                   [](std::int32_t value) { return value <= MAX_PERSONAL_FOOD_VALUE; });
    return bFits ? std::optional<PersonalFoodRecord>(record) : std::nullopt;
}

std::string DescribeServingTooLarge()
{
    return FormatString(IDS_SERVING_TOO_LARGE, {std::to_string(MAX_PERSONAL_FOOD_VALUE)});
}

std::string FormatPersonalFoodLine(const PersonalFood& food)
{
    // For the name Tea, 200 g, a first nutrient of 5 and no group, the result is
    // "Tea",200,5,0,0,0,0,0,0,0.
    std::string line = kQuote + food.name + kQuote;
    for (const std::int32_t value : food.record.values)
        line += "," + std::to_string(value);
    const int group = food.record.nPyramidGroup;
    // Groups 0..5 are written as 1..6; anything outside that range is written as 0, which reads
    // back as no group.
    line += "," + std::to_string(group >= 0 && group < PYRAMID_GROUP_COUNT ? group + 1 : 0);
    return line;
}

AppendResult AppendPersonalFood(const std::string& path, const PersonalFood& food, bool bCreate)
{
    AppendResult result;
    // Validation comes before any file access, so a rejected food neither reads nor creates the
    // file.
    result.check = CheckPersonalFood(food);
    if (!result.check.IsValid())
    {
        result.fault = AppendFault::InvalidFood;
        return result;
    }
    FileContents contents = ReadWholeFile(path);
    // With bCreate set, an absent file is treated as an empty one, and the steps below then write
    // the first line.
    if (contents.error == FileError::NotFound && bCreate)
        contents = {};
    if (contents.error != FileError::None)
    {
        result.fault = contents.error == FileError::NotFound ? AppendFault::NoFile : AppendFault::ReadFailed;
        result.error = contents.error;
        return result;
    }

    // Counted before the new line is added, so the count is also that line's zero-based index:
    // with 3 lines present, nLine becomes 3.
    const std::size_t lineCount = SplitLines(contents.bytes).size();
    if (lineCount >= static_cast<std::size_t>(MAX_PERSONAL_FOOD_COUNT))
    {
        result.fault = AppendFault::Full;
        return result;
    }
    std::string& bytes = contents.bytes;
    // Chosen from the original bytes, before they grow. The view refers to a string literal, so it
    // stays valid when appending moves the buffer.
    const std::string_view lineEnd = FindLineEnd(bytes);
    // Without this the new food would run into an unfinished last line. If that line already ends
    // in a carriage return, a line feed alone completes the pair.
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += bytes.back() == '\r' ? "\n" : lineEnd;
    bytes += FormatPersonalFoodLine(food);
    bytes += lineEnd;

    result.error = WriteFileAtomically(path, bytes);
    if (result.error != FileError::None)
    {
        result.fault = AppendFault::WriteFailed;
        return result;
    }
    // Set only after the write succeeded; every failure leaves it at -1.
    result.nLine = static_cast<int>(lineCount);
    return result;
}

std::string DescribeAppendFault(const AppendResult& result, const std::string& path)
{
    switch (result.fault)
    {
    case AppendFault::None:
        return {};
    case AppendFault::InvalidFood:
        return DescribePersonalFoodFault(result.check);
    case AppendFault::Full:
        return FormatString(IDS_DATABASE_FULL, {std::to_string(MAX_PERSONAL_FOOD_COUNT)});
    case AppendFault::NoFile:
    case AppendFault::ReadFailed:
    case AppendFault::WriteFailed:
        break;
    }
    // The three file faults share one message, and this flag tells the error text whether writing
    // or reading failed.
    const bool bWriting = result.fault == AppendFault::WriteFailed;
    return FormatString(IDS_FOOD_NOT_ADDED, {DescribeFileError(result.error, path, bWriting), path});
}
