#pragma once

#include "analysis/PixelRect.h"
#include "nutrients/NutrientDetails.h"
#include "nutrients/ReferenceIntakes.h"

#include <QWidget>

#include <optional>
#include <vector>

// The tracked nutrients of the selected food, its meal and the day under the headings of their
// groups: each amount on a bar of its percent of the person's reference intake, drawn as the day
// window draws its % RDA bars and coloured by how far it goes (below half, half or more, reached,
// above the upper level; the bar's tooltip says which), "NA" where it is not known; then the unit
// and the day's percent.
class CNutrientDetailsTable : public QWidget
{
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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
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
    std::optional<double> GetPercent(TrackedNutrient nutrient, NutrientScope scope) const;
    void PaintHeader(QPainter& painter, const QColor& text) const;
    void PaintLine(QPainter& painter, const Line& line, int nTop, const QColor& text) const;
    void PaintAmount(QPainter& painter, TrackedNutrient nutrient, NutrientScope scope) const;

    std::vector<Line> m_lines;
    Columns m_columns;
    NutrientDetails m_details;
    ReferenceIntakes m_reference;
};
