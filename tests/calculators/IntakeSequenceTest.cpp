/*
 * Tests the order of questions behind the intake values without showing a dialog. CFakePrompts
 * takes the place of the user: the sequence calls it when something is missing, and it records the
 * question and, on confirming, stores fixed answers that the sequence then reads back. Tests
 * create their own settings, while the fixture clears the process-wide values and unsaved answers
 * before and after. The cases cover missing, partial and unusual settings, and settings that take
 * no writes.
 */
#include "calculators/IntakeSequence.h"
#include "calculators/IntakePreferenceStore.h"
#include "calculators/IntakeState.h"
#include "calculators/PersonFactsStore.h"
#include "settings/SettingsStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Known answers for the caloric need question; they lead to the 1741 kcal expected below.
constexpr PersonFacts kFacts{30, 130, 3, PERSON_FEMALE};

// Stands in for the dialogs: confirms after a number of cancels and records what was asked.
class CFakePrompts : public IIntakePrompts
{
public:
    int m_nCancelsBeforeConfirm = 0;
    std::vector<std::string> m_asked;

    void AskCaloricNeed() override
    {
        m_asked.push_back("caloric need");
        if (Confirms())
            StorePersonFacts(kFacts);
    }
    void AskIntakePreference() override
    {
        m_asked.push_back("intake preference");
        if (Confirms())
        {
            // Only the energy row is filled in; the tests that confirm this answer check that row
            // alone.
            IntakeRange range;
            range.low[NUTRIENT_ENERGY] = 1500;
            range.high[NUTRIENT_ENERGY] = 1900;
            StoreIntakePreference(range);
        }
    }
    void ReportSettingsNotSaved() override { m_asked.push_back("not saved"); }

private:
    // Counts down over both kinds of question together. With 1, the first call compares 1 and
    // cancels, the second compares 0 and confirms, and later calls confirm as well.
    bool Confirms() { return m_nCancelsBeforeConfirm-- <= 0; }
};

class IntakeSequence : public testing::Test
{
protected:
    void SetUp() override
    {
        g_unsavedPersonFacts.reset();
        g_unsavedIntakePreference.reset();
        g_bSettingsNotSavedReported = false;
        g_intakeLow = {};
        g_intakeHigh = {};
    }
    void TearDown() override { SetUp(); }
};
} // namespace

TEST_F(IntakeSequence, FirstRunAsksForTheFactsThenThePreferenceUntilConfirmed)
{
    ScopedSettingsFile settings;
    CFakePrompts prompts;
    prompts.m_nCancelsBeforeConfirm = 1;
    LoadIntakePreference(prompts);
    // The single cancel is used up by the first question, so the facts are asked for twice and the
    // preference once.
    const std::vector<std::string> expected = {"caloric need", "caloric need", "intake preference"};
    EXPECT_EQ(prompts.m_asked, expected);
    EXPECT_EQ(GetSettingInt("Caloric Need", "Age", 0), 30);
    EXPECT_EQ(GetSettingString("NIP", "F1"), "1500");
    EXPECT_EQ(g_intakeLow[NUTRIENT_ENERGY], 1500);
    EXPECT_EQ(g_intakeHigh[NUTRIENT_ENERGY], 1900);
}

TEST_F(IntakeSequence, StoredPreferenceIsLoadedWithoutAsking)
{
    // The facts lack an ideal weight, yet nothing is asked: a stored preference is enough on its
    // own. The blank before -5 is skipped, and the negative value is kept as it stands.
    ScopedSettingsFile settings("[NIP]\nF1=2000\nT1=x\nF2= -5\nT3=300\n[Caloric Need]\nAge=30\n");
    CFakePrompts prompts;
    LoadIntakePreference(prompts);
    EXPECT_TRUE(prompts.m_asked.empty());
    EXPECT_EQ(g_intakeLow[NUTRIENT_ENERGY], 2000);
    EXPECT_EQ(g_intakeHigh[NUTRIENT_ENERGY], 0); // not a number
    EXPECT_EQ(g_intakeLow[NUTRIENT_PROTEIN], -5);
    EXPECT_EQ(g_intakeHigh[NUTRIENT_CARBOHYDRATE], 300);
    EXPECT_EQ(g_intakeLow[NUTRIENT_TOTAL_FAT], 1);  // missing lower bound
    EXPECT_EQ(g_intakeHigh[NUTRIENT_SODIUM], 9999); // missing upper bound
    EXPECT_EQ(g_intakeLow[NUTRIENT_WEIGHT], 0);
}

