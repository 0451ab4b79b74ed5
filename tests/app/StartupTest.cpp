/*
 * Runs the whole application object inside the test process and checks what its start leaves
 * behind: caption, open days, banner, menu and recent-file settings. Tests that need day files
 * write them to a temporary folder, start the program with a chosen argument list, and look at the
 * frame once the start-up is reported as finished. The first test goes without the shared start
 * helper, because it also checks the state between InitInstance and that moment.
 */
#include "app/qt/CFrameStatusBar.h"
#include "app/qt/CMainFrame.h"
#include "app/qt/CTallyApp.h"
#include "app/qt/DayViewFactory.h"
#include "document/DayFile.h"
#include "gui/qt/MessageBox.h"
#include "settings/SettingsStore.h"
#include "support/TemporaryFolder.h"

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class StartupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MessageBox::ResetRecord();
        // Each day gets a bare QWidget as its view, so these tests do not depend on the real one;
        // the document pointer is ignored.
        SetDayViewFactory([](CTallyDoc*, QWidget* pParent) { return new QWidget(pParent); });
    }
    void TearDown() override
    {
        // The application goes first, while the view factory, the settings file and the folder
        // still exist; anything it reports on the way out is then cleared from the record.
        m_app.reset();
        MessageBox::ResetRecord();
        SetDayViewFactory({});
    }

    // Starts the program and lets it run until the frame is on screen and the start-up is over.
    CTallyApp& Start(const CTallyApp::Arguments& arguments)
    {
        // On a second call in one test the new application is constructed before the assignment
        // destroys the old one. References returned by earlier calls end there.
        m_app = std::make_unique<CTallyApp>();
        m_app->InitInstance(arguments);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. A
        // start still unfinished after 3 seconds fails the test but lets it go on.
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_app->IsStartupFinished(); }, 3000));
        return *m_app;
    }

    QString Caption() const { return m_app->GetMainFrame()->windowTitle(); }
    int CountDays() const { return m_app->GetMainFrame()->GetDocuments().CountDays(); }

    ScopedSettingsFile m_settings;
    TemporaryFolder m_folder;
    std::unique_ptr<CTallyApp> m_app;
};
} // namespace

TEST_F(StartupTest, NoArgumentsShowsTheBannerAndANewDay)
{
    // The day is there from the start; the banner comes once the frame has been painted.
    m_app = std::make_unique<CTallyApp>();
    m_app->InitInstance({});
    CTallyApp& app = *m_app;
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->isMaximized());
    EXPECT_EQ(CountDays(), 1);
    EXPECT_EQ(app.GetBanner(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.IsStartupFinished(); }, 3000));
    ASSERT_NE(app.GetBanner(), nullptr);
    EXPECT_TRUE(app.GetBanner()->isVisible());
    EXPECT_EQ(app.GetBanner()->parentWidget(), app.GetMainFrame());
    EXPECT_EQ(CountDays(), 1);
    EXPECT_EQ(Caption(), "Lipotrak Counter - DW1");
    EXPECT_TRUE(app.GetMainFrame()->acceptDrops());
    EXPECT_EQ(app.GetMainFrame()->GetStatusBar()->GetMessageText(), "For Help, press F1");
}

TEST_F(StartupTest, ShellSwitchOpensNothingAndShowsNoBanner)
{
    for (const char* pszSwitch : {"-e", "-E", "/e", "/E"})
    {
        CTallyApp& app = Start({pszSwitch});
        EXPECT_EQ(app.GetBanner(), nullptr) << pszSwitch;
        EXPECT_EQ(CountDays(), 0) << pszSwitch;
        EXPECT_EQ(Caption(), "Lipotrak Counter") << pszSwitch;
        EXPECT_EQ(app.GetMainFrame()->menuBar()->actions().size(), 3) << pszSwitch;
    }
}

TEST_F(StartupTest, ArgumentsJoinedIntoOneDayPath)
{
    std::filesystem::create_directories(m_folder.PathOf("my days"));
    CTallyDoc day;
    day.GetMeal(2).Append(17, 50);
    m_folder.Write("my days/friday.dmy", StoreDay(day));

    // The day's path has a blank in it and arrives as two arguments. Joined with one blank,
    // ".../my" and "days/friday.dmy" give ".../my days/friday.dmy".
    CTallyApp& app = Start({m_folder.PathOf("my"), "days/friday.dmy"});
    EXPECT_EQ(app.GetBanner(), nullptr);
    EXPECT_EQ(CountDays(), 1);
    EXPECT_EQ(Caption(), "Lipotrak Counter - friday.dmy");
    EXPECT_EQ(app.GetMainFrame()->GetDocuments().GetActiveDay()->GetMeal(2).Count(), 1);
}

