/*
 * Drives the calorie level dialog with keystrokes and clicks and checks what it shows, stores and
 * refuses. A test puts settings text in place where it needs some, then passes Run a lambda that
 * acts on the open dialog and closes it by OK or Escape. Afterwards the dialog result, the
 * settings text and g_nMenuCalories tell whether the level was taken.
 */
#include "calculators/DialogTestSupport.h"

#include "menugen/qt/CCalorieLevelDlg.h"
#include "view/ViewState.h"

#include <QLineEdit>

namespace
{
class CalorieLevelDlg : public CalculatorDialogTest
{
protected:
    void SetUp() override
    {
        CalculatorDialogTest::SetUp();
        // The global outlives a test, so a level accepted by one must not reach the next.
        g_nMenuCalories = 0;
    }

    int Run(const std::function<void(CCalorieLevelDlg&)>& interact)
    {
        CCalorieLevelDlg dialog;
        return RunDialog<CCalorieLevelDlg>(dialog, interact);
    }

    static QLineEdit* Field(CCalorieLevelDlg& dialog) { return dialog.findChild<QLineEdit*>("edit1000"); }

    static void Type(CCalorieLevelDlg& dialog, const QString& text)
    {
        // With the old level selected, the first key replaces it; otherwise the digits would be
        // added to it.
        Field(dialog)->selectAll();
        QTest::keyClicks(Field(dialog), text);
    }
};
} // namespace

TEST_F(CalorieLevelDlg, OpensOnTheStoredLevelHeldTo800To3000)
{
    // A missing entry and -4 both show the lower bound 800, and 5000 shows the upper bound 3000.
    const std::pair<const char*, QString> cases[] = {
        {"", "800"},
        {"[Options]\nCulino calories=1750\n", "1750"},
        {"[Options]\nCulino calories=5000\n", "3000"},
        {"[Options]\nCulino calories=-4\n", "800"},
    };
    for (const auto& [settings, shown] : cases)
    {
        UseSettings(settings);
        Run(
            [&](CCalorieLevelDlg& dialog)
            {
                EXPECT_EQ(dialog.windowTitle(), "SET DIETORA OPTIONS");
                EXPECT_EQ(Field(dialog)->text(), shown) << settings;
                EXPECT_FALSE(dialog.findChild<QLabel*>("culinoIcon")->pixmap().isNull());
                PressEscape(dialog);
            });
    }
}

TEST_F(CalorieLevelDlg, OkTakesOnlyALevelInRange)
{
    std::vector<std::string> messages;
    const int nResult = Run(
        [&](CCalorieLevelDlg& dialog)
        {
            for (const QString typed : {"500", "3001", "abc", ""})
            {
                Type(dialog, typed);
                ClickOk(dialog);
                // A refused level leaves the dialog open, so one run can go through the refusals
                // and still end with 2100.
                EXPECT_TRUE(dialog.isVisible()) << typed.toStdString();
                messages.push_back(MessageBox::LastText().toStdString());
            }
            Type(dialog, "2100");
            ClickOk(dialog);
        });
    EXPECT_EQ(nResult, QDialog::Accepted);
    EXPECT_EQ(messages, (std::vector<std::string>{"Please enter an integer between 800 and 3000.",
                                                  "Please enter an integer between 800 and 3000.",
                                                  "Please enter an integer.", "Please enter an integer."}));
    EXPECT_EQ(SettingsText(), "[Options]\nCulino calories=2100\n");
    EXPECT_EQ(g_nMenuCalories, 2100);
}

TEST_F(CalorieLevelDlg, EscapeWritesNothing)
{
    UseSettings("[Options]\nCulino calories=1750\n");
    // Setting and global both start at 1750, so a leaked 2500 would show in either.
    g_nMenuCalories = 1750;
    EXPECT_EQ(Run(
                  [&](CCalorieLevelDlg& dialog)
                  {
                      Type(dialog, "2500");
                      PressEscape(dialog);
                  }),
              QDialog::Rejected);
    EXPECT_EQ(SettingsText(), "[Options]\nCulino calories=1750\n");
    EXPECT_EQ(g_nMenuCalories, 1750);
}
