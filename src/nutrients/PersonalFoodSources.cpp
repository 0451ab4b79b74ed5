/*
 * Converts the sources of personal foods to and from text lines, and holds the records of one file
 * in a map keyed by the food's line. GetPersonalFoodSources refreshes a single shared object
 * before returning it, so callers see the current file. A Refresh that rereads clears the map, and
 * pointers obtained from Find before it are then no longer valid.
 */
#include "nutrients/PersonalFoodSources.h"

#include "common/DecimalText.h"
#include "common/FileAccess.h"
#include "common/TextLines.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/NutrientTable.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace
{
constexpr char FIELD_SEPARATOR = '\t';
constexpr char WORD_SEPARATOR = ' ';
constexpr char GRAMS_SEPARATOR = ':';
constexpr char COMMENT_START = '#';
constexpr std::string_view USDA_WORD = "usda";
constexpr std::string_view RECIPE_WORD = "recipe";
constexpr char SOURCES_EXTENSION[] = ".sources";

std::string_view GetOriginWord(PersonalFoodOrigin origin)
{
    return origin == PersonalFoodOrigin::Usda ? USDA_WORD : RECIPE_WORD;
}

std::optional<PersonalFoodOrigin> ParseOriginWord(std::string_view word)
{
    if (word == USDA_WORD)
        return PersonalFoodOrigin::Usda;
    if (word == RECIPE_WORD)
        return PersonalFoodOrigin::Recipe;
    return std::nullopt;
}

std::optional<FoodIngredient> ParseIngredient(std::string_view word)
{
    const std::size_t separator = word.find(GRAMS_SEPARATOR);
    if (separator == std::string_view::npos)
        return std::nullopt;
    const auto ndb = ParseNdb(word.substr(0, separator));
    const auto grams = ParseNumberText<double>(word.substr(separator + 1));
    // Zero grams are accepted; a negative, infinite or NaN amount is not.
    if (!ndb || !grams || !std::isfinite(*grams) || *grams < 0)
        return std::nullopt;
    return FoodIngredient{*ndb, *grams};
}
} // namespace

std::string FormatPersonalFoodSourceLine(const PersonalFoodSourceLine& line)
{
    std::string text = line.foodLine + FIELD_SEPARATOR + std::string(GetOriginWord(line.source.origin)) +
                       WORD_SEPARATOR + std::to_string(line.source.nServings);
    for (const FoodIngredient& ingredient : line.source.ingredients)
    {
        char ndb[8];
        // Padded with zeros because ParseNdb accepts exactly five characters: 1077 is written as
        // "01077".
        std::snprintf(ndb, sizeof ndb, "%05d", ingredient.nNdb);
        text +=
            WORD_SEPARATOR + std::string(ndb) + GRAMS_SEPARATOR + FormatShortestDecimal(ingredient.dGrams);
    }
    return text;
}

std::optional<PersonalFoodSourceLine> ParsePersonalFoodSourceLine(std::string_view line)
{
    // Splits at the last TAB, so a food line that itself contains TABs is still recovered whole.
    const std::size_t separator = line.rfind(FIELD_SEPARATOR);
    if (line.starts_with(COMMENT_START) || separator == std::string_view::npos)
        return std::nullopt;
    const std::vector<std::string_view> words = SplitFields(line.substr(separator + 1), WORD_SEPARATOR);
    const std::size_t nFirstIngredient = 2;
    // At least one ingredient is required: "usda 1" alone has two words and is no record.
    if (words.size() <= nFirstIngredient)
        return std::nullopt;
    const auto origin = ParseOriginWord(words[0]);
    const auto servings = ParseNumberText<int>(words[1]);
    // The ingredients are divided by the servings, so 0 must not get through.
    if (!origin || !servings || *servings < 1)
        return std::nullopt;
    PersonalFoodSourceLine parsed{std::string(line.substr(0, separator)), {*origin, *servings, {}}};
    for (std::size_t i = nFirstIngredient; i < words.size(); ++i)
    {
        const auto ingredient = ParseIngredient(words[i]);
        // One bad ingredient discards the whole record, since the rest would add up to too little.
        if (!ingredient)
            return std::nullopt;
        parsed.source.ingredients.push_back(*ingredient);
    }
    return parsed;
}

std::string GetPersonalFoodSourcesPath(const std::string& personalFoodPath)
{
    // Without this, an empty path would become a file named just ".sources".
    if (personalFoodPath.empty())
        return {};
    return std::filesystem::path(personalFoodPath).replace_extension(SOURCES_EXTENSION).string();
}

void CPersonalFoodSources::Refresh(const std::string& path)
{
    // The stamp is taken before the contents are read, so a change in between leaves an older
    // stamp and the next call reads the file again.
    std::optional<FileStamp> stamp = ReadFileStamp(path);
    // A file that is still missing also matches, as both stamps are empty. One that has
    // disappeared does not, and its records are cleared below.
    if (path == m_path && stamp == m_stamp)
        return;
    m_path = path;
    m_stamp = stamp;
    m_sources.clear();
    const FileContents contents = stamp ? ReadWholeFile(path) : FileContents{};
    for (const std::string_view text : SplitLines(contents.bytes))
        if (auto line = ParsePersonalFoodSourceLine(text))
            m_sources.insert_or_assign(std::move(line->foodLine), std::move(line->source));
}

const PersonalFoodSource* CPersonalFoodSources::Find(std::string_view foodLine) const
{
    // The map's std::less<> allows searching with a string_view without building a std::string.
    const auto found = m_sources.find(foodLine);
    return found == m_sources.end() ? nullptr : &found->second;
}

const CPersonalFoodSources& GetPersonalFoodSources()
{
    // Every call returns this same object, so a later call can change what an earlier caller's
    // reference shows.
    static CPersonalFoodSources sources;
    sources.Refresh(GetPersonalFoodSourcesPath(GetPersonalFoodDatabase().GetPath()));
    return sources;
}
