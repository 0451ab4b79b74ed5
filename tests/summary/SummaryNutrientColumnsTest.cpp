/*
 * Checks the summary's columns for tracked nutrients: their contents, which of them show, and how
 * they sort. The fixture writes three days, summarises them with a food nutrient source, and finds
 * the table and its model inside the view. Expected amounts come from SumEntries over the same
 * entries. A nutrient that no food of a day knows must stay "NA" and not turn into 0, and two of
 * the tests also make sure that such days really occur. OpenView may be called again to see what a
 * later view takes over from an earlier one.
 */
#include "DaySummaryTestSupport.h"

#include "gui/qt/FileDialog.h"
#include "nutrients/qt/NutrientAsset.h"
#include "summary/SummaryCsv.h"
#include "summary/SummaryNutrientColumns.h"
#include "summary/qt/CSummaryTableModel.h"
#include "summary/qt/CSummaryView.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include <sstream>

namespace
{
// Three days with the foods' tracked nutrients in a view, measured against a man of 40; the
// personal chili's tracked nutrients are not known.
class SummaryNutrientColumnsTest : public DayFilesTest
{
protected:
    void SetUp() override
    {
        // The base opens the personal food file, which holds the chili that Monday and Tuesday
        // eat, before any day is summarised.
        DayFilesTest::SetUp();
        m_paths = {WriteDay("monday.dmy", kMonday), WriteDay("tuesday.dmy", kTuesday),
                   WriteDay("wednesday.dmy", kWednesday)};
        OpenView();
    }

    // Each call summarises the files afresh and replaces the view. The new view is constructed
    // while the old one still exists, and the old table and model pointers are invalid until they
    // are looked up again below.
    void OpenView()
    {
        SummaryIntake intake = MakeIntake();
        intake.person = {40, 180, 5, PERSON_MALE};
        m_pView = std::make_unique<CSummaryView>(SummariseDayFiles(m_paths, intake, &m_foods));
        m_pView->resize(900, 700);
        m_pView->show();
        m_pTable = m_pView->findChild<QTableView*>("summaryTable");
        ASSERT_NE(m_pTable, nullptr);
        m_pModel = qobject_cast<CSummaryTableModel*>(m_pTable->model());
        ASSERT_NE(m_pModel, nullptr);
    }

    QString Cell(int row, int column) const { return m_pModel->index(row, column).data().toString(); }

    bool IsShown(TrackedNutrient nutrient) const
    {
        // A nutrient with two columns counts as shown only when neither is hidden. none_of is true
        // for an empty list, so the check below keeps a nutrient without columns from passing as
        // shown.
        const std::vector<int> columns = m_pModel->GetTrackedColumns(nutrient);
        EXPECT_FALSE(columns.empty());
        return std::ranges::none_of(columns, [&](int column) { return m_pTable->isColumnHidden(column); });
    }

    QAction* ChooserAction(TrackedNutrient nutrient) const
    {
        const auto* pButton = m_pView->findChild<QToolButton*>("nutrientColumnsButton");
        EXPECT_NE(pButton, nullptr);
        // Each action carries its nutrient's number as data. Separators are passed over because a
        // missing value converts to 0 and could be taken for a nutrient.
        for (QAction* pAction : pButton->menu()->actions())
            if (!pAction->isSeparator() && pAction->data().toInt() == nutrient)
                return pAction;
        return nullptr;
    }

    // Declared before the view, so the settings file outlives it: members are destroyed in reverse
    // order.
    ScopedSettingsFile m_settings;
    // Must come before m_foods, which is constructed from it.
    CPersonalFoodSources m_noRecords;
    CFoodNutrients m_foods{GetNutrientTable(), m_noRecords};
    std::vector<std::string> m_paths;
    std::unique_ptr<CSummaryView> m_pView;
    QTableView* m_pTable = nullptr;
    CSummaryTableModel* m_pModel = nullptr;
};
} // namespace

// Every tracked nutrient has its column of amounts, "NA" where a day knows none, and one of its
// percent of the reference intake where one is set; the average row is the mean of the days' sums.
TEST_F(SummaryNutrientColumnsTest, ColumnsHoldEachDaysSumsAndTheirAverage)
{
    const DayEntries* days[] = {&kMonday, &kTuesday, &kWednesday};
    const int nAverageRow = 3;
    // The same age and sex as the person in OpenView; the percentages below would not match
    // otherwise.
    const ReferenceIntakes reference = GetReferenceIntakes(40, PERSON_MALE);
    bool bNotKnownSeen = false;
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const std::vector<int> columns = m_pModel->GetTrackedColumns(info.nutrient);
        const std::optional<ReferenceIntake>& intake = reference.Get(info.nutrient);
        // One column for the amount, and a second for the percentage when the person has a
        // reference intake for the nutrient.
        ASSERT_EQ(columns.size(), intake ? 2u : 1u) << info.key;
        EXPECT_EQ(m_pModel->headerData(columns[0], Qt::Horizontal).toString().toStdString(),
                  GetTrackedNutrientName(info.nutrient) + " (" + GetTrackedNutrientUnit(info.nutrient) + ")");
        double sum = 0;
        int nKnown = 0;
        for (int row = 0; row < 3; ++row)
        {
            const std::optional<double> expected = SumEntries(m_foods, *days[row], info.nutrient);
            EXPECT_EQ(Cell(row, columns[0]).toStdString(), expected ? FormatTrackedAmount(*expected) : "NA")
                << info.key << " " << row;
            // Remembers that some day knew nothing of a nutrient; without such a case the "NA"
            // branch would go untested.
            bNotKnownSeen = bNotKnownSeen || !expected;
            sum += expected.value_or(0);
            nKnown += expected ? 1 : 0;
        }
        // The average is taken over the days that know the nutrient: 10, 20 and an unknown day
        // give 15, not 10. When no day knows it, there is no average either.
        const std::optional<double> average = nKnown ? std::optional(sum / nKnown) : std::nullopt;
        EXPECT_EQ(Cell(nAverageRow, columns[0]).toStdString(), average ? FormatTrackedAmount(*average) : "NA")
            << info.key;
        if (!intake)
            continue;
        EXPECT_EQ(m_pModel->headerData(columns[1], Qt::Horizontal).toString().toStdString(),
                  GetTrackedNutrientName(info.nutrient) + " %DRI");
        // The percentage is worked out from the unrounded average, not from the text in the amount
        // column.
        EXPECT_EQ(Cell(nAverageRow, columns[1]).toStdString(),
                  average ? FormatPercent(*average / intake->dAmount * 100) : "NA")
            << info.key;
    }
    EXPECT_TRUE(bNotKnownSeen) << "some nutrient should be known on no day's food";

    // Fibre: Wednesday's 38 g reference of men 31-50 in percent.
    const double fibre = *SumEntries(m_foods, kWednesday, TRACKED_FIBRE);
    EXPECT_EQ(Cell(2, m_pModel->GetTrackedColumns(TRACKED_FIBRE)[1]).toStdString(),
              FormatPercent(fibre / 38 * 100));
}

