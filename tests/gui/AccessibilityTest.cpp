/*
 * Walks Qt's accessibility tree and compares what it reports with widget properties, models,
 * computed figures and recorded painting. One group of helpers descends from a window and collects
 * focusable controls without a name. The other finds a table in the tree, reads its cells, and
 * matches a painted table's cell texts against the texts captured while it was drawn. The tests
 * open windows through shared fixtures, edit a day, and read again through the interfaces they
 * already hold, so they also check that the tree follows the edits.
 */
#include "analysis/CRecordingPaintDevice.h"
#include "view/DayInFrameTestSupport.h"

#include "analysis/AnalysisText.h"
#include "analysis/RdaBars.h"
#include "app/qt/CAboutDlg.h"
#include "app/qt/CDaySummaryDlg.h"
#include "app/qt/CHelpWindow.h"
#include "calculators/qt/CCaloricNeedDlg.h"
#include "calculators/qt/CFatWarningDlg.h"
#include "calculators/qt/CIntakePreferenceDlg.h"
#include "calculators/qt/CMouseOptionDlg.h"
#include "calculators/qt/CNormalWeightDlg.h"
#include "calculators/qt/CSpinButton.h"
#include "diary/CDiary.h"
#include "diary/qt/CDiaryCalendar.h"
#include "diary/qt/CDiaryFolderDlg.h"
#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "menugen/qt/CCalorieLevelDlg.h"
#include "nutrients/qt/CNutrientDetailsDock.h"
#include "nutrients/qt/CNutrientDetailsTable.h"
#include "nutrients/qt/CRichestFoodsDlg.h"
#include "summary/DaySummaryTestSupport.h"
#include "summary/qt/CSummaryView.h"
#include "view/qt/CNewPersonalFoodDlg.h"
#include "view/qt/CPictureButton.h"
#include "view/qt/CRecipeFoodDlg.h"
#include "view/qt/CUsdaFoodDlg.h"

#include <QAccessible>
#include <QLabel>
#include <QTableView>

#include <iostream>
#include <map>
#include <memory>
#include <vector>

// What a screen reader finds in the program through Qt's accessibility: a name for every control
// the keyboard reaches, the food lists' lines as they read, and the tables the program paints
// itself with the texts of their cells as painted.

