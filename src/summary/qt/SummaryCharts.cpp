#include "summary/qt/SummaryCharts.h"

#include "gui/qt/AppText.h"
#include "gui/qt/Colours.h"
#include "strings/StringIds.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace
{
constexpr std::size_t MOST_OUTLINED_DAYS = 31;
constexpr int LABEL_GAP = 4;
constexpr int UPRIGHT = -90;
constexpr double HEADROOM = 1.1;
constexpr double FULL_SHARE = 100;
// A legend entry takes its name's width, and for its marker and the space around it a little more
// than two lines' height: two lines and a label gap.
constexpr int LEGEND_MARKER_LINES = 2;
// The recommended intake's line is drawn in the text colour (ApplyChartColours).
constexpr char RECOMMENDED_LINE_NAME[] = "recommendedLine";
constexpr int RECOMMENDED_LINE_WIDTH = 2;
// The grid lines are this much of the way from the background to the text colour.
constexpr int GRID_TEXT_PERCENT = 30;

const QColor ENERGY_COLOUR(96, 125, 139);
const QColor PREFERRED_COLOUR(0, 128, 0);
const QColor PROTEIN_COLOUR(216, 35, 112);
const QColor CARBOHYDRATE_COLOUR(0, 0, 255);
const QColor FAT_COLOUR(255, 193, 7);

QBarCategoryAxis* CreateDayAxis(const DaySummary& summary)
{
    auto* pAxis = new QBarCategoryAxis;
    for (const SummaryDay& day : summary.days)
        pAxis->append(QFileInfo(QString::fromStdString(day.fileName)).completeBaseName());
    // Names are shown whole or not at all (below).
    pAxis->setTruncateLabels(false);
    return pAxis;
}

// The day names lie flat while they fit under their bars, stand upright when they do not, and
// are left out when even that does not fit (a year of days, say).
void KeepDayLabelsReadable(QChart* pChart, QBarCategoryAxis* pAxis)
{
    // Queued: a change made while the chart lays itself out would not be laid out.
    QObject::connect(
        pChart, &QChart::plotAreaChanged, pAxis,
        [pChart, pAxis](const QRectF& plotArea)
        {
            if (pAxis->count() == 0)
                return;
            const QFontMetrics metrics(pAxis->labelsFont());
            int nWidest = 0;
            for (const QString& label : pAxis->categories())
                nWidest = std::max(nWidest, metrics.horizontalAdvance(label));
            const double categoryWidth = plotArea.width() / pAxis->count();
            const bool bFlat = nWidest + LABEL_GAP <= categoryWidth;
            const bool bVisible = bFlat || metrics.height() + LABEL_GAP <= categoryWidth;
            const int nAngle = bFlat ? 0 : UPRIGHT;
            if (pAxis->labelsAngle() == nAngle && pAxis->labelsVisible() == bVisible)
                return;
            pAxis->setLabelsAngle(nAngle);
            pAxis->setLabelsVisible(bVisible);
            pChart->layout()->invalidate(); // the labels' room is measured anew
        },
        Qt::QueuedConnection);
}

// A legend entry and the names it can show.
struct LegendNames
{
    QLegendMarker* pMarker;
    QString full;
    QString brief;
};

// The legend names its entries in full while they fit side by side, and in brief when they do not
// (as in a chart of a half-screen window), rather than cutting each name short.
void KeepLegendReadable(QChart* pChart, std::vector<LegendNames> entries)
{
    QLegend* pLegend = pChart->legend();
    // Queued, as the day labels above.
    QObject::connect(
        pChart, &QChart::plotAreaChanged, pLegend,
        [pLegend, entries = std::move(entries)]
        {
            const QFontMetrics metrics(pLegend->font());
            int nFullWidth = 0;
            for (const LegendNames& entry : entries)
                nFullWidth += metrics.horizontalAdvance(entry.full) + LEGEND_MARKER_LINES * metrics.height() +
                              LABEL_GAP;
            const bool bFull = nFullWidth <= pLegend->geometry().width();
            bool bChanged = false;
            for (const LegendNames& entry : entries)
                if (const QString& label = bFull ? entry.full : entry.brief; entry.pMarker->label() != label)
                {
                    entry.pMarker->setLabel(label);
                    bChanged = true;
                }
            if (bChanged)
                pLegend->layout()->invalidate(); // the legend is laid out with its new names
        },
        Qt::QueuedConnection);
    // Where even the brief names are cut short, the whole name is a tip away.
    pLegend->setShowToolTips(true);
}

QBarSet* CreateBarSet(int nNameId, const QColor& colour, const DaySummary& summary, int nFigure)
{
    auto* pSet = new QBarSet(LoadQString(nNameId));
    pSet->setColor(colour);
    // Outlines would darken bars too narrow to show them.
    pSet->setBorderColor(summary.days.size() <= MOST_OUTLINED_DAYS ? colour.darker() : colour);
    for (const SummaryDay& day : summary.days)
        pSet->append(GetFigure(day.figures, nFigure));
    return pSet;
}

// A line at the energy across the whole width of the day axis.
QLineSeries* CreateEnergyLine(QChart* pChart, int nNameId, double energy, const QPen& pen, int nDays)
{
    auto* pLine = new QLineSeries;
    pLine->setName(LoadQString(nNameId));
    pLine->setPen(pen);
    pLine->append(-0.5, energy);
    pLine->append(nDays - 0.5, energy);
    pChart->addSeries(pLine);
    return pLine;
}

QChart* CreateChart(int nTitleId)
{
    auto* pChart = new QChart;
    pChart->setTitle(LoadQString(nTitleId));
    pChart->legend()->setAlignment(Qt::AlignBottom);
    pChart->setMargins(QMargins(4, 4, 4, 4));
    return pChart;
}
} // namespace

