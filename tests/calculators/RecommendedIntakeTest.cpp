/*
 * Checks the daily intake computed from a person's facts, and the low and high limits derived from
 * it. The first tests compare computed vectors with tabled numbers; the range tests pass such a
 * vector, or a range filled by hand, through the default limits or the normalising step. The
 * expected amounts have their fractions dropped, so a change from truncating to rounding fails
 * here.
 */
#include "calculators/RecommendedIntake.h"
#include "calculators/IntakeRange.h"

#include <gtest/gtest.h>

namespace
{
struct IntakeCase
{
    PersonFacts facts;
    // Expected results that differ between cases; weight, cholesterol and sodium are the same for
    // every case and are compared with constants in the test.
    std::int32_t nEnergy, nProtein, nCarbohydrate, nTotalFat, nSaturatedFat;
};

// The energies fit pounds * (12 + 8/9 * (activity - 1)) - 10 * (age - 25), plus 300 for the
// pregnant group: 180 lb, activity 5 and age 40 give 2800 - 150 = 2650. Carbohydrate is energy /
// 8, total fat energy / 30 and saturated fat energy / 100, each truncated: 331, 88 and 26.
constexpr IntakeCase kCases[] = {
    {{40, 180, 5, PERSON_MALE}, 2650, 65, 331, 88, 26},
    {{40, 180, 5, PERSON_PREGNANT}, 2950, 60, 368, 98, 29},
    {{40, 180, 5, PERSON_LACTATING_FIRST}, 2650, 65, 331, 88, 26},
    {{40, 180, 5, PERSON_LACTATING_SECOND}, 2650, 62, 331, 88, 26},
    {{30, 130, 3, PERSON_FEMALE}, 1741, 47, 217, 58, 17},
    {{20, 180, 5, PERSON_MALE}, 2850, 65, 356, 95, 28},
    {{25, 180, 5, PERSON_MALE}, 2800, 65, 350, 93, 28},
    {{65, 100, 1, PERSON_MALE}, 800, 36, 100, 26, 8},
    {{20, 300, 10, PERSON_MALE}, 6050, 108, 756, 201, 60},
    {{20, 300, 10, PERSON_PREGNANT}, 6350, 60, 793, 211, 63},
    // A group outside the list computes as male.
    {{40, 180, 5, 7}, 2650, 65, 331, 88, 26},
    // A stored activity of 0 is used as it stands: 12 - 8/9 kcal per pound.
    {{40, 180, 0, PERSON_MALE}, 1850, 65, 231, 61, 18},
};
} // namespace

TEST(RecommendedIntake, Cases)
{
    for (const IntakeCase& c : kCases)
    {
        SCOPED_TRACE(testing::Message()
                     << "age " << c.facts.nAge << ", " << c.facts.nIdealWeight << " lb, activity "
                     << c.facts.nActivity << ", group " << c.facts.nGroup);
        const NutrientVector intake = ComputeRecommendedIntake(c.facts);
        EXPECT_EQ(intake[NUTRIENT_WEIGHT], 1);
        EXPECT_EQ(intake[NUTRIENT_ENERGY], c.nEnergy);
        EXPECT_EQ(intake[NUTRIENT_PROTEIN], c.nProtein);
        EXPECT_EQ(intake[NUTRIENT_CARBOHYDRATE], c.nCarbohydrate);
        EXPECT_EQ(intake[NUTRIENT_TOTAL_FAT], c.nTotalFat);
        EXPECT_EQ(intake[NUTRIENT_SATURATED_FAT], c.nSaturatedFat);
        EXPECT_EQ(intake[NUTRIENT_CHOLESTEROL], 300);
        EXPECT_EQ(intake[NUTRIENT_SODIUM], 2400);
    }
}

TEST(RecommendedIntake, EnergyWrapsAsSixteenBits)
{
    // Facts the dialog never produces: the energy of 65535 lb would pass 16 bits.
    const NutrientVector intake = ComputeRecommendedIntake({25, 4000, 10, PERSON_MALE});
    // 80000 wraps to 14464, and carbohydrate follows from the wrapped energy: 14464 / 8 = 1808,
    // not 10000.
    EXPECT_EQ(intake[NUTRIENT_ENERGY], 80000 - 65536);
    EXPECT_EQ(intake[NUTRIENT_CARBOHYDRATE], (80000 - 65536) / 8);
}

TEST(RecommendedIntake, PoundsToKilograms)
{
    EXPECT_FLOAT_EQ(PoundsToKilograms(180), 81.64656f);
    EXPECT_EQ(static_cast<int>(PoundsToKilograms(180)), 81);
    EXPECT_EQ(static_cast<int>(PoundsToKilograms(100)), 45);
    EXPECT_EQ(static_cast<int>(PoundsToKilograms(300)), 136);
}

TEST(IntakeRange, DefaultRangeOfTheDefaultFacts)
{
    const IntakeRange range = ComputeDefaultIntakeRange(ComputeRecommendedIntake({40, 180, 5, PERSON_MALE}));
    // Energy spans 90 to 110 percent of 2650, protein 90 to 120 percent of 65 with 58.5 cut to 58,
    // and carbohydrate 100 to 150 percent of 331. Both fats run from half the recommended amount
    // to all of it.
    const std::int32_t low[] = {0, 2385, 58, 331, 44, 13, 0, 500};
    const std::int32_t high[] = {0, 2915, 78, 496, 88, 26, 300, 2400};
    for (int nutrient = 0; nutrient < NUTRIENT_COUNT; ++nutrient)
    {
        EXPECT_EQ(range.low[nutrient], low[nutrient]) << nutrient;
        EXPECT_EQ(range.high[nutrient], high[nutrient]) << nutrient;
    }
}

TEST(IntakeRange, SodiumIsFixed)
{
    NutrientVector recommended;
    // A value unlike either limit, so a limit derived from it would show.
    recommended[NUTRIENT_SODIUM] = 1234;
    const IntakeRange range = ComputeDefaultIntakeRange(recommended);
    EXPECT_EQ(range.low[NUTRIENT_SODIUM], 500);
    EXPECT_EQ(range.high[NUTRIENT_SODIUM], 2400);
}

TEST(IntakeRange, NormaliseSwapsAndLimitsSaturatedFat)
{
    IntakeRange range;
    range.low[NUTRIENT_ENERGY] = 3000;
    range.high[NUTRIENT_ENERGY] = 2000;
    range.low[NUTRIENT_TOTAL_FAT] = 40;
    range.high[NUTRIENT_TOTAL_FAT] = 60;
    range.low[NUTRIENT_SATURATED_FAT] = 90; // swapped to 50..90 first, then limited to 40..60
    range.high[NUTRIENT_SATURATED_FAT] = 50;
    NormaliseIntakeRange(range);
    EXPECT_EQ(range.low[NUTRIENT_ENERGY], 2000);
    EXPECT_EQ(range.high[NUTRIENT_ENERGY], 3000);
    // The low end drops from 50 to 40 because it is held to the low end of total fat, not merely
    // kept inside 40..60. Limiting before swapping would leave the high end at 50.
    EXPECT_EQ(range.low[NUTRIENT_SATURATED_FAT], 40);
    EXPECT_EQ(range.high[NUTRIENT_SATURATED_FAT], 60);
    EXPECT_EQ(range.low[NUTRIENT_TOTAL_FAT], 40);
}