namespace
{
// Qt's accessibility cache owns the interface that comes back, so callers keep a plain pointer and
// never delete it.
QAccessibleInterface* AccessibleOf(QObject* pObject)
{
    return QAccessible::queryAccessibleInterface(pObject);
}

QString NameOf(QObject* pObject)
{
    return AccessibleOf(pObject)->text(QAccessible::Name);
}

// Some interfaces, such as the cells of a table, have no QObject behind them. For those the role
// number is all that can identify the culprit in a failure message.
QString Describe(QAccessibleInterface* pInterface)
{
    const QObject* pObject = pInterface->object();
    return pObject != nullptr
               ? QString("%1 \"%2\"").arg(pObject->metaObject()->className(), pObject->objectName())
               : QString("role %1").arg(pInterface->role());
}

// The controls of the window that take the keyboard focus and have no name, as a screen reader
// walks the window: item views are read by their lines, and popups belong to windows of their own.
void CollectUnnamedControls(QWidget& window, QAccessibleInterface* pInterface, QStringList& unnamed)
{
    // An interface without a widget gives a null cast here and is still checked. Only a widget
    // whose window differs from the one being walked ends the descent.
    if (const auto* pWidget = qobject_cast<QWidget*>(pInterface->object());
        pWidget && pWidget->window() != &window)
        return;
    // The name is trimmed, so one made of spaces counts as missing.
    if (pInterface->state().focusable && pInterface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << Describe(pInterface);
    // The role is looked at only after the name check, so a list, table or tree must have a name
    // itself even though its children are not visited.
    const QAccessible::Role role = pInterface->role();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree)
        return;
    for (int i = 0; i < pInterface->childCount(); ++i)
        if (QAccessibleInterface* pChild = pInterface->child(i))
            CollectUnnamedControls(window, pChild, unnamed);
}

// Returns descriptions rather than a count. The test joins them and compares with an empty string,
// so a failure prints every offender at once.
QStringList FindUnnamedControls(QWidget& window)
{
    QStringList unnamed;
    CollectUnnamedControls(window, AccessibleOf(&window), unnamed);
    return unnamed;
}

// The accessible table of the interface's children, breadth first; null when there is none.
QAccessibleInterface* FindTable(QAccessibleInterface* pInterface, const QString& name)
{
    // The vector is a queue: the index moves forward while children are appended behind it, which
    // visits the tree level by level. Indexing is needed because an append may reallocate and
    // would invalidate iterators.
    std::vector<QAccessibleInterface*> pending = {pInterface};
    for (std::size_t i = 0; i < pending.size(); ++i)
    {
        if (pending[i]->role() == QAccessible::Table && pending[i]->text(QAccessible::Name) == name)
            return pending[i];
        for (int n = 0; n < pending[i]->childCount(); ++n)
            pending.push_back(pending[i]->child(n));
    }
    return nullptr;
}

// The cell's text, read as a screen reader reads it: through the table, with the cell's headings.
struct ReadCell
{
    QString rowHeading;
    QString columnHeading;
    QString text;
};

// Row and column count from 0 and leave the headings out, unlike the drawn table's own numbering,
// where -1 is a heading. The first header cell is used unchecked, so the cell must have both a row
// and a column heading.
ReadCell ReadTableCell(QAccessibleInterface* pTable, int nRow, int nColumn)
{
    QAccessibleInterface* pCell = pTable->tableInterface()->cellAt(nRow, nColumn);
    QAccessibleTableCellInterface* pCellInterface = pCell->tableCellInterface();
    return {pCellInterface->rowHeaderCells().value(0)->text(QAccessible::Name),
            pCellInterface->columnHeaderCells().value(0)->text(QAccessible::Name),
            pCell->text(QAccessible::Name)};
}

// Every text painted lies in one cell of the table, and each cell reads as the texts painted in it.
void ExpectCellsReadAsPainted(const IDrawnTable& table, const PaintRecord& record, const std::string& where)
{
    using Cell = std::pair<int, int>;
    // Keyed by row and column. Looking up a cell that received no text creates an empty string, so
    // such a cell is expected to read as empty.
    std::map<Cell, QString> painted;
    for (const RecordedText& text : record.texts)
    {
        // The middle of the text decides its cell, so a text that slightly overlaps a border still
        // belongs to one cell. A text starting at x = 10 with a width of 40 is looked up at x =
        // 30.
        const QPointF middle(text.baseline.x() + text.rWidth / 2, text.Top() + text.rAscent / 2);
        bool bInCell = false;
        // Starts at -1 to take in the column headings (row -1) and the row headings (column -1).
        // The flag stops both loops at the first cell that contains the point.
        for (int nRow = -1; nRow < table.GetRowCount() && !bInCell; ++nRow)
            for (int nColumn = -1; nColumn < table.GetColumnCount() && !bInCell; ++nColumn)
                if (QRectF(table.GetCellRect(nRow, nColumn)).contains(middle))
                {
                    // A cell may be painted in several pieces. They are joined in painting order
                    // with no separator, so any space between them has to be part of a piece.
                    painted[Cell(nRow, nColumn)] += text.text;
                    bInCell = true;
                }
        EXPECT_TRUE(bInCell) << where << ": \"" << text.text.toStdString() << "\" painted outside the cells";
    }
    // The second pass visits every cell, not just the painted ones, so a cell that reports a text
    // nobody painted fails too.
    for (int nRow = -1; nRow < table.GetRowCount(); ++nRow)
        for (int nColumn = -1; nColumn < table.GetColumnCount(); ++nColumn)
            EXPECT_EQ(table.GetCellText(nRow, nColumn), painted[Cell(nRow, nColumn)].trimmed())
                << where << ", row " << nRow << ", column " << nColumn;
}

// The texts a full repaint of the view's pane draws.
PaintRecord RecordPaneTexts(CTallyView& view)
{
    CRecordingImage record(view.size());
    {
        // The inner block destroys the painter, and so ends the painting, before the record is
        // taken.
        QPainter painter(&record);
        // A painter on the recording does not start with the view's font. Text widths depend on
        // the font, so it is set before the pane is painted.
        painter.setFont(view.font());
        PaintAnalysisPane(painter, view.GetAnalysisLayout(), view.GetAnalysisPane().GetContent());
    }
    return record.GetRecord();
}

constexpr FoodId kMilk = 0;
// Columns of the pane count from 0 after the nutrient names: Food 0, Meal 1, Day 2, % RDA 3, Unit
// 4.
constexpr int kDayColumn = 2;
constexpr int kRdaColumn = 3;
} // namespace