QChart* CreateDailyEnergyChart(const DaySummary& summary)
{
    QChart* pChart = CreateChart(IDS_DAILY_ENERGY);
    const int nEnergyFigure = NutrientFigure(NUTRIENT_ENERGY);
    auto* pBars = new QBarSeries;
    pBars->append(CreateBarSet(IDS_NUTRIENT_NAME + NUTRIENT_ENERGY, ENERGY_COLOUR, summary, nEnergyFigure));
    pChart->addSeries(pBars);

    const int nDays = static_cast<int>(summary.days.size());
    const double recommended = summary.intake.recommended[NUTRIENT_ENERGY];
    const double low = summary.intake.preferred.low[NUTRIENT_ENERGY];
    const double high = summary.intake.preferred.high[NUTRIENT_ENERGY];
    QPen preferredPen(PREFERRED_COLOUR, 2, Qt::DashLine);
    QLineSeries* lines[] = {
        CreateEnergyLine(pChart, IDS_RECOMMENDED_INTAKE, recommended, QPen(Qt::black, RECOMMENDED_LINE_WIDTH),
                         nDays),
        CreateEnergyLine(pChart, IDS_PREFERRED_RANGE, low, preferredPen, nDays),
        CreateEnergyLine(pChart, IDS_PREFERRED_RANGE, high, preferredPen, nDays),
    };
    lines[0]->setObjectName(RECOMMENDED_LINE_NAME);
    // The title names the bars, and both ends of the range are drawn alike: the legend names the
    // two lines, the range once.
    pChart->legend()->markers(pBars).front()->setVisible(false);
    pChart->legend()->markers(lines[2]).front()->setVisible(false);
    KeepLegendReadable(
        pChart,
        {{pChart->legend()->markers(lines[0]).front(), lines[0]->name(), LoadQString(IDS_RECOMMENDED_SHORT)},
         {pChart->legend()->markers(lines[1]).front(), lines[1]->name(), LoadQString(IDS_PREFERRED_SHORT)}});

    QBarCategoryAxis* pDayAxis = CreateDayAxis(summary);
    auto* pEnergyAxis = new QValueAxis;
    pEnergyAxis->setTitleText(QString::fromStdString(GetFigureTitle(nEnergyFigure)));
    const double highest =
        std::max({summary.statistics[static_cast<std::size_t>(nEnergyFigure)].maximum, recommended, high});
    pEnergyAxis->setRange(0, highest > 0 ? highest * HEADROOM : 1);
    pEnergyAxis->setLabelFormat("%d");
    pEnergyAxis->applyNiceNumbers();
    pChart->addAxis(pDayAxis, Qt::AlignBottom);
    pChart->addAxis(pEnergyAxis, Qt::AlignLeft);
    KeepDayLabelsReadable(pChart, pDayAxis);
    pBars->attachAxis(pDayAxis);
    pBars->attachAxis(pEnergyAxis);
    for (QLineSeries* pLine : lines)
    {
        pLine->attachAxis(pDayAxis);
        pLine->attachAxis(pEnergyAxis);
    }
    return pChart;
}

