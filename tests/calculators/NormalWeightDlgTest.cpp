/*
 * Runs the normal weight dialog through simulated clicks and key presses, then compares its texts,
 * its buttons and the settings left behind. A test may first seed settings with UseSettings; it
 * then hands a lambda to Run, which builds a new dialog and passes both to RunDialog. The lambda
 * ends by closing the dialog with OK, Escape or a window close. The result code and SettingsText
 * are looked at only after that, because storing is tied to the way the dialog was closed.
 */
#include "DialogTestSupport.h"
#include "calculators/NormalWeightSamples.h"
#include "calculators/qt/CNormalWeightDlg.h"
#include "calculators/qt/CSpinButton.h"

#include <QRadioButton>

namespace
{
class NormalWeightDlg : public CalculatorDialogTest
{
protected:
    using Interaction = std::function<void(CNormalWeightDlg&)>;

    // The dialog is built anew on each call, so settings have to be seeded before Run for the
    // dialog to show them. The result is the dialog's code: Accepted after OK, Rejected after
    // Escape or a close.
    int Run(const Interaction& interact)
    {
        CNormalWeightDlg dialog;
        return RunDialog<CNormalWeightDlg>(dialog, interact);
    }

    static void Click(CNormalWeightDlg& dialog, const char* name)
    {
        // The name is the Qt object name of the button, not its caption; findChild yields null
        // when no radio button carries it.
        QTest::mouseClick(dialog.findChild<QRadioButton*>(name), Qt::LeftButton);
    }

    // The spin arrows are horizontal: the right half steps up, the left half down.
    static void ClickSpin(CNormalWeightDlg& dialog, bool bUp)
    {
        auto* pSpin = dialog.findChild<CSpinButton*>("heightSpin");
        // Aims at the middle of a half: for a width of 40 the up click lands at x = 30 and the
        // down click at x = 10.
        const QPoint point(bUp ? pSpin->width() * 3 / 4 : pSpin->width() / 4, pSpin->height() / 2);
        QTest::mouseClick(pSpin, Qt::LeftButton, {}, point);
    }

    static bool IsChecked(CNormalWeightDlg& dialog, const char* name)
    {
        return dialog.findChild<QRadioButton*>(name)->isChecked();
    }
};

// Builds the whole text the dialog should show, spacing included, because the tests compare it
// exactly. A row with 148, 180, 67 and 81 gives "148 - 180 lbs.    or    67 - 81 kg."
QString ExpectedRange(const WeightCell& cell)
{
    return QString("%1 - %2 lbs.    or    %3 - %4 kg.")
        .arg(cell.nLowPounds)
        .arg(cell.nHighPounds)
        .arg(cell.nLowKilograms)
        .arg(cell.nHighKilograms);
}
} // namespace

TEST_F(NormalWeightDlg, NoSettingsShowsTheDefaultPersonAndOkStoresIt)
{
    const int nResult = Run(
        [](CNormalWeightDlg& dialog)
        {
            // The default is 68 inches, 5 x 12 + 8. That is 172.72 cm, so the expected 172 means
            // the fraction is cut off, not rounded.
            EXPECT_EQ(TextOf(dialog, "heightText"), "5'8\"   or   172 cm.");
            EXPECT_EQ(TextOf(dialog, "weightRangeText"), "148 - 180 lbs.    or    67 - 81 kg.");
            EXPECT_TRUE(IsChecked(dialog, "maleButton"));
            EXPECT_TRUE(IsChecked(dialog, "olderButton"));
            EXPECT_EQ(dialog.windowTitle(), "NORMAL WEIGHT");
            auto* pSpin = dialog.findChild<CSpinButton*>("heightSpin");
            EXPECT_EQ(pSpin->GetSpinOrientation(), Qt::Horizontal);
            EXPECT_EQ(pSpin->GetDelay(), 150);
            const QImage image = pSpin->grab().toImage();
            // This is the point ClickSpin uses for a step up, so the check also shows that the
            // right arrow is painted there.
            EXPECT_EQ(image.pixelColor(pSpin->width() * 3 / 4, pSpin->height() / 2), QColor(255, 0, 255));
            ClickOk(dialog);
        });
    EXPECT_EQ(nResult, QDialog::Accepted);
    // Age 0 goes with the older button and sex 0 with the male one; the height is stored in
    // inches.
    EXPECT_EQ(SettingsText(), "[Recommended Weight]\nHeight=68\nAge=0\nSex=0\n");
}

