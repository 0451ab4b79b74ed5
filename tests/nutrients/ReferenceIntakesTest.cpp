/*
 * Pins the reference intakes looked up for a person's age and group, and what is worked out from
 * them. The first three tests go through GetReferenceIntakes, which picks a life stage and returns
 * a set whose Get gives an optional, empty where a nutrient has no intake. The parser test feeds
 * small tables to ParseReferenceIntakes, and the last two build ReferenceIntake values by hand, so
 * their results do not hang on the carried figures.
 */
#include "nutrients/ReferenceIntakes.h"
#include "calculators/PersonFacts.h"

#include <gtest/gtest.h>

// The published values the program must carry.
TEST(ReferenceIntakes, CarryThePublishedValues)
{
    // Several rows show where sex, age or pregnancy moves the figure: iron is 8 for a man of 25,
    // 18 for a woman of 25, 27 in pregnancy and 8 again for a woman of 60. Both lactating groups
    // must give the same vitamin C.
    const struct
    {
        int nAge;
        int nGroup;
        TrackedNutrient nutrient;
        double dIntake;
    } intakes[] = {
        {25, PERSON_MALE, TRACKED_CALCIUM, 1000},
        {25, PERSON_MALE, TRACKED_IRON, 8},
        {25, PERSON_MALE, TRACKED_MAGNESIUM, 400},
        {25, PERSON_MALE, TRACKED_ZINC, 11},
        {25, PERSON_MALE, TRACKED_POTASSIUM, 3400},
        {25, PERSON_MALE, TRACKED_VITAMIN_C, 90},
        {25, PERSON_MALE, TRACKED_VITAMIN_A, 900},
        {25, PERSON_MALE, TRACKED_VITAMIN_D, 15},
        {25, PERSON_MALE, TRACKED_FOLATE, 400},
        {25, PERSON_MALE, TRACKED_VITAMIN_B12, 2.4},
        {25, PERSON_MALE, TRACKED_FIBRE, 38},
        {25, PERSON_FEMALE, TRACKED_IRON, 18},
        {25, PERSON_FEMALE, TRACKED_MAGNESIUM, 310},
        {25, PERSON_FEMALE, TRACKED_ZINC, 8},
        {25, PERSON_FEMALE, TRACKED_POTASSIUM, 2600},
        {25, PERSON_FEMALE, TRACKED_VITAMIN_C, 75},
        {25, PERSON_FEMALE, TRACKED_VITAMIN_A, 700},
        {25, PERSON_FEMALE, TRACKED_FIBRE, 25},
        {60, PERSON_FEMALE, TRACKED_CALCIUM, 1200},
        {60, PERSON_FEMALE, TRACKED_IRON, 8},
        {75, PERSON_MALE, TRACKED_VITAMIN_D, 20},
        {25, PERSON_PREGNANT, TRACKED_IRON, 27},
        {25, PERSON_PREGNANT, TRACKED_FOLATE, 600},
        {25, PERSON_LACTATING_FIRST, TRACKED_VITAMIN_C, 120},
        {25, PERSON_LACTATING_SECOND, TRACKED_VITAMIN_C, 120},
    };
    for (const auto& c : intakes)
    {
        const std::optional<ReferenceIntake> intake = GetReferenceIntakes(c.nAge, c.nGroup).Get(c.nutrient);
        // An empty optional ends the test here, before the next check dereferences it.
        ASSERT_TRUE(intake) << c.nAge << " " << c.nGroup << " " << GetTrackedNutrientInfo(c.nutrient).key;
        EXPECT_DOUBLE_EQ(intake->dAmount, c.dIntake)
            << c.nAge << " " << c.nGroup << " " << GetTrackedNutrientInfo(c.nutrient).key;
    }

    // Upper levels for adults 19-50, of either sex.
    const struct
    {
        TrackedNutrient nutrient;
        double dUpperLimit;
    } upperLimits[] = {
        {TRACKED_CALCIUM, 2500},   {TRACKED_IRON, 45},       {TRACKED_ZINC, 40},
        {TRACKED_VITAMIN_C, 2000}, {TRACKED_VITAMIN_D, 100},
    };
    // These ages are both ends of the stages 19-30 and 31-50, so a wrong limit in either one
    // shows. An empty upperLimit compares unequal to a number, so a missing limit fails as well.
    for (const int nAge : {19, 30, 31, 50})
        for (const int nGroup : {PERSON_MALE, PERSON_FEMALE})
            for (const auto& c : upperLimits)
                EXPECT_EQ(GetReferenceIntakes(nAge, nGroup).Get(c.nutrient)->upperLimit, c.dUpperLimit)
                    << nAge << " " << nGroup << " " << GetTrackedNutrientInfo(c.nutrient).key;

    const ReferenceIntakes man = GetReferenceIntakes(25, PERSON_MALE);
    // The kind travels with the amount: calcium has a recommended allowance (RDA), potassium only
    // an adequate intake (AI).
    EXPECT_EQ(man.Get(TRACKED_CALCIUM)->kind, IntakeKind::Rda);
    EXPECT_EQ(man.Get(TRACKED_POTASSIUM)->kind, IntakeKind::Ai);
    // No upper level that holds for supplements only; none set at all for the others.
    EXPECT_FALSE(man.Get(TRACKED_MAGNESIUM)->upperLimit);
    EXPECT_FALSE(man.Get(TRACKED_POTASSIUM)->upperLimit);
    // Nutrients without a reference intake.
    for (const TrackedNutrient nutrient :
         {TRACKED_SUGARS, TRACKED_STARCH, TRACKED_MONOUNSATURATED_FAT, TRACKED_POLYUNSATURATED_FAT,
          TRACKED_TRANS_FAT, TRACKED_CAFFEINE, TRACKED_ALCOHOL})
        EXPECT_FALSE(man.Get(nutrient)) << GetTrackedNutrientInfo(nutrient).key;
}

