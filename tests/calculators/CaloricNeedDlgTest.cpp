/*
 * Drives the caloric need dialog as a user would, with clicks on its spin buttons, typed weights
 * and keys in the group list, and compares the texts it shows and the settings it stores. Each
 * test may first replace the settings file, then runs a new dialog modally and does its checks in
 * a callback inside the dialog's event loop. The callback has to close the dialog with OK, Escape
 * or close, because the run returns only then. What was stored is checked after that.
 */
#include "DialogTestSupport.h"
#include "calculators/qt/CCaloricNeedDlg.h"
#include "calculators/qt/CSpinButton.h"

#include <QLineEdit>
#include <QStringList>

namespace
{
// Object names of the labels, in the order of the expected lists: position 0 is energy and
// position 1 protein, which mid(0, 2) picks out.
constexpr const char* kIntakeNames[] = {"energyIntake",   "proteinIntake",      "carbohydrateIntake",
                                        "totalFatIntake", "saturatedFatIntake", "cholesterolIntake",
                                        "sodiumIntake"};

class CaloricNeedDlg : public CalculatorDialogTest
{
protected:
    using Interaction = std::function<void(CCaloricNeedDlg&)>;

    // A new dialog is built on each run, so it starts from the settings as they are at that
    // moment. The result is the dialog's Accepted or Rejected.
    int Run(const Interaction& interact)
    {
        CCaloricNeedDlg dialog;
        return RunDialog<CCaloricNeedDlg>(dialog, interact);
    }

    // Energy .. Sodium as shown.
    static QStringList Intake(const CCaloricNeedDlg& dialog)
    {
        QStringList texts;
        for (const char* name : kIntakeNames)
            texts << TextOf(dialog, name);
        return texts;
    }

    // Age, pounds, kilograms and activity as shown.
    static QStringList Facts(const CCaloricNeedDlg& dialog)
    {
        return {TextOf(dialog, "ageText"), WeightField(dialog)->text(), TextOf(dialog, "weightKilogramsText"),
                TextOf(dialog, "activityText")};
    }

    static QLineEdit* WeightField(CCaloricNeedDlg& dialog)
    {
        return dialog.findChild<QLineEdit*>("weightPoundsField");
    }
    static QLineEdit* WeightField(const CCaloricNeedDlg& dialog)
    {
        return dialog.findChild<QLineEdit*>("weightPoundsField");
    }

    // The arrows are vertical: the upper half steps up, the lower half down.
    static void ClickSpin(CCaloricNeedDlg& dialog, const char* name, bool bUp)
    {
        auto* pSpin = dialog.findChild<CSpinButton*>(name);
        // A button 20 pixels high is clicked at y = 5 to step up and at y = 15 to step down, well
        // away from the middle where the halves meet.
        const QPoint point(pSpin->width() / 2, bUp ? pSpin->height() / 4 : pSpin->height() * 3 / 4);
        QTest::mouseClick(pSpin, Qt::LeftButton, {}, point);
    }

    static QComboBox* GroupList(CCaloricNeedDlg& dialog) { return dialog.findChild<QComboBox*>("groupList"); }
};
} // namespace

TEST_F(CaloricNeedDlg, NoSettingsShowsTheDefaultsAndOkStoresThemInOrder)
{
    const int nResult = Run(
        [](CCaloricNeedDlg& dialog)
        {
            // 180 lb are 81.6 kg and show as 81: the kilograms are cut off, not rounded.
            EXPECT_EQ(Facts(dialog), QStringList({"40", "180", "81", "5"}));
            EXPECT_EQ(GroupList(dialog)->currentText(), "Male");
            // The numbers fit half the energy from carbohydrate at 4 kcal a gram, 2650 / 2 / 4 =
            // 331.25, and 30 percent from fat at 9 kcal a gram, 2650 * 0.3 / 9 = 88.3, both cut to
            // whole grams.
            EXPECT_EQ(Intake(dialog), QStringList({"2650", "65", "331", "88", "26", "300", "2400"}));
            ClickOk(dialog);
        });
    EXPECT_EQ(nResult, QDialog::Accepted);
    EXPECT_EQ(SettingsText(), "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n");
    EXPECT_TRUE(RdaRecomputePending);
}

