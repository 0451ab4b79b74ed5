/*
 * Turns a tab-separated text of daily intakes into life stages, each holding an optional intake
 * per tracked nutrient, then picks the stage for a person and rates amounts against it. Parsing is
 * all or nothing: one bad line rejects the whole text. The built-in text is parsed once, at the
 * first lookup, and kept; if it is rejected, the table is empty and lookups return a default stage
 * without intakes. The rating and percent functions take an intake from such a stage and read no
 * shared state.
 */
#include "nutrients/ReferenceIntakes.h"

#include "calculators/PersonFacts.h"
#include "calculators/PersonFactsStore.h"
#include "common/DecimalText.h"
#include "common/TextLines.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

extern const char g_szReferenceIntakeAsset[];

namespace
{
constexpr std::string_view COLUMN_HEADER = "nutrient\tunit\tgroup\tages\tintake\tkind\tupper";
constexpr std::size_t COLUMN_COUNT = 7;
constexpr char COLUMN_SEPARATOR = '\t';
constexpr std::string_view NO_UPPER_LIMIT = "-";
constexpr std::string_view OPEN_RANGE_MARK = "+";
constexpr int LAST_CHILD_AGE = 8;
constexpr int YOUNGEST_AGE = 1;
constexpr double PERCENT = 100;

struct GroupWord
{
    std::string_view word;
    LifeStageGroup group;
};
// The words the group column may hold, matched exactly and with case.
constexpr GroupWord GROUP_WORDS[] = {
    {"child", LifeStageGroup::Child},         {"male", LifeStageGroup::Male},
    {"female", LifeStageGroup::Female},       {"pregnant", LifeStageGroup::Pregnant},
    {"lactating", LifeStageGroup::Lactating},
};

// Reads "71+" as 71 with OPEN_AGE_RANGE and "19-30" as 19 and 30. An unknown group word or an
// unreadable number gives nothing.
std::optional<LifeStage> ParseLifeStage(std::string_view groupWord, std::string_view ages)
{
    const auto group = std::ranges::find(GROUP_WORDS, groupWord, &GroupWord::word);
    if (group == std::end(GROUP_WORDS))
        return std::nullopt;
    if (ages.ends_with(OPEN_RANGE_MARK))
    {
        const auto first = ParseNumberText<int>(ages.substr(0, ages.size() - OPEN_RANGE_MARK.size()));
        return first ? std::optional(LifeStage{group->group, *first, OPEN_AGE_RANGE}) : std::nullopt;
    }
    // Without a dash, find gives npos and substr(0, npos) is the whole text, so a lone "19" yields
    // a first age but no last one and is rejected below. A single age has to be written "19-19".
    const std::size_t dash = ages.find('-');
    const auto first = ParseNumberText<int>(ages.substr(0, dash));
    const auto last =
        dash == std::string_view::npos ? std::nullopt : ParseNumberText<int>(ages.substr(dash + 1));
    if (!first || !last || *last < *first)
        return std::nullopt;
    return LifeStage{group->group, *first, *last};
}

std::optional<IntakeKind> ParseKind(std::string_view word)
{
    if (word == "RDA")
        return IntakeKind::Rda;
    if (word == "AI")
        return IntakeKind::Ai;
    return std::nullopt;
}

// Adds one line's intake to its stage; false when the line is malformed.
bool ReadIntakeLine(const std::vector<std::string_view>& columns, std::vector<ReferenceIntakes>& stages)
{
    if (columns.size() != COLUMN_COUNT)
        return false;
    const auto nutrient = FindTrackedNutrient(columns[0]);
    const auto stage = ParseLifeStage(columns[2], columns[3]);
    const auto amount = ParseNumberText<double>(columns[4]);
    const auto kind = ParseKind(columns[5]);
    // The mark for no limit is kept apart from a number that cannot be read: both leave upperLimit
    // empty, but only the second makes the line malformed.
    const bool bNoUpperLimit = columns[6] == NO_UPPER_LIMIT;
    const auto upperLimit = bNoUpperLimit ? std::nullopt : ParseNumberText<double>(columns[6]);
    // The nutrient is tested first because the unit check dereferences it. The unit column must
    // equal the unit text from the string table exactly.
    if (!nutrient || columns[1] != GetTrackedNutrientUnit(*nutrient) || !stage || !amount || !kind ||
        (!bNoUpperLimit && !upperLimit))
        return false;
    auto found = std::ranges::find(stages, *stage, &ReferenceIntakes::stage);
    // The reference is taken after any growth of the vector, so it stays valid for the write
    // below. New stages go to the end, which keeps the file's order.
    ReferenceIntakes& intakes =
        found != stages.end() ? *found : stages.emplace_back(ReferenceIntakes{*stage, {}});
    // A second line for the same stage and nutrient replaces the first.
    intakes.intakes[*nutrient] = ReferenceIntake{*amount, *kind, upperLimit};
    return true;
}

const std::vector<ReferenceIntakes>& GetReferenceIntakeTable()
{
    // A function-local static is initialised once, even when threads race to the first call.
    static const std::vector<ReferenceIntakes> table =
        ParseReferenceIntakes(g_szReferenceIntakeAsset).value_or(std::vector<ReferenceIntakes>());
    return table;
}

LifeStageGroup GetLifeStageGroup(int nAge, int nPersonGroup)
{
    // Pregnancy and lactation are decided before age, so an age of 8 or less does not turn them
    // into Child.
    switch (nPersonGroup)
    {
    case PERSON_PREGNANT:
        return LifeStageGroup::Pregnant;
    case PERSON_LACTATING_FIRST:
    case PERSON_LACTATING_SECOND:
        return LifeStageGroup::Lactating;
    default:
        break;
    }
    if (nAge <= LAST_CHILD_AGE)
        return LifeStageGroup::Child;
    return nPersonGroup == PERSON_FEMALE ? LifeStageGroup::Female : LifeStageGroup::Male;
}

int GetLastAge(const LifeStage& stage)
{
    // Makes the open range's -1 compare as the highest possible age, so an open stage holds every
    // age from its first on.
    return stage.nLastAge == OPEN_AGE_RANGE ? std::numeric_limits<int>::max() : stage.nLastAge;
}
} // namespace