class AccessibleControlsTest : public DayInFrameTest
{
};

TEST_F(AccessibleControlsTest, EveryControlTheKeyboardReachesHasAName)
{
    // Opens the details first so that their controls are part of the frame's tree when it is
    // walked.
    m_pFrame->ExecuteCommand(ID_NUTRIENT_DETAILS);
    TemporaryFolder folder;
    using namespace std::chrono;
    const DiaryDate today{year(2024), month(3), day(5)};
    // The diary's clock is fixed at 5 March 2024, the same day as the date above, so the calendar
    // does not depend on the day the test runs.
    const CDiary diary(folder.PathOf(""), [] { return sys_days(year(2024) / 3 / 5); });
    const std::string dayPath = folder.PathOf("monday.dmy");
    CTallyDoc emptyDay;
    // An empty string means the file was written; the summary window below needs it to exist.
    ASSERT_EQ(WriteDayFile(emptyDay, dayPath), "");

    // Declared after the diary and the folder, so the windows are destroyed before them. The
    // calendar reaches the diary by reference and must not outlive it.
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.emplace_back(std::make_unique<CAboutDlg>(nullptr));
    windows.emplace_back(std::make_unique<CCaloricNeedDlg>(nullptr));
    windows.emplace_back(std::make_unique<CFatWarningDlg>(nullptr));
    windows.emplace_back(std::make_unique<CIntakePreferenceDlg>(nullptr));
    windows.emplace_back(std::make_unique<CMouseOptionDlg>(nullptr));
    windows.emplace_back(std::make_unique<CNormalWeightDlg>(nullptr));
    windows.emplace_back(std::make_unique<CCalorieLevelDlg>(nullptr));
    windows.emplace_back(std::make_unique<CNewPersonalFoodDlg>(nullptr));
    windows.emplace_back(std::make_unique<CUsdaFoodDlg>(nullptr));
    CMeal meal;
    meal.Append(kMilk, 0);
    windows.emplace_back(std::make_unique<CRecipeFoodDlg>(nullptr, meal, "BREAKFAST"));
    windows.emplace_back(std::make_unique<CRichestFoodsDlg>([this] { return m_pView; }, nullptr));
    windows.emplace_back(std::make_unique<CDaySummaryDlg>(today));
    windows.emplace_back(std::make_unique<CDiaryFolderDlg>(today));
    windows.emplace_back(std::make_unique<CDiaryCalendar>([&]() -> const CDiary& { return diary; }));
    windows.emplace_back(std::make_unique<CSummaryView>(SummariseDayFiles({dayPath}, {})));
    windows.emplace_back(std::make_unique<CHelpWindow>(nullptr));

    EXPECT_EQ(FindUnnamedControls(*m_pFrame).join(", ").toStdString(), "")
        << "the frame with a day and Nutrient Details";
    for (const std::unique_ptr<QWidget>& pWindow : windows)
        EXPECT_EQ(FindUnnamedControls(*pWindow).join(", ").toStdString(), "")
            << pWindow->metaObject()->className();
}

TEST_F(AccessibleControlsTest, PictureButtonsSayWhatTheirTipsSay)
{
    const QList<CPictureButton*> buttons = m_pView->findChildren<CPictureButton*>();
    // The exact count keeps the loop from passing on an empty list, and it has to change when a
    // picture button is added or removed.
    ASSERT_EQ(buttons.size(), 6);
    for (CPictureButton* pButton : buttons)
    {
        // Checked first because an empty tip and an empty name would otherwise count as equal.
        EXPECT_FALSE(pButton->toolTip().isEmpty()) << pButton->objectName().toStdString();
        EXPECT_EQ(NameOf(pButton), pButton->toolTip()) << pButton->objectName().toStdString();
    }
}

