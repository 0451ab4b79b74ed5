/*
 * Common base for the dialog tests: it isolates the settings, the global intake values and the
 * message box record, and offers helpers that run a dialog and work its controls by object name.
 * An interaction passed to RunDialog has to close the dialog, because exec blocks until then.
 */
#pragma once

#include "calculators/IntakeState.h"
#include "gui/qt/MessageBox.h"
#include "support/TemporaryFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Each test gets its own settings file, fresh process-wide values and message boxes that answer
// at once.
class CalculatorDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        MessageBox::ResetRecord();
        MessageBox::SetAutoAnswer(true);
    }
    void TearDown() override
    {
        MessageBox::ResetRecord();
        ResetProcessState();
    }

    void UseSettings(std::string_view text)
    {
        // The old file goes before the new one is made. A plain assignment would construct the new
        // one first and run the old one's destructor after it.
        m_pSettings.reset();
        m_pSettings = std::make_unique<ScopedSettingsFile>(text);
    }
    std::string SettingsText() const { return m_pSettings->Text(); }

    // Runs the dialog modally; the interaction starts once its event loop runs.
    template <class Dialog> int RunDialog(Dialog& dialog, const std::function<void(Dialog&)>& interact)
    {
        QTimer::singleShot(0, &dialog, [&] { interact(dialog); });
        return dialog.exec();
    }

    static QString TextOf(const QWidget& dialog, const char* name)
    {
        const auto* pLabel = dialog.findChild<QLabel*>(name);
        EXPECT_NE(pLabel, nullptr) << name;
        // A missing label fails the test but gives an empty text, so the comparison that follows
        // does not crash.
        return pLabel ? pLabel->text() : QString();
    }

    static void ClickOk(QWidget& dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    }
    static void PressEscape(QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }

    // Chooses an item as a user would with the keyboard.
    static void ChooseItem(QComboBox* pList, int nIndex)
    {
        // Home makes the start independent of the current choice; nIndex counts from 0, so index 2
        // takes two Down presses.
        QTest::keyClick(pList, Qt::Key_Home);
        for (int i = 0; i < nIndex; ++i)
            QTest::keyClick(pList, Qt::Key_Down);
    }

    std::unique_ptr<ScopedSettingsFile> m_pSettings = std::make_unique<ScopedSettingsFile>();

private:
    // These values are global and outlive a test, so they are cleared both before and after each
    // one.
    static void ResetProcessState()
    {
        g_recommendedIntake = {};
        g_intakeLow = {};
        g_intakeHigh = {};
        g_nFatWarningPercent = 0;
        g_nMouseOption = {};
        RdaRecomputePending = false;
        g_unsavedPersonFacts.reset();
        g_unsavedIntakePreference.reset();
        g_bSettingsNotSavedReported = false;
    }
};
