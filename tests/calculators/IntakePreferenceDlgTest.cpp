/*
 * Drives the dialog that holds a lower and an upper bound for each nutrient, and checks its
 * default ranges, its handling of typed text and what OK stores. The fixture starts from fixed
 * personal facts, so the defaults are known numbers. Each test fills fields by object name inside
 * the running dialog and leaves by OK, Enter, Escape or close. Results are then read from two
 * places that OK updates together, the settings text and the global intake bounds.
 */
#include "DialogTestSupport.h"
#include "calculators/qt/CIntakePreferenceDlg.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QLineEdit>

namespace
{
// The facts that give the default recommended intake: 2650 kcal, 65 g protein, ...
constexpr std::string_view kDefaultFacts = "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\nSex=0\n";

class IntakePreferenceDlg : public CalculatorDialogTest
{
protected:
    using Interaction = std::function<void(CIntakePreferenceDlg&)>;

    void SetUp() override
    {
        // The base set-up comes first, as it clears the global values; the facts then replace its
        // empty settings file.
        CalculatorDialogTest::SetUp();
        UseSettings(kDefaultFacts);
    }

    int Run(const Interaction& interact)
    {
        CIntakePreferenceDlg dialog;
        return RunDialog<CIntakePreferenceDlg>(dialog, interact);
    }

    static QLineEdit* Field(CIntakePreferenceDlg& dialog, const char* bound, int nNutrient)
    {
        // The object name is the bound followed by the nutrient's number, so "from" and "to" with
        // the same number form one row.
        return dialog.findChild<QLineEdit*>(bound + QString::number(nNutrient));
    }

    // "from" and "to" of Energy .. Sodium as shown.
    static QStringList Fields(CIntakePreferenceDlg& dialog)
    {
        // The list starts at energy, so position 0 is energy, 1 is protein and 6 is sodium.
        QStringList texts;
        for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
            texts << Field(dialog, "from", nutrient)->text() + " to " + Field(dialog, "to", nutrient)->text();
        return texts;
    }

    static void Type(CIntakePreferenceDlg& dialog, const char* bound, int nNutrient, const QString& text)
    {
        QLineEdit* pEdit = Field(dialog, bound, nNutrient);
        pEdit->selectAll();
        // Deleting first matters for an empty text: keyClicks would then type nothing and leave
        // the old number in place.
        QTest::keyClick(pEdit, Qt::Key_Delete);
        QTest::keyClicks(pEdit, text);
    }
};

// Ranges around the recommended intake, cut to whole numbers: energy 2650 less and plus 10
// percent, protein 65 * 0.9 = 58.5 to 65 * 1.2 = 78, carbohydrate 331 to 331 * 1.5 = 496.5, and
// both fats from half the recommended amount up to all of it.
const QStringList kDefaultFields = {"2385 to 2915", "58 to 78", "331 to 496", "44 to 88",
                                    "13 to 26",     "0 to 300", "500 to 2400"};
} // namespace

TEST_F(IntakePreferenceDlg, NoStoredPreferenceShowsTheDefaultRange)
{
    Run(
        [](CIntakePreferenceDlg& dialog)
        {
            EXPECT_EQ(Fields(dialog), kDefaultFields);
            // The first field has the keyboard, its number selected so that typing replaces it.
            QLineEdit* pFirst = Field(dialog, "from", NUTRIENT_ENERGY);
            // Focus arrives only when the window system has activated the dialog, so the test
            // waits for it instead of checking at once.
            EXPECT_TRUE(QTest::qWaitFor([pFirst] { return QApplication::focusWidget() == pFirst; }, 2000));
            EXPECT_EQ(pFirst->selectedText(), "2385");
            ClickOk(dialog);
        });
    EXPECT_EQ(GetSettingString("NIP", "F1"), "2385");
    EXPECT_EQ(GetSettingString("NIP", "T7"), "2400");
    EXPECT_EQ(g_intakeHigh[NUTRIENT_CARBOHYDRATE], 496);
    EXPECT_TRUE(RdaRecomputePending);
}

