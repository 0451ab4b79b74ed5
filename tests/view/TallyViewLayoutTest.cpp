/*
 * Opens the tally view through the fixture and checks what the user sees of it: where the controls
 * sit, how Tab walks them, how the pane is drawn, and which colours, commands and settings are in
 * force. Expected places come from the same formulas the view has at hand, ComputeViewGeometry and
 * ComputeAnalysisLayout, fed with the view's own font and style metrics. Pane checks paint a
 * reference or a recording with PaintAnalysisPane and compare it with the layout or the view's
 * image. Settings, day contents and dialog answers have to be in place before the call that uses
 * them, because dialogs block until they are closed.
 */
#include "ViewTestSupport.h"

#include "analysis/CRecordingPaintDevice.h"
#include "analysis/RdaBars.h"

#include "calculators/DialogScript.h"
#include "calculators/PersonFactsStore.h"
#include "calculators/RecommendedIntake.h"
#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "view/ViewGeometry.h"
#include "view/qt/CPictureButton.h"

#include <QApplication>
#include <QColorDialog>
#include <QStyle>
#include <QTimer>

#include <set>

namespace
{
using TallyViewLayout = TallyViewTest;

// Renders the whole view for each call and drops the alpha byte, so callers mask the qRgb value
// they compare with in the same way.
QRgb ViewPixel(CTallyView& view, int x, int y)
{
    return view.grab().toImage().pixel(x, y) & 0xFFFFFF;
}

// Answers the colour chooser once it is open: the colour, or Cancel when it is not valid.
void AnswerColorChooser(const QColor& colour)
{
    // Call this before the command that opens the chooser. The command blocks in the dialog's own
    // event loop, and that loop is what runs this zero timer.
    QTimer::singleShot(0,
                       [colour]
                       {
                           auto* pDialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                           ASSERT_NE(pDialog, nullptr);
                           EXPECT_TRUE(pDialog->testOption(QColorDialog::DontUseNativeDialog));
                           for (int i = 0; i < QColorDialog::customCount(); ++i)
                               EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::white));
                           if (!colour.isValid())
                               return pDialog->reject();
                           // The colour is set first because accepting the dialog takes whatever
                           // colour is current at that moment.
                           pDialog->setCurrentColor(colour);
                           pDialog->accept();
                       });
}
// The places the formulas give the controls of a view of that size.
void ExpectControlsAt(const CTallyView& view, const ViewGeometry& expected)
{
    // Looks a control up by object name and dereferences it unchecked, so every name passed here
    // must exist in the view.
    const auto geometryOf = [&view](const char* name) { return view.findChild<QWidget*>(name)->geometry(); };
    EXPECT_EQ(geometryOf("foodList"), ToQRect(expected.foodList));
    EXPECT_EQ(geometryOf("mealEntryList"), ToQRect(expected.mealEntryList));
    EXPECT_EQ(geometryOf("searchField"), ToQRect(expected.searchField));
    EXPECT_EQ(geometryOf("eatButton"), ToQRect(expected.eatButton));
    EXPECT_EQ(geometryOf("amountField"), ToQRect(expected.amountField));
    EXPECT_EQ(geometryOf("okButton"), ToQRect(expected.okButton));
    EXPECT_EQ(geometryOf("deleteButton"), ToQRect(expected.deleteButton));
    EXPECT_EQ(geometryOf("mealList").topLeft(), QPoint(expected.mealList.left, expected.mealList.top));
    EXPECT_EQ(geometryOf("groupList").width(), expected.groupList.Width());
    // The position comes from the formulas, but the size of 29 by 23 pixels is fixed here and does
    // not grow with the font.
    EXPECT_EQ(geometryOf("normalOrderButton"),
              QRect(expected.normalOrderButton.x, expected.normalOrderButton.y, 29, 23));
    EXPECT_EQ(geometryOf("reverseOrderButton").topLeft(),
              QPoint(expected.reverseOrderButton.x, expected.reverseOrderButton.y));
    EXPECT_EQ(geometryOf("sortAscendingButton").topLeft(),
              QPoint(expected.sortAscendingButton.x, expected.sortAscendingButton.y));
    EXPECT_EQ(geometryOf("sortDescendingButton"),
              QRect(expected.sortDescendingButton.x, expected.sortDescendingButton.y, 30, 30));
}
} // namespace

