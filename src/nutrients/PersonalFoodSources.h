#pragma once

#include "common/FileStamp.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the personal foods the program made come from, so their tracked nutrients are known. The
// record lives in a file beside the personal food file ("userfood.sources" beside "userfood.txt"),
// one line per food, keyed by the exact text of the food's line: a line edited since, or typed by
// hand, has no record, and its food's tracked nutrients are not known.

enum class PersonalFoodOrigin
{
    Usda,   // "Add USDA Food": an amount of one USDA food
    Recipe, // "Save Meal as Personal Food": a meal divided into servings
};

// An amount of a USDA food, by its NDB number.
struct FoodIngredient
{
    int nNdb = 0;
    double dGrams = 0;

    bool operator==(const FoodIngredient&) const = default;
};

// One serving of the food is its ingredients divided by the number of servings.
struct PersonalFoodSource
{
    PersonalFoodOrigin origin = PersonalFoodOrigin::Usda;
    int nServings = 1;
    std::vector<FoodIngredient> ingredients;

    bool operator==(const PersonalFoodSource&) const = default;
};

struct PersonalFoodSourceLine
{
    std::string foodLine; // without its line end
    PersonalFoodSource source;
};

// The food's line, a TAB, "usda" or "recipe", the number of servings and each ingredient as
// NDB:grams, separated by blanks: "\"Stew [1 bowl]\",350,...\trecipe 4 13021:400 11124:120.5".
std::string FormatPersonalFoodSourceLine(const PersonalFoodSourceLine& line);
// Nothing for a line that is not such a record (a comment beginning with '#' among them).
std::optional<PersonalFoodSourceLine> ParsePersonalFoodSourceLine(std::string_view line);

// The record file that belongs to the personal food file at the path.
std::string GetPersonalFoodSourcesPath(const std::string& personalFoodPath);

// The records of one file, read again whenever the file changed.
class CPersonalFoodSources
{
public:
    // Reads the file at the path unless it is the one read last and has not changed since. A
    // missing or unreadable file holds no records; lines that are no records are passed over.
    void Refresh(const std::string& path);

    // The source recorded for the food line's exact text, the last one when there are several.
    const PersonalFoodSource* Find(std::string_view foodLine) const;

private:
    std::string m_path;
    std::optional<FileStamp> m_stamp;
    std::map<std::string, PersonalFoodSource, std::less<>> m_sources;
};

// The records beside the process-wide personal food database's file, refreshed.
const CPersonalFoodSources& GetPersonalFoodSources();