TEST_F(IntakePreferenceDlg, OkOrdersTheBoundsAndKeepsSaturatedFatWithinTotalFat)
{
    const int nResult = Run(
        [](CIntakePreferenceDlg& dialog)
        {
            // The energy bounds are typed the wrong way round; OK swaps them to 2000 and 3000.
            Type(dialog, "from", NUTRIENT_ENERGY, "3000");
            Type(dialog, "to", NUTRIENT_ENERGY, "2000");
            Type(dialog, "from", NUTRIENT_TOTAL_FAT, "40");
            Type(dialog, "to", NUTRIENT_TOTAL_FAT, "60");
            // Blanks and a plus sign are accepted, so this reads as 50. Each saturated fat bound
            // is then held to the same bound of total fat: 50 becomes 40, and 90 becomes 60.
            Type(dialog, "from", NUTRIENT_SATURATED_FAT, " +50 ");
            Type(dialog, "to", NUTRIENT_SATURATED_FAT, "90");
            ClickOk(dialog);
        });
    EXPECT_EQ(nResult, QDialog::Accepted);
    EXPECT_EQ(SettingsText(), std::string(kDefaultFacts) +
                                  "[NIP]\nF1=2000\nT1=3000\nF2=58\nT2=78\nF3=331\nT3=496\nF4=40\nT4=60\n"
                                  "F5=40\nT5=60\nF6=0\nT6=300\nF7=500\nT7=2400\n");
    EXPECT_EQ(g_intakeLow[NUTRIENT_ENERGY], 2000);
    EXPECT_EQ(g_intakeHigh[NUTRIENT_ENERGY], 3000);
    EXPECT_EQ(g_intakeLow[NUTRIENT_SATURATED_FAT], 40);
    EXPECT_EQ(g_intakeHigh[NUTRIENT_SATURATED_FAT], 60);
    EXPECT_EQ(g_intakeLow[NUTRIENT_WEIGHT], 0);
}

TEST_F(IntakePreferenceDlg, InvalidFieldIsRefusedWithTheFocusOnIt)
{
    struct Refusal
    {
        const char* szText;
        const char* szMessage;
    };
    // Text that does not parse gets the message without a range, and an empty field counts as
    // such. 10000 and -1 do parse and fail on the range, each just outside it.
    const Refusal refusals[] = {
        {"12x", "Please enter an integer."},
        {"", "Please enter an integer."},
        {"10000", "Please enter an integer between 0 and 9999."},
        {"-1", "Please enter an integer between 0 and 9999."},
    };
    for (const Refusal& refusal : refusals)
    {
        // The record is cleared on each round, so that the count of one below belongs to this
        // refusal alone.
        MessageBox::ResetRecord();
        MessageBox::SetAutoAnswer(true);
        const int nResult = Run(
            [&refusal](CIntakePreferenceDlg& dialog)
            {
                // The lower bounds are taken before the upper ones, so the carbohydrate field is the first
                // offender.
                Type(dialog, "to", NUTRIENT_ENERGY, "abc");
                Type(dialog, "from", NUTRIENT_CARBOHYDRATE, refusal.szText);
                ClickOk(dialog);
                EXPECT_EQ(MessageBox::LastText(), refusal.szMessage) << refusal.szText;
                EXPECT_EQ(MessageBox::ShownCount(), 1);
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(dialog.focusWidget(), Field(dialog, "from", NUTRIENT_CARBOHYDRATE))
                    << refusal.szText;
                // The refused OK left the dialog open, so it has to be closed here for the run to
                // return.
                PressEscape(dialog);
            });
        EXPECT_EQ(nResult, QDialog::Rejected);
        // Rows with valid numbers are not stored either: one bad field keeps the settings and the
        // global bounds as they were.
        EXPECT_EQ(SettingsText(), kDefaultFacts) << refusal.szText;
        EXPECT_EQ(g_intakeLow, NutrientVector{});
        EXPECT_FALSE(RdaRecomputePending);
    }
}