// Checks two separate orders: that of the view's child objects, and the one the Tab key really
// follows, which leaves out the hidden controls and the picture buttons.
TEST_F(TallyViewLayout, FifteenControlsInTabOrder)
{
    CTallyView& view = OpenView();
    const struct
    {
        const char* name;
        bool visible;
    } expected[] = {
        {"mealList", true},
        {"groupList", true},
        {"mealEntryList", true},
        {"foodList", true},
        {"deleteButton", true},
        {"searchField", false},
        {"eatButton", true},
        {"amountField", true},
        {"okButton", true},
        {"globalSearchButton", false},
        {"localSearchButton", false},
        {"normalOrderButton", true},
        {"reverseOrderButton", true},
        {"sortAscendingButton", true},
        {"sortDescendingButton", true},
    };
    QList<QWidget*> controls;
    // children() gives direct children only, so the inner widgets of lists and combo boxes do not
    // count; unnamed helpers are skipped too.
    for (QObject* pChild : view.children())
        if (auto* pWidget = qobject_cast<QWidget*>(pChild); pWidget && !pWidget->objectName().isEmpty())
            controls.append(pWidget);
    // Stops the test on a wrong count, since the loop below indexes both lists up to 14.
    ASSERT_EQ(controls.size(), 15);
    for (int i = 0; i < 15; ++i)
    {
        EXPECT_EQ(controls[i]->objectName(), expected[i].name);
        EXPECT_EQ(controls[i]->isVisibleTo(&view), expected[i].visible) << expected[i].name;
    }
    EXPECT_EQ(MealList()->count(), 6);
    EXPECT_EQ(MealList()->itemText(5), "SNACK - Evening");
    EXPECT_EQ(GroupList()->count(), 30);
    EXPECT_EQ(Find<QPushButton>("eatButton")->text(), "I &Eat");

    // The focus starts at "I Eat" and goes back there when the view gets it.
    EXPECT_EQ(view.focusWidget(), Find<QWidget>("eatButton"));
    // QApplication::focusWidget() is null while no window is active, and the key clicks below are
    // sent to it.
    QApplication::setActiveWindow(&view);
    MealList()->setFocus();
    // Of the fifteen controls, three are hidden and four are picture buttons, which leaves eight
    // stops. The last is the starting point again, which shows that the ring closes.
    const char* tabOrder[] = {"groupList", "mealEntryList", "foodList", "deleteButton",
                              "eatButton", "amountField",   "okButton", "mealList"};
    for (const char* name : tabOrder)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(name)) << name;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("okButton"));
    view.setFocus();
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("eatButton"));
}

