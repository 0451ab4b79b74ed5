/*
 * Drives the help commands through the frame and checks what the one help window then shows, and
 * checks the shipped page against itself and the menu tables. The window tests work on a copy of
 * the page beside the test program: absent at first, so that F1 fails, then copied in, so that the
 * same key succeeds, and removed at the end. The later steps build on the browsing history the
 * earlier ones leave, so their order matters. The page tests need no window and read the file as
 * text.
 */
#include "CUrlRecorder.h"
#include "FrameTestSupport.h"
#include "app/FrameMenus.h"
#include "app/HelpFile.h"
#include "app/qt/CHelpWindow.h"
#include "gui/CommandIds.h"

#include <QAction>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <filesystem>
#include <set>

namespace
{
// The help page the program ships, put beside the test program as it is beside the program.
class HelpWindowTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        MessageBox::SetAutoAnswer(true);
        // A page left from a broken-off run would spoil the first check and make the copy throw,
        // as copy_file does not overwrite. TearDown still runs after this failure and removes it.
        ASSERT_FALSE(std::filesystem::exists(m_page)) << m_page;
    }
    void TearDown() override
    {
        // Removing a page that was not installed is no error, so this also serves a test that
        // stopped early.
        std::filesystem::remove(m_page);
        FrameTest::TearDown();
    }

    void InstallPage() const { std::filesystem::copy_file(LIPOTRAK_HELP_PAGE, m_page); }
    QUrl PageUrl() const { return QUrl::fromLocalFile(QString::fromStdString(m_page.string())); }

    // Finds the action by its object name and uses it unchecked: the help window must exist by
    // now.
    void Trigger(const char* name) const { m_pFrame->GetHelpWindow()->findChild<QAction*>(name)->trigger(); }

    // Clicks the page's link to the section, as a reader does.
    static void ClickLink(QTextBrowser* pBrowser, const QString& href)
    {
        for (QTextBlock block = pBrowser->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                if (fragment.fragment().charFormat().anchorHref() == href)
                {
                    QTextCursor cursor(pBrowser->document());
                    // One character into the link, so that the point clicked lies in its text and
                    // not on its edge. Nothing scrolls here: the link must already be in view.
                    cursor.setPosition(fragment.fragment().position() + 1);
                    QTest::mouseClick(pBrowser->viewport(), Qt::LeftButton, {},
                                      pBrowser->cursorRect(cursor).center());
                    return;
                }
        ADD_FAILURE() << "no link to " << href.toStdString();
    }

    // Worked out when the fixture is built, ahead of SetUp, so the application object must exist
    // by then.
    const std::filesystem::path m_page =
        GetHelpFileCandidates(QCoreApplication::applicationFilePath().toStdString()).front();
};
} // namespace

