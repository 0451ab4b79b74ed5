#pragma once

#include "common/FileAccess.h"
#include "fooddb/FoodId.h"
#include "fooddb/NutrientVector.h"
#include "fooddb/PersonalFoodLine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The largest value a line keeps: the reader cuts values to 16 bits and reads negatives as 0.
inline constexpr std::int32_t MAX_PERSONAL_FOOD_VALUE = 32767;
// Every reader of the file takes a line of up to 197 characters whole. A name of at most 145
// bytes keeps a line with the largest values (two quotes and ",32767" eight times and ",6")
// within that.
inline constexpr std::size_t MAX_PERSONAL_FOOD_NAME_LENGTH = 145;

// A food the program writes: its name in UTF-8 (a serving in brackets is part of the name) and
// its values as the reader gives them back.
struct PersonalFood
{
    std::string name;
    PersonalFoodRecord record;
};

enum class PersonalFoodFault
{
    None,
    EmptyName,
    NameCharacter, // a double quote or a control character such as a line end
    NameTooLong,
    ValueOutOfRange,
};

struct PersonalFoodCheck
{
    PersonalFoodFault fault = PersonalFoodFault::None;
    int nValue = 0; // the Nutrient whose value is out of range

    bool IsValid() const { return fault == PersonalFoodFault::None; }
};

// Whether the food makes a line that reads back with this very name and these values: a serving
// weight of 1..32767 g, nutrients of 0..32767 and a name the line format and every reader hold.
PersonalFoodCheck CheckPersonalFood(const PersonalFood& food);
std::string DescribePersonalFoodFault(const PersonalFoodCheck& check);

// The values of a serving as a line keeps them, "not available" (negative) as 0; nothing when a
// value is more than a line can keep or the serving weighs nothing.
std::optional<PersonalFoodRecord> MakePersonalFoodRecord(const NutrientVector& serving, int nPyramidGroup);
std::string DescribeServingTooLarge();

// The food's line without its line end: the name in double quotes, then the serving weight, the
// seven nutrients and the pyramid group 1..6 (0 for none), each after a comma.
std::string FormatPersonalFoodLine(const PersonalFood& food);

enum class AppendFault
{
    None,
    InvalidFood,
    NoFile, // there is no file and it was not to be created
    Full,   // the file already holds as many foods as ids can name
    ReadFailed,
    WriteFailed,
};

struct AppendResult
{
    AppendFault fault = AppendFault::None;
    PersonalFoodCheck check;           // of InvalidFood
    FileError error = FileError::None; // of ReadFailed and WriteFailed
    int nLine = -1;                    // the index of the line written, which makes the food's id 643 + nLine
};

// A line for another file that goes with the food's: a record kept beside the food file.
struct CompanionLine
{
    std::string path;
    std::string text; // without its line end
};

// Adds the food as the last line of the file as it is on disk now, so an edit made meanwhile
// in a text editor is kept. Every byte already there stays as it is; a last line without a line
// end gets one (the file's own kind) before the new line. The new content goes to a temporary
// file that replaces the old one only once it is complete, so a failure leaves the file as it
// was. A missing file is created only when bCreate is set.
//
// Several programs may append at once: each holds an advisory lock on the file from reading it to
// replacing it, and starts over when the file changed before it could be replaced (an editor, or a
// shell's ">>", which do not lock). Lines that a ">>" added to the replaced file after all are
// carried over to the end of the new one. nLine is the line the food was written to.
//
// A companion line is added to the end of its file once the food's line is in place, still under
// the lock, and through a temporary file the same way; when that fails the food stays added without
// it.
AppendResult AppendPersonalFood(const std::string& path, const PersonalFood& food, bool bCreate,
                                const std::optional<CompanionLine>& companion = std::nullopt);

// A food the program added, with the id the line it was written to gives it.
struct AddedPersonalFood
{
    FoodId id = 0;
    PersonalFood food;
};

// Whether the food's id still names it: another program may have rewritten the file since.
bool IsStillInPlace(const AddedPersonalFood& added);

// The message for a failed append to the file at the path; empty text for success.
std::string DescribeAppendFault(const AppendResult& result, const std::string& path);