TEST_F(IntakePreferenceDlg, RefusedOkHandsTheKeyboardBackToTheField)
{
    Run(
        [](CIntakePreferenceDlg& dialog)
        {
            QLineEdit* pProtein = Field(dialog, "from", NUTRIENT_PROTEIN);
            pProtein->setText("12x");
            // Where no window manager re-activates the owner, a closed message box leaves the keyboard
            // nowhere: a window takes the activation and goes, as the box does.
            QWidget box;
            box.show();
            box.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            box.hide();
            // The keyboard may be with no window at this point, so the refusal has to bring back
            // both the active window and the focus. Checking the dialog's own focusWidget would
            // not show this, as that is remembered while the dialog is inactive.
            ClickOk(dialog);
            EXPECT_TRUE(
                QTest::qWaitFor([pProtein] { return QApplication::focusWidget() == pProtein; }, 2000));
            EXPECT_EQ(QApplication::activeWindow(), &dialog);
            PressEscape(dialog);
        });
}

TEST_F(IntakePreferenceDlg, UseRdaRestoresTheRowAndShowsAllMembersAgain)
{
    // F1 stands without T1, so that row mixes the stored 1000 with the default 2915.
    UseSettings(std::string(kDefaultFacts) + "[NIP]\nF1=1000\nT3=x\nF7=100\nT7=200\n");
    Run(
        [](CIntakePreferenceDlg& dialog)
        {
            // A stored text wins over the default, and a text that is no number reads as 0.
            EXPECT_EQ(Fields(dialog).mid(0, 4),
                      QStringList({"1000 to 2915", "58 to 78", "331 to 0", "44 to 88"}));
            EXPECT_EQ(Fields(dialog)[6], "100 to 200");
            // Typing changes only the field, not the value behind it, so the redraw after the
            // button press drops the 77.
            Type(dialog, "from", NUTRIENT_PROTEIN, "77");
            QTest::mouseClick(dialog.findChild<QPushButton*>("useRda7"), Qt::LeftButton);
            EXPECT_EQ(Fields(dialog)[6], "500 to 2400");
            EXPECT_EQ(Fields(dialog)[1], "58 to 78"); // the typed text gave way to the member
            PressEscape(dialog);
        });
    // The button changed only the open dialog; after Escape the stored 100 is still there.
    EXPECT_EQ(GetSettingString("NIP", "F7"), "100");
}

TEST_F(IntakePreferenceDlg, EnterPressesTheFocusedButtonElseOk)
{
    const int nResult = Run(
        [](CIntakePreferenceDlg& dialog)
        {
            Type(dialog, "from", NUTRIENT_SODIUM, "100");
            auto* pUseRda = dialog.findChild<QPushButton*>("useRda7");
            pUseRda->setFocus(Qt::TabFocusReason);
            // With the focus on this button Return must restore the sodium row and not confirm the
            // dialog, which is why it is still visible afterwards.
            QTest::keyClick(pUseRda, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Fields(dialog)[6], "500 to 2400");
            QLineEdit* pEdit = Field(dialog, "to", NUTRIENT_SODIUM);
            pEdit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(pEdit, Qt::Key_Return);
        });
    EXPECT_EQ(nResult, QDialog::Accepted);
    // The stored bound is the restored 500, not the 100 typed before the button was pressed.
    EXPECT_EQ(GetSettingString("NIP", "F7"), "500");
}

TEST_F(IntakePreferenceDlg, EscapeAndCloseWriteNothing)
{
    EXPECT_EQ(Run(
                  [](CIntakePreferenceDlg& dialog)
                  {
                      Type(dialog, "from", NUTRIENT_ENERGY, "1234");
                      PressEscape(dialog);
                  }),
              QDialog::Rejected);
    EXPECT_EQ(Run([](CIntakePreferenceDlg& dialog) { dialog.close(); }), QDialog::Rejected);
    // The typed 1234 is dropped, and the file holds the initial facts without a section for the
    // bounds.
    EXPECT_EQ(SettingsText(), kDefaultFacts);
    EXPECT_FALSE(RdaRecomputePending);
}
