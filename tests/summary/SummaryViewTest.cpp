/*
 * Drives the summary view as a user would: reads its table, sorts it, rests the mouse on cells,
 * double-clicks days, resizes it and exports it. The fixture gives it three readable days and a
 * damaged one, passed out of order. Child widgets are found by object name, so those names are
 * part of what the tests rely on. Numbers are read through the model's sort role, texts through
 * its display role. Message boxes and file dialogs are answered in advance by SetNextAnswer and
 * SetNextFileName, which must be called before the action that opens them.
 */
#include "DaySummaryTestSupport.h"

#include "gui/qt/FileDialog.h"
#include "gui/qt/MessageBox.h"
#include "summary/SummaryCsv.h"
#include "summary/qt/CSummaryTableModel.h"
#include "summary/qt/CSummaryView.h"
#include "view/qt/ScreenColor.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <sys/stat.h>

namespace
{
// The bar sets and line series of a chart, by their names.
template <typename Series> std::vector<Series*> SeriesOf(QChartView* pView)
{
    // The cast gives null for a series of another type, which is then skipped. Bar series and
    // stacked bar series are separate classes, so asking for one does not find the other. The
    // order of the chart is kept.
    std::vector<Series*> found;
    for (QAbstractSeries* pSeries : pView->chart()->series())
        if (auto* pTyped = qobject_cast<Series*>(pSeries))
            found.push_back(pTyped);
    return found;
}

// The names the chart's legend gives its visible entries.
QStringList LegendLabels(const QChartView* pView)
{
    QStringList labels;
    // A chart keeps markers for hidden entries too, so their visibility has to be asked for.
    for (const QLegendMarker* pMarker : pView->chart()->legend()->markers())
        if (pMarker->isVisible())
            labels << pMarker->label();
    return labels;
}

// The texts the chart draws that it had to cut short.
QStringList CutTexts(const QChartView* pView)
{
    // A shortened text is recognised by its end, either three dots or the single ellipsis
    // character. Hidden texts do not count, as the user never sees them.
    QStringList cut;
    for (const QGraphicsItem* pItem : pView->scene()->items())
        if (const auto* pText = qgraphicsitem_cast<const QGraphicsTextItem*>(pItem))
            if (pText->isVisible() &&
                (pText->toPlainText().endsWith("...") || pText->toPlainText().endsWith(QChar(0x2026))))
                cut << pText->toPlainText();
    return cut;
}

std::vector<double> BarValues(const QBarSet* pSet)
{
    // Copied into a vector so that a whole set can be compared with a table column in one check.
    std::vector<double> values;
    for (int i = 0; i < pSet->count(); ++i)
        values.push_back(pSet->at(i));
    return values;
}
} // namespace

// Three days and a damaged one, in a summary view with its own settings.
class SummaryViewTest : public DayFilesTest
{
protected:
    void SetUp() override
    {
        DayFilesTest::SetUp();
        // The records of shown boxes and dialogs are not part of this fixture, so they are cleared
        // before each test counts on them.
        MessageBox::ResetRecord();
        FileDialog::ResetRecord();
        // Out of order on purpose: the view has to sort day10 behind day2 itself. The file of
        // eleven zero bytes cannot be read as a day.
        const std::vector<std::string> paths = {WriteDay("day10.dmy", kWednesday),
                                                WriteDay("day2.dmy", kTuesday), WriteDay("day1.dmy", kMonday),
                                                m_folder.Write("day3.dmy", std::string(11, '\0'))};
        m_pView = std::make_unique<CSummaryView>(SummariseDayFiles(paths, MakeIntake()));
        m_pView->resize(900, 700);
        m_pView->show();
        m_pTable = m_pView->findChild<QTableView*>("summaryTable");
        ASSERT_NE(m_pTable, nullptr);
    }

