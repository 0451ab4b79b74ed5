/*
 * Draws the days of a summary as two Qt charts: energy per day with lines for the recommended and
 * preferred intake, and the shares of energy stacked per day. Both builders add the series and the
 * axes to the chart first and attach the axes to the series last, which Qt accepts only once both
 * belong to the chart. The chart takes ownership of what is added to it, and a bar series of its
 * sets. The returned chart has no parent, so the caller must take ownership of it.
 */
#include "summary/SummaryCharts.h"

#include "app/AppText.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFileInfo>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace
{
// Ids in the string table; a nutrient's name is found at IDS_NUTRIENT_NAME plus the nutrient's
// number.
constexpr int IDS_NUTRIENT_NAME = 1000;
constexpr int IDS_DAILY_ENERGY = 21712;
constexpr int IDS_ENERGY_SHARES = 21713;
constexpr int IDS_RECOMMENDED_INTAKE = 21714;
constexpr int IDS_PREFERRED_FROM = 21715;
constexpr int IDS_PREFERRED_TO = 21716;
constexpr int IDS_SHARE_AXIS = 21718;

// Beyond a month of days the bars are too narrow for their names.
constexpr int MOST_LABELLED_DAYS = 31;
// Room above the highest bar or line: 2000 makes the axis reach 2200 before it is rounded.
constexpr double HEADROOM = 1.1;
constexpr double FULL_SHARE = 100;

const QColor ENERGY_COLOUR(96, 125, 139);
const QColor RECOMMENDED_COLOUR(0, 0, 0);
const QColor PREFERRED_COLOUR(0, 128, 0);
const QColor PROTEIN_COLOUR(216, 35, 112);
const QColor CARBOHYDRATE_COLOUR(0, 0, 255);
const QColor FAT_COLOUR(255, 193, 7);

QBarCategoryAxis* CreateDayAxis(const DaySummary& summary)
{
    auto* pAxis = new QBarCategoryAxis;
    for (const SummaryDay& day : summary.days)
        pAxis->append(QFileInfo(QString::fromStdString(day.fileName)).completeBaseName());
    // 31 days still show their names; from 32 on the axis has none.
    pAxis->setLabelsVisible(summary.days.size() <= MOST_LABELLED_DAYS);
    // From eight days on the names stand upright to fit side by side.
    pAxis->setLabelsAngle(summary.days.size() > 7 ? -90 : 0);
    return pAxis;
}

QBarSet* CreateBarSet(int nNameId, const QColor& colour, const DaySummary& summary, int nFigure)
{
    auto* pSet = new QBarSet(LoadQString(nNameId));
    pSet->setColor(colour);
    pSet->setBorderColor(colour.darker());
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
    // Bar i is centred on i and its category runs from i - 0.5 to i + 0.5, so for three days the
    // line runs from -0.5 to 2.5.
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
        CreateEnergyLine(pChart, IDS_RECOMMENDED_INTAKE, recommended, QPen(RECOMMENDED_COLOUR, 2), nDays),
        CreateEnergyLine(pChart, IDS_PREFERRED_FROM, low, preferredPen, nDays),
        CreateEnergyLine(pChart, IDS_PREFERRED_TO, high, preferredPen, nDays),
    };

    QBarCategoryAxis* pDayAxis = CreateDayAxis(summary);
    auto* pEnergyAxis = new QValueAxis;
    pEnergyAxis->setTitleText(QString::fromStdString(GetFigureTitle(nEnergyFigure)));
    // The lines count too, so an intake above every day's energy stays in view: with days of at
    // most 1800, 2000 recommended and 2400 as the preferred upper end, the axis is set to reach
    // 2640.
    const double highest =
        std::max({summary.statistics[static_cast<std::size_t>(nEnergyFigure)].maximum, recommended, high});
    // With nothing above 0 the axis gets 0 to 1, as 0 to 0 would leave it no length.
    pEnergyAxis->setRange(0, highest > 0 ? highest * HEADROOM : 1);
    pEnergyAxis->setLabelFormat("%d");
    // Adjusts the range to round tick values, so it has to follow setRange.
    pEnergyAxis->applyNiceNumbers();
    pChart->addAxis(pDayAxis, Qt::AlignBottom);
    pChart->addAxis(pEnergyAxis, Qt::AlignLeft);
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
    // Sets stack from the bottom up in the order they are added. Shares of 20, 50 and 30 fill the
    // bar to 20, 70 and 100.
    pBars->append(
        CreateBarSet(IDS_NUTRIENT_NAME + NUTRIENT_PROTEIN, PROTEIN_COLOUR, summary, FIGURE_PROTEIN_SHARE));
    pBars->append(CreateBarSet(IDS_NUTRIENT_NAME + NUTRIENT_CARBOHYDRATE, CARBOHYDRATE_COLOUR, summary,
                               FIGURE_CARBOHYDRATE_SHARE));
    pBars->append(
        CreateBarSet(IDS_NUTRIENT_NAME + NUTRIENT_TOTAL_FAT, FAT_COLOUR, summary, FIGURE_FAT_SHARE));
    pChart->addSeries(pBars);

    QBarCategoryAxis* pDayAxis = CreateDayAxis(summary);
    auto* pShareAxis = new QValueAxis;
    pShareAxis->setTitleText(LoadQString(IDS_SHARE_AXIS));
    // Fixed rather than fitted to the data, so different summaries share one scale.
    pShareAxis->setRange(0, FULL_SHARE);
    pShareAxis->setLabelFormat("%d");
    pChart->addAxis(pDayAxis, Qt::AlignBottom);
    pChart->addAxis(pShareAxis, Qt::AlignLeft);
    pBars->attachAxis(pDayAxis);
    pBars->attachAxis(pShareAxis);
    return pChart;
}