TEST_F(CaloricNeedDlg, PersonGroupChangesTheIntake)
{
    Run(
        [](CCaloricNeedDlg& dialog)
        {
            // The intake labels must follow the list at once, without OK; only the group chosen
            // last is stored.
            ChooseItem(GroupList(dialog), PERSON_PREGNANT);
            EXPECT_EQ(Intake(dialog), QStringList({"2950", "60", "368", "98", "29", "300", "2400"}));
            ChooseItem(GroupList(dialog), PERSON_LACTATING_FIRST);
            EXPECT_EQ(Intake(dialog).mid(0, 2), QStringList({"2650", "65"}));
            ChooseItem(GroupList(dialog), PERSON_LACTATING_SECOND);
            EXPECT_EQ(Intake(dialog).mid(0, 2), QStringList({"2650", "62"}));
            ClickOk(dialog);
        });
    EXPECT_NE(SettingsText().find("Sex=4\n"), std::string::npos) << SettingsText();
}

TEST_F(CaloricNeedDlg, StoredFactsOfAWoman)
{
    UseSettings("[Caloric Need]\nAge=30\nWeight=130\nActivity=3\nSex=1\n");
    Run(
        [](CCaloricNeedDlg& dialog)
        {
            EXPECT_EQ(Facts(dialog), QStringList({"30", "130", "58", "3"}));
            EXPECT_EQ(GroupList(dialog)->currentText(), "Female");
            EXPECT_EQ(Intake(dialog).mid(0, 5), QStringList({"1741", "47", "217", "58", "17"}));
            PressEscape(dialog);
        });
}

TEST_F(CaloricNeedDlg, StoredFactsAreLimitedAndSpinsStopAtTheLimits)
{
    // Age 99 is lowered to 65, 50 lb raised to 100 and activity 0 raised to 1.
    UseSettings("[Caloric Need]\nAge=99\nWeight=50\nActivity=0\n");
    Run(
        [](CCaloricNeedDlg& dialog)
        {
            EXPECT_EQ(Facts(dialog), QStringList({"65", "100", "45", "1"}));
            EXPECT_EQ(Intake(dialog).mid(0, 5), QStringList({"800", "36", "100", "26", "8"}));
            // Age stands at its upper limit, weight and activity at their lower ones, so each of
            // these three clicks pushes against a limit and must change nothing.
            ClickSpin(dialog, "ageSpin", true);
            ClickSpin(dialog, "weightSpin", false);
            ClickSpin(dialog, "activitySpin", false);
            EXPECT_EQ(Facts(dialog), QStringList({"65", "100", "45", "1"}));
            ClickSpin(dialog, "ageSpin", false);
            EXPECT_EQ(TextOf(dialog, "ageText"), "64");
            // One year less raises the energy from 800 to 810, which shows that a spin click
            // recomputes the intake as well.
            EXPECT_EQ(TextOf(dialog, "energyIntake"), "810");
            ClickOk(dialog);
        });
    // Keys already in the section keep their place and new ones are added at the end. That is why
    // Ideal Weight and Sex follow Activity here, unlike in a section written from nothing.
    EXPECT_EQ(SettingsText(), "[Caloric Need]\nAge=64\nWeight=100\nActivity=1\nIdeal Weight=100\nSex=0\n");

    // The same from the other side: age 5 is raised to 20, 999 lb lowered to 300 and activity 50
    // lowered to 10.
    UseSettings("[Caloric Need]\nAge=5\nWeight=999\nActivity=50\n");
    Run(
        [](CCaloricNeedDlg& dialog)
        {
            EXPECT_EQ(Facts(dialog), QStringList({"20", "300", "136", "10"}));
            EXPECT_EQ(TextOf(dialog, "energyIntake"), "6050");
            ClickSpin(dialog, "ageSpin", false);
            ClickSpin(dialog, "weightSpin", true);
            ClickSpin(dialog, "activitySpin", true);
            EXPECT_EQ(Facts(dialog), QStringList({"20", "300", "136", "10"}));
            ClickSpin(dialog, "weightSpin", false);
            EXPECT_EQ(WeightField(dialog)->text(), "299");
            // 299 lb are 135.6 kg, again cut off to 135.
            EXPECT_EQ(TextOf(dialog, "weightKilogramsText"), "135");
            PressEscape(dialog);
        });
}

