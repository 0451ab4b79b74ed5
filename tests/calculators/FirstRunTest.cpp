/*
 * Checks how the intake preference is loaded when settings are absent, present or impossible to
 * write. The loading opens modal dialogs itself and blocks in them, so a script that answers them
 * has to exist before the call; its record then tells which dialogs came up and in what order.
 */
#include "DialogScript.h"
#include "DialogTestSupport.h"
#include "calculators/qt/CalculatorCommands.h"
#include "settings/SettingsStore.h"

namespace
{
class FirstRun : public CalculatorDialogTest
{
protected:
    static void Confirm(QDialog& dialog) { ClickOk(dialog); }
    static void Cancel(QDialog& dialog) { PressEscape(dialog); }
};

const std::vector<std::string> kCancelOnceEach = {"CCaloricNeedDlg", "CCaloricNeedDlg",
                                                  "CIntakePreferenceDlg", "CIntakePreferenceDlg"};
} // namespace

TEST_F(FirstRun, EachDialogIsShownAgainUntilConfirmed)
{
    // Each dialog uses up two actions: the cancelled one comes back, and its confirmation leads to
    // the next.
    CDialogScript script({Cancel, Confirm, Cancel, Confirm});
    LoadIntakePreference(nullptr);
    EXPECT_EQ(script.Shown(), kCancelOnceEach);
    EXPECT_EQ(GetSettingInt("Caloric Need", "Age", 0), 40);
    // The lower energy bound is the recommended 2650 less 10 percent: 2385.
    EXPECT_EQ(GetSettingString("NIP", "F1"), "2385");
    EXPECT_EQ(g_intakeLow[NUTRIENT_ENERGY], 2385);
    EXPECT_EQ(g_intakeHigh[NUTRIENT_SODIUM], 2400);
    EXPECT_EQ(MessageBox::ShownCount(), 0);
}

TEST_F(FirstRun, StoredPreferenceShowsNoDialog)
{
    UseSettings("[NIP]\nF1=2000\nT3=400\n");
    CDialogScript script({});
    LoadIntakePreference(nullptr);
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(g_intakeLow[NUTRIENT_ENERGY], 2000);
    EXPECT_EQ(g_intakeHigh[NUTRIENT_CARBOHYDRATE], 400);
    // F1 is stored without T1, and the missing upper bound reads as 9999.
    EXPECT_EQ(g_intakeHigh[NUTRIENT_ENERGY], 9999);
}

TEST_F(FirstRun, UnwritableSettingsKeepTheConfirmedValuesAndTellOnce)
{
    TemporaryFolder folder;
    // From here on the fixture holds no settings file, so SettingsText must not be called in this
    // test.
    m_pSettings.reset();
    // A folder where the file should be: it reads as no settings and takes no writes.
    ::setenv("TALLY_INI", folder.PathOf("").c_str(), 1);

    CDialogScript script({Cancel, Confirm, Cancel, Confirm});
    LoadIntakePreference(nullptr);
    EXPECT_EQ(script.Shown(), kCancelOnceEach);
    EXPECT_EQ(MessageBox::ShownCount(), 1);
    EXPECT_TRUE(MessageBox::LastText().contains("cannot be saved")) << MessageBox::LastText().toStdString();
    EXPECT_EQ(g_intakeLow[NUTRIENT_ENERGY], 2385);

    // The rest of the run goes on with what was confirmed, without asking or telling again.
    CDialogScript later({});
    // Nothing reached the disk, so the 2650 comes from the confirmed facts kept in memory.
    EXPECT_EQ(GetRecommendedIntake(nullptr)[NUTRIENT_ENERGY], 2650);
    LoadIntakePreference(nullptr);
    EXPECT_TRUE(later.Shown().empty());
    EXPECT_EQ(MessageBox::ShownCount(), 1);
    ::unsetenv("TALLY_INI");
}