    QAbstractItemModel* Model() const { return m_pTable->model(); }
    QString Cell(int row, int column) const { return Model()->index(row, column).data().toString(); }
    // The number behind the cell. The displayed text is rounded and could make two different days
    // look equal.
    double Value(int row, int column) const
    {
        return Model()->index(row, column).data(CSummaryTableModel::SORT_ROLE).toDouble();
    }
    QStringList DayColumn() const
    {
        QStringList names;
        for (int row = 0; row < Model()->rowCount(); ++row)
            names << Cell(row, CSummaryTableModel::DAY_COLUMN);
        return names;
    }
    QChartView* Chart(const char* pszName) const { return m_pView->findChild<QChartView*>(pszName); }
    // The rows of the days come first, the statistics after them.
    int CountDayRows() const { return static_cast<int>(m_pView->GetSummary().days.size()); }

    // Declared before the view and therefore destroyed after it, so the view has these settings
    // for its whole life.
    ScopedSettingsFile m_settings;
    std::unique_ptr<CSummaryView> m_pView;
    QTableView* m_pTable = nullptr;
};

TEST_F(SummaryViewTest, TableShowsTheDaysThenTheirStatisticsAndSortsByAnyColumn)
{
    const QStringList statistics = {"Average", "Minimum", "Maximum"};
    EXPECT_EQ(m_pView->GetTitle(), "Summary of 3 days");
    // Natural order puts day2 before day10, and the damaged day3 has no row.
    EXPECT_EQ(DayColumn(), QStringList({"day1.dmy", "day2.dmy", "day10.dmy"}) + statistics);
    const int energy = CSummaryTableModel::FigureColumn(NutrientFigure(NUTRIENT_ENERGY));
    EXPECT_EQ(Model()->headerData(energy, Qt::Horizontal).toString(), "Cal");
    EXPECT_EQ(Model()->headerData(energy, Qt::Horizontal, Qt::ToolTipRole).toString(), "Energy (Cal)");

    const DaySummary& summary = m_pView->GetSummary();
    for (int row = 0; row < 3; ++row)
        for (int figure = 0; figure < FIGURE_COUNT; ++figure)
            EXPECT_EQ(
                Cell(row, CSummaryTableModel::FigureColumn(figure)).toStdString(),
                FormatFigure(figure, GetFigure(summary.days[static_cast<std::size_t>(row)].figures, figure)));
    const FigureStatistics& energyStatistics = summary.statistics[NutrientFigure(NUTRIENT_ENERGY)];
    // Rows 0 to 2 are the days, so row 3 is the average; its tooltip below must also mention the
    // maximum.
    EXPECT_EQ(Cell(3, energy).toStdString(),
              FormatFigure(NutrientFigure(NUTRIENT_ENERGY), energyStatistics.mean));
    EXPECT_TRUE(Model()
                    ->index(3, energy)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QString::fromStdString(
                        FormatFigure(NutrientFigure(NUTRIENT_ENERGY), energyStatistics.maximum))));

    // Clicking a header sorts by it; the statistics stay last either way.
    m_pTable->selectRow(0); // day1
    // Descending comes first and ascending last, so the check after the loop sees the ascending
    // order.
    for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder})
    {
        m_pTable->sortByColumn(energy, order);
        // Neighbouring days may be equal, as the sort owes no particular order to days of the same
        // energy.
        for (int row = 0; row + 1 < CountDayRows(); ++row)
            EXPECT_TRUE(order == Qt::AscendingOrder ? Value(row, energy) <= Value(row + 1, energy)
                                                    : Value(row, energy) >= Value(row + 1, energy));
        EXPECT_EQ(DayColumn().mid(CountDayRows()), statistics);
        // The selection belongs to the day, not to the row number: day1 was selected in row 0 and
        // must still be the selected day wherever sorting has moved it.
        const QModelIndexList selected = m_pTable->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(Cell(selected.front().row(), CSummaryTableModel::DAY_COLUMN), "day1.dmy");
    }
    // If sorting by energy gave the same order as the names, the loop above could pass without any
    // row having moved.
    ASSERT_NE(DayColumn(), QStringList({"day1.dmy", "day2.dmy", "day10.dmy"}) + statistics)
        << "the days' energies should not already be in name order";
    // Backwards by name still means natural order. By bytes, day2 would come first and day10
    // second.
    m_pTable->sortByColumn(CSummaryTableModel::DAY_COLUMN, Qt::DescendingOrder);
    EXPECT_EQ(DayColumn(), QStringList({"day10.dmy", "day2.dmy", "day1.dmy"}) + statistics);
}