std::optional<std::vector<ReferenceIntakes>> ParseReferenceIntakes(std::string_view text)
{
    std::vector<ReferenceIntakes> stages;
    bool bHeaderRead = false;
    for (const std::string_view line : SplitLines(text))
    {
        if (line.empty() || line.starts_with('#'))
            continue;
        // The first line that is neither empty nor a # comment must be the exact header. A text
        // without any such line gives an empty list, not a failure.
        if (!bHeaderRead)
        {
            if (line != COLUMN_HEADER)
                return std::nullopt;
            bHeaderRead = true;
        }
        else if (!ReadIntakeLine(SplitFields(line, COLUMN_SEPARATOR), stages))
            return std::nullopt;
    }
    return stages;
}

ReferenceIntakes GetReferenceIntakes(int nAge, int nPersonGroup)
{
    const LifeStageGroup group = GetLifeStageGroup(nAge, nPersonGroup);
    const int nStageAge = std::max(nAge, YOUNGEST_AGE);
    // The group's stages in order of age: the one that holds the age, else the nearest.
    const ReferenceIntakes* pChosen = nullptr;
    for (const ReferenceIntakes& intakes : GetReferenceIntakeTable())
    {
        if (intakes.stage.group != group)
            continue;
        // The first stage of the group is taken whatever the age, later ones only once their first
        // age is reached. With stages 14-18 and 19-30, age 13 takes the first and stops there, and
        // age 60 moves on to the second and keeps it. This needs the data to list a group's stages
        // by rising age, as nothing sorts them.
        if (!pChosen || nStageAge >= intakes.stage.nFirstAge)
            pChosen = &intakes;
        if (nStageAge <= GetLastAge(intakes.stage))
            break;
    }
    return pChosen ? *pChosen : ReferenceIntakes{};
}

ReferenceIntakes ReadStoredReferenceIntakes()
{
    const PersonFacts person = ReadStoredPersonFacts();
    return GetReferenceIntakes(person.nAge, person.nGroup);
}

IntakeBand ClassifyIntake(double amount, const ReferenceIntake& intake)
{
    // The limit itself still counts as reached. With an intake of 10 and a limit of 40, 41 is
    // above, 40 and 10 are reached, 5 is below the intake and 4.9 below half.
    if (intake.upperLimit && amount > *intake.upperLimit)
        return IntakeBand::AboveUpperLevel;
    if (amount >= intake.dAmount)
        return IntakeBand::Reached;
    return amount * 2 >= intake.dAmount ? IntakeBand::BelowIntake : IntakeBand::BelowHalf;
}

std::string DescribeLifeStage(const LifeStage& stage)
{
    // The group names' string ids must follow one another in the order of LifeStageGroup.
    const std::string group = LoadString(IDS_LIFE_STAGE_GROUP + static_cast<int>(stage.group));
    const std::string first = std::to_string(stage.nFirstAge);
    if (stage.nLastAge == OPEN_AGE_RANGE)
        return FormatString(IDS_OPEN_AGE_RANGE, {group, first});
    return FormatString(IDS_AGE_RANGE, {group, first, std::to_string(stage.nLastAge)});
}

std::string FormatPercent(double percent)
{
    // lround takes halves away from zero, so 32.5 becomes "33".
    return std::to_string(std::lround(percent));
}

std::string FormatShareAsPercent(double share)
{
    return FormatPercent(share * PERCENT);
}

std::optional<double> ComputeIntakePercent(std::optional<double> amount,
                                           const std::optional<ReferenceIntake>& intake)
{
    // An intake of zero or less has no percentage, which also keeps the division defined. An
    // amount of 30 against an intake of 120 gives 25.
    if (!amount || !intake || intake->dAmount <= 0)
        return std::nullopt;
    return *amount / intake->dAmount * PERCENT;
}