TEST(ReferenceIntakes, TakeTheLifeStageOfAgeAndGroup)
{
    // The ages sit on both sides of a boundary, such as 30 and 31 or 18 and 19, or outside the
    // stages a group has. Those outside go to the nearest stage: age 0 to 1-3, a pregnancy at 13
    // to 14-18 and one at 65 to 31-50. At 8 and under the stage is Child whatever the sex given.
    const struct
    {
        int nAge;
        int nGroup;
        // The group with its first and last age, both inclusive; OPEN_AGE_RANGE as the last age
        // means there is no upper end.
        LifeStage stage;
        const char* description;
    } cases[] = {
        {30, PERSON_MALE, {LifeStageGroup::Male, 19, 30}, "Males, 19-30 years"},
        {31, PERSON_MALE, {LifeStageGroup::Male, 31, 50}, "Males, 31-50 years"},
        {70, PERSON_FEMALE, {LifeStageGroup::Female, 51, 70}, "Females, 51-70 years"},
        {71, PERSON_FEMALE, {LifeStageGroup::Female, 71, OPEN_AGE_RANGE}, "Females, 71 years and over"},
        {90, PERSON_MALE, {LifeStageGroup::Male, 71, OPEN_AGE_RANGE}, "Males, 71 years and over"},
        {9, PERSON_FEMALE, {LifeStageGroup::Female, 9, 13}, "Females, 9-13 years"},
        {8, PERSON_FEMALE, {LifeStageGroup::Child, 4, 8}, "Children, 4-8 years"},
        {0, PERSON_MALE, {LifeStageGroup::Child, 1, 3}, "Children, 1-3 years"},
        {18, PERSON_PREGNANT, {LifeStageGroup::Pregnant, 14, 18}, "Pregnancy, 14-18 years"},
        {19, PERSON_PREGNANT, {LifeStageGroup::Pregnant, 19, 30}, "Pregnancy, 19-30 years"},
        {13, PERSON_PREGNANT, {LifeStageGroup::Pregnant, 14, 18}, "Pregnancy, 14-18 years"},
        {65, PERSON_PREGNANT, {LifeStageGroup::Pregnant, 31, 50}, "Pregnancy, 31-50 years"},
        {40, PERSON_LACTATING_FIRST, {LifeStageGroup::Lactating, 31, 50}, "Lactation, 31-50 years"},
        {40, PERSON_LACTATING_SECOND, {LifeStageGroup::Lactating, 31, 50}, "Lactation, 31-50 years"},
        // Any other group counts as male, as in the caloric need.
        {40, 7, {LifeStageGroup::Male, 31, 50}, "Males, 31-50 years"},
    };
    for (const auto& c : cases)
    {
        const ReferenceIntakes intakes = GetReferenceIntakes(c.nAge, c.nGroup);
        EXPECT_EQ(intakes.stage, c.stage) << c.nAge << " " << c.nGroup;
        EXPECT_EQ(DescribeLifeStage(intakes.stage), c.description);
    }
}