TEST_F(SummaryViewTest, MinimumAndMaximumRowsShowTheExtremesOfTheDaysAndNameTheirDays)
{
    // The average takes the first row after the days, so with three days the minimum is row 4 and
    // the maximum row 5, the last of six.
    const int nMinimumRow = CountDayRows() + 1;
    const int nMaximumRow = CountDayRows() + 2;
    ASSERT_EQ(Model()->rowCount(), nMaximumRow + 1);
    // Sorted by energy, so that the rows' order is not the days' natural order.
    m_pTable->sortByColumn(CSummaryTableModel::FigureColumn(NutrientFigure(NUTRIENT_ENERGY)),
                           Qt::DescendingOrder);
    bool bSharedExtremeSeen = false;
    for (int figure = 0; figure < FIGURE_COUNT; ++figure)
    {
        const int column = CSummaryTableModel::FigureColumn(figure);
        std::vector<int> rows(static_cast<std::size_t>(CountDayRows()));
        std::iota(rows.begin(), rows.end(), 0);
        for (const auto& [nRow, bLowest] : {std::pair{nMinimumRow, true}, std::pair{nMaximumRow, false}})
        {
            // The extreme is sought again among the day rows by their sort values. When days tie,
            // the first such row is taken, which is enough here because their texts are the same.
            const auto extremeRow =
                bLowest ? std::ranges::min(rows, {}, [&](int row) { return Value(row, column); })
                        : std::ranges::max(rows, {}, [&](int row) { return Value(row, column); });
            EXPECT_EQ(Cell(nRow, column), Cell(extremeRow, column)) << figure;
            // The day named first is the first in the days' natural order that shows the value.
            QStringList days;
            // The names form the outer loop, so the days are collected in natural order although
            // the table is sorted by energy.
            for (const QString& name : QStringList{"day1.dmy", "day2.dmy", "day10.dmy"})
                for (int row : rows)
                    if (Cell(row, CSummaryTableModel::DAY_COLUMN) == name &&
                        Value(row, column) == Value(nRow, column))
                        days << name;
            // Without a figure in which two days share an extreme, the wording about other days
            // would never be compared.
            bSharedExtremeSeen = bSharedExtremeSeen || days.size() > 1;
            // The first day is named and the rest are counted: one day adds nothing, two add " and
            // 1 other day", three add " and 2 other days".
            const QString others = days.size() == 1   ? ""
                                   : days.size() == 2 ? " and 1 other day"
                                                      : QString(" and %1 other days").arg(days.size() - 1);
            EXPECT_EQ(Model()->index(nRow, column).data(Qt::ToolTipRole).toString(),
                      QString("%1 %2 on %3%4")
                          .arg(bLowest ? "Minimum" : "Maximum", Cell(nRow, column), days.front(), others))
                << figure;
        }
    }
    EXPECT_TRUE(bSharedExtremeSeen) << "the days should share some extreme";

    // The tooltip the table shows when the mouse rests on the cell.
    const QModelIndex lowestEnergy =
        Model()->index(nMinimumRow, CSummaryTableModel::FigureColumn(NutrientFigure(NUTRIENT_ENERGY)));
    // The event takes the position twice, within the viewport and on the screen. Sending it
    // directly saves waiting for the delay before a tooltip appears.
    QHelpEvent help(QEvent::ToolTip, m_pTable->visualRect(lowestEnergy).center(),
                    m_pTable->viewport()->mapToGlobal(m_pTable->visualRect(lowestEnergy).center()));
    QCoreApplication::sendEvent(m_pTable->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), lowestEnergy.data(Qt::ToolTipRole).toString());
    EXPECT_TRUE(QToolTip::text().startsWith("Minimum ")) << QToolTip::text().toStdString();
    // The tooltip is shared by the whole application, so it is put away before other tests run.
    QToolTip::hideText();
}