TEST_F(TallyViewLayout, ControlsAndPaneFollowTheViewsSize)
{
    CTallyView& view = OpenView();
    EatFood(0);
    const QFontMetrics fontMetrics(view.font());
    const int nIcon = view.style()->pixelMetric(QStyle::PM_LargeIconSize);
    // Measured from the view's own font and style, so the expected places hold on platforms with
    // other fonts and icon sizes.
    const ViewMetrics metrics{fontMetrics.lineSpacing(), fontMetrics.averageCharWidth(), nIcon, nIcon, false};
    const PixelSize smallest = ComputeMinimumViewSize(metrics);
    const QSize minimum(smallest.nWidth, smallest.nHeight);
    EXPECT_EQ(view.minimumSize(), minimum);

    // Maximised, tiled, restored: every size gets places of its own; below the minimum the view
    // keeps its minimum size.
    for (const QSize size :
         {QSize(VIEW_WIDTH, VIEW_HEIGHT), QSize(1273, 951), minimum + QSize(1, 1), QSize(200, 150)})
    {
        view.resize(size);
        // Takes the larger value for width and height separately. If the minimum were 600 by 400,
        // a request for 200 by 150 would give 600 by 400.
        const QSize shown = size.expandedTo(minimum);
        ASSERT_EQ(view.size(), shown) << size.width() << "x" << size.height();
        ExpectControlsAt(view, ComputeViewGeometry({shown.width(), shown.height()}, metrics));

        // The pane takes the bottom of the view and its image is redrawn at its new size with what
        // it showed: the eaten food, its meal and the day.
        const AnalysisLayout expected =
            ComputeAnalysisLayout({0, 0, shown.width(), shown.height()}, metrics.nLineHeight);
        const AnalysisLayout& layout = view.GetAnalysisLayout();
        EXPECT_EQ(layout.paneFrame, expected.paneFrame);
        EXPECT_EQ(layout.rdaCells[NUTRIENT_SODIUM], expected.rdaCells[NUTRIENT_SODIUM]);
        EXPECT_LE(layout.valueCells[NUTRIENT_SODIUM][VALUE_DAY].bottom, shown.height());
        ASSERT_EQ(view.GetPaneImage().size(), QSize(layout.paneFrame.Width(), layout.paneFrame.Height()));
        AnalysisPaneContent content;
        // An amount of 0 stands for one serving of the food. With a single entry eaten, the same
        // figures serve as the entry, its meal and the day.
        content.selectedEntry = ComputeEntryNutrients(0, 0);
        content.servingsText = "1 unit ";
        content.meal = *content.selectedEntry;
        content.nFatWarningPercent = g_nFatWarningPercent;
        content.rda = {*content.selectedEntry, g_recommendedIntake, g_intakeLow, g_intakeHigh};
        // A new QImage has undefined pixels, so the comparison also requires that the painting
        // covers the whole pane.
        QImage reference(view.GetPaneImage().size(), QImage::Format_RGB32);
        {
            QPainter painter(&reference);
            // The layout is in view coordinates while the image starts at the pane's corner. With
            // a pane top of 300, view row 300 has to land in image row 0.
            painter.translate(-layout.paneFrame.left, -layout.paneFrame.top);
            painter.setFont(view.font());
            PaintAnalysisPane(painter, layout, content);
        }
        EXPECT_EQ(view.GetPaneImage(), reference) << shown.width() << "x" << shown.height();
    }

    // A day opened later is laid out for its own size.
    CTallyDoc secondDay;
    // The view is given a pointer to the day, so the day is declared first and destroyed last.
    CTallyView second(&secondDay, nullptr);
    second.resize(minimum + QSize(40, 30));
    second.show();
    ExpectControlsAt(second, ComputeViewGeometry({minimum.width() + 40, minimum.height() + 30}, metrics));
}

