/*
 * Gives tests a shown main frame whose day views record commands instead of showing a day. SetUp
 * installs a view factory and then builds the frame; each view the factory makes is noted in
 * m_views, where a test can read which commands reached it. The dialogs keep records that are
 * reset around each test, and the helpers read the frame's menus and caption as text.
 */
#pragma once

#include "app/CRecentFileList.h"
#include "app/qt/CMainFrame.h"
#include "app/qt/DayViewFactory.h"
#include "gui/ICommandTarget.h"
#include "gui/qt/FileDialog.h"
#include "gui/qt/MessageBox.h"
#include "support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <set>
#include <vector>

// Google Test finds this by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one. Failures then show the text.
inline void PrintTo(const QString& text, std::ostream* pStream)
{
    *pStream << '"' << text.toStdString() << '"';
}

// A day view that records the commands it is given and handles those it is told to.
class CRecordingView : public QWidget, public ICommandTarget
{
public:
    CRecordingView(QWidget* pParent, std::set<int> handled)
        : QWidget(pParent), m_handled(std::move(handled)), m_pEdit(new QLineEdit("typed", this))
    {
        setObjectName("recordingView");
        m_pEdit->setObjectName("viewEdit");
        (new QVBoxLayout(this))->addWidget(m_pEdit);
    }

    bool HandleCommand(int nCommand) override
    {
        // A command outside the set is refused and leaves no trace in m_received.
        if (!m_handled.contains(nCommand))
            return false;
        m_received.push_back(nCommand);
        return true;
    }
    bool IsCommandEnabled(int nCommand) const override { return m_handled.contains(nCommand); }

    std::set<int> m_handled;
    QLineEdit* m_pEdit;
    std::vector<int> m_received;
};

// A main frame with its own settings file, answered dialogs and recording views.
class FrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MessageBox::ResetRecord();
        FileDialog::ResetRecord();
        // Set before the frame is built, so that a view opened during its construction would
        // already come from here.
        SetDayViewFactory(
            [this](CTallyDoc*, QWidget* pParent)
            {
                // The view copies the set, so a change to m_viewCommands reaches views made later
                // but not this one.
                auto* pView = new CRecordingView(pParent, m_viewCommands);
                // The view's parent owns it. The pointer stays in the list after the view is
                // deleted, so a test must not use it once the view is closed.
                m_views.push_back(pView);
                return pView;
            });
        m_pFrame = std::make_unique<CMainFrame>(m_recentFiles);
        m_pFrame->show();
    }

    void TearDown() override
    {
        // Answers No to a question that may come up while the frame is destroyed, so that no box
        // waits for a user.
        MessageBox::SetAutoAnswer(true, QMessageBox::No);
        m_pFrame.reset();
        MessageBox::ResetRecord();
        // The factory holds this fixture's address and must not outlive it.
        SetDayViewFactory({});
    }

    CDayDocuments& Days() { return m_pFrame->GetDocuments(); }

    // Lets closed windows go and deferred updates run.
    static void ProcessEvents()
    {
        QCoreApplication::processEvents();
        // processEvents() alone may leave deleteLater() requests pending, so they are sent
        // explicitly; the second call then handles what the deletions posted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QAction* pAction : m_pFrame->menuBar()->actions())
            titles << pAction->text();
        return titles;
    }

    QMenu* Menu(const QString& title) const
    {
        // The title must match the action's text exactly, including an ampersand that marks its
        // shortcut letter.
        for (QAction* pAction : m_pFrame->menuBar()->actions())
            if (pAction->text() == title)
                return pAction->menu();
        return nullptr;
    }

    // The visible items of a menu, separators as "-".
    QStringList MenuItems(const QString& title) const
    {
        QStringList items;
        for (QAction* pAction : Menu(title)->actions())
            if (pAction->isVisible())
                items << (pAction->isSeparator() ? QString("-") : pAction->text());
        return items;
    }

    QString Caption() const { return m_pFrame->windowTitle(); }

    // Declared first so that it is in place before the recent file list and the frame are made,
    // and goes after them.
    ScopedSettingsFile m_settings;
    TemporaryFolder m_folder;
    CRecentFileList m_recentFiles;
    std::set<int> m_viewCommands;
    std::vector<CRecordingView*> m_views;
    std::unique_ptr<CMainFrame> m_pFrame;
};
