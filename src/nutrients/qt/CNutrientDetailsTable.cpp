/*
 * Draws the nutrient table by hand: group headings with their nutrients below, an amount with a
 * bar for food, meal and day, then the unit and the day's percentage. The lines are fixed at
 * construction, the column widths are measured from texts and font, and ShowDetails only replaces
 * the numbers. Painting and tooltips find their places through the same geometry functions, so
 * both follow a change there. Row -1 is the header and column -1 the names; the amount columns
 * carry the number of their scope.
 */
#include "nutrients/qt/CNutrientDetailsTable.h"

#include "analysis/RdaBars.h"
#include "analysis/qt/PaneDrawing.h"
#include "analysis/qt/RdaColumnPainter.h"
#include "common/DecimalText.h"
#include "gui/qt/AppText.h"
#include "gui/qt/Colours.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/qt/ScreenColor.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr int MARGIN = 4;
constexpr int CELL_GAP = 3;
constexpr int TEXT_INSET = 2;
constexpr int ROW_PADDING = 4;
// Nutrients stand indented below their group's heading.
constexpr int NAME_INDENT = 10;
// The widest amount a cell is made for.
constexpr char WIDEST_AMOUNT[] = "8888.88";
// Amount and percent columns are sized by these samples and their headers, not by the data, so the
// layout stays still while numbers change.
constexpr char WIDEST_PERCENT[] = "8888 %";

constexpr NutrientScope SCOPES[] = {SCOPE_FOOD, SCOPE_MEAL, SCOPE_DAY};
// Indexed by scope, so the order must match that of the NutrientScope values.
constexpr int HEADER_IDS[] = {IDS_DETAILS_FOOD_HEADER, IDS_DETAILS_MEAL_HEADER, IDS_DETAILS_DAY_HEADER};

// The bars' colours by how far the amount goes toward the intake: short of half of it orange, short
// of all of it yellow as the day window's bars below the preferred range, reached green as theirs
// within it, above the upper level red as theirs far above it.
QRgb GetBandColour(IntakeBand band)
{
    switch (band)
    {
    case IntakeBand::BelowHalf:
        return qRgb(255, 160, 0);
    case IntakeBand::BelowIntake:
        return GetRdaBarColour(RDA_BELOW_RANGE);
    case IntakeBand::Reached:
        return GetRdaBarColour(RDA_IN_RANGE);
    default:
        return GetRdaBarColour(RDA_FAR_ABOVE);
    }
}

// The words for the band whose colour GetBandColour gives; a new band needs a case in both, or it
// falls to the default, above the upper level.
int GetBandTextId(IntakeBand band)
{
    switch (band)
    {
    case IntakeBand::BelowHalf:
        return IDS_BELOW_HALF_INTAKE;
    case IntakeBand::BelowIntake:
        return IDS_BELOW_INTAKE;
    case IntakeBand::Reached:
        return IDS_INTAKE_REACHED;
    default:
        return IDS_ABOVE_UPPER_LEVEL;
    }
}

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont GetHeadingFont(const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}
} // namespace

CNutrientDetailsTable::CNutrientDetailsTable(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("nutrientDetailsTable");
    // Promises Qt that paintEvent covers every pixel, so the background is not erased first. The
    // fill at the start of paintEvent keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int group = 0; group < NUTRIENT_GROUP_COUNT; ++group)
    {
        // A line without a nutrient is the heading of its group. The group's nutrients follow in
        // the order of the nutrient table.
        m_lines.push_back({static_cast<NutrientGroup>(group), std::nullopt});
        for (const TrackedNutrientInfo& info : GetTrackedNutrients())
            if (info.group == group)
                m_lines.push_back({info.group, info.nutrient});
    }
    // Has to come after the lines are built, because it measures their names and units.
    MeasureColumns();
}