TEST_F(AccessibleControlsTest, SpinButtonsReadTheNumberTheyStepAndTheLabelBesideIt)
{
    CFatWarningDlg dialog(nullptr);
    auto* pSpin = dialog.findChild<CSpinButton*>("levelSpin");
    ASSERT_NE(pSpin, nullptr);
    QAccessibleInterface* pAccessible = AccessibleOf(pSpin);
    EXPECT_EQ(pAccessible->role(), QAccessible::SpinBox);
    // The number serves as both name and value, and the label beside the button is given as the
    // description.
    EXPECT_EQ(pAccessible->text(QAccessible::Name), "30");
    EXPECT_EQ(pAccessible->text(QAccessible::Value), "30");
    EXPECT_EQ(pAccessible->text(QAccessible::Description), "from fat exceeds");
    // One Up key steps 30 to 31. The interface obtained before the key press must report the new
    // number, so it cannot hold a copy of the old one.
    QTest::keyClick(pSpin, Qt::Key_Up);
    EXPECT_EQ(pAccessible->text(QAccessible::Name), "31");

    // The caloric-need dialog's ideal weight is a field the spin button steps.
    CCaloricNeedDlg caloricNeed(nullptr);
    const auto* pWeightField = caloricNeed.findChild<QLineEdit*>("weightPoundsField");
    EXPECT_EQ(NameOf(caloricNeed.findChild<CSpinButton*>("weightSpin")), pWeightField->text());
    EXPECT_EQ(NameOf(caloricNeed.findChild<CSpinButton*>("ageSpin")),
              caloricNeed.findChild<QLabel*>("ageText")->text());
}

class AccessibleDayTest : public TallyViewTest
{
};

TEST_F(AccessibleDayTest, FoodListsReadTheirLinesWithoutTheIds)
{
    OpenView();
    QAccessibleTableInterface* pFoods = AccessibleOf(FoodList())->tableInterface();
    ASSERT_NE(pFoods, nullptr);
    ASSERT_GT(pFoods->rowCount(), 1);
    for (int nRow = 0; nRow < pFoods->rowCount(); ++nRow)
        EXPECT_EQ(pFoods->cellAt(nRow, 0)->text(QAccessible::Name),
                  QString::fromStdString(GetFoodName(FoodList()->GetLine(nRow).id)));
    // The loop compares the list with the program's own food names; this literal pins one line to
    // a known text.
    EXPECT_EQ(pFoods->cellAt(0, 0)->text(QAccessible::Name), "Milk [1 cup]");

    EatFood(kMilk);
    EatPersonalFood(PERSONAL_240_G);
    QAccessibleTableInterface* pEntries = AccessibleOf(EntryList())->tableInterface();
    ASSERT_EQ(pEntries->rowCount(), 2);
    // A line of the meal adds the amount eaten to the food's name, here 244 g for one cup.
    EXPECT_EQ(pEntries->cellAt(0, 0)->text(QAccessible::Name), "Milk [1 cup], 244 g");
    EXPECT_EQ(pEntries->cellAt(1, 0)->text(QAccessible::Name), "Vegetable juice [1 cup], 240 g");
    EXPECT_EQ(NameOf(EntryList()), "Foods of the meal");
    EXPECT_EQ(NameOf(FoodList()), "Foods to choose from");
}