TEST_F(CaloricNeedDlg, GroupOutsideTheListSelectsNothingAndCountsAsMale)
{
    UseSettings("[Caloric Need]\nSex=7\n");
    Run(
        [](CCaloricNeedDlg& dialog)
        {
            EXPECT_EQ(GroupList(dialog)->currentIndex(), -1);
            EXPECT_EQ(Intake(dialog).mid(0, 2), QStringList({"2650", "65"}));
            ClickOk(dialog);
        });
    // Unlike age, weight and activity, the group is not brought into range: 7 goes back to the
    // file as it came.
    EXPECT_NE(SettingsText().find("Sex=7\n"), std::string::npos) << SettingsText();
}

TEST_F(CaloricNeedDlg, EscapeAndCloseWriteNothing)
{
    EXPECT_EQ(Run(
                  [](CCaloricNeedDlg& dialog)
                  {
                      ClickSpin(dialog, "ageSpin", true);
                      ChooseItem(GroupList(dialog), PERSON_FEMALE);
                      PressEscape(dialog);
                  }),
              QDialog::Rejected);
    EXPECT_EQ(Run([](CCaloricNeedDlg& dialog) { dialog.close(); }), QDialog::Rejected);
    // The test starts with no settings, so an empty text shows that neither way of leaving wrote a
    // key.
    EXPECT_EQ(SettingsText(), "");
    EXPECT_FALSE(RdaRecomputePending);
}

TEST_F(CaloricNeedDlg, TheIdealWeightIsTypedOrPagedTenPoundsAtATime)
{
    const int nResult = Run(
        [](CCaloricNeedDlg& dialog)
        {
            QLineEdit* pField = WeightField(dialog);
            pField->setFocus();
            pField->selectAll();
            // Only digits go in; a number on the way to a weight changes nothing yet.
            QTest::keyClicks(pField, "1x3");
            EXPECT_EQ(pField->text(), "13");
            // 13 lies below the lowest weight of 100, so the field shows it while the kilograms
            // and the energy still belong to 180 lb.
            EXPECT_EQ(Facts(dialog), QStringList({"40", "13", "81", "5"}));
            EXPECT_EQ(TextOf(dialog, "energyIntake"), "2650");
            QTest::keyClicks(pField, "0");
            // The third digit makes 130, the first number in range, and now the kilograms and the
            // intake follow.
            EXPECT_EQ(Facts(dialog), QStringList({"40", "130", "58", "5"}));
            EXPECT_EQ(Intake(dialog).mid(0, 2), QStringList({"1872", "47"}));

            // PageUp and PageDown step ten pounds, in the field and on its spin button; the arrow
            // keys one.
            QTest::keyClick(pField, Qt::Key_PageDown);
            EXPECT_EQ(pField->text(), "120");
            QTest::keyClick(pField, Qt::Key_Up);
            EXPECT_EQ(pField->text(), "121");
            // The key goes to the spin button this time, and the field must follow: 121 + 10 =
            // 131.
            QTest::keyClick(dialog.findChild<CSpinButton*>("weightSpin"), Qt::Key_PageUp);
            EXPECT_EQ(Facts(dialog), QStringList({"40", "131", "59", "5"}));
            // Paging past a limit stops at it.
            pField->selectAll();
            QTest::keyClicks(pField, "295");
            QTest::keyClick(pField, Qt::Key_PageUp);
            // 295 + 10 would be 305, so the weight stops at 300.
            EXPECT_EQ(Facts(dialog), QStringList({"40", "300", "136", "5"}));

            // OK refuses a weight out of range and keeps the dialog open.
            pField->selectAll();
            QTest::keyClicks(pField, "99");
            ClickOk(dialog);
            EXPECT_EQ(MessageBox::LastText(), "Please enter an integer between 100 and 300.");
            EXPECT_TRUE(dialog.isVisible());
            // The refused number is left selected, so the digits typed next replace it and give
            // 150 instead of 99150.
            EXPECT_EQ(pField->selectedText(), "99");
            QTest::keyClicks(pField, "150");
            ClickOk(dialog);
        });
    EXPECT_EQ(nResult, QDialog::Accepted);
    EXPECT_EQ(SettingsText(), "[Caloric Need]\nAge=40\nWeight=150\nIdeal Weight=150\nActivity=5\nSex=0\n");
}