// Every text of the pane lies whole in a cell of its row, and no figure touches a bar: from the
// narrowest view to a wide one, with a day of four-figure amounts and percentages.
TEST_F(TallyViewLayout, NarrowPanesKeepTheirTextsWholeAndOffTheBars)
{
    CTallyView& view = OpenView();
    const FoodId milk = 0;
    for (const char* pszAmount : {"9999", "9999", "2415"})
    {
        EatFood(milk);
        TypeAmount(pszAmount);
    }
    AnalysisPaneContent content;
    content.selectedEntry = ComputeEntryNutrients(milk, 2415);
    // A serving of this milk is 244 g, so 2415 g make 9.897 servings, shown as 9.9.
    content.servingsText = FormatServingCount(ComputeServingCount(milk, 2415)) + " units";
    content.meal = ComputeEntryNutrients(milk, 9999);
    content.meal.Add(ComputeEntryNutrients(milk, 9999));
    content.meal.Add(*content.selectedEntry);
    content.nFatWarningPercent = g_nFatWarningPercent;
    // The three entries are in one meal, so its sum also stands for the day.
    content.rda = {content.meal, g_recommendedIntake, g_intakeLow, g_intakeHigh};
    ASSERT_EQ(content.servingsText, "9.9 units");
    // Guards the premise of the test: with smaller percentages the loop below would no longer try
    // four-figure texts.
    ASSERT_GE(
        ComputeRdaPercent(content.meal[NUTRIENT_SATURATED_FAT], g_recommendedIntake[NUTRIENT_SATURATED_FAT]),
        1000);

    for (int nWidth = view.minimumWidth(); nWidth <= VIEW_WIDTH; nWidth += 13)
    {
        view.resize(nWidth, VIEW_HEIGHT);
        const AnalysisLayout& layout = view.GetAnalysisLayout();
        const std::string where = std::to_string(nWidth) + " wide";
        // As large as the view and painted without a shift, so recorded positions compare directly
        // with the layout's cells.
        CRecordingImage record(view.size());
        {
            QPainter painter(&record);
            painter.setFont(view.font());
            PaintAnalysisPane(painter, layout, content);
        }
        std::vector<PixelRect> cells;
        // Only the first line of each column box may hold text as a heading; the rows below it
        // have cells of their own.
        for (const PixelRect& box : layout.columnBoxes)
            cells.push_back({box.left, box.top, box.right, box.top + layout.nLineHeight});
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
        {
            cells.push_back(layout.nameCells[i]);
            cells.insert(cells.end(), layout.valueCells[i].begin(), layout.valueCells[i].end());
            cells.push_back(layout.rdaCells[i]);
            cells.push_back(layout.unitCells[i]);
        }
        for (const RecordedText& text : record.GetRecord().texts)
        {
            // One cell must hold the text in both directions, so a text running over into its
            // neighbour fails. The baseline may lie one pixel above the cell's top.
            const auto holds = [&](const PixelRect& cell)
            {
                return cell.left <= text.baseline.x() && text.Right() <= cell.right &&
                       cell.top - 1 <= text.baseline.y() && text.baseline.y() <= cell.bottom;
            };
            EXPECT_TRUE(std::ranges::any_of(cells, holds))
                << where << ": \"" << text.text.toStdString() << "\" from " << text.baseline.x() << " to "
                << text.Right();
        }

        // In the pane as the view shows it, each figure begins right of where the bars of its
        // cell end: the energy shares of the three columns and the % RDA bars.
        ASSERT_EQ(view.GetPaneImage().size(), QSize(layout.paneFrame.Width(), layout.paneFrame.Height()));
        // Gives the first and last pixel columns of the cell that have one of the colours. Without
        // a match the result is the right edge and one left of the left edge: for a cell from 100
        // to 140 that is 140 and 99, so a cell lacking a bar or a figure passes the check below.
        const auto inkSpan = [&](const PixelRect& cell, const std::set<QRgb>& colours)
        {
            int nFirst = cell.right;
            int nLast = cell.left - 1;
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x)
                    if (colours.contains(PanePixel(x, y)))
                    {
                        nFirst = std::min(nFirst, x);
                        nLast = std::max(nLast, x);
                    }
            return std::pair{nFirst, nLast};
        };
        // Only exact colours match, so blended shades at smoothed letter edges count neither as
        // text nor as bar.
        const std::set<QRgb> textColours = {PANE_BLACK & 0xFFFFFF, PANE_BLUE & 0xFFFFFF};
        const std::set<QRgb> barColours = {
            PANE_GREY & 0xFFFFFF, PANE_WHITE & 0xFFFFFF, 0xFFFF00, 0x00FF00, 0xFF00FF, PANE_RED & 0xFFFFFF};
        std::vector<std::pair<PixelRect, std::string>> barCells;
        for (int i = NUTRIENT_ENERGY; i < NUTRIENT_COUNT; ++i)
            barCells.emplace_back(layout.rdaCells[i], "% RDA row " + std::to_string(i));
        for (int i : {NUTRIENT_PROTEIN, NUTRIENT_CARBOHYDRATE, NUTRIENT_TOTAL_FAT})
            for (int j = 0; j < VALUE_COLUMN_COUNT; ++j)
                barCells.emplace_back(layout.valueCells[i][j],
                                      "value column " + std::to_string(j) + " row " + std::to_string(i));
        for (const auto& [cell, name] : barCells)
        {
            const int nBarEnd = inkSpan(cell, barColours).second;
            const int nFigureStart = inkSpan(cell, textColours).first;
            // Demands at least one free pixel column in between: after a bar ending at 119, a
            // figure may start at 121 but not at 120.
            EXPECT_LT(nBarEnd + 1, nFigureStart) << where << ", " << name;
        }
    }
}