TEST_F(SummaryViewTest, ChartsHoldTheNumbersOfTheTable)
{
    // Reads a table column from top to bottom over the day rows, leaving out the statistics. The
    // table has not been sorted by hand here, so its rows and the charts' bars are both in natural
    // order.
    const auto column = [&](int figure)
    {
        std::vector<double> values;
        for (int row = 0; row < CountDayRows(); ++row)
            values.push_back(Value(row, CSummaryTableModel::FigureColumn(figure)));
        return values;
    };

    const std::vector<QBarSeries*> energyBars = SeriesOf<QBarSeries>(Chart("energyChart"));
    ASSERT_EQ(energyBars.size(), 1u);
    ASSERT_EQ(energyBars.front()->count(), 1);
    EXPECT_EQ(BarValues(energyBars.front()->barSets().front()), column(NutrientFigure(NUTRIENT_ENERGY)));
    std::vector<double> lineLevels;
    // Every line has two points at the same height. Bars of three days are centred on 0, 1 and 2,
    // so starting below 0 and ending above 2 makes the line span all of them.
    for (const QLineSeries* pLine : SeriesOf<QLineSeries>(Chart("energyChart")))
    {
        ASSERT_EQ(pLine->count(), 2);
        EXPECT_EQ(pLine->at(0).y(), pLine->at(1).y()) << pLine->name().toStdString();
        EXPECT_LT(pLine->at(0).x(), 0);
        EXPECT_GT(pLine->at(1).x(), 2);
        lineLevels.push_back(pLine->at(0).y());
    }
    // The recommended intake comes first, then the bottom and the top of the preferred range. The
    // comparison fixes this order too.
    EXPECT_EQ(lineLevels, (std::vector<double>{2650, 2385, 2915}));

    const std::vector<QStackedBarSeries*> shareBars = SeriesOf<QStackedBarSeries>(Chart("sharesChart"));
    ASSERT_EQ(shareBars.size(), 1u);
    // Sets are stacked in this order: protein, then carbohydrate, then fat.
    const QList<QBarSet*> sets = shareBars.front()->barSets();
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[0]->label(), "Protein");
    EXPECT_EQ(BarValues(sets[0]), column(FIGURE_PROTEIN_SHARE));
    EXPECT_EQ(BarValues(sets[1]), column(FIGURE_CARBOHYDRATE_SHARE));
    EXPECT_EQ(BarValues(sets[2]), column(FIGURE_FAT_SHARE));
}

TEST_F(SummaryViewTest, LegendsNameTheirEntriesInBriefRatherThanCutThemShort)
{
    // The narrow width comes twice, before and after the wide one, so that the short names must
    // also return when the view shrinks again.
    const struct
    {
        int nWidth;
        QStringList energy;
        QStringList shares;
    } widths[] = {
        // Half of a 1024-pixel screen, as Window > Tile gives the summary beside a day.
        {500, {"Recommended", "Preferred"}, {"Pro", "Car", "Fat"}},
        {1000, {"Recommended intake", "Preferred range"}, {"Protein", "Carbohydrate", "Total Fat"}},
        {500, {"Recommended", "Preferred"}, {"Pro", "Car", "Fat"}},
    };
    for (const auto& width : widths)
    {
        m_pView->resize(width.nWidth, 660);
        // The legends follow the charts' new size once the event loop has laid them out.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(LegendLabels(Chart("energyChart")), width.energy) << width.nWidth;
        EXPECT_EQ(LegendLabels(Chart("sharesChart")), width.shares) << width.nWidth;
        for (const char* chart : {"energyChart", "sharesChart"})
        {
            // The cut texts are joined into one string so that a failure shows which ones they
            // were.
            EXPECT_EQ(CutTexts(Chart(chart)).join(", ").toStdString(), "") << chart << " " << width.nWidth;
        }
    }
}