// The pane is a table of the nutrients by Food, Meal, Day, % RDA and Unit, after the view's controls.
TEST_F(AccessibleDayTest, AnalysisPaneReadsAsATableThatFollowsTheEdits)
{
    CTallyView& view = OpenView();
    QAccessibleInterface* pViewAccessible = AccessibleOf(&view);
    // The painted pane is exposed as the view's last child. The search by name must arrive at the
    // same interface.
    QAccessibleInterface* pTable = pViewAccessible->child(pViewAccessible->childCount() - 1);
    ASSERT_EQ(pTable, FindTable(pViewAccessible, "Nutrient analysis"));
    EXPECT_EQ(pViewAccessible->indexOfChild(pTable), pViewAccessible->childCount() - 1);
    EXPECT_EQ(pTable->parent(), pViewAccessible);
    QAccessibleTableInterface* pCells = pTable->tableInterface();
    ASSERT_NE(pCells, nullptr);
    EXPECT_EQ(pCells->rowCount(), NUTRIENT_COUNT);
    EXPECT_EQ(pCells->columnCount(), 5);
    // The children include the heading row and the heading column, hence one more than the
    // nutrients and 6 where the table itself counts 5 columns.
    EXPECT_EQ(pTable->childCount(), (NUTRIENT_COUNT + 1) * 6);
    const QStringList headings = {"Nutrient", "Food", "Meal", "Day", "% RDA", "Unit"};
    // Children run row by row from the heading row, so the first six are the headings from left to
    // right.
    for (int i = 0; i < headings.size(); ++i)
        EXPECT_EQ(pTable->child(i)->text(QAccessible::Name), headings[i]);

    // Fetches the cell anew on each call, so the same lambda serves before and after an edit.
    const auto readEnergy = [&](int nColumn) { return ReadTableCell(pTable, NUTRIENT_ENERGY, nColumn); };
    EXPECT_EQ(readEnergy(kDayColumn).text, "0");
    EatFood(kMilk);
    const NutrientVector milk = ComputeEntryNutrients(kMilk, 0);
    const ReadCell energy = readEnergy(kDayColumn);
    EXPECT_EQ(energy.rowHeading, "Energy");
    EXPECT_EQ(energy.columnHeading, "Day");
    EXPECT_EQ(energy.text, QString::number(milk[NUTRIENT_ENERGY]));
    EXPECT_EQ(readEnergy(kRdaColumn).text,
              QString::fromStdString(FormatPercentage(
                  ComputeRdaPercent(milk[NUTRIENT_ENERGY], g_recommendedIntake[NUTRIENT_ENERGY]))));
    EXPECT_EQ(readEnergy(4).text, "Calories");
    // The cell a screen reader points at is the one that lies there.
    QAccessibleInterface* pEnergyCell = pCells->cellAt(NUTRIENT_ENERGY, kDayColumn);
    // Both the cell's rectangle and the point passed to childAt are in screen coordinates, so no
    // mapping is needed.
    EXPECT_EQ(pTable->childAt(pEnergyCell->rect().center().x(), pEnergyCell->rect().center().y()),
              pEnergyCell);
    // Asked for the same point, the view answers with its direct child, the table, and not with
    // the cell inside it.
    EXPECT_EQ(pViewAccessible->childAt(pEnergyCell->rect().center().x(), pEnergyCell->rect().center().y()),
              pTable);
    EXPECT_EQ(
        pEnergyCell->rect().topLeft(),
        view.mapToGlobal(ToQRect(view.GetAnalysisLayout().valueCells[NUTRIENT_ENERGY][VALUE_DAY]).topLeft()));

    SelectEntry(0);
    // The Food column shows the selected entry. Milk is the only food eaten, so its energy equals
    // the Day figure read above.
    EXPECT_EQ(readEnergy(0).text, QString::number(milk[NUTRIENT_ENERGY]));
    EXPECT_EQ(ReadTableCell(pTable, NUTRIENT_WEIGHT, 0).text, "1 unit");
}

TEST_F(AccessibleDayTest, AnalysisPaneCellsReadAsPainted)
{
    CTallyView& view = OpenView();
    const IDrawnTable& pane = view.GetAnalysisPane();
    ExpectCellsReadAsPainted(pane, RecordPaneTexts(view), "an empty day");
    EatFood(kMilk);
    EatPersonalFood(PERSONAL_3_G);
    SelectEntry(0);
    ExpectCellsReadAsPainted(pane, RecordPaneTexts(view), "an entry selected");
    // Narrow, the pane shortens the names and units.
    view.resize(view.minimumWidth(), VIEW_HEIGHT);
    ExpectCellsReadAsPainted(pane, RecordPaneTexts(view), "at the narrowest");
    // Proves that the name really was shortened at this width; otherwise the narrow case would
    // only repeat the wide one.
    EXPECT_NE(pane.GetCellText(NUTRIENT_CARBOHYDRATE, -1), "Carbohydrate");

    // The pyramid stands in the Food column, and the pane tells its servings instead.
    view.resize(VIEW_WIDTH, VIEW_HEIGHT);
    view.HandleCommand(ID_FOOD_PYRAMID);
    for (int nRow = 0; nRow < NUTRIENT_COUNT; ++nRow)
        EXPECT_EQ(pane.GetCellText(nRow, 0), "") << nRow;
    // One line for each pyramid group with no line break after the last, so there is one break
    // fewer than groups.
    EXPECT_EQ(pane.GetTableDescription().count('\n'), PYRAMID_GROUP_COUNT - 1);
    EXPECT_TRUE(pane.GetTableDescription().contains("servings")) << pane.GetTableDescription().toStdString();
}