// Every life stage of the file sets an intake for the same nutrients, an upper level never below it.
TEST(ReferenceIntakes, CoverEveryLifeStageAlike)
{
    // The yardstick for which nutrients have an intake; its amounts are not compared.
    const ReferenceIntakes adult = GetReferenceIntakes(40, PERSON_MALE);
    // Counts pairs of age and group, 4 x 8 = 32, not distinct stages: children share theirs
    // between the sexes, and late pregnancies fall back to 31-50. The final check proves that the
    // loops ran in full.
    int nStages = 0;
    for (const int nGroup : {PERSON_MALE, PERSON_FEMALE, PERSON_PREGNANT, PERSON_LACTATING_FIRST})
        for (const int nAge : {1, 4, 9, 14, 19, 31, 51, 71})
        {
            const ReferenceIntakes intakes = GetReferenceIntakes(nAge, nGroup);
            ++nStages;
            for (const TrackedNutrientInfo& info : GetTrackedNutrients())
            {
                const auto& intake = intakes.Get(info.nutrient);
                // Equality works both ways: a stage may neither lack a nutrient the adult has nor
                // add one the adult lacks.
                EXPECT_EQ(intake.has_value(), adult.Get(info.nutrient).has_value())
                    << DescribeLifeStage(intakes.stage) << " " << info.key;
                if (intake && intake->upperLimit)
                {
                    // A limit equal to the intake is allowed.
                    EXPECT_GE(*intake->upperLimit, intake->dAmount)
                        << DescribeLifeStage(intakes.stage) << " " << info.key;
                }
            }
        }
    EXPECT_EQ(nStages, 32);
}

TEST(ReferenceIntakes, RefuseAMalformedFile)
{
    const std::string header = "nutrient\tunit\tgroup\tages\tintake\tkind\tupper\n";
    // The one well-formed row, which must parse first; otherwise the refusals below could come
    // from the header and prove nothing.
    const std::string good = header + "iron\tmg\tmale\t19-30\t8\tRDA\t45\n";
    ASSERT_TRUE(ParseReferenceIntakes(good));
    EXPECT_EQ(ParseReferenceIntakes(good)->front().Get(TRACKED_IRON)->upperLimit, 45);
    // Each row departs from the good one in a single field: unit, nutrient key, group, reversed
    // ages, kind, an amount in words, or a last column missing along with its tab.
    const char* badLines[] = {
        "iron\tµg\tmale\t19-30\t8\tRDA\t45", // not the nutrient's unit
        "irons\tmg\tmale\t19-30\t8\tRDA\t45",    "iron\tmg\tman\t19-30\t8\tRDA\t45",
        "iron\tmg\tmale\t30-19\t8\tRDA\t45",     "iron\tmg\tmale\t19-30\t8\tUL\t45",
        "iron\tmg\tmale\t19-30\teight\tRDA\t45", "iron\tmg\tmale\t19-30\t8\tRDA",
    };
    for (const char* line : badLines)
        EXPECT_FALSE(ParseReferenceIntakes(header + line + "\n")) << line;
    // The good row alone is refused too, because the header line is required.
    EXPECT_FALSE(ParseReferenceIntakes("iron\tmg\tmale\t19-30\t8\tRDA\t45\n"));
}

TEST(ReferenceIntakes, GivePercentOnlyWhereBothAreKnown)
{
    const ReferenceIntake iron{8, IntakeKind::Rda, 45};
    // 6 of 8 mg is 75 percent; the upper level of 45 plays no part.
    EXPECT_DOUBLE_EQ(*ComputeIntakePercent(6, iron), 75);
    // An unknown amount gives no percentage rather than 0, which would read as a food or day
    // without iron.
    EXPECT_FALSE(ComputeIntakePercent(std::nullopt, iron));
    EXPECT_FALSE(ComputeIntakePercent(6, std::nullopt));
}

// The bands of the bars: half and all of the intake belong to the band above them, the upper
// level itself is not above it, and an intake without an upper level is never exceeded.
TEST(ReferenceIntakes, ClassifyAmountsByHowFarTheyGo)
{
    // Half of 8 is 4, so 3.99 is still BelowHalf while 4 is BelowIntake; 45 counts as Reached and
    // 45.01 is the first amount here above the limit.
    const ReferenceIntake iron{8, IntakeKind::Rda, 45};
    const ReferenceIntake potassium{3400, IntakeKind::Ai, std::nullopt};
    const struct
    {
        // A reference, so iron and potassium must outlive the table; they are locals declared
        // before it.
        const ReferenceIntake& intake;
        double amount;
        IntakeBand band;
    } cases[] = {
        {iron, 0, IntakeBand::BelowHalf},
        {iron, 3.99, IntakeBand::BelowHalf},
        {iron, 4, IntakeBand::BelowIntake},
        {iron, 7.99, IntakeBand::BelowIntake},
        {iron, 8, IntakeBand::Reached},
        {iron, 45, IntakeBand::Reached},
        {iron, 45.01, IntakeBand::AboveUpperLevel},
        {potassium, 1e6, IntakeBand::Reached},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyIntake(c.amount, c.intake), c.band) << c.amount;
}
