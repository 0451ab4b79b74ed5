/*
 * Checks the menu program's --balanced mode against the planner called directly. The program takes
 * the woman's age and sex from a settings file, while the test hands the same values to the
 * planner, so both sides must plan for one person. With equal calories, seed and number of days
 * the stored files have to agree byte for byte, whether they go to numbered names or to dates.
 */
#include "TallyReportRun.h"

#include "document/DayFile.h"
#include "nutrients/NutrientTableTestSupport.h"
#include "planner/BalancedDayPlanner.h"
#include "planner/MipSolverModule.h"

#include <gtest/gtest.h>

namespace
{
// A woman of 25, whose reference intakes the days are planned for.
class TallyMenuBalancedTest : public testing::Test
{
protected:
    // The days the planner makes at 2,000 kcal from seed 4 for the woman, as tally-menu writes them.
    static std::vector<CTallyDoc> PlanWomansDays(int nDays)
    {
        std::string error;
        const IMipSolver* pSolver = GetMipSolver(error);
        EXPECT_NE(pSolver, nullptr) << error;
        // Left empty: the days are planned from the built-in foods alone, as in the program's run,
        // whose folder holds no personal foods.
        CPersonalFoodSources sources;
        const CFoodNutrients foods(GetRepositoryNutrientTable(), sources);
        // Age 25 and sex 1 repeat the settings text below, and 2000 and 4 the --calories and
        // --seed of the runs. A change on one side needs the same change on the other.
        const std::vector<DayPlan> plans = CBalancedDayPlanner(*pSolver, foods, GetReferenceIntakes(25, 1))
                                               .PlanDays(nDays, {.nCalories = 2000, .nSeed = 4});
        std::vector<CTallyDoc> days(plans.size());
        for (std::size_t i = 0; i < plans.size(); ++i)
            ApplyDayPlan(plans[i], days[i]);
        return days;
    }

    ScopedSettingsFile m_settings{"[Caloric Need]\nAge=25\nIdeal Weight=130\nActivity=3\nSex=1\n"};
    TemporaryFolder m_folder;
};

TEST_F(TallyMenuBalancedTest, WritesThePlannersDaysAndPrintsTheirFigures)
{
    const RunResult result =
        RunTool(LIPOTRAK_TALLY_MENU, m_folder, "--balanced --calories 2000 --seed 4 --days 2 plan");
    ASSERT_EQ(result.exitCode, 0) << result.err;

    std::vector<CTallyDoc> expected = PlanWomansDays(2);
    for (int nDay = 1; nDay <= 2; ++nDay)
    {
        const std::string name = "plan-" + std::to_string(nDay) + ".dmy";
        CTallyDoc& day = expected[static_cast<std::size_t>(nDay - 1)];
        EXPECT_EQ(ReadFileBytes(m_folder.PathOf(name)), StoreDay(day)) << name;
        const NutrientVector nutrients = ComputeDayNutrients(day);
        // The energy is worked out again from the day itself, so the printed figure must belong to
        // the foods that were stored and not merely to the target.
        EXPECT_NE(result.out.find(name + ": " + std::to_string(nutrients[NUTRIENT_ENERGY]) +
                                  " kcal (target 2000)\n"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("  sodium " + std::to_string(nutrients[NUTRIENT_SODIUM]) +
                                  " mg, cholesterol " + std::to_string(nutrients[NUTRIENT_CHOLESTEROL]) +
                                  " mg, saturated fat "),
                  std::string::npos)
            << result.out;
    }
    EXPECT_NE(Squeezed(result.out).find("\n Bread, Cereal and Pasta "), std::string::npos) << result.out;
    // At 2,000 kcal all guidelines can be met, so no day may report one as given up.
    EXPECT_EQ(result.out.find("relaxed:"), std::string::npos) << result.out;
}

TEST_F(TallyMenuBalancedTest, TellsWhichGuidelinesADayCannotMeet)
{
    // 800 kcal is the lowest level the program accepts, too little food to meet all guidelines.
    // The run still succeeds and names what it relaxed.
    const RunResult result = RunTool(LIPOTRAK_TALLY_MENU, m_folder, "--balanced --calories 800 --seed 1 low");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\n  relaxed: "), std::string::npos) << result.out;
}

// The diary's dates take the same days as files would, the first one on the given date.
TEST_F(TallyMenuBalancedTest, PlansIntoTheDatesOfTheDiary)
{
    // The diary folder does not exist beforehand. 2025 has no 29 February, so the second day falls
    // on 1 March.
    const RunResult result =
        RunTool(LIPOTRAK_TALLY_MENU, m_folder,
                "--balanced --calories 2000 --seed 4 --days 2 --diary diary --from 2025-02-28");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<CTallyDoc> expected = PlanWomansDays(2);
    EXPECT_EQ(ReadFileBytes(m_folder.PathOf("diary/2025-02-28.dmy")), StoreDay(expected[0]));
    EXPECT_EQ(ReadFileBytes(m_folder.PathOf("diary/2025-03-01.dmy")), StoreDay(expected[1]));
    EXPECT_NE(result.out.find("diary/2025-03-01.dmy: "), std::string::npos) << result.out;
}
} // namespace