TEST_F(TallyViewLayout, PictureButtonsTipWhatTheyDoAndTheirKeys)
{
    OpenView();
    const struct
    {
        const char* name;
        const char* tip;
    } buttons[] = {
        {"sortAscendingButton", "Sort by a nutrient, lowest first"},
        {"sortDescendingButton", "Sort by a nutrient, highest first"},
        {"normalOrderButton", "Food groups in normal order (Alt+N)"},
        {"reverseOrderButton", "Food groups in reverse order (Alt+R)"},
        {"globalSearchButton", "Search all foods (Alt+G)"},
        {"localSearchButton", "Search the listed foods (Alt+L)"},
    };
    for (const auto& button : buttons)
        EXPECT_EQ(Find<CPictureButton>(button.name)->toolTip(), button.tip);
}

// Follows a chosen colour into the settings and onto the screen, and checks that a cancelled
// chooser leaves the settings text as it was.
TEST_F(TallyViewLayout, BackgroundColourFromTheSettings)
{
    CTallyView& view = OpenView();
    EXPECT_EQ(ViewPixel(view, 2, 2), qRgb(192, 192, 192) & 0xFFFFFF);
    AnswerColorChooser(QColor(10, 20, 30));
    EXPECT_TRUE(view.HandleCommand(ID_SCREEN_COLOR));
    // The colour is stored as two 16-bit halves with red in the lowest byte: the high half is
    // blue, 30, and the low half is 20 * 256 + 10 = 5130.
    EXPECT_NE(SettingsText().find("[Color]\nView HW=30\nView LW=5130\n"), std::string::npos)
        << SettingsText();
    EXPECT_EQ(ViewPixel(view, 2, 2), qRgb(10, 20, 30) & 0xFFFFFF);
    // A colour whose low half reads back as a negative 16-bit number.
    AnswerColorChooser(QColor(200, 210, 220));
    // Here the low half is 210 * 256 + 200 = 53960, which is -11576 as a signed 16-bit number.
    // Joined without masking, its sign bits would spoil the blue half.
    view.HandleCommand(ID_SCREEN_COLOR);
    EXPECT_EQ(ViewPixel(view, 2, 2), qRgb(200, 210, 220) & 0xFFFFFF);
    const std::string before = SettingsText();
    AnswerColorChooser(QColor());
    view.HandleCommand(ID_SCREEN_COLOR);
    EXPECT_EQ(SettingsText(), before);
}

TEST_F(TallyViewLayout, DayToolsNeedFoodInTheDay)
{
    CTallyView& view = OpenView();
    for (const int command : {ID_FOOD_PYRAMID, ID_FIND_LOWEST, ID_FIND_HIGHEST})
        EXPECT_FALSE(view.IsCommandEnabled(command)) << command;
    EatFood(0);
    for (const int command : {ID_FOOD_PYRAMID, ID_FIND_LOWEST, ID_FIND_HIGHEST})
        EXPECT_TRUE(view.IsCommandEnabled(command)) << command;
    // Removes the only entry, so the day is empty again and its tools must be disabled once more.
    SelectEntry(0);
    Click("deleteButton");
    EXPECT_FALSE(view.IsCommandEnabled(ID_FOOD_PYRAMID));
    EXPECT_TRUE(view.IsCommandEnabled(ID_SCREEN_COLOR));
    // A number the view does not know is reported as disabled and, when sent, as not handled.
    EXPECT_FALSE(view.IsCommandEnabled(57600));
    EXPECT_FALSE(view.HandleCommand(57600));
}

