/*
 * Exercises the main frame as a user would, through menu actions, keys, window closes and drops,
 * and reads the outcome from menus, caption, status bar, recorded dialogs and files on disk. A
 * command is offered to the active day's view first and falls to the frame if the view does not
 * take it; the test views record what they receive. Answers to message boxes and file dialogs are
 * set before the command that raises them, because the command runs to its end inside the call. A
 * few tests need no frame and check the key table, the toolbar filling and the window fitting
 * directly.
 */
#include "FrameTestSupport.h"

#include "app/qt/CDayWindow.h"
#include "app/qt/CFrameStatusBar.h"
#include "app/qt/CViewWindow.h"
#include "app/qt/FrameToolbar.h"
#include "app/qt/SharedPrinter.h"
#include "calculators/CaloricEquivalence.h"
#include "common/FileSizeLimit.h"
#include "document/DayFile.h"
#include "gui/CommandIds.h"
#include "gui/qt/ICommandSink.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <functional>
#include <map>
#include <utility>

namespace
{
// Item texts as the menus hold them: "-" is a separator and the key follows the tab. Recent files
// go in ahead of Exit, at index 7.
const QStringList kNoDayFileMenu = {
    "&New\tCtrl+N", "&Open...\tCtrl+O", "&Today\tCtrl+T", "Summary of &Days...", "-", "P&rint Setup...", "-",
    "E&xit"};
const QStringList kDayMenuTitles = {"&File", "&Edit", "&Tools", "&Options", "&Window", "&Help"};

// A day view that calls back when it is first shown, the moment a real view runs its first-run
// dialogs.
class CShowRecordingView : public QWidget
{
public:
    CShowRecordingView(QWidget* pParent, std::function<void()> onShow)
        : QWidget(pParent), m_onShow(std::move(onShow))
    {
    }

protected:
    void showEvent(QShowEvent* pEvent) override
    {
        QWidget::showEvent(pEvent);
        // The member is emptied before the call, so a later show, or one caused by the callback
        // itself, does not call it again.
        if (m_onShow)
            std::exchange(m_onShow, nullptr)();
    }

private:
    // Empty once the view has been shown.
    std::function<void()> m_onShow;
};
} // namespace

// Two days are opened so that closing one shows the day menus staying, and closing the other shows
// them going.
TEST_F(FrameTest, MenusSwitchWithTheFirstAndLastDay)
{
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Tools", "&Help"}));
    EXPECT_EQ(MenuItems("&File"), kNoDayFileMenu);
    EXPECT_EQ(MenuItems("&Tools"), (QStringList{"&Desirable weight ...", "Caloric &need ..."}));
    EXPECT_EQ(MenuItems("&Help"), (QStringList{"&Index", "&Using Help", "-", "&About ..."}));

    CTallyDoc* pFirst = Days().NewDay();
    CTallyDoc* pSecond = Days().NewDay();
    EXPECT_EQ(MenuTitles(), kDayMenuTitles);
    EXPECT_EQ(
        MenuItems("&File"),
        (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Today\tCtrl+T", "Prev&ious Date\tAlt+Left",
                     "N&ext Date\tAlt+Right", "Summary of &Days...", "&Close", "&Save\tCtrl+S", "Save &As...",
                     "-", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "E&xit"}));
    EXPECT_EQ(MenuItems("&Edit"),
              (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t Meal\tCtrl+X", "&Copy Meal\tCtrl+C",
                           "&Paste Meal\tCtrl+V", "C&lear Meal", "Duplicate &Entry\tCtrl+D",
                           "Save Meal as Personal &Food..."}));
    EXPECT_EQ(MenuItems("&Options"), (QStringList{"Dietora &Options ...",
                                                  "Culino, Prepare &Menu!",
                                                  "Culino, Plan a &Balanced Day...",
                                                  "&Food Pyramid Analysis...",
                                                  "Nutrient De&tails\tF9",
                                                  "Foods &Richest in...",
                                                  "-",
                                                  "&Search Food by Name",
                                                  "Show Food &Groups",
                                                  "&Personal Food Database",
                                                  "New Personal Foo&d...",
                                                  "Add &USDA Food...",
                                                  "-",
                                                  "Re&verse Food Group List",
                                                  "-",
                                                  "Choose Printer &Font ...",
                                                  "Choose Screen &Color ...",
                                                  "-",
                                                  "Set Fat &Warning Level ...",
                                                  "Set &Nutrient Intake Preference ...",
                                                  "-",
                                                  "Set &Mouse Button Input ...",
                                                  "-",
                                                  "Diary Fo&lder...",
                                                  "Save Diary Days &Automatically"}));
    // The fixed part of the menu, kept apart because the list of day windows is appended to it
    // below.
    const QStringList windowCommands{"&Cascade",
                                     "&Tile",
                                     "&Arrange Icons",
                                     "Ca&lendar...",
                                     "-",
                                     "Ne&xt Day\tCtrl+Tab",
                                     "Pre&vious Day\tCtrl+Shift+Tab"};
    EXPECT_EQ(MenuItems("&Window"), windowCommands);

    // Opening the Window menu lists the day windows, the active one checked.
    emit Menu("&Window")->aboutToShow();
    // The list is made when the menu is about to show, so sending that signal stands in for
    // opening the menu.
    EXPECT_EQ(MenuItems("&Window"), windowCommands + QStringList({"-", "&1 DW1", "&2 DW2"}));
    EXPECT_TRUE(Menu("&Window")->actions().back()->isChecked());
    // Index 8 is DW1: seven fixed items at 0 to 6, the added separator at 7, then the days.
    Menu("&Window")->actions()[8]->trigger();
    EXPECT_EQ(Caption(), "Lipotrak Counter - DW1");

    // Each action sends its command and shows the prompt with the command's number.
    EXPECT_EQ(m_pFrame->GetAction(ID_SEARCH_FOOD)->statusTip(), "Search for specific foods by name");
    // The fourth recent-file command has its action and prompt even while no such file is listed.
    EXPECT_EQ(m_pFrame->GetAction(ID_FILE_MRU_FIRST + 3)->statusTip(), "Open this document");

    EXPECT_TRUE(Days().CloseDay(pSecond));
    EXPECT_EQ(MenuTitles().size(), 6);
    EXPECT_TRUE(Days().CloseDay(pFirst));
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Tools", "&Help"}));
    // A closed window may be deleted only when events run, so they run before the area is counted.
    ProcessEvents();
    EXPECT_TRUE(m_pFrame->GetMdiArea()->subWindowList().isEmpty());
}

