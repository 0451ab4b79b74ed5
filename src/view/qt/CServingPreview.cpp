/*
 * Shows one serving as a grid of name and value labels, built once in the constructor.
 * ShowServing() afterwards only replaces the texts of the value labels, which m_values holds by
 * nutrient index.
 */
#include "view/qt/CServingPreview.h"

#include "fooddb/FoodId.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QGridLayout>
#include <QLabel>

namespace
{
// Nutrients in one row, each taking two grid columns. With 8 nutrients that is 4 to a row, so
// index 5 has its name in row 1, column 2 and its value in column 3.
constexpr int PREVIEW_COLUMNS = NUTRIENT_COUNT / 2;
} // namespace

CServingPreview::CServingPreview(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        const int row = i / PREVIEW_COLUMNS;
        const int column = 2 * (i % PREVIEW_COLUMNS);
        pLayout->addWidget(new QLabel(LoadQString(IDS_NUTRIENT_NAME + i) + ":", this), row, column);
        QLabel*& pValue = m_values[static_cast<std::size_t>(i)];
        pValue = new QLabel(this);
        pValue->setObjectName(QStringLiteral("servingValue%1").arg(i));
        pValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for a wide value is kept from the start, so that the columns do not shift as the
        // numbers change.
        pValue->setMinimumWidth(pValue->fontMetrics().horizontalAdvance(QStringLiteral("32767 mg")));
        pLayout->addWidget(pValue, row, column + 1);
    }
    ShowServing(std::nullopt);
}

void CServingPreview::ShowServing(const std::optional<NutrientVector>& serving)
{
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        const QString unit = LoadQString(IDS_NUTRIENT_UNIT_SYMBOL + i);
        // The dash stays when there is no serving. A negative value means not available, while 0
        // is a real amount and is shown with its unit.
        QString text = QStringLiteral("-");
        if (serving)
            text = (*serving)[i] < 0 ? QStringLiteral("NA") : QString::number((*serving)[i]) + " " + unit;
        m_values[static_cast<std::size_t>(i)]->setText(text);
    }
}
