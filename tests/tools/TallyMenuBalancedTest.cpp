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
    ScopedSettingsFile m_settings{"[Caloric Need]\nAge=25\nIdeal Weight=130\nActivity=3\nSex=1\n"};
    TemporaryFolder m_folder;
};

TEST_F(TallyMenuBalancedTest, WritesThePlannersDaysAndPrintsTheirFigures)
{
    const RunResult result =
        RunTool(LIPOTRAK_TALLY_MENU, m_folder, "--balanced --calories 2000 --seed 4 --days 2 plan");
    ASSERT_EQ(result.exitCode, 0) << result.err;

    std::string error;
    const IMipSolver* pSolver = GetMipSolver(error);
    ASSERT_NE(pSolver, nullptr) << error;
    CPersonalFoodSources sources;
    const CFoodNutrients foods(GetRepositoryNutrientTable(), sources);
    const ReferenceIntakes woman = GetReferenceIntakes(25, 1);
    const std::vector<DayPlan> plans =
        CBalancedDayPlanner(*pSolver, foods, woman).PlanDays(2, {.nCalories = 2000, .nSeed = 4});
    for (int nDay = 1; nDay <= 2; ++nDay)
    {
        const std::string name = "plan-" + std::to_string(nDay) + ".dmy";
        CTallyDoc expected;
        ApplyDayPlan(plans[static_cast<std::size_t>(nDay - 1)], expected);
        EXPECT_EQ(ReadFileBytes(m_folder.PathOf(name)), StoreDay(expected)) << name;
        const NutrientVector nutrients = ComputeDayNutrients(expected);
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
    EXPECT_EQ(result.out.find("relaxed:"), std::string::npos) << result.out;
}

TEST_F(TallyMenuBalancedTest, TellsWhichGuidelinesADayCannotMeet)
{
    const RunResult result = RunTool(LIPOTRAK_TALLY_MENU, m_folder, "--balanced --calories 800 --seed 1 low");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\n  relaxed: "), std::string::npos) << result.out;
}
} // namespace