TEST_F(SummaryViewTest, DoubleClickingADayAsksToOpenIt)
{
    QSignalSpy requests(m_pView.get(), &CSummaryView::OpenDayRequested);
    const auto doubleClickRow = [&](int row)
    {
        // visualRect is given in the coordinates of the viewport, so the clicks have to go to the
        // viewport and not to the table.
        const QRect cell = m_pTable->visualRect(Model()->index(row, CSummaryTableModel::DAY_COLUMN));
        // A double click follows a first click on the same row, as a user's does.
        QTest::mouseClick(m_pTable->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(m_pTable->viewport(), Qt::LeftButton, {}, cell.center());
    };
    // Row 1 is day2, as the days are in natural order.
    doubleClickRow(1);
    doubleClickRow(3); // the averages
    // Both double clicks have happened by now, so a single request shows that the row of averages
    // asked for nothing.
    ASSERT_EQ(requests.size(), 1);
    // The request carries the full path, while the table shows the file name alone.
    EXPECT_EQ(requests.front().front().toString().toStdString(), m_folder.PathOf("day2.dmy"));
}

TEST_F(SummaryViewTest, ListsTheDaysThatCouldNotBeRead)
{
    const auto* pList = m_pView->findChild<QLabel*>("unreadableDays");
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->isVisible());
    // Each unreadable day is listed with its full path and the reason.
    EXPECT_TRUE(pList->text().contains(QString::fromStdString(m_folder.PathOf("day3.dmy")) +
                                       ": Unexpected file format."))
        << pList->text().toStdString();
    EXPECT_TRUE(
        m_pView->findChild<QLabel*>("preferredRangeCounts")->text().startsWith("Days over preferred range:"));
}

TEST_F(SummaryViewTest, ExportsTheCsvRowsOfTheDays)
{
    // Written from the same summary by the same function as the export, so this test is about the
    // button, the dialog and the file; the CSV format has tests of its own.
    std::ostringstream expected;
    WriteSummaryCsv(expected, m_pView->GetSummary());

    // The name is given without an ending, and the file is expected below as week.csv.
    FileDialog::SetNextFileName(QString::fromStdString(m_folder.PathOf("week")));
    m_pView->findChild<QPushButton*>("exportCsvButton")->click();
    EXPECT_EQ(FileDialog::LastTitle(), "Export CSV");
    EXPECT_EQ(FileDialog::LastFilters().front(), "CSV files (*.csv)");
    EXPECT_EQ(FileDialog::LastProposedName().toStdString(), m_folder.PathOf("summary.csv"));
    EXPECT_EQ(ReadFileBytes(m_folder.PathOf("week.csv")), expected.str());
    // An export that succeeds says nothing.
    EXPECT_EQ(MessageBox::ShownCount(), 0);

    // A file that may not be written is reported and left as it was.
    const std::string locked = m_folder.Write("locked.csv", "old");
    ::chmod(locked.c_str(), 0444);
    FileDialog::SetNextFileName(QString::fromStdString(locked));
    // The answer has to be ready beforehand, because the message is shown while ExportCsv is still
    // running.
    MessageBox::SetNextAnswer(QMessageBox::Ok);
    EXPECT_FALSE(m_pView->ExportCsv());
    EXPECT_EQ(MessageBox::LastText().toStdString(),
              "Unable to write to " + locked + ", it is read-only or opened by someone else.");
    // The old contents must survive: a failed export may not empty the file first.
    EXPECT_EQ(ReadFileBytes(locked), "old");

    // An empty name is what a cancelled file dialog gives. Nothing is exported and the result is
    // false.
    FileDialog::SetNextFileName({});
    EXPECT_FALSE(m_pView->ExportCsv());
}

TEST_F(SummaryViewTest, BackgroundFollowsTheScreenColourOfTheDays)
{
    const QColor chosen(40, 90, 160);
    // The colour is changed after the view has been built and shown, so the view must pick it up
    // without being made anew.
    WriteScreenColor(chosen);
    QImage image(m_pView->size(), QImage::Format_RGB32);
    m_pView->render(&image);
    // A pixel at the bottom left corner, where the view's own background is expected to show. The
    // charts paint their own background and are checked separately.
    EXPECT_EQ(image.pixelColor(1, m_pView->height() - 1), chosen);
    EXPECT_EQ(Chart("energyChart")->chart()->backgroundBrush().color(), chosen);
    EXPECT_EQ(Chart("sharesChart")->chart()->backgroundBrush().color(), chosen);
}
