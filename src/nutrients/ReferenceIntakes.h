#pragma once

#include "nutrients/TrackedNutrients.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Dietary Reference Intakes of the tracked nutrients (resources/dietary-reference-intakes.tsv).

enum class IntakeKind
{
    Rda, // Recommended Dietary Allowance
    Ai,  // Adequate Intake, where no RDA is set
};

struct ReferenceIntake
{
    double dAmount = 0; // per day, in the nutrient's unit
    IntakeKind kind = IntakeKind::Rda;
    std::optional<double> upperLimit; // the Tolerable Upper Intake Level, where one applies
};

enum class LifeStageGroup
{
    Child, // ages 1-8, either sex
    Male,
    Female,
    Pregnant,
    Lactating,
};

inline constexpr int OPEN_AGE_RANGE = -1; // the last age of "71+"

struct LifeStage
{
    LifeStageGroup group = LifeStageGroup::Male;
    int nFirstAge = 0;
    int nLastAge = OPEN_AGE_RANGE;

    bool operator==(const LifeStage&) const = default;
};

// The intakes of one life stage, where the tables set one.
struct ReferenceIntakes
{
    LifeStage stage;
    std::array<std::optional<ReferenceIntake>, TRACKED_NUTRIENT_COUNT> intakes;

    const std::optional<ReferenceIntake>& Get(TrackedNutrient nutrient) const { return intakes[nutrient]; }
};

// The life stages of the data file's text in the order they first appear; nothing when a line is
// malformed or names an unknown nutrient, a unit other than the nutrient's, or an unknown group.
std::optional<std::vector<ReferenceIntakes>> ParseReferenceIntakes(std::string_view text);

// The intakes of a person of the age (years) in the group (a PersonGroup; any other value counts as
// male, as in the caloric need). Men and women up to 8 are children; ages outside the group's
// stages take its nearest one (a pregnancy at 13 that of 14-18), an age below 1 that of 1-3.
ReferenceIntakes GetReferenceIntakes(int nAge, int nPersonGroup);
// Those of the person of the stored caloric-need settings.
ReferenceIntakes ReadStoredReferenceIntakes();

// "Males, 19-30 years", "Pregnancy, 31-50 years", "Females, 71 years and over".
std::string DescribeLifeStage(const LifeStage& stage);

// The amount in percent of the intake; nothing when either is not known.
std::optional<double> ComputeIntakePercent(std::optional<double> amount,
                                           const std::optional<ReferenceIntake>& intake);

// How far an amount goes toward the intake, as the bars of the tracked nutrients colour it.
enum class IntakeBand
{
    BelowHalf,       // below 50 %
    BelowIntake,     // 50 % up to the intake
    Reached,         // the intake or more, up to the upper level
    AboveUpperLevel, // above the tolerable upper intake level
};
IntakeBand ClassifyIntake(double amount, const ReferenceIntake& intake);

// A percentage as a whole number, rounded: "32"; a share of 0..1 as such a percentage.
std::string FormatPercent(double percent);
std::string FormatShareAsPercent(double share);