// A key sends one command: two commands on one key would leave one of them without it.
TEST(FrameKeys, EachKeySendsOneCommand)
{
    // Keyed by the parsed keys, not their text, so two spellings of one key meet in one entry.
    std::map<QKeySequence, int> commands;
    for (const AcceleratorSpec& accelerator : GetAccelerators())
    {
        const QKeySequence keys = QKeySequence::fromString(accelerator.pszKeys, QKeySequence::PortableText);
        // If the key is already there, emplace leaves the first command in place and returns it.
        // The same key listed twice for one command passes; for two commands it fails and names
        // both.
        const auto [found, bNew] = commands.emplace(keys, accelerator.nCommand);
        EXPECT_TRUE(bNew || found->second == accelerator.nCommand)
            << accelerator.pszKeys << " sends " << found->second << " and " << accelerator.nCommand;
    }
}

// Checks the prompt of each listed command and that its underlined letter is used once in its
// menu. Other labels may still share one: "&Food Pyramid Analysis..." and "Choose Printer &Font
// ..." both take F.
TEST_F(FrameTest, AddedCommandsTakeLettersOfTheirOwn)
{
    Days().NewDay();
    const struct
    {
        const char* menu;
        int command;
        const char* prompt;
    } cases[] = {
        {"&Options", ID_NEW_PERSONAL_FOOD,
         "Make a food of your own and add it to your personal food database"},
        {"&Options", ID_ADD_USDA_FOOD,
         "Add a food of the USDA table, in one of its household measures, to your personal food database"},
        {"&Edit", ID_SAVE_MEAL_AS_FOOD, "Save the current meal as one food of your personal food database"},
        {"&Options", ID_NUTRIENT_DETAILS,
         "Show the fibre, vitamins and minerals of the selected food, its meal and the day against your "
         "reference intakes"},
        {"&Options", ID_RICHEST_FOODS,
         "List the foods richest in a nutrient, per 100 g or per 100 kcal, to eat one or add it from the "
         "USDA "
         "table"},
    };
    // The letter after the ampersand, in upper case so that case does not count: "Nutrient
    // De&tails\tF9" gives T. Text without an ampersand would give its first letter, hence the
    // check for one before the call below.
    auto mnemonic = [](const QString& text) { return text.at(text.indexOf('&') + 1).toUpper(); };
    for (const auto& c : cases)
    {
        const QAction* pAction = m_pFrame->GetAction(c.command);
        ASSERT_NE(pAction, nullptr) << c.command;
        EXPECT_EQ(pAction->statusTip(), c.prompt);
        const QStringList items = MenuItems(c.menu);
        const auto sharing =
            std::count_if(items.begin(), items.end(),
                          [&](const QString& item)
                          { return item.contains('&') && mnemonic(item) == mnemonic(pAction->text()); });
        // The menu's items include the command itself, so 1 means that no other item has its
        // letter.
        EXPECT_EQ(sharing, 1) << pAction->text().toStdString();
    }
}

TEST_F(FrameTest, DayMenusAndCaptionAreUpWhenTheViewIsFirstShown)
{
    // A first view may open dialogs as it is first shown: the frame already shows the day then.
    QStringList titlesAtShow;
    // Filled by the callback through references, so both must outlive the first show of the view.
    QString captionAtShow;
    SetDayViewFactory(
        [&](CTallyDoc*, QWidget* pParent)
        {
            return new CShowRecordingView(pParent,
                                          [&]
                                          {
                                              titlesAtShow = MenuTitles();
                                              captionAtShow = Caption();
                                          });
        });
    // The view is made and shown inside this call; no events are run before the checks.
    Days().NewDay();
    // An empty list here would mean that the view was not shown, three titles that the menus
    // switched too late.
    EXPECT_EQ(titlesAtShow, kDayMenuTitles);
    EXPECT_EQ(captionAtShow, "Lipotrak Counter - DW1");
    EXPECT_TRUE(Days().GetWindows(Days().GetActiveDay()).front()->GetView()->isVisible());
}

TEST_F(FrameTest, AcceleratorsReachTheViewBeforeAnEditField)
{
    // One key press and the command it must send. Qt reports Tab with Shift as Key_Backtab, which
    // is why the previous-day row names that key.
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int nCommand;
    };
    // The whole accelerator table but Ctrl+N and F4, which are tried on the frame below.
    const std::vector<Case> cases = {
        {Qt::Key_X, Qt::ControlModifier, ID_EDIT_CUT_MEAL},
        {Qt::Key_Delete, Qt::ShiftModifier, ID_EDIT_CUT_MEAL},
        {Qt::Key_C, Qt::ControlModifier, ID_EDIT_COPY_MEAL},
        {Qt::Key_Insert, Qt::ControlModifier, ID_EDIT_COPY_MEAL},
        {Qt::Key_V, Qt::ControlModifier, ID_EDIT_PASTE_MEAL},
        {Qt::Key_Insert, Qt::ShiftModifier, ID_EDIT_PASTE_MEAL},
        {Qt::Key_D, Qt::ControlModifier, ID_EDIT_DUPLICATE_ENTRY},
        {Qt::Key_O, Qt::ControlModifier, ID_FILE_OPEN},
        {Qt::Key_S, Qt::ControlModifier, ID_FILE_SAVE},
        {Qt::Key_P, Qt::ControlModifier, ID_FILE_PRINT},
        {Qt::Key_Z, Qt::ControlModifier, ID_EDIT_UNDO},
        {Qt::Key_Backspace, Qt::AltModifier, ID_EDIT_UNDO},
        {Qt::Key_Y, Qt::ControlModifier, ID_EDIT_REDO},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, ID_EDIT_REDO},
        {Qt::Key_F6, Qt::NoModifier, ID_NEXT_PANE},
        {Qt::Key_F6, Qt::ShiftModifier, ID_PREV_PANE},
        {Qt::Key_F1, Qt::ShiftModifier, ID_CONTEXT_HELP},
        {Qt::Key_F1, Qt::NoModifier, ID_HELP},
        {Qt::Key_Tab, Qt::ControlModifier, ID_WINDOW_NEXT_DAY},
        {Qt::Key_F6, Qt::ControlModifier, ID_WINDOW_NEXT_DAY},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, ID_WINDOW_PREVIOUS_DAY},
        {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, ID_WINDOW_PREVIOUS_DAY},
    };
    // The view claims all these commands, so a key that works ends in its record and not in an
    // action of the frame, such as a file dialog.
    for (const Case& c : cases)
        m_viewCommands.insert(c.nCommand);
    Days().NewDay();
    m_pFrame->activateWindow();
    QLineEdit* pEdit = m_views.back()->m_pEdit;
    pEdit->setFocus();
    // With the whole text selected, a cut, paste or delete key that reached the field would change
    // it, which the check after the loop would show.
    pEdit->selectAll();

    for (const Case& c : cases)
    {
        // Cleared for each key, so the comparison catches a command sent twice as well as one not
        // sent.
        m_views.back()->m_received.clear();
        QTest::keyClick(pEdit, c.key, c.modifiers);
        EXPECT_EQ(m_views.back()->m_received, std::vector<int>{c.nCommand}) << c.nCommand;
    }
    EXPECT_EQ(pEdit->text(), "typed");

    // Other keys still edit the field.
    QTest::keyClick(pEdit, Qt::Key_End);
    // End has dropped the selection by now; otherwise the typed character would replace the text.
    QTest::keyClicks(pEdit, "!");
    EXPECT_EQ(pEdit->text(), "typed!");

    // Ctrl+N and F4 are the frame's: a new day, then closing it.
    QTest::keyClick(pEdit, Qt::Key_N, Qt::ControlModifier);
    // The view does not claim this command, so it passes on to the frame.
    EXPECT_EQ(Days().CountDays(), 2);
    EXPECT_EQ(Caption(), "Lipotrak Counter - DW2");
    // The newest view now belongs to DW2, so the key goes to the day just opened and closes it.
    QTest::keyClick(m_views.back()->m_pEdit, Qt::Key_F4);
    EXPECT_EQ(Days().CountDays(), 1);
}