TEST_F(NormalWeightDlg, SampleTableThroughTheRadioButtons)
{
    // The height comes from the settings, so each one needs its own dialog; the radio buttons then
    // cover the ages and sexes. A sample row whose height is not in this list is skipped by every
    // pass, so extend the list together with the table.
    for (int nHeight : {57, 60, 68, 71, 72, 80})
    {
        UseSettings("[Recommended Weight]\nHeight=" + std::to_string(nHeight) + "\n");
        Run(
            [nHeight](CNormalWeightDlg& dialog)
            {
                for (const WeightCell& cell : kSampleTable)
                {
                    if (cell.nHeight != nHeight)
                        continue;
                    // Both groups are clicked for each row, so a row does not depend on the
                    // buttons the previous one left checked.
                    Click(dialog, cell.band == AGE_19_TO_34 ? "youngButton" : "olderButton");
                    Click(dialog, cell.sex == SEX_FEMALE ? "femaleButton" : "maleButton");
                    EXPECT_EQ(TextOf(dialog, "weightRangeText"), ExpectedRange(cell))
                        << nHeight << " in, band " << cell.band << ", sex " << cell.sex;
                }
                PressEscape(dialog);
            });
    }
}

TEST_F(NormalWeightDlg, StoredHeightIsLimitedAndTheSpinStopsAtTheLimits)
{
    // 90 inches lies above the upper limit of 80, so the dialog opens at 6'8". A step up there
    // changes nothing, and one step down gives the 79 that OK stores.
    UseSettings("[Recommended Weight]\nHeight=90\nAge=1\n");
    Run(
        [](CNormalWeightDlg& dialog)
        {
            EXPECT_EQ(TextOf(dialog, "heightText"), "6'8\"   or   203 cm.");
            EXPECT_TRUE(IsChecked(dialog, "youngButton"));
            ClickSpin(dialog, true);
            EXPECT_EQ(TextOf(dialog, "heightText"), "6'8\"   or   203 cm.");
            EXPECT_EQ(TextOf(dialog, "weightRangeText"), "179 - 224 lbs.    or    81 - 101 kg.");
            ClickSpin(dialog, false);
            EXPECT_EQ(TextOf(dialog, "heightText"), "6'7\"   or   200 cm.");
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Recommended Weight]\nHeight=79\nAge=1\nSex=0\n");

    // 40 inches lies below the lower limit of 57 (4'9"), and OK stores the limited value even
    // though no step took effect.
    UseSettings("[Recommended Weight]\nHeight=40\n");
    Run(
        [](CNormalWeightDlg& dialog)
        {
            EXPECT_EQ(TextOf(dialog, "heightText"), "4'9\"   or   144 cm.");
            ClickSpin(dialog, false);
            EXPECT_EQ(TextOf(dialog, "heightText"), "4'9\"   or   144 cm.");
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Recommended Weight]\nHeight=57\nAge=0\nSex=0\n");
}

TEST_F(NormalWeightDlg, SexFollowsTheCaloricNeedPersonGroup)
{
    // Only the other dialog's section exists here, so height and age keep their defaults while the
    // sex comes from that section.
    UseSettings("[Caloric Need]\nSex=1\n");
    Run(
        [](CNormalWeightDlg& dialog)
        {
            EXPECT_TRUE(IsChecked(dialog, "femaleButton"));
            EXPECT_EQ(TextOf(dialog, "weightRangeText"), "141 - 171 lbs.    or    63 - 77 kg.");
            PressEscape(dialog);
        });

    // "Pregnant" opens as male, and the group itself is written back unless a sex is clicked.
    UseSettings("[Caloric Need]\nSex=2\n");
    Run(
        [](CNormalWeightDlg& dialog)
        {
            EXPECT_TRUE(IsChecked(dialog, "maleButton"));
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Caloric Need]\nSex=2\n[Recommended Weight]\nHeight=68\nAge=0\nSex=2\n");
}

// The spin and the female button are used first, so a dialog that stored changes as they happen
// would leave settings text behind. Closing the window must count as a rejection just as Escape
// does.
TEST_F(NormalWeightDlg, EscapeAndCloseWriteNothing)
{
    EXPECT_EQ(Run(
                  [](CNormalWeightDlg& dialog)
                  {
                      ClickSpin(dialog, true);
                      Click(dialog, "femaleButton");
                      PressEscape(dialog);
                  }),
              QDialog::Rejected);
    EXPECT_EQ(Run([](CNormalWeightDlg& dialog) { dialog.close(); }), QDialog::Rejected);
    EXPECT_EQ(SettingsText(), "");
}
