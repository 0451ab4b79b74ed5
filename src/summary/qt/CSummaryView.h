#pragma once

#include "gui/ICommandTarget.h"
#include "summary/DaySummary.h"

#include <QColor>
#include <QWidget>

class CSummaryTableModel;
class QChartView;
class QLabel;
class QPushButton;
class QSplitter;
class QTableView;
class QToolButton;

// Many days at a glance in a child window of the main frame: the files that could not be read,
// a table of the days with their averages (and the tracked nutrients the user chooses), a chart of the daily
// energy against the recommended intake and the preferred range, a chart of the daily energy shares, and the
// CSV export.
class CSummaryView : public QWidget, public ICommandTarget
{
    Q_OBJECT

public:
    explicit CSummaryView(DaySummary summary, QWidget* pParent = nullptr);
    ~CSummaryView() override;

    const DaySummary& GetSummary() const { return m_summary; }
    // "Summary of 7 days"
    QString GetTitle() const;

    // Asks for a file name and writes the days' CSV rows to it; false when cancelled or failed
    // (the failure has been reported).
    bool ExportCsv();

    // Closes the window on the close command (F4); the other commands are the days' own.
    bool HandleCommand(int nCommand) override;
    bool IsCommandEnabled(int nCommand) const override;

    // The least height at which the view's texts fit at that width: in a scroll area the view then
    // fills the window's height and scrolls only below that, where its preferred height would
    // scroll any window shorter than its charts once were.
    int heightForWidth(int nWidth) const override;

signals:
    // The user double-clicked the day's row.
    void OpenDayRequested(const QString& path);

protected:
    // The first show gives the table the height of its rows and the charts the rest.
    void showEvent(QShowEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    QWidget* CreateUnreadableList();
    QWidget* CreateRangeCounts();
    // The button whose menu chooses the tracked nutrients shown; null for a summary without them.
    QToolButton* CreateNutrientChooser();
    void ShowTrackedNutrient(TrackedNutrient nutrient, bool bShown);
    void OpenDayOfRow(int row);
    // The screen colour as the background, and the texts on it in a colour that reads there.
    void ApplyScreenColor(const QColor& colour);

    DaySummary m_summary;
    CSummaryTableModel* m_pModel;
    QTableView* m_pTable;
    QSplitter* m_pSplitter;
    QChartView* m_pEnergyChart;
    QChartView* m_pSharesChart;
    QPushButton* m_pExportButton;
    QToolButton* m_pNutrientChooser = nullptr;
    QColor m_screenColour;
    bool m_bSplitterPlaced = false;
};