// Loading for the dialog fills gaps from the given defaults, unlike loading for use, which takes 1
// and 9999. A key that is present but unreadable gives 0 in both.
TEST_F(IntakeSequence, DialogFieldsTakeDefaultsOnlyForMissingKeys)
{
    ScopedSettingsFile settings("[NIP]\nF1=2000\nT4=abc\n");
    IntakeRange defaults;
    defaults.low.Fill(11);
    defaults.high.Fill(22);
    const IntakeRange fields = LoadIntakePreferenceFields(defaults);
    EXPECT_EQ(fields.low[NUTRIENT_ENERGY], 2000);
    EXPECT_EQ(fields.high[NUTRIENT_ENERGY], 22);
    EXPECT_EQ(fields.low[NUTRIENT_TOTAL_FAT], 11);
    EXPECT_EQ(fields.high[NUTRIENT_TOTAL_FAT], 0);
}

TEST_F(IntakeSequence, RecommendedIntakeAsksWhileIdealWeightIsMissing)
{
    // Age and activity are present; the missing ideal weight alone causes the question, and the
    // confirmed facts then give the result.
    ScopedSettingsFile settings("[Caloric Need]\nAge=30\nActivity=3\n");
    CFakePrompts prompts;
    const NutrientVector intake = GetRecommendedIntake(prompts);
    EXPECT_EQ(prompts.m_asked, std::vector<std::string>{"caloric need"});
    EXPECT_EQ(intake[NUTRIENT_ENERGY], 1741);
}

TEST_F(IntakeSequence, StoredFactsAreUsedWithoutLimits)
{
    // Neither the low age and weight nor an activity of 0 is corrected or asked about. The energy
    // is cut to a whole number, so 705.5 becomes 705.
    ScopedSettingsFile settings("[Caloric Need]\nAge=10\nIdeal Weight=50\nWeight=180\nActivity=0\nSex=4\n");
    CFakePrompts prompts;
    const NutrientVector intake = GetRecommendedIntake(prompts);
    EXPECT_TRUE(prompts.m_asked.empty());
    // (12 - 8/9) x 50 + 150 = 705.5, and 62 g protein for the lactating group.
    EXPECT_EQ(intake[NUTRIENT_ENERGY], 705);
    EXPECT_EQ(intake[NUTRIENT_PROTEIN], 62);
}

TEST_F(IntakeSequence, UnwritableSettingsEndTheFirstRunAfterOneConfirmationEach)
{
    TemporaryFolder folder;
    // A folder where the file should be: it reads as no settings and takes no writes.
    ::setenv("TALLY_INI", folder.PathOf("").c_str(), 1);
    CFakePrompts prompts;
    LoadIntakePreference(prompts);
    // No cancels are set, so each question is confirmed once. Since the answers cannot be read
    // back from the settings, the unsaved copies must end the asking. The second failed save is
    // not reported again.
    const std::vector<std::string> expected = {"caloric need", "not saved", "intake preference"};
    EXPECT_EQ(prompts.m_asked, expected);
    EXPECT_EQ(g_intakeLow[NUTRIENT_ENERGY], 1500);

    // The rest of the run uses what was confirmed, and a second view asks nothing.
    g_intakeLow = {};
    // Both the record and the bounds are cleared, so what follows can only come from the answers
    // kept in memory.
    prompts.m_asked.clear();
    LoadIntakePreference(prompts);
    EXPECT_EQ(GetRecommendedIntake(prompts)[NUTRIENT_ENERGY], 1741);
    EXPECT_TRUE(prompts.m_asked.empty());
    EXPECT_EQ(g_intakeLow[NUTRIENT_ENERGY], 1500);
    EXPECT_EQ(LoadCaloricNeedFacts(), kFacts);
    ::unsetenv("TALLY_INI");
}