// Makes each column as wide as the widest of its header and its texts. It must run again after a
// font change, since all positions derive from these widths.
void CNutrientDetailsTable::MeasureColumns()
{
    const QFontMetrics metrics(font());
    // Headings are drawn bold and usually run wider than the same text in the plain font, so they
    // get their own metrics.
    const QFontMetrics headingMetrics(GetHeadingFont(font()));
    Columns& c = m_columns;
    c.nRowHeight = headingMetrics.height() + ROW_PADDING;
    c.nNameWidth = headingMetrics.horizontalAdvance(LoadQString(IDS_NUTRIENT_HEADER));
    c.nAmountWidth = metrics.horizontalAdvance(WIDEST_AMOUNT) + 2 * TEXT_INSET;
    c.nUnitWidth = headingMetrics.horizontalAdvance(LoadQString(IDS_UNIT_HEADER));
    c.nPercentWidth = std::max(metrics.horizontalAdvance(WIDEST_PERCENT),
                               headingMetrics.horizontalAdvance(LoadQString(IDS_DETAILS_PERCENT_HEADER)));
    for (const int nHeader : HEADER_IDS)
        c.nAmountWidth = std::max(c.nAmountWidth, headingMetrics.horizontalAdvance(LoadQString(nHeader)));
    for (const Line& line : m_lines)
    {
        if (!line.nutrient)
        {
            c.nNameWidth = std::max(
                c.nNameWidth, headingMetrics.horizontalAdvance(ToQString(GetNutrientGroupName(line.group))));
            continue;
        }
        // The indent counts toward the width, or the longest nutrient name would be cut.
        c.nNameWidth = std::max(c.nNameWidth, NAME_INDENT + metrics.horizontalAdvance(ToQString(
                                                                GetTrackedNutrientName(*line.nutrient))));
        c.nUnitWidth = std::max(c.nUnitWidth,
                                metrics.horizontalAdvance(ToQString(GetTrackedNutrientUnit(*line.nutrient))));
    }
    // Tells the enclosing layout that sizeHint may have changed.
    updateGeometry();
}

QSize CNutrientDetailsTable::sizeHint() const
{
    const Columns& c = m_columns;
    // The sum has to match the positions in GetAmountLeft and GetTextSpan. A column or gap added
    // there must be added here too, or the right edge is cut off.
    const int nWidth = 2 * MARGIN + c.nNameWidth + NUTRIENT_SCOPE_COUNT * (c.nAmountWidth + CELL_GAP) +
                       CELL_GAP + c.nUnitWidth + CELL_GAP + c.nPercentWidth;
    // The top of the line after the last one is the bottom of the last.
    return {nWidth, GetLineTop(static_cast<int>(m_lines.size())) + MARGIN};
}

void CNutrientDetailsTable::ShowDetails(const NutrientDetails& details, const ReferenceIntakes& reference)
{
    // Both are kept as copies, because painting and tooltips need them long after this call.
    m_details = details;
    m_reference = reference;
    update();
    // Comes after the new data is stored, so cell texts read in response are the new ones.
    NotifyDrawnTableChanged(*this);
}

// The header takes the first row, the lines the rows after it.
int CNutrientDetailsTable::GetLineTop(int nLine) const
{
    return MARGIN + (nLine + 1) * m_columns.nRowHeight;
}

int CNutrientDetailsTable::GetAmountLeft(NutrientScope scope) const
{
    // The scope's value serves as the column's number. With a name width of 100 and an amount
    // width of 50, food starts at 4 + 100 + 3 = 107, meal at 160 and day at 213.
    return MARGIN + m_columns.nNameWidth + CELL_GAP + scope * (m_columns.nAmountWidth + CELL_GAP);
}

// Gives the left edge and the width of a column's text. An amount column gives up its inset on the
// right, so that its header ends where the numbers below it end.
std::pair<int, int> CNutrientDetailsTable::GetTextSpan(int nColumn) const
{
    const Columns& c = m_columns;
    const int nUnitLeft = GetAmountLeft(SCOPE_DAY) + c.nAmountWidth + CELL_GAP;
    switch (nColumn)
    {
    case -1:
        return {MARGIN, c.nNameWidth};
    case UNIT_COLUMN:
        return {nUnitLeft, c.nUnitWidth};
    case PERCENT_COLUMN:
        return {nUnitLeft + c.nUnitWidth + CELL_GAP, c.nPercentWidth};
    default:
        return {GetAmountLeft(static_cast<NutrientScope>(nColumn)), c.nAmountWidth - TEXT_INSET};
    }
}

QRect CNutrientDetailsTable::GetCellRect(int nRow, int nColumn) const
{
    const int nHeight = m_columns.nRowHeight;
    const auto [nLeft, nWidth] = GetTextSpan(nColumn);
    if (nRow < 0)
        return {nLeft, MARGIN, nWidth, nHeight};
    const Line& line = m_lines[static_cast<std::size_t>(nRow)];
    const int nTop = GetLineTop(nRow);
    // A nutrient's name moves in by the indent and loses as much width, so its right edge stays. A
    // group heading may run across the whole table, since the other cells of its line are empty.
    if (nColumn < 0)
        return line.nutrient ? QRect(nLeft + NAME_INDENT, nTop, nWidth - NAME_INDENT, nHeight)
                             : QRect(MARGIN, nTop, width() - 2 * MARGIN, nHeight);
    return {nLeft, nTop, nWidth, nHeight};
}

int CNutrientDetailsTable::GetTextAlignment(int nColumn)
{
    // Names and units stand at the left of their cells, amounts and percents at the right.
    return Qt::AlignVCenter | (nColumn < 0 || nColumn == UNIT_COLUMN ? Qt::AlignLeft : Qt::AlignRight);
}