TEST_F(FrameTest, CommandsGoToTheViewFirstAndFollowItsState)
{
    // With no day open, commands that need one are disabled, while New and the caloric need
    // calculator stay available.
    EXPECT_FALSE(m_pFrame->GetAction(ID_FOOD_PYRAMID)->isEnabled());
    EXPECT_FALSE(m_pFrame->GetAction(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(m_pFrame->GetAction(ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(m_pFrame->GetAction(ID_CALORIC_NEED)->isEnabled());

    // About is a command the frame offers without a day too; claiming it here shows that the view
    // comes first.
    m_viewCommands = {ID_FOOD_PYRAMID, ID_APP_ABOUT};
    Days().NewDay();
    EXPECT_TRUE(m_pFrame->GetAction(ID_FOOD_PYRAMID)->isEnabled());
    // Save is not among the view's commands: an open day is enough to enable it.
    EXPECT_TRUE(m_pFrame->GetAction(ID_FILE_SAVE)->isEnabled());
    // Neither claimed by this view nor carried out without it, so it stays disabled although a day
    // is open.
    EXPECT_FALSE(m_pFrame->GetAction(ID_SCREEN_COLOR)->isEnabled());

    m_pFrame->GetAction(ID_FOOD_PYRAMID)->trigger();
    m_pFrame->GetAction(ID_APP_ABOUT)->trigger();
    EXPECT_EQ(m_views.back()->m_received, (std::vector<int>{ID_FOOD_PYRAMID, ID_APP_ABOUT}));
}

TEST_F(FrameTest, ToolbarFollowsTheScreenHeight)
{
    // The frame's own screen decides; the offscreen one is 800 pixels high.
    const int nScreenHeight = m_pFrame->screen()->geometry().height();
    // Below 600 pixels the buttons stand in another order and the positions checked below would
    // not hold.
    ASSERT_GE(nScreenHeight, 600);
    QToolBar* pToolBar = m_pFrame->GetToolBar();
    EXPECT_EQ(pToolBar->property("layoutName").toString(), "B");
    // The layout's 35 positions, a separator and Today.
    EXPECT_EQ(pToolBar->actions().size(), 37);
    QWidget* pNewButton = pToolBar->widgetForAction(m_pFrame->GetAction(ID_FILE_NEW));
    // The larger buttons begin above 600, so a screen of exactly 600 still gets the small ones.
    EXPECT_EQ(pNewButton->size(), nScreenHeight > 600 ? QSize(27, 26) : QSize(24, 22));
    EXPECT_EQ(pToolBar->iconSize(), QSize(16, 15));

    // The last buttons: fat warning, mouse input, separator, About, context help.
    const QList<QAction*> actions = pToolBar->actions();
    // Positions count from 0 and include separators: the layout takes 0 to 34, the added separator
    // 35 and Today 36.
    EXPECT_EQ(actions[26]->data().toInt(), ID_FAT_WARNING);
    EXPECT_EQ(actions[27]->data().toInt(), ID_MOUSE_OPTION);
    EXPECT_TRUE(actions[28]->isSeparator());
    EXPECT_EQ(actions[29]->data().toInt(), ID_APP_ABOUT);
    EXPECT_EQ(actions[30]->data().toInt(), ID_CONTEXT_HELP);
    // After them, apart, the diary's Today.
    EXPECT_TRUE(actions[35]->isSeparator());
    EXPECT_EQ(actions[36]->data().toInt(), ID_FILE_TODAY);
}

// The heights sit on both sides of two limits. From 599 to 600 the order changes and the size
// stays; from 600 to 601 the size changes and the order stays.
TEST(FrameToolbar, ButtonSizeAndOrderByScreenHeight)
{
    struct Case
    {
        int nScreenHeight;
        QSize buttonSize;
        // 0 means that the action there has no number: an empty QVariant converts to 0.
        int nCommandAt25;
    };
    for (const Case& c : {Case{599, QSize(24, 22), ID_MOUSE_OPTION}, Case{600, QSize(24, 22), 0},
                          Case{601, QSize(27, 26), 0}})
    {
        QToolBar toolBar;
        std::map<int, QAction*> actions;
        // The toolbar asks the callback for an action per command, so it can be filled without a
        // frame. The map keeps the actions for lookup by number.
        FillToolbar(&toolBar, c.nScreenHeight,
                    [&](int nCommand)
                    {
                        auto* pAction = new QAction(&toolBar);
                        // Stored so that the order can be read back from the toolbar's positions.
                        pAction->setData(nCommand);
                        return actions[nCommand] = pAction;
                    });
        ASSERT_EQ(toolBar.actions().size(), 37);
        EXPECT_EQ(toolBar.widgetForAction(actions.at(ID_FILE_NEW))->size(), c.buttonSize) << c.nScreenHeight;
        EXPECT_EQ(toolBar.actions()[25]->data().toInt(), c.nCommandAt25) << c.nScreenHeight;
        // Each button shows its own 16 x 15 picture of the strip.
        const QImage image = actions.at(ID_FILE_SAVE)->icon().pixmap(QSize(16, 15)).toImage();
        EXPECT_EQ(image.size(), QSize(16, 15));
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black)) << "the floppy's outline";
    }
}

TEST(FrameToolbar, EveryButtonHasAPictureOfItsOwn)
{
    QToolBar toolBar;
    std::map<int, QAction*> actions;
    FillToolbar(&toolBar, 600,
                [&](int nCommand)
                {
                    auto* pAction = new QAction(&toolBar);
                    return actions[nCommand] = pAction;
                });
    // Fixes the number of different commands, so that the comparison below cannot pass by covering
    // only a few.
    ASSERT_EQ(actions.size(), 23u);
    std::map<int, QImage> pictures;
    // Each picture is compared with those before it and only then stored, so each pair is compared
    // once and none with itself.
    for (const auto& [nCommand, pAction] : actions)
    {
        const QImage picture = pAction->icon().pixmap(QSize(16, 15)).toImage();
        int nOpaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                nOpaque += picture.pixelColor(x, y).alpha() == 255;
        // 16 * 15 / 5 is 48, so at least 49 of the 240 pixels must be opaque. An empty or nearly
        // empty picture fails.
        EXPECT_GT(nOpaque, 16 * 15 / 5) << nCommand;
        for (const auto& [nOther, other] : pictures)
            EXPECT_NE(picture, other) << nCommand << " looks like " << nOther;
        pictures[nCommand] = picture;
    }
}

TEST(FrameToolbar, SeparatorsAreBlankGapsOfSixPixels)
{
    QToolBar toolBar;
    FillToolbar(&toolBar, 600, [&](int) { return new QAction(&toolBar); });
    // At its preferred size the toolbar has room for its actions, so the separator gets its true
    // width and is not pushed out of view.
    toolBar.resize(toolBar.sizeHint());
    QImage image(toolBar.size(), QImage::Format_RGB32);
    toolBar.render(&image);

    QAction* pSeparator = toolBar.actions().at(3);
    // The position belongs to the layout for 600 pixels; if that changes, the test stops here and
    // does not measure a button.
    ASSERT_TRUE(pSeparator->isSeparator());
    const QRect gap = toolBar.actionGeometry(pSeparator);
    EXPECT_EQ(gap.width(), 6);
    // The corner pixel sets the colour that the rest of the gap must have, so a drawn line would
    // show as a difference.
    const QColor face = image.pixelColor(gap.left(), gap.top());
    // QRect's bottom and right lie inside the rectangle, hence the <= in both loops. A gap 6 wide
    // runs from left to left + 5.
    for (int y = gap.top(); y <= gap.bottom(); ++y)
        for (int x = gap.left(); x <= gap.right(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), face) << x << "," << y;
}

TEST_F(FrameTest, ToolbarButtonsShowTheirPrompts)
{
    QToolBar* pToolBar = m_pFrame->GetToolBar();
    QWidget* pButton = pToolBar->widgetForAction(m_pFrame->GetAction(ID_SEARCH_FOOD));
    CFrameStatusBar* pStatus = m_pFrame->GetStatusBar();
    EXPECT_EQ(pStatus->GetMessageText(), "For Help, press F1");

    // Qt sends this event when the pointer enters a button; it passes up through the parents to
    // the frame. Sending it directly avoids moving a real pointer.
    QStatusTipEvent enter(pButton->statusTip());
    QCoreApplication::sendEvent(pButton, &enter);
    EXPECT_EQ(pStatus->GetMessageText(), "Search for specific foods by name");
    // An empty tip is what leaving the button sends, and it must bring back the idle text.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(pButton, &leave);
    EXPECT_EQ(pStatus->GetMessageText(), "For Help, press F1");

    // A highlighted menu item does the same.
    m_pFrame->GetAction(ID_HELP_INDEX)->showStatusText(m_pFrame->menuBar());
    // showStatusText sends the same kind of event to the menu bar, from where it reaches the
    // frame.
    EXPECT_EQ(pStatus->GetMessageText(), "List Help topics");
}

TEST_F(FrameTest, ToolbarButtonsTipTheShortNamesOfTheirCommands)
{
    // The key follows in brackets where the command has one; "Find Lowest" has none and stands
    // alone.
    const std::map<int, QString> examples = {
        {ID_FILE_NEW, "New (Ctrl+N)"},           {ID_FIND_LOWEST, "Find Lowest"},
        {ID_EDIT_CUT_MEAL, "Cut Meal (Ctrl+X)"}, {ID_INTAKE_PREFERENCE, "Nutrient Intake Preference"},
        {ID_CONTEXT_HELP, "Help (Shift+F1)"},    {ID_APP_ABOUT, "About"},
        {ID_FILE_TODAY, "Today (Ctrl+T)"},
    };
    int nButtons = 0;
    for (QAction* pAction : m_pFrame->GetToolBar()->actions())
    {
        if (pAction->isSeparator())
            continue;
        ++nButtons;
        const int nCommand = pAction->data().toInt();
        const QString tip = m_pFrame->GetToolBar()->widgetForAction(pAction)->toolTip();
        EXPECT_FALSE(tip.isEmpty()) << nCommand;
        // The tip must be a name of its own and not the long prompt. This also fails for a command
        // without a prompt, as any text starts with the empty one.
        EXPECT_FALSE(tip.startsWith(pAction->statusTip())) << nCommand << " " << tip.toStdString();
        EXPECT_FALSE(pAction->statusTip().contains('\n')) << nCommand;
        if (examples.contains(nCommand))
        {
            EXPECT_EQ(tip, examples.at(nCommand));
        }
    }
    // Keeps the loop from passing on a toolbar with hardly any buttons.
    EXPECT_GE(nButtons, 22);
    EXPECT_EQ(m_pFrame->GetAction(ID_FILE_NEW)->statusTip(), "Create a new document");
}

TEST_F(FrameTest, LockIndicatorsFollowTheLockKeys)
{
    const auto indicator = [this](const char* pszName)
    { return m_pFrame->findChild<QLabel*>(pszName)->text(); };
    // Events are run before each reading, so that the indicators have caught up with the keys.
    ProcessEvents();
    EXPECT_EQ(indicator("capsIndicator"), "");
    QTest::keyClick(m_pFrame.get(), Qt::Key_CapsLock);
    QTest::keyClick(m_pFrame.get(), Qt::Key_NumLock);
    ProcessEvents();
    EXPECT_EQ(indicator("capsIndicator"), "CAP");
    EXPECT_EQ(indicator("numIndicator"), "NUM");
    EXPECT_EQ(indicator("scrollIndicator"), "");
    // The second press switches caps off again, while the scroll indicator, pressed once, comes
    // on.
    QTest::keyClick(m_pFrame.get(), Qt::Key_CapsLock);
    QTest::keyClick(m_pFrame.get(), Qt::Key_ScrollLock);
    ProcessEvents();
    EXPECT_EQ(indicator("capsIndicator"), "");
    EXPECT_EQ(indicator("scrollIndicator"), "SCRL");
}

TEST_F(FrameTest, TitlesAndCaption)
{
    EXPECT_EQ(Caption(), "Lipotrak Counter");
    CTallyDoc* pFirst = Days().NewDay();
    EXPECT_EQ(pFirst->GetTitle(), "DW1");
    EXPECT_EQ(Caption(), "Lipotrak Counter - DW1");
    CTallyDoc* pSecond = Days().NewDay();
    EXPECT_EQ(Caption(), "Lipotrak Counter - DW2");

    // A number is not handed out again.
    Days().CloseDay(pSecond);
    EXPECT_EQ(Caption(), "Lipotrak Counter - DW1");
    // DW2 was closed, yet the next day is DW3: the count goes on and does not fill the gap.
    EXPECT_EQ(Days().NewDay()->GetTitle(), "DW3");

    // Two windows on one day: each is numbered.
    m_pFrame->GetMdiArea()->setActiveSubWindow(Days().GetWindows(pFirst).front());
    // The second window changes the first one's title too: DW1 becomes DW1:1 and the new window is
    // DW1:2.
    CDayWindow* pSecondWindow = Days().OpenWindow(pFirst);
    EXPECT_EQ(Caption(), "Lipotrak Counter - DW1:2");
    EXPECT_EQ(Days().GetWindows(pFirst).front()->windowTitle(), "DW1:1");

    // Closing one of them asks nothing, even for a modified day, and the number goes.
    pFirst->SetModified();
    // The day stays open in its other window, so nothing can be lost and no question is due. Only
    // closing the last window would ask.
    pSecondWindow->close();
    EXPECT_EQ(MessageBox::ShownCount(), 0);
    EXPECT_EQ(Days().GetWindows(pFirst).front()->windowTitle(), "DW1");
    // DW3 is open as well and may have become active, so DW1 is brought forward before the caption
    // is read.
    m_pFrame->GetMdiArea()->setActiveSubWindow(Days().GetWindows(pFirst).front());
    EXPECT_EQ(Caption(), "Lipotrak Counter - DW1");
}

TEST_F(FrameTest, SaveAsAddsTheExtensionAndRenamesTheDay)
{
    CTallyDoc* pDay = Days().NewDay();
    pDay->GetMeal(4).Append(173, 184);
    pDay->SetModified();
    const QString name = QString::fromStdString(m_folder.PathOf("monday"));
    // Given without an extension; the path checked below has .dmy added.
    FileDialog::SetNextFileName(name);
    // The day has no path yet, so Save has to ask for a name as Save As does.
    m_pFrame->GetAction(ID_FILE_SAVE)->trigger();

    EXPECT_EQ(FileDialog::LastTitle(), "File Save As");
    EXPECT_EQ(FileDialog::LastFilters(), (QStringList{"Dietora (*.dmy)", "All Files (*.*)"}));
    EXPECT_EQ(FileDialog::LastProposedName(), "DW1.dmy");
    const std::string path = m_folder.PathOf("monday.dmy");
    EXPECT_EQ(ReadFileBytes(path).size(), 27u);
    EXPECT_FALSE(pDay->IsModified());
    EXPECT_EQ(pDay->GetPath(), path);
    EXPECT_EQ(Caption(), "Lipotrak Counter - monday.dmy");
    // A successful save also puts the path on the recent list, and the menu shows it at once.
    EXPECT_EQ(m_recentFiles.GetPaths(), std::vector<std::string>{path});
    // Index 14 is where Exit stands while no file is listed; the recent files push it down.
    EXPECT_EQ(MenuItems("&File").at(14), "&1 " + QString::fromStdString(path));

    // Saving again writes to the same file without asking.
    pDay->GetMeal(0).Append(0, 244);
    // SetModified was not called after the change: Save writes a day that has a path whether or
    // not it is marked.
    m_pFrame->GetAction(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(FileDialog::ShownCount(), 1);
    // One more entry adds 6 bytes: 27 becomes 33.
    EXPECT_EQ(ReadFileBytes(path).size(), 33u);
}

TEST_F(FrameTest, OpenAsksWithFiltersAndActivatesAnOpenPath)
{
    CTallyDoc saved;
    // One entry, so that the count checked after opening shows that the contents were read and not
    // only the name taken.
    saved.GetMeal(0).Append(0, 244);
    const std::string path = m_folder.Write("day.dmy", StoreDay(saved));

    FileDialog::SetNextFileName(QString::fromStdString(path));
    m_pFrame->GetAction(ID_FILE_OPEN)->trigger();
    EXPECT_EQ(FileDialog::LastTitle(), "File Open");
    EXPECT_EQ(FileDialog::LastFilters(), (QStringList{"Dietora (*.dmy)", "All Files (*.*)"}));
    ASSERT_EQ(Days().CountDays(), 1);
    CTallyDoc* pOpened = Days().GetActiveDay();
    EXPECT_EQ(pOpened->GetTitle(), "day.dmy");
    EXPECT_EQ(pOpened->GetMeal(0).Count(), 1);
    EXPECT_FALSE(pOpened->IsModified());

    // The same path in other letters, through a relative step: the open day comes forward.
    Days().NewDay();
    // Puts the whole path in capitals and adds a step into and out of a folder this test does not
    // make. Where case counts, no file has this name, so the match has to be made against the open
    // days before anything is read.
    const QString other = QString::fromStdString(m_folder.PathOf("sub/../DAY.DMY")).toUpper();
    EXPECT_EQ(Days().OpenDay(other), pOpened);
    // Still the opened day and the new one: no second copy was loaded.
    EXPECT_EQ(Days().CountDays(), 2);
    EXPECT_EQ(Days().GetActiveDay(), pOpened);
    EXPECT_EQ(MessageBox::ShownCount(), 0);

    // Cancelling the dialog opens nothing.
    FileDialog::SetNextFileName({});
    // An empty file name stands for a cancelled dialog.
    m_pFrame->GetAction(ID_FILE_OPEN)->trigger();
    EXPECT_EQ(Days().CountDays(), 2);
}

TEST_F(FrameTest, FailedOpensShowTheirMessageAndOpenNothing)
{
    MessageBox::SetAutoAnswer(true);
    const std::string missing = m_folder.PathOf("missing.dmy");
    EXPECT_EQ(Days().OpenDay(QString::fromStdString(missing)), nullptr);
    EXPECT_EQ(MessageBox::LastText().toStdString(),
              missing +
                  "\nCannot find this file.\nPlease verify that the correct path and file name are given.");

    // This file exists but is too short to be a day, so the failure comes from reading it and has
    // its own message.
    const std::string shortFile = m_folder.Write("short.dmy", std::string(11, '\0'));
    EXPECT_EQ(Days().OpenDay(QString::fromStdString(shortFile)), nullptr);
    EXPECT_EQ(MessageBox::LastText(), "Unexpected file format.");

    // Neither failure may leave a trace: no day, no window, no day menus and no recent file.
    EXPECT_EQ(Days().CountDays(), 0);
    EXPECT_TRUE(m_pFrame->GetMdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(MenuTitles().size(), 3);
    EXPECT_TRUE(m_recentFiles.GetPaths().empty());
}

TEST_F(FrameTest, ADayWhosePathHasALineBreakOpensButIsNotListed)
{
    CTallyDoc saved;
    // Kept as a line of a settings file, this name would read as a section and a value of its own.
    // The day itself opens like any other.
    const std::string path = m_folder.Write("monday\n[Options]\nFat Warning Percent=5.dmy", StoreDay(saved));
    ASSERT_NE(Days().OpenDay(path), nullptr);
    EXPECT_TRUE(m_recentFiles.GetPaths().empty());
    EXPECT_EQ(MessageBox::ShownCount(), 0);
}

TEST_F(FrameTest, RecentFileThatFailsLeavesTheList)
{
    MessageBox::SetAutoAnswer(true);
    CTallyDoc empty;
    const std::string kept = m_folder.Write("kept.dmy", StoreDay(empty));
    m_recentFiles.Add(m_folder.PathOf("gone.dmy"));
    // Added last, so it comes first in the list and in the menu.
    m_recentFiles.Add(kept);
    Days().NewDay();
    // The paths were added to the list directly. Opening and closing a day has the frame set up
    // its menus again, which then show them.
    Days().CloseDay(Days().GetActiveDay());
    // The two files follow the seven fixed items at 0 to 6 and stand ahead of Exit.
    EXPECT_EQ(MenuItems("&File").mid(7, 2),
              (QStringList{"&1 " + QString::fromStdString(kept),
                           "&2 " + QString::fromStdString(m_folder.PathOf("gone.dmy"))}));

    // The second recent command is the missing file: it opens nothing and its path is dropped,
    // while the other entry stays.
    m_pFrame->GetAction(ID_FILE_MRU_FIRST + 1)->trigger();
    EXPECT_EQ(Days().CountDays(), 0);
    EXPECT_EQ(m_recentFiles.GetPaths(), std::vector<std::string>{kept});
    m_pFrame->GetAction(ID_FILE_MRU_FIRST)->trigger();
    EXPECT_EQ(Caption(), "Lipotrak Counter - kept.dmy");
}

// Goes through the answers in turn on one day: Cancel, Yes without a name, Yes with a name. A
// second day then gets No.
TEST_F(FrameTest, CloseAsksToSaveAModifiedDay)
{
    CTallyDoc* pDay = Days().NewDay();
    pDay->GetMeal(1).Append(5, 100);
    pDay->SetModified();

    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    m_pFrame->GetAction(ID_FILE_CLOSE)->trigger();
    EXPECT_EQ(MessageBox::LastText(), "Save Changes to DW1?");
    EXPECT_EQ(Days().CountDays(), 1);
    EXPECT_TRUE(pDay->IsModified());

    // Yes with a cancelled save dialog keeps the day too.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    FileDialog::SetNextFileName({});
    // Closing the window itself must ask just as the Close command does.
    Days().GetWindows(pDay).front()->close();
    EXPECT_EQ(Days().CountDays(), 1);

    // Yes and a name: saved, then closed.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    FileDialog::SetNextFileName(QString::fromStdString(m_folder.PathOf("tuesday")));
    Days().GetWindows(pDay).front()->close();
    EXPECT_EQ(Days().CountDays(), 0);
    CTallyDoc reread;
    // ReadDayFile returns the error text, so an empty string means that the file was read.
    EXPECT_EQ(ReadDayFile(reread, m_folder.PathOf("tuesday.dmy")), "");
    EXPECT_EQ(reread.GetMeal(1).Count(), 1);

    // No: closed without writing.
    CTallyDoc* pOther = Days().NewDay();
    pOther->SetModified();
    MessageBox::SetNextAnswer(QMessageBox::No);
    m_pFrame->GetAction(ID_FILE_CLOSE)->trigger();
    EXPECT_EQ(Days().CountDays(), 0);
    // The two are the cancelled dialog and the one given a name; No did not bring up a third.
    EXPECT_EQ(FileDialog::ShownCount(), 2);
}

TEST_F(FrameTest, FailedSaveToAReadOnlyFileCancelsTheClose)
{
    // The old contents let the last check tell whether the failed save touched the file.
    const std::string readOnly = m_folder.Write("locked.dmy", "old");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);

    CTallyDoc* pDay = Days().NewDay();
    pDay->SetModified();
    // Yes answers both boxes to come: the question whether to save and the report that the file
    // cannot be written.
    MessageBox::SetAutoAnswer(true, QMessageBox::Yes);
    FileDialog::SetNextFileName(QString::fromStdString(readOnly));
    m_pFrame->GetAction(ID_FILE_CLOSE)->trigger();

    EXPECT_EQ(MessageBox::LastText().toStdString(),
              "Unable to write to " + readOnly + ", it is read-only or opened by someone else.");
    EXPECT_EQ(MessageBox::ShownCount(), 2);
    EXPECT_EQ(Days().CountDays(), 1);
    EXPECT_TRUE(pDay->IsModified());
    // The chosen name is taken over only after a successful save, so the day keeps its title.
    EXPECT_EQ(pDay->GetTitle(), "DW1");
    EXPECT_EQ(ReadFileBytes(readOnly), "old");
}

// The file-size limit (ulimit -f) of this process lowered to nBytes while the object lives.
class CScopedFileSizeLimit
{
public:
    // Lowers only the soft limit. The hard one stays, because a process without privileges could
    // not raise it again and the old soft limit could not be restored.
    explicit CScopedFileSizeLimit(rlim_t nBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit lowered{nBytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~CScopedFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }
    // A copy would set the old limit back a second time, when it was destroyed.
    CScopedFileSizeLimit(const CScopedFileSizeLimit&) = delete;
    CScopedFileSizeLimit& operator=(const CScopedFileSizeLimit&) = delete;

private:
    rlimit m_previous{};
};

// Past the file-size limit a save fails as a write does: the usual message, the day still modified
// and its old file as it was, no temporary file left. Without SIGXFSZ ignored, as the program does
// first thing, the signal would end the process in the middle of the write.
TEST_F(FrameTest, ASaveBeyondTheFileSizeLimitIsAWriteError)
{
    CTallyDoc saved;
    const std::string path = m_folder.Write("monday.dmy", StoreDay(saved));
    // Opened from a file, the day has a path, so the save below writes straight to it and shows no
    // dialog.
    CTallyDoc* pDay = Days().OpenDay(path);
    ASSERT_NE(pDay, nullptr);
    // 615 bytes to write.
    for (int i = 0; i < 100; ++i)
        pDay->GetMeal(0).Append(0, 244);
    pDay->SetModified();
    // The folder's contents before the save; an equal list afterwards means that no temporary file
    // stayed behind.
    const auto before = ListFolder(m_folder);

    MessageBox::SetAutoAnswer(true);
    // Must come before the limited save: with the signal ignored, the write returns an error that
    // the program can report.
    IgnoreFileSizeLimitSignal();
    {
        // The limit applies to any file this process writes, so it covers the save alone and is
        // lifted before the checks and their output.
        const CScopedFileSizeLimit limit(512);
        m_pFrame->GetAction(ID_FILE_SAVE)->trigger();
    }
    EXPECT_EQ(MessageBox::LastText().toStdString(),
              "An unexpected error occurred while writing " + path + ".");
    EXPECT_TRUE(pDay->IsModified());
    EXPECT_EQ(ReadFileBytes(path), StoreDay(saved));
    EXPECT_EQ(ListFolder(m_folder), before);
}

// Two ways in which a day's file cannot be replaced: its folder takes no new files, or the file
// itself is read-only. Either way Save turns into Save As and shows no error first.
TEST_F(FrameTest, SavingAFileThatCannotBeReplacedOffersSaveAs)
{
    CTallyDoc saved;
    std::filesystem::create_directory(m_folder.PathOf("closed"));
    // Written before the folder is closed below; afterwards no file could be made in it.
    const std::string inClosedFolder = m_folder.Write("closed/monday.dmy", StoreDay(saved));
    ::chmod(m_folder.PathOf("closed").c_str(), 0555);
    const std::string locked = m_folder.Write("locked.dmy", StoreDay(saved));
    ::chmod(locked.c_str(), 0444); // read-only also for a user who could override it

    for (const std::string& path : {inClosedFolder, locked})
    {
        CTallyDoc* pDay = Days().OpenDay(path);
        ASSERT_NE(pDay, nullptr) << path;
        pDay->GetMeal(0).Append(0, 244);
        pDay->SetModified();
        const std::string copy = path + "-copy.dmy";
        // The copy goes to the open folder under the file's own name: closed/monday.dmy is saved
        // as monday.dmy-copy.dmy.
        const std::string elsewhere = m_folder.PathOf(std::filesystem::path(copy).filename().string());
        // The count runs on through both rounds, so each round compares with its own start.
        const int nDialogs = FileDialog::ShownCount();
        FileDialog::SetNextFileName(QString::fromStdString(elsewhere));
        m_pFrame->GetAction(ID_FILE_SAVE)->trigger();

        EXPECT_EQ(FileDialog::ShownCount(), nDialogs + 1) << path;
        EXPECT_EQ(FileDialog::LastProposedName().toStdString(), path);
        EXPECT_EQ(MessageBox::ShownCount(), 0) << MessageBox::LastText().toStdString();
        // The day now belongs to the copy, and the file it came from keeps its contents.
        EXPECT_EQ(pDay->GetPath(), elsewhere);
        EXPECT_FALSE(pDay->IsModified());
        EXPECT_EQ(ReadFileBytes(elsewhere).size(), 27u) << path;
        EXPECT_EQ(ReadFileBytes(path), StoreDay(saved));
    }
}

TEST_F(FrameTest, ExitClosesEveryDayUnlessCancelled)
{
    // Only this one of the two days is modified, so each attempt to leave asks one question.
    Days().NewDay()->SetModified();
    Days().NewDay();
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(m_pFrame->close());
    // Cancel keeps the unmodified day too: the exit is given up as a whole.
    EXPECT_EQ(Days().CountDays(), 2);

    MessageBox::SetNextAnswer(QMessageBox::No);
    m_pFrame->GetAction(ID_APP_EXIT)->trigger();
    EXPECT_EQ(Days().CountDays(), 0);
    EXPECT_FALSE(m_pFrame->isVisible());
    // One question for the cancelled close and one for the exit answered with No.
    EXPECT_EQ(MessageBox::ShownCount(), 2);
}

TEST_F(FrameTest, DroppedFilesOpenAsDays)
{
    CTallyDoc empty;
    const std::string path = m_folder.Write("dropped.dmy", StoreDay(empty));
    m_pFrame->setAcceptDrops(true);
    QMimeData data;
    // The events hold only a pointer to this data, so it must live until both have been sent.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // As the window system delivers a drag: enter, then drop, on the frame's window.
    QWindow* pWindow = m_pFrame->windowHandle();
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWindow, &enter);
    // Qt passes a drop on only to a widget that accepted the drag as it entered, so this has to
    // hold before the drop is sent.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWindow, &drop);
    EXPECT_EQ(Caption(), "Lipotrak Counter - dropped.dmy");
}

TEST_F(FrameTest, StatusTextsSentToTheFrame)
{
    // A widget the frame holds reaches it through its window; one on its own reaches nothing.
    const QWidget& held = *m_pFrame->GetMdiArea();
    const auto send = [&held](int nCommand) { SendCommandToWindow(held, nCommand); };
    CFrameStatusBar* pStatus = m_pFrame->GetStatusBar();
    // A global that other tests share; it is set back to -1 further down.
    g_nSelectedEntryEnergy = 100;
    send(ID_SHOW_CALORIC_EQUIVALENCE);
    // With no activity or weight set there is nothing to compare with, and the text is empty.
    EXPECT_EQ(pStatus->GetMessageText(), "");

    WriteSettingInt("CalExp", "Favorite Activity", 0);
    WriteSettingInt("CalExp", "Current Weight", 150);
    send(ID_SHOW_CALORIC_EQUIVALENCE);
    // The 100 set above, with activity 0 and a weight of 150, comes out as 10 minutes.
    EXPECT_EQ(pStatus->GetMessageText(), "Caloric equivalence: 10 minutes of jogging");

    WriteSettingInt("CalExp", "Current Weight", 0);
    send(ID_SHOW_CALORIC_EQUIVALENCE);
    // A weight of 0 gives no equivalence, and the previous text is cleared and does not linger.
    EXPECT_EQ(pStatus->GetMessageText(), "");
    g_nSelectedEntryEnergy = -1;

    send(ID_SHOW_MENU_GENERATION);
    EXPECT_EQ(pStatus->GetMessageText(), "Generating a random well-balanced menu...");
    WriteSettingInt("Options", "Culino calories", 1600);
    const QWidget alone;
    SendCommandToWindow(alone, ID_SHOW_MENU_GENERATION);
    // The calorie setting has already changed, so had the command reached the frame, the text
    // would now name 1600 calories. The next call, from a held widget, shows that.
    EXPECT_EQ(pStatus->GetMessageText(), "Generating a random well-balanced menu...");
    send(ID_SHOW_MENU_GENERATION);
    EXPECT_EQ(pStatus->GetMessageText(), "Generating a 1600-calorie menu...");
}

TEST_F(FrameTest, CascadedDaysTakeTheRoomTheCascadeLeaves)
{
    m_pFrame->resize(800, 600);
    for (int i = 0; i < 3; ++i)
        Days().NewDay();
    // Side by side, one of them minimised, then cascaded.
    m_pFrame->ExecuteCommand(ID_WINDOW_TILE);
    QMdiSubWindow* pMinimized = m_pFrame->GetMdiArea()->subWindowList().at(1);
    // Minimised while tiled, so the cascade meets a day that it must leave out.
    pMinimized->showMinimized();
    m_pFrame->ExecuteCommand(ID_WINDOW_CASCADE);

    // The minimised day stays an icon; the others stand one title bar apart, as large as the
    // frontmost, which ends in the area's corner.
    QList<QMdiSubWindow*> cascaded = m_pFrame->GetMdiArea()->subWindowList();
    EXPECT_TRUE(pMinimized->isMinimized());
    // The icon has a place and size of its own and would break the comparisons below.
    cascaded.removeOne(pMinimized);
    // The list is not taken to be in cascade order; sorted by height on the screen, each window is
    // followed by the one a step lower.
    std::ranges::sort(cascaded, {}, [](const QMdiSubWindow* pWindow) { return pWindow->y(); });
    for (qsizetype i = 1; i < cascaded.size(); ++i)
    {
        EXPECT_GT(cascaded[i]->y(), cascaded[i - 1]->y());
        EXPECT_EQ(cascaded[i]->size(), cascaded.front()->size());
    }
    // The lowest window is the frontmost. Window positions are relative to the viewport, so the
    // two corners can be compared directly.
    EXPECT_EQ(cascaded.back()->geometry().bottomRight(),
              m_pFrame->GetMdiArea()->viewport()->rect().bottomRight());
}

// The window first gives up size at its right and bottom, but not below its minimum, and is moved
// only if it still does not fit. At (10, 21) in 600 x 400 there is room for 590 x 379. At (550,
// 350) only 50 x 50 is left, so it takes its minimum of 100 x 80 and moves to (500, 320).
TEST(ViewWindow, FitIntoAreaShrinksInPlaceThenMoves)
{
    const QSize area(600, 400);
    const QSize minimum(100, 80);
    const struct
    {
        QRect window;
        QRect fitted;
        const char* what;
    } cases[] = {
        {{10, 20, 300, 200}, {10, 20, 300, 200}, "inside stays"},
        {{10, 21, 780, 468}, {10, 21, 590, 379}, "cascaded: ends in the corner, keeps its offset"},
        {{550, 350, 300, 200}, {500, 320, 100, 80}, "shrunk to its minimum, then moved in"},
        {{-30, -40, 200, 100}, {0, 0, 200, 100}, "moved in from above and left"},
        {{50, 50, 700, 500}, {50, 50, 550, 350}, "larger than the area: shrunk in place"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitIntoArea(c.window, minimum, area), c.fitted) << c.what;
    // The width becomes 700 and cannot fit in 600; moving it in from the right would give -100,
    // and the left edge wins with 0. The height rises to 60 and fits at 30.
    EXPECT_EQ(FitIntoArea({40, 30, 50, 50}, {700, 60}, area), QRect(0, 30, 700, 60))
        << "a minimum wider than the area: at the left edge";
}

TEST_F(FrameTest, PrintSetupShowsThePageSetupOfTheProgramsPrinter)
{
    // Offered with and without a day; the dialog works on the printer every print job uses.
    for (bool bWithDay : {false, true})
    {
        if (bWithDay)
            Days().NewDay();
        // Lets the actions take on the state that goes with the open or missing day before it is
        // checked.
        ProcessEvents();
        QAction* pPrintSetup = m_pFrame->GetAction(ID_FILE_PRINT_SETUP);
        ASSERT_TRUE(pPrintSetup->isEnabled()) << bWithDay;
        EXPECT_TRUE(MenuItems("&File").contains("P&rint Setup...")) << bWithDay;

        QPageSetupDialog* pShown = nullptr;
        QPrinter* pPrinter = nullptr;
        // Queued before the trigger, because the modal dialog holds that call until it closes. The
        // timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, m_pFrame.get(),
                           [&]
                           {
                               // The cast gives null if no modal window is up or if it is of
                               // another kind, and the test then fails after the trigger.
                               pShown = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
                               if (pShown == nullptr)
                                   return;
                               // Read while the dialog is still up; rejecting it then lets the
                               // trigger return.
                               pPrinter = pShown->printer();
                               pShown->reject();
                           });
        pPrintSetup->trigger();
        // The dialog may be gone by now, so its pointer is only compared with null and not
        // followed.
        ASSERT_NE(pShown, nullptr) << bWithDay;
        // Compares addresses: it must be the shared printer itself, not one with equal settings,
        // or the chosen page setup would not reach the print jobs.
        EXPECT_EQ(pPrinter, &GetSharedPrinter()) << bWithDay;
    }
}
