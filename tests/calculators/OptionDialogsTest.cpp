/*
 * Tests the dialogs for the fat warning level and for the modes of the two mouse buttons. Each
 * fixture's Run builds a dialog from the current settings and lets RunDialog carry out the given
 * interaction. Afterwards the outcome is checked in two places, the settings text and the globals
 * g_nFatWarningPercent and g_nMouseOption: OK must update both and Escape neither. The Escape
 * tests give the globals a value of their own first, so that an unwanted change shows.
 */
#include "DialogTestSupport.h"
#include "calculators/qt/CFatWarningDlg.h"
#include "calculators/qt/CMouseOptionDlg.h"
#include "calculators/qt/CSpinButton.h"

namespace
{
class FatWarningDlg : public CalculatorDialogTest
{
protected:
    int Run(const std::function<void(CFatWarningDlg&)>& interact)
    {
        CFatWarningDlg dialog;
        return RunDialog<CFatWarningDlg>(dialog, interact);
    }

    static void ClickSpin(CFatWarningDlg& dialog, bool bUp)
    {
        auto* pSpin = dialog.findChild<CSpinButton*>("levelSpin");
        // This spin button has its arrows one above the other. Row 2 lies near the top edge and
        // height - 3 is the third row from the bottom, so both clicks hit their arrow whatever the
        // height is.
        QTest::mouseClick(pSpin, Qt::LeftButton, {}, {pSpin->width() / 2, bUp ? 2 : pSpin->height() - 3});
    }
};

class MouseOptionDlg : public CalculatorDialogTest
{
protected:
    int Run(const std::function<void(CMouseOptionDlg&)>& interact)
    {
        CMouseOptionDlg dialog;
        return RunDialog<CMouseOptionDlg>(dialog, interact);
    }

    static QComboBox* List(CMouseOptionDlg& dialog, const char* name)
    {
        return dialog.findChild<QComboBox*>(name);
    }
};
} // namespace

TEST_F(FatWarningDlg, NoSettingsShowsThirtyAndOkStoresTheLevel)
{
    Run(
        [](CFatWarningDlg& dialog)
        {
            EXPECT_EQ(TextOf(dialog, "levelText"), "30");
            // Two steps up and one down from 30 end at 31, so both arrows have to work for the
            // text to match.
            ClickSpin(dialog, true);
            ClickSpin(dialog, true);
            ClickSpin(dialog, false);
            EXPECT_EQ(TextOf(dialog, "levelText"), "31");
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Options]\nFat Warning Percent=31\n");
    EXPECT_EQ(g_nFatWarningPercent, 31);
}

TEST_F(FatWarningDlg, LevelStaysWithinZeroAndNinetyNine)
{
    // 150 is above the limit and shows as 99. OK then stores the limited number in the settings
    // and in the global, not the one that was read.
    UseSettings("[Options]\nFat Warning Percent=150\n");
    Run(
        [](CFatWarningDlg& dialog)
        {
            EXPECT_EQ(TextOf(dialog, "levelText"), "99");
            ClickSpin(dialog, true);
            EXPECT_EQ(TextOf(dialog, "levelText"), "99");
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Options]\nFat Warning Percent=99\n");
    EXPECT_EQ(g_nFatWarningPercent, 99);

    // A stored 0 is a real level and must not be taken for a missing one, which would show 30. The
    // step down from it has no effect.
    UseSettings("[Options]\nFat Warning Percent=0\n");
    Run(
        [](CFatWarningDlg& dialog)
        {
            ClickSpin(dialog, false);
            EXPECT_EQ(TextOf(dialog, "levelText"), "0");
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Options]\nFat Warning Percent=0\n");
}

TEST_F(FatWarningDlg, EscapeWritesNothing)
{
    // 45 differs from the default 30, so the last check can tell an untouched global from one
    // reset to the default.
    g_nFatWarningPercent = 45;
    EXPECT_EQ(Run(
                  [](CFatWarningDlg& dialog)
                  {
                      ClickSpin(dialog, true);
                      PressEscape(dialog);
                  }),
              QDialog::Rejected);
    EXPECT_EQ(SettingsText(), "");
    EXPECT_EQ(g_nFatWarningPercent, 45);
}

TEST_F(MouseOptionDlg, NoSettingsOffersServingAndOunce)
{
    Run(
        [](CMouseOptionDlg& dialog)
        {
            EXPECT_EQ(List(dialog, "leftList")->currentText(), "Serving portion");
            EXPECT_EQ(List(dialog, "rightList")->currentText(), "Ounce");
            // The list holds one item for each mode, so an item's index can serve as the mode
            // number that is stored.
            EXPECT_EQ(List(dialog, "leftList")->count(), MOUSE_OPTION_COUNT);
            ChooseItem(List(dialog, "leftList"), MOUSE_OPTION_OFF);
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Mouse Option]\nLeft=0\nRight=2\n");
    EXPECT_EQ(g_nMouseOption[0], MOUSE_OPTION_OFF);
    EXPECT_EQ(g_nMouseOption[1], MOUSE_OPTION_OUNCE);
}

TEST_F(MouseOptionDlg, ModeOutsideTheListSelectsNothingAndIsKept)
{
    // Mode 7 has no item in the list, so nothing is selected and the index is -1. OK must then
    // keep the 7 in both places instead of storing -1, while the right button's valid 3 shows as
    // Gram.
    UseSettings("[Mouse Option]\nLeft=7\nRight=3\n");
    Run(
        [](CMouseOptionDlg& dialog)
        {
            EXPECT_EQ(List(dialog, "leftList")->currentIndex(), -1);
            EXPECT_EQ(List(dialog, "rightList")->currentText(), "Gram");
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Mouse Option]\nLeft=7\nRight=3\n");
    EXPECT_EQ(g_nMouseOption[0], 7);
    EXPECT_EQ(g_nMouseOption[1], MOUSE_OPTION_GRAM);
}

TEST_F(MouseOptionDlg, EscapeWritesNothing)
{
    // Gram is not the right button's default, which is Ounce, so the final check notices both a
    // stored choice and a reset.
    g_nMouseOption = {MOUSE_OPTION_GRAM, MOUSE_OPTION_GRAM};
    EXPECT_EQ(Run(
                  [](CMouseOptionDlg& dialog)
                  {
                      ChooseItem(List(dialog, "rightList"), MOUSE_OPTION_OFF);
                      PressEscape(dialog);
                  }),
              QDialog::Rejected);
    EXPECT_EQ(SettingsText(), "");
    EXPECT_EQ(g_nMouseOption[1], MOUSE_OPTION_GRAM);
}
