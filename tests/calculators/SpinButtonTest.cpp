/*
 * Tests the spin button alone through its signals, its timing and its pixels, and then held down
 * inside the fat warning dialog. The SpinButton fixture owns one button and two signal spies whose
 * counts run on through a whole test, so each expected count includes the steps before it. The
 * tests of a held arrow use real time: they press, wait for steps or for their absence, and
 * release at the end.
 */
#include "DialogTestSupport.h"
#include "calculators/qt/CFatWarningDlg.h"
#include "calculators/qt/CSpinButton.h"

#include <QSignalSpy>

namespace
{
// Counts the steps of a bare spin button of 30 x 20 pixels.
class SpinButton : public testing::Test
{
protected:
    SpinButton() : m_ups(&m_spin, &CSpinButton::SpinUp), m_downs(&m_spin, &CSpinButton::SpinDown)
    {
        // The click points in the tests rely on this size: the halves meet at y = 10 with vertical
        // arrows and at x = 15 with horizontal ones.
        m_spin.resize(30, 20);
    }

    // Has to stay declared before the spies: members are initialised in the order of declaration,
    // and both spies connect to this button.
    CSpinButton m_spin;
    QSignalSpy m_ups;
    QSignalSpy m_downs;
};
} // namespace

TEST_F(SpinButton, EachArrowGivesItsOwnStep)
{
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, {15, 3});
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, {15, 16});
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, {15, 16});
    EXPECT_EQ(m_ups.count(), 1);
    EXPECT_EQ(m_downs.count(), 2);

    // Horizontal arrows: left steps down, right steps up.
    m_spin.SetSpinOrientation(Qt::Horizontal);
    // The heights are mixed on purpose: x = 26 steps up at y = 16 as well as at y = 3, so only the
    // side counts now. The totals become 1 + 2 ups and 2 + 1 downs.
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, {4, 3});
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, {26, 16});
    QTest::mouseClick(&m_spin, Qt::LeftButton, {}, {26, 3});
    EXPECT_EQ(m_ups.count(), 3);
    EXPECT_EQ(m_downs.count(), 3);

    QTest::keyClick(&m_spin, Qt::Key_Right);
    QTest::keyClick(&m_spin, Qt::Key_Left);
    EXPECT_EQ(m_ups.count(), 4);
    EXPECT_EQ(m_downs.count(), 4);
    // A page is ten steps, in either orientation.
    QTest::keyClick(&m_spin, Qt::Key_PageUp);
    QTest::keyClick(&m_spin, Qt::Key_PageDown);
    EXPECT_EQ(m_ups.count(), 14);
    EXPECT_EQ(m_downs.count(), 14);
}

TEST_F(SpinButton, HeldArrowRepeatsUntilReleased)
{
    m_spin.SetDelay(10);
    QTest::mousePress(&m_spin, Qt::LeftButton, {}, {15, 16});
    // The press itself gives the first step at once, before any repeat.
    EXPECT_EQ(m_downs.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_downs.count() >= 5; }, 3000));
    QTest::mouseRelease(&m_spin, Qt::LeftButton, {}, {15, 16});
    // The count is taken after the release, since the wait above may end with more than five
    // steps. A timer still running at 10 ms would add many more during the wait that follows.
    const qsizetype nAtRelease = m_downs.count();
    QTest::qWait(CSpinButton::REPEAT_START_MS);
    EXPECT_EQ(m_downs.count(), nAtRelease);
    EXPECT_EQ(m_ups.count(), 0);
}

TEST_F(SpinButton, HeldArrowPausesWhileThePointerIsOff)
{
    m_spin.SetDelay(10);
    QTest::mousePress(&m_spin, Qt::LeftButton, {}, {15, 3});
    // Moves onto the other arrow with the button still held. The wait is longer than the start of
    // the repeat, so the count of 1 shows that the repeat is paused and not merely late.
    QTest::mouseMove(&m_spin, {15, 16});
    QTest::qWait(CSpinButton::REPEAT_START_MS + 100);
    EXPECT_EQ(m_ups.count(), 1);
    // Back on the pressed arrow the steps go on without a new press. The down arrow gives none,
    // although the pointer rested on it.
    QTest::mouseMove(&m_spin, {15, 3});
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_ups.count() >= 3; }, 3000));
    QTest::mouseRelease(&m_spin, Qt::LeftButton, {}, {15, 3});
    EXPECT_EQ(m_downs.count(), 0);
}

TEST_F(SpinButton, DrawsTheBorderAndTheArrowsInTheirColours)
{
    m_spin.SetArrowColor(QColor(255, 0, 255));
    m_spin.SetBorderThickness(2);
    const QImage image = m_spin.grab().toImage();
    // With a border of 2 pixels, (1, 1) still belongs to the border, while (4, 5) lies inside it
    // on the button's face.
    EXPECT_EQ(image.pixelColor(1, 1), m_spin.palette().windowText().color());
    EXPECT_EQ(image.pixelColor(4, 5), m_spin.palette().button().color());
    // One arrow in each half, drawn in the arrow colour.
    for (const QRect half : {QRect(0, 0, 30, 10), QRect(0, 10, 30, 10)})
    {
        // Counts matching pixels, each comparison adding 0 or 1, and asks for only three, so the
        // test does not fix the exact shape of the arrow.
        int nArrowPixels = 0;
        for (int y = half.top(); y <= half.bottom(); ++y)
            for (int x = half.left(); x <= half.right(); ++x)
                nArrowPixels += image.pixelColor(x, y) == QColor(255, 0, 255);
        EXPECT_GE(nArrowPixels, 3) << half.top();
    }
}

// Stands apart from the SpinButton fixture because it needs the settings and dialog helpers of
// CalculatorDialogTest.
class HeldSpin : public CalculatorDialogTest
{
};

TEST_F(HeldSpin, RunsTheNumberToItsLimitAndKeepsItThere)
{
    UseSettings("[Options]\nFat Warning Percent=90\n");
    CFatWarningDlg dialog;
    RunDialog<CFatWarningDlg>(
        dialog,
        [](CFatWarningDlg& dialog)
        {
            auto* pSpin = dialog.findChild<CSpinButton*>("levelSpin");
            EXPECT_EQ(pSpin->GetDelay(), 50);
            const QPoint upArrow(pSpin->width() / 2, 2);
            QTest::mousePress(pSpin, Qt::LeftButton, {}, upArrow);
            EXPECT_TRUE(QTest::qWaitFor([&dialog] { return TextOf(dialog, "levelText") == "99"; }, 5000));
            // The arrow is still held for the time of ten more repeats, so a number that wrapped
            // round or ran past 99 would show up here.
            QTest::qWait(10 * pSpin->GetDelay());
            EXPECT_EQ(TextOf(dialog, "levelText"), "99");
            QTest::mouseRelease(pSpin, Qt::LeftButton, {}, upArrow);
            ClickOk(dialog);
        });
    EXPECT_EQ(SettingsText(), "[Options]\nFat Warning Percent=99\n");
}