TEST_F(TallyViewLayout, InitialUpdateLoadsTheDayAndTheUsersTargets)
{
    // The day and the settings are filled before OpenView, because the view reads both while it
    // opens.
    m_day.GetMeal(0).Append(0, 244);
    m_day.GetMeal(3).Append(578, 28);
    UseSettings(std::string(kConfirmedUserSettings) +
                "[Options]\nFat Warning Percent=45\n[Mouse Option]\nLeft=3\n");
    CTallyView& view = OpenView();
    EXPECT_EQ(view.GetEditor().GetDayNutrients(), ComputeDayNutrients(m_day));
    EXPECT_EQ(view.GetEditor().GetMealNutrients(3), ComputeEntryNutrients(578, 28));
    EXPECT_EQ(view.GetEditor().GetCurrentMeal(), 0);
    EXPECT_EQ(EntryList()->count(), 1);
    EXPECT_EQ(g_nFatWarningPercent, 45);
    EXPECT_EQ(g_nMouseOption[0], MOUSE_OPTION_GRAM);
    EXPECT_EQ(g_nMouseOption[1], MOUSE_OPTION_OUNCE);
    EXPECT_EQ(g_intakeLow[1], 1800);
    EXPECT_EQ(g_intakeHigh[7], 2400);
    EXPECT_EQ(g_recommendedIntake, ComputeRecommendedIntake(ReadStoredPersonFacts()));
    // Working out the totals on loading must not count as a change to the day.
    EXPECT_FALSE(m_day.IsModified());
    EXPECT_EQ(MessageBox::ShownCount(), 0);
}

TEST_F(TallyViewLayout, FirstRunDialogsOpenOverTheDrawnPane)
{
    // Without the person's facts the view asks for them as it is first shown, its pane drawn behind.
    UseSettings("");
    std::vector<bool> paneDrawn;
    const auto confirmOverPane = [&](QDialog& dialog)
    {
        // Runs inside OpenView while the dialog is open, so m_pView must already be set by then.
        paneDrawn.push_back(!m_pView->GetPaneImage().isNull());
        QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    };
    // Has to exist before OpenView, which returns only after both dialogs have been answered.
    const CDialogScript script({confirmOverPane, confirmOverPane});
    OpenView();
    EXPECT_EQ(script.Shown(), (std::vector<std::string>{"CCaloricNeedDlg", "CIntakePreferenceDlg"}));
    EXPECT_EQ(paneDrawn, (std::vector<bool>{true, true}));
}

TEST_F(TallyViewLayout, DropDownsOpenBelowTheirBoxesAndEndWithTheirAreas)
{
    CTallyView& view = OpenView();
    const int L = view.GetAnalysisLayout().nLineHeight;
    const struct
    {
        const char* name;
        // In view coordinates, counted in line heights, so the limit grows with the font.
        int areaBottom;
        bool showsAll; // all six meals fit; of the thirty groups, as many as the area holds
    } lists[] = {{"mealList", 9 * L, true}, {"groupList", 32 * L, false}};
    for (const auto& list : lists)
    {
        auto* pList = Find<QComboBox>(list.name);
        pList->showPopup();
        const QWidget* pPopup = pList->view()->window();
        ASSERT_TRUE(pPopup->isVisible()) << list.name;
        // The popup is a window of its own with global coordinates; its corner is mapped into the
        // view to compare it with the area.
        const QRect popup(view.mapFromGlobal(pPopup->geometry().topLeft()), pPopup->size());
        EXPECT_GE(popup.top(), pList->geometry().bottom()) << list.name;
        EXPECT_LE(popup.bottom() + 1, list.areaBottom) << list.name;
        // A list too long for its area must still use it up: one more row would cross the end.
        // With an area ending at 512 and rows of 17, a popup ending at 500 passes (517), while one
        // ending at 490 fails (507).
        if (list.showsAll)
            EXPECT_GE(pList->maxVisibleItems(), pList->count()) << list.name;
        else
            EXPECT_GT(popup.bottom() + 1 + pList->view()->sizeHintForRow(0), list.areaBottom) << list.name;
        pList->hidePopup();
    }
}