// Fibre, calcium, iron, potassium, vitamin C and vitamin D show at first, beside the eight
// nutrients; the chooser shows and hides any nutrient's columns, and the next summary shows the same.
TEST_F(SummaryNutrientColumnsTest, ChooserShowsTheDefaultsAndKeepsTheChoice)
{
    const QHeaderView* pHeader = m_pTable->horizontalHeader();
    // visualIndex is the place on the screen, which may differ from the model's column number.
    // Fibre must stand directly to the right of sodium.
    EXPECT_EQ(pHeader->visualIndex(m_pModel->GetTrackedColumns(TRACKED_FIBRE)[0]),
              pHeader->visualIndex(CSummaryTableModel::FigureColumn(NutrientFigure(NUTRIENT_SODIUM))) + 1);
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        EXPECT_EQ(IsShown(info.nutrient), GetDefaultSummaryNutrients()[info.nutrient]) << info.key;
        ASSERT_NE(ChooserAction(info.nutrient), nullptr) << info.key;
        EXPECT_EQ(ChooserAction(info.nutrient)->isChecked(), IsShown(info.nutrient)) << info.key;
    }

    // One switch each way: magnesium starts hidden and iron starts shown.
    ChooserAction(TRACKED_MAGNESIUM)->trigger();
    ChooserAction(TRACKED_IRON)->trigger();
    EXPECT_TRUE(IsShown(TRACKED_MAGNESIUM));
    EXPECT_FALSE(IsShown(TRACKED_IRON));

    // Export CSV carries every tracked nutrient, shown or not.
    std::ostringstream expected;
    WriteSummaryCsv(expected, m_pView->GetSummary());
    FileDialog::SetNextFileName(QString::fromStdString(m_folder.PathOf("week.csv")));
    ASSERT_TRUE(m_pView->ExportCsv());
    const std::string csv = ReadFileBytes(m_folder.PathOf("week.csv"));
    EXPECT_EQ(csv, expected.str());
    // The titles are looked for in the header row alone, up to the first carriage return. Iron is
    // hidden in the table at this point and must be exported all the same.
    for (const char* pszTitle :
         {"Iron (mg)", "Sugars (g)", "Alcohol (g)", "Vitamin D (% of reference intake)"})
        EXPECT_NE(csv.substr(0, csv.find('\r')).find(pszTitle), std::string::npos) << pszTitle;

    // A new view must start from the choice just made, and leave the nutrients that were not
    // touched at their defaults.
    OpenView();
    EXPECT_TRUE(IsShown(TRACKED_MAGNESIUM));
    EXPECT_FALSE(IsShown(TRACKED_IRON));
    EXPECT_TRUE(IsShown(TRACKED_FIBRE));
    EXPECT_FALSE(IsShown(TRACKED_SUGARS));
}

// Sorting by a tracked nutrient puts the days that do not know it first, as the smallest.
TEST_F(SummaryNutrientColumnsTest, SortsByANutrientWithTheUnknownDaysFirst)
{
    bool bPartlyKnownSeen = false;
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const int column = m_pModel->GetTrackedColumns(info.nutrient)[0];
        m_pTable->sortByColumn(column, Qt::AscendingOrder);
        std::optional<double> previous;
        int nKnown = 0;
        for (int row = 0; row < 3; ++row)
        {
            const QVariant key = m_pModel->index(row, column).data(CSummaryTableModel::SORT_ROLE);
            const std::optional<double> value = key.isValid() ? std::optional(key.toDouble()) : std::nullopt;
            // An empty optional is less than any number and not less than another empty one. So
            // unknown, 12, 30 passes, while 12 followed by unknown fails.
            EXPECT_FALSE(value < previous) << info.key << " " << row;
            EXPECT_EQ(Cell(row, column) == "NA", !value) << info.key << " " << row;
            previous = value;
            nKnown += value ? 1 : 0;
        }
        // A nutrient known on one or two of the three days is what puts the order of unknown and
        // known days to the test.
        bPartlyKnownSeen = bPartlyKnownSeen || (nKnown > 0 && nKnown < 3);
        // The average is no day and must stay below them after sorting.
        EXPECT_EQ(Cell(3, CSummaryTableModel::DAY_COLUMN), "Average");
    }
    EXPECT_TRUE(bPartlyKnownSeen) << "some nutrient should be known on some days only";
}