QChart* CreateEnergySharesChart(const DaySummary& summary)
{
    QChart* pChart = CreateChart(IDS_ENERGY_SHARES);
    auto* pBars = new QStackedBarSeries;
    const struct
    {
        int nNutrient;
        QColor colour;
        int nFigure;
    } shares[] = {
        {NUTRIENT_PROTEIN, PROTEIN_COLOUR, FIGURE_PROTEIN_SHARE},
        {NUTRIENT_CARBOHYDRATE, CARBOHYDRATE_COLOUR, FIGURE_CARBOHYDRATE_SHARE},
        {NUTRIENT_TOTAL_FAT, FAT_COLOUR, FIGURE_FAT_SHARE},
    };
    for (const auto& share : shares)
        pBars->append(
            CreateBarSet(IDS_NUTRIENT_NAME + share.nNutrient, share.colour, summary, share.nFigure));
    pChart->addSeries(pBars);
    // In brief, the shares go by the nutrients' short names, as the table's columns do.
    std::vector<LegendNames> legend;
    for (const auto& share : shares)
    {
        QLegendMarker* pMarker = pChart->legend()->markers(pBars).at(static_cast<int>(legend.size()));
        legend.push_back({pMarker, pMarker->label(), LoadQString(IDS_NUTRIENT_SHORT_NAME + share.nNutrient)});
    }
    KeepLegendReadable(pChart, std::move(legend));

    QBarCategoryAxis* pDayAxis = CreateDayAxis(summary);
    auto* pShareAxis = new QValueAxis;
    pShareAxis->setTitleText(LoadQString(IDS_SHARE_AXIS));
    pShareAxis->setRange(0, FULL_SHARE);
    pShareAxis->setLabelFormat("%d");
    pChart->addAxis(pDayAxis, Qt::AlignBottom);
    pChart->addAxis(pShareAxis, Qt::AlignLeft);
    KeepDayLabelsReadable(pChart, pDayAxis);
    pBars->attachAxis(pDayAxis);
    pBars->attachAxis(pShareAxis);
    return pChart;
}

void ApplyChartColours(QChart* pChart, const QColor& background, const QColor& text)
{
    pChart->setBackgroundBrush(background);
    pChart->setTitleBrush(text);
    pChart->legend()->setLabelColor(text);
    const QColor grid = BlendColours(background, text, GRID_TEXT_PERCENT);
    for (QAbstractAxis* pAxis : pChart->axes())
    {
        pAxis->setLabelsBrush(text);
        pAxis->setTitleBrush(text);
        pAxis->setLinePenColor(text);
        pAxis->setGridLineColor(grid);
    }
    for (QAbstractSeries* pSeries : pChart->series())
        if (auto* pLine = qobject_cast<QLineSeries*>(pSeries);
            pLine != nullptr && pLine->objectName() == RECOMMENDED_LINE_NAME)
            pLine->setPen(QPen(text, RECOMMENDED_LINE_WIDTH));
}