TEST_F(StartupTest, AFileNameThatIsNotUtf8OpensAndSavesUnderItsOwnName)
{
    CTallyDoc day;
    day.GetMeal(2).Append(17, 50);
    // The single byte E9 before a dot is not valid UTF-8, so a path that went through a UTF-8
    // conversion and back would no longer name this file.
    const std::string latin1 = m_folder.Write("caf\xE9.dmy", StoreDay(day)); // "café" in Latin-1

    CTallyApp& app = Start({latin1});
    CDayDocuments& days = app.GetMainFrame()->GetDocuments();
    ASSERT_EQ(CountDays(), 1) << MessageBox::LastText().toStdString();
    CTallyDoc* pDay = days.GetActiveDay();
    EXPECT_EQ(pDay->GetPath(), latin1);
    EXPECT_EQ(pDay->GetMeal(2).Count(), 1);

    pDay->GetMeal(0).Append(0, 244);
    pDay->SetModified();
    EXPECT_TRUE(days.SaveDay(pDay));
    // The local day gets the same edit, so that its stored form is what the saved file must hold,
    // byte for byte.
    day.GetMeal(0).Append(0, 244);
    EXPECT_EQ(ReadFileBytes(latin1), StoreDay(day));
    // One entry in the folder means that saving replaced the file and left no second one under a
    // converted name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.PathOf("")), {}), 1);
}

TEST_F(StartupTest, MissingFileOnTheCommandLineIsReported)
{
    MessageBox::SetAutoAnswer(true);
    Start({m_folder.PathOf("nothing.dmy")});
    EXPECT_EQ(CountDays(), 0);
    EXPECT_TRUE(MessageBox::LastText().contains("Cannot find this file."));
}

TEST_F(StartupTest, KeyOrMousePressRemovesTheBannerAtOnce)
{
    for (bool bKey : {true, false})
    {
        CTallyApp& app = Start({});
        // QPointer turns null when its object is deleted, so the later checks prove that the
        // banner is gone and not just hidden.
        QPointer<CStartupBanner> pBanner = app.GetBanner();
        ASSERT_FALSE(pBanner.isNull());
        QWidget* pTarget = app.GetMainFrame()->GetMdiArea()->viewport();
        if (bKey)
            QTest::keyClick(pTarget, Qt::Key_A);
        else
            QTest::mouseClick(pTarget, Qt::LeftButton);
        // Carries out pending deferred deletions now, since no event loop runs between the press
        // and the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pBanner.isNull()) << (bKey ? "key" : "mouse");
    }
}

TEST_F(StartupTest, BannerGoesAfterTwoAndAHalfIdleSeconds)
{
    CTallyApp& app = Start({});
    QPointer<CStartupBanner> pBanner = app.GetBanner();
    // Two seconds are under the limit, so the banner must still be there; the next wait gives it
    // up to three more.
    QTest::qWait(2000);
    EXPECT_FALSE(pBanner.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pBanner.isNull(); }, 3000));
}

TEST_F(StartupTest, RecentFilesLoadedAtStartAndWrittenAtExit)
{
    CTallyDoc day;
    const std::string older = m_folder.Write("older.dmy", StoreDay(day));
    const std::string newer = m_folder.Write("newer.dmy", StoreDay(day));
    WriteSettingString("Recent File List", "File1", older);

    CTallyApp& app = Start({"-e"});
    const QList<QAction*> fileItems = app.GetMainFrame()->menuBar()->actions().front()->menu()->actions();
    EXPECT_TRUE(std::ranges::any_of(
        fileItems, [&](QAction* pAction)
        { return pAction->isVisible() && pAction->text() == "&1 " + QString::fromStdString(older); }));

    // The day opened last moves to the front of the list and pushes the older one to second place.
    app.GetMainFrame()->GetDocuments().OpenDay(newer);
    app.GetMainFrame()->close();
    app.ExitInstance();
    EXPECT_EQ(GetSettingString("Recent File List", "File1"), newer);
    EXPECT_EQ(GetSettingString("Recent File List", "File2"), older);
}