QString CNutrientDetailsTable::GetTableName() const
{
    return LoadQString(IDS_NUTRIENT_DETAILS_TITLE);
}

QString CNutrientDetailsTable::GetCellText(int nRow, int nColumn) const
{
    if (nRow < 0)
    {
        switch (nColumn)
        {
        case -1:
            return LoadQString(IDS_NUTRIENT_HEADER);
        case UNIT_COLUMN:
            return LoadQString(IDS_UNIT_HEADER);
        case PERCENT_COLUMN:
            return LoadQString(IDS_DETAILS_PERCENT_HEADER);
        default:
            // Only the three amount columns may arrive here, as the number indexes the header ids
            // directly.
            return LoadQString(HEADER_IDS[nColumn]);
        }
    }
    // The row must be an existing line; the index is not checked.
    const Line& line = m_lines[static_cast<std::size_t>(nRow)];
    if (!line.nutrient)
        return nColumn < 0 ? ToQString(GetNutrientGroupName(line.group)) : QString();
    switch (nColumn)
    {
    case -1:
        return ToQString(GetTrackedNutrientName(*line.nutrient));
    case UNIT_COLUMN:
        return ToQString(GetTrackedNutrientUnit(*line.nutrient));
    case PERCENT_COLUMN:
        return GetPercentText(*line.nutrient);
    default:
        return GetAmountText(*line.nutrient, static_cast<NutrientScope>(nColumn));
    }
}

QRect CNutrientDetailsTable::GetAmountCell(TrackedNutrient nutrient, NutrientScope scope) const
{
    // Headings hold no nutrient and so cannot match. Each nutrient belongs to one of the groups
    // the constructor went through, so its line is found.
    const auto line = std::ranges::find(m_lines, std::optional(nutrient), &Line::nutrient);
    const int nTop = GetLineTop(static_cast<int>(line - m_lines.begin()));
    // One pixel is left free above and below, which separates the bars of neighbouring rows.
    return {GetAmountLeft(scope), nTop + 1, m_columns.nAmountWidth, m_columns.nRowHeight - 2};
}

std::optional<double> CNutrientDetailsTable::GetPercent(TrackedNutrient nutrient, NutrientScope scope) const
{
    // Empty when the amount is not known or no intake is set.
    return ComputeIntakePercent(m_details.Get(scope, nutrient), m_reference.Get(nutrient));
}

QString CNutrientDetailsTable::GetAmountText(TrackedNutrient nutrient, NutrientScope scope) const
{
    // Without a selected food the column stays blank; the text for an unknown amount is kept for a
    // food, meal or day whose amount is missing.
    if (scope == SCOPE_FOOD && !m_details.food)
        return {};
    const std::optional<double> amount = m_details.Get(scope, nutrient);
    return amount ? ToQString(FormatTrackedAmount(*amount)) : LoadQString(IDS_NOT_KNOWN);
}

QString CNutrientDetailsTable::GetPercentText(TrackedNutrient nutrient) const
{
    // No intake for this stage leaves the cell blank, while an intake whose percentage cannot be
    // worked out shows the text for not known.
    if (!m_reference.Get(nutrient))
        return {};
    // The column always refers to the whole day, even while a food is selected.
    const std::optional<double> percent = GetPercent(nutrient, SCOPE_DAY);
    return percent ? ToQString(FormatPercent(*percent)) + " %" : LoadQString(IDS_NOT_KNOWN);
}

// Gives the verdict on the first line and the numbers behind it on the second. An empty text means
// that the cell has no tip.
QString CNutrientDetailsTable::GetBarTip(TrackedNutrient nutrient, NutrientScope scope) const
{
    const std::optional<double> amount = m_details.Get(scope, nutrient);
    const std::optional<ReferenceIntake>& intake = m_reference.Get(nutrient);
    if (!amount || !intake)
        return {};
    const std::string unit = GetTrackedNutrientUnit(nutrient);
    std::string tip = FormatString(
        IDS_INTAKE_TIP, {FormatTrackedAmount(*amount), unit, FormatShortestDecimal(intake->dAmount),
                         LoadString(intake->kind == IntakeKind::Rda ? IDS_RDA : IDS_AI)});
    if (intake->upperLimit)
        tip += "; " + FormatString(IDS_UPPER_LEVEL_TIP, {FormatShortestDecimal(*intake->upperLimit), unit});
    // The verdict comes from the same classification as the bar's colour, so the two cannot
    // disagree.
    return LoadQString(GetBandTextId(ClassifyIntake(*amount, *intake))) + "\n" + ToQString(tip);
}