class AccessibleDetailsTest : public DayInFrameTest
{
};

TEST_F(AccessibleDetailsTest, NutrientDetailsReadAsPainted)
{
    m_pFrame->ExecuteCommand(ID_NUTRIENT_DETAILS);
    const auto* pDock = m_pFrame->findChild<CNutrientDetailsDock*>("nutrientDetailsDock");
    ASSERT_NE(pDock, nullptr);
    m_pView->AddFoodToMeal(kMilk, 0);
    // Delivers the events the added food has posted, so that the table is up to date before it is
    // recorded.
    QCoreApplication::processEvents();
    const CNutrientDetailsTable& table = pDock->GetTable();
    CRecordingImage record(table.size());
    // Rendering is not a const operation, while the dock hands out its table as const.
    const_cast<CNutrientDetailsTable&>(table).render(&record);
    ExpectCellsReadAsPainted(table, record.GetRecord(), "Nutrient Details");

    QAccessibleInterface* pTable =
        FindTable(AccessibleOf(const_cast<CNutrientDetailsTable*>(&table)), "Nutrient Details");
    ASSERT_NE(pTable, nullptr);
    // Calcium is searched for by its row heading, so its position in the table does not matter.
    // Without the flag, a table lacking that row would pass unnoticed.
    bool bCalciumFound = false;
    for (int nRow = 0; nRow < pTable->tableInterface()->rowCount(); ++nRow)
        if (const ReadCell calcium = ReadTableCell(pTable, nRow, 2); calcium.rowHeading == "Calcium")
        {
            bCalciumFound = true;
            EXPECT_EQ(calcium.columnHeading, "Day");
            EXPECT_EQ(calcium.text, table.GetAmountText(TRACKED_CALCIUM, SCOPE_DAY));
            // Two empty texts would satisfy the comparison above, so an actual amount is required
            // as well.
            EXPECT_NE(calcium.text, "");
        }
    EXPECT_TRUE(bCalciumFound);
}

TEST_F(AccessibleDetailsTest, SummaryTableReadsItsDaysByTheirHeadings)
{
    TemporaryFolder folder;
    CTallyDoc monday;
    monday.GetMeal(0).Append(kMilk, 0);
    const std::string path = folder.PathOf("monday.dmy");
    ASSERT_EQ(WriteDayFile(monday, path), "");
    CSummaryView view(SummariseDayFiles({path}, {}));
    view.show();
    QAccessibleInterface* pTable = FindTable(AccessibleOf(&view), "Figures of the days");
    ASSERT_NE(pTable, nullptr);
    const auto* pView = view.findChild<QTableView*>("summaryTable");
    const QAbstractItemModel* pModel = pView->model();
    // The loop reads row 0, so the model must have at least one day.
    ASSERT_GT(pModel->rowCount(), 0);
    for (int nColumn = 0; nColumn < pModel->columnCount(); ++nColumn)
    {
        QAccessibleInterface* pCell = pTable->tableInterface()->cellAt(0, nColumn);
        // The model's display text is the reference here, since Qt's own table view draws this
        // table and there is no painting to record.
        EXPECT_EQ(pCell->text(QAccessible::Name), pModel->index(0, nColumn).data().toString()) << nColumn;
        // Its heading as AT-SPI gives a column's description (the header cells Qt makes for a cell of
        // an item view are never deleted).
        EXPECT_EQ(pTable->tableInterface()->columnDescription(nColumn),
                  pModel->headerData(nColumn, Qt::Horizontal).toString())
            << nColumn;
    }
}