// One test: the page beside the test program is shared by every test that would install it.
TEST_F(HelpWindowTest, PageInItsOwnWindowWithLinksBackAndForward)
{
    // Only a missing page fails to launch.
    QTest::keyClick(m_pFrame.get(), Qt::Key_F1);
    EXPECT_EQ(MessageBox::LastText(), "Failed to launch help.");
    EXPECT_EQ(m_pFrame->GetHelpWindow(), nullptr);

    InstallPage();
    // The failed launch above was recorded; from here a count of 0 means that no message came up.
    MessageBox::ResetRecord();
    QTest::keyClick(m_pFrame.get(), Qt::Key_F1);
    EXPECT_EQ(MessageBox::ShownCount(), 0);
    ASSERT_NE(m_pFrame->GetHelpWindow(), nullptr);
    EXPECT_TRUE(m_pFrame->GetHelpWindow()->isVisible());

    // Every help command shows the page in the one help window, and no web browser.
    CUrlRecorder desktop("file");
    CHelpWindow* pHelp = m_pFrame->GetHelpWindow();
    QTextBrowser* pBrowser = pHelp->GetBrowser();
    EXPECT_EQ(pBrowser->source(), PageUrl());
    EXPECT_EQ(pHelp->windowTitle(), "Lipotrak Counter Help");
    EXPECT_TRUE(pBrowser->toPlainText().contains("Adding and changing foods"));

    // The pointer is used again after this, so closing must hide the window and not delete it.
    pHelp->close();
    QTest::keyClick(m_pFrame.get(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(pHelp->isVisible());
    m_pFrame->GetAction(ID_HELP_INDEX)->trigger();
    EXPECT_EQ(pBrowser->source(), PageUrl());
    m_pFrame->GetAction(ID_HELP_USING)->trigger();
    EXPECT_EQ(pBrowser->source().fragment(), HELP_USING_SECTION);
    EXPECT_GT(pBrowser->verticalScrollBar()->value(), 0);

    EXPECT_EQ(m_pFrame->findChildren<CHelpWindow*>().size(), 1);
    EXPECT_TRUE(desktop.m_opened.isEmpty());
    EXPECT_EQ(MessageBox::ShownCount(), 0);

    // Contents goes to the top, a link to its section, and Back and Forward retrace the way.
    Trigger("helpContents");
    EXPECT_EQ(pBrowser->source(), PageUrl());
    EXPECT_EQ(pBrowser->verticalScrollBar()->value(), 0);

    ClickLink(pBrowser, "#keys");
    EXPECT_EQ(pBrowser->source().fragment(), "keys");
    // Kept to show later that Forward restores the scroll position as well as the address.
    const int nKeysAt = pBrowser->verticalScrollBar()->value();
    EXPECT_GT(nKeysAt, 0);

    const auto fragment = [pBrowser] { return pBrowser->source().fragment(); };
    QAction* pBack = m_pFrame->GetHelpWindow()->findChild<QAction*>("helpBack");
    QAction* pForward = m_pFrame->GetHelpWindow()->findChild<QAction*>("helpForward");
    EXPECT_TRUE(pBack->isEnabled());
    EXPECT_FALSE(pForward->isEnabled());
    // The history ends with the using section, the top, then keys. Two steps back reach the using
    // section, two forward reach keys again.
    Trigger("helpBack");
    EXPECT_EQ(fragment(), "");
    Trigger("helpBack");
    EXPECT_EQ(fragment(), HELP_USING_SECTION);
    Trigger("helpForward");
    Trigger("helpForward");
    EXPECT_EQ(fragment(), "keys");
    EXPECT_EQ(pBrowser->verticalScrollBar()->value(), nKeysAt);
    EXPECT_FALSE(pForward->isEnabled());
}

TEST(HelpPage, TheContentsListEverySectionInOrderAndEveryLinkHasItsSection)
{
    const QString page = QString::fromStdString(ReadFileBytes(LIPOTRAK_HELP_PAGE));
    QStringList sections;
    // Sees only headings whose first attribute is the id; a link to a heading written otherwise
    // fails below.
    for (const QRegularExpressionMatch& match : QRegularExpression("<h2 id=\"([^\"]+)\"").globalMatch(page))
        sections << match.captured(1);
    ASSERT_TRUE(sections.contains(HELP_USING_SECTION));
    // Cuts out the text from the Contents label to the end of its paragraph. Without that
    // paragraph the list stays empty and the comparison fails, as at least one section is known to
    // exist.
    const QString contents = page.section("<p>Contents:", 1).section("</p>", 0, 0);
    QStringList listed;
    for (const QRegularExpressionMatch& match :
         QRegularExpression("href=\"#([^\"]+)\"").globalMatch(contents))
        listed << match.captured(1);
    EXPECT_EQ(listed.join(' ').toStdString(), sections.join(' ').toStdString());
    for (const QRegularExpressionMatch& match : QRegularExpression("href=\"#([^\"]+)\"").globalMatch(page))
        EXPECT_TRUE(sections.contains(match.captured(1))) << match.captured(1).toStdString();
}

// A name counts only if it fills the bold text up to the closing tag, so a longer bold name that
// begins with it does not stand in for it.
TEST(HelpPage, NamesEveryMenuItem)
{
    const QString page = QString::fromStdString(ReadFileBytes(LIPOTRAK_HELP_PAGE));
    std::set<QString> names;
    // Reduces a label to its bare name: "&Open...\tCtrl+O" becomes "Open" and "&Desirable weight
    // ..." becomes "Desirable weight". The key goes first, because the dots are looked for at the
    // end of the text.
    for (const std::span<const MenuSpec> menus : {GetNoDayMenus(), GetDayMenus()})
        for (const MenuSpec& menu : menus)
            for (const MenuItemSpec& item : menu.items)
                if (item.nCommand > MENU_SEPARATOR)
                    names.insert(QString(item.pszText)
                                     .section('\t', 0, 0)
                                     .remove('&')
                                     .remove(QRegularExpression(" ?[.][.][.]$")));
    // In bold, alone or after its menu ("Options &gt; Search Food by Name").
    for (const QString& name : names)
        EXPECT_TRUE(
            page.contains(QRegularExpression("<b>([^<]*&gt; )?" + QRegularExpression::escape(name) + "</b>")))
            << name.toStdString();
}