bool CNutrientDetailsTable::event(QEvent* pEvent)
{
    // Only tooltip requests are handled here; everything else takes the usual way through QWidget.
    if (pEvent->type() != QEvent::ToolTip)
        return QWidget::event(pEvent);
    const auto* pHelp = static_cast<QHelpEvent*>(pEvent);
    for (const Line& line : m_lines)
        for (const NutrientScope scope : SCOPES)
            if (line.nutrient && GetAmountCell(*line.nutrient, scope).contains(pHelp->pos()))
            {
                const QString tip = GetBarTip(*line.nutrient, scope);
                if (!tip.isEmpty())
                {
                    // With the cell's rectangle given, Qt hides the tip once the pointer leaves
                    // that cell, so the next cell can show its own.
                    QToolTip::showText(pHelp->globalPos(), tip, this, GetAmountCell(*line.nutrient, scope));
                    return true;
                }
            }
    QToolTip::hideText();
    // No cell with a tip is under the pointer: an old tip is removed and the ignored event may go
    // on to the parent widget.
    pEvent->ignore();
    return true;
}

void CNutrientDetailsTable::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    // The old widths were measured with the previous font and would cut or misplace the texts.
    if (pEvent->type() == QEvent::FontChange)
        MeasureColumns();
}

void CNutrientDetailsTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // On the screen colour of the day windows, in a text colour that reads there.
    const QColor background = ReadScreenColor();
    // Fills the whole widget and has to come first, since everything else is drawn over it.
    painter.fillRect(rect(), background);
    const QColor text = ChooseTextColourOn(background, palette());
    PaintHeader(painter, text);
    for (int nLine = 0; nLine < GetRowCount(); ++nLine)
        PaintLine(painter, nLine, text);
}

void CNutrientDetailsTable::PaintHeader(QPainter& painter, const QColor& text) const
{
    painter.setFont(GetHeadingFont(font()));
    painter.setPen(text);
    // Starts at -1 to take in the name column.
    for (int nColumn = -1; nColumn < COLUMN_COUNT; ++nColumn)
        painter.drawText(GetCellRect(-1, nColumn), GetTextAlignment(nColumn), GetCellText(-1, nColumn));
}

void CNutrientDetailsTable::PaintLine(QPainter& painter, int nLine, const QColor& text) const
{
    const Line& line = m_lines[static_cast<std::size_t>(nLine)];
    // Set for every line, because PaintAmount leaves the pen black after the line before.
    painter.setPen(text);
    painter.setFont(line.nutrient ? font() : GetHeadingFont(font()));
    painter.drawText(GetCellRect(nLine, -1), GetTextAlignment(-1), GetCellText(nLine, -1));
    // Headings have neither amounts nor a unit, and PaintAmount needs a nutrient.
    if (!line.nutrient)
        return;
    for (const int nColumn : {UNIT_COLUMN, PERCENT_COLUMN})
        painter.drawText(GetCellRect(nLine, nColumn), GetTextAlignment(nColumn), GetCellText(nLine, nColumn));
    for (const NutrientScope scope : SCOPES)
        PaintAmount(painter, *line.nutrient, scope);
}

void CNutrientDetailsTable::PaintAmount(QPainter& painter, TrackedNutrient nutrient,
                                        NutrientScope scope) const
{
    const QRect cell = GetAmountCell(nutrient, scope);
    // Right and bottom lie one past the last pixel, so they are summed up here: QRect::right()
    // would give one less, 156 instead of 157 for a cell at 107 that is 50 wide.
    const PixelRect pixels{cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
    // The grey ground is drawn even without an amount or an intake, so such a cell differs only by
    // having no bar.
    FillPixelRect(painter, pixels, PANE_LIGHT_GREY);
    const std::optional<double> amount = m_details.Get(scope, nutrient);
    const std::optional<ReferenceIntake>& intake = m_reference.Get(nutrient);
    if (amount && intake)
    {
        // The cap keeps huge percentages within the integer's range, beyond which the conversion
        // would be undefined. The fraction is cut off, so 49.9 draws as 49, but the colour below
        // is chosen from the exact amount.
        const auto nPercent = static_cast<std::int32_t>(std::min(*ComputeIntakePercent(amount, intake), 1e6));
        DrawPaneBar(painter, {pixels.left, pixels.top, RdaBarRight(pixels, nPercent), pixels.bottom},
                    GetBandColour(ClassifyIntake(*amount, *intake)));
    }
    // Black rather than the text colour of the other columns, since the number stands on the
    // cell's grey and its bar, not on the screen colour. It is drawn last to stay readable over
    // the bar.
    painter.setPen(QColor(PANE_BLACK));
    painter.drawText(cell.adjusted(0, 0, -TEXT_INSET, 0), Qt::AlignRight | Qt::AlignVCenter,
                     GetAmountText(nutrient, scope));
}
