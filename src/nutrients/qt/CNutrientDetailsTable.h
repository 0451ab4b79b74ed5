#pragma once

#include "analysis/PixelRect.h"
#include "gui/qt/AccessibleDrawnTable.h"
#include "nutrients/NutrientDetails.h"
#include "nutrients/ReferenceIntakes.h"

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

// The tracked nutrients of the selected food, its meal and the day under the headings of their
// groups: each amount on a bar of its percent of the person's reference intake, drawn as the day
// window draws its % RDA bars and coloured by how far it goes (below half, half or more, reached,
// above the upper level; the bar's tooltip says which), "NA" where it is not known; then the unit
// and the day's percent. To a screen reader it is a table of those lines and the Food, Meal, Day,
// unit and percent columns.
class CNutrientDetailsTable : public QWidget, public IDrawnTable, public IDrawnTableWidget
{
    Q_OBJECT

public:
    explicit CNutrientDetailsTable(QWidget* pParent);

    void ShowDetails(const NutrientDetails& details, const ReferenceIntakes& reference);

    // The cell of the nutrient's amount in the scope, in the widget's pixels.
    QRect GetAmountCell(TrackedNutrient nutrient, NutrientScope scope) const;
    // What the cell says, and what its tooltip says (empty where there is no bar).
    QString GetAmountText(TrackedNutrient nutrient, NutrientScope scope) const;
    QString GetBarTip(TrackedNutrient nutrient, NutrientScope scope) const;
    // The day's percent of the reference intake, empty where none is set.
    QString GetPercentText(TrackedNutrient nutrient) const;

    QString GetTableName() const override;
    int GetRowCount() const override { return static_cast<int>(m_lines.size()); }
    int GetColumnCount() const override { return COLUMN_COUNT; }
    QString GetCellText(int nRow, int nColumn) const override;
    QRect GetCellRect(int nRow, int nColumn) const override;
    const IDrawnTable& GetDrawnTable() const override { return *this; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // After the amounts of the three scopes (SCOPE_FOOD .. SCOPE_DAY) stand the unit and the percent.
    static constexpr int UNIT_COLUMN = NUTRIENT_SCOPE_COUNT;
    static constexpr int PERCENT_COLUMN = UNIT_COLUMN + 1;
    static constexpr int COLUMN_COUNT = PERCENT_COLUMN + 1;

    // A line of the table: a group's heading, or one of its nutrients.
    struct Line
    {
        NutrientGroup group;
        std::optional<TrackedNutrient> nutrient;
    };
    // The left edges and widths of the columns, from the fonts.
    struct Columns
    {
        int nNameWidth = 0;
        int nAmountWidth = 0;
        int nUnitWidth = 0;
        int nPercentWidth = 0;
        int nRowHeight = 0;
    };

    void MeasureColumns();
    int GetLineTop(int nLine) const;
    int GetAmountLeft(NutrientScope scope) const;
    // Where a text of the column is drawn, left edge and width; column -1 holds the names.
    std::pair<int, int> GetTextSpan(int nColumn) const;
    static int GetTextAlignment(int nColumn);
    std::optional<double> GetPercent(TrackedNutrient nutrient, NutrientScope scope) const;
    void PaintHeader(QPainter& painter, const QColor& text) const;
    void PaintLine(QPainter& painter, int nLine, const QColor& text) const;
    void PaintAmount(QPainter& painter, TrackedNutrient nutrient, NutrientScope scope) const;

    std::vector<Line> m_lines;
    Columns m_columns;
    NutrientDetails m_details;
    ReferenceIntakes m_reference;
};
