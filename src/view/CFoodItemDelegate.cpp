/*
 * Paints food rows as wrapped text and answers their heights from a cache that follows the model's
 * row changes. sizeHint only looks a height up, and a row without a known one gets the height of a
 * single line. MeasureRow does the measuring, with the width and font last given to UseMetrics, so
 * that has to be called first.
 */
#include "view/CFoodItemDelegate.h"

#include "view/FoodListText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <climits>

namespace
{
constexpr int TEXT_INDENT = 2;
// Shared by measuring and drawing: with different flags the lines would wrap differently from what
// was measured.
constexpr int TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const QColor kItemColour(0, 0, 255);
const QColor kSelectedColour(255, 0, 0);

std::string ItemText(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString().toStdString();
}

// A size is asked for before the row has its place, so the viewport gives the width; the option's
// rectangle serves when the widget is null or no item view.
int ListWidth(const QStyleOptionViewItem& option)
{
    const auto* pView = qobject_cast<const QAbstractItemView*>(option.widget);
    return pView ? pView->viewport()->width() : option.rect.width();
}
} // namespace

CFoodItemDelegate::CFoodItemDelegate(const QAbstractItemModel* pModel, QObject* pParent)
    : QAbstractItemDelegate(pParent), m_pModel(pModel)
{
    // The signals report only later changes, so the rows already in the model are counted here.
    m_heights.ResetRows(m_pModel->rowCount());
    FollowModel();
}

void CFoodItemDelegate::FollowModel()
{
    // After a reset, a sort or a move, heights kept by row number would belong to other rows, so
    // they all start anew.
    const auto resetRows = [this] { m_heights.ResetRows(m_pModel->rowCount()); };
    connect(m_pModel, &QAbstractItemModel::modelReset, this, resetRows);
    connect(m_pModel, &QAbstractItemModel::layoutChanged, this, resetRows);
    connect(m_pModel, &QAbstractItemModel::rowsMoved, this, resetRows);
    // Both ends of the range belong to it: rows 3 to 5 are 5 - 3 + 1 = 3 rows. The removed and
    // changed rows below are counted the same way.
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int nFirst, int nLast)
            { m_heights.InsertRows(nFirst, nLast - nFirst + 1); });
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int nFirst, int nLast)
            { m_heights.RemoveRows(nFirst, nLast - nFirst + 1); });
    connect(m_pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight)
            { m_heights.ForgetRows(topLeft.row(), bottomRight.row() - topLeft.row() + 1); });
}

void CFoodItemDelegate::UseMetrics(int nWidth, const QFont& font) const
{
    // Heights hold for one width and font. Without this return each sizeHint call would throw the
    // cache away.
    if (nWidth == m_nWidth && font == m_font)
        return;
    m_nWidth = nWidth;
    m_font = font;
    m_heights.Clear(m_pModel->rowCount());
}

int CFoodItemDelegate::MeasureRow(int nRow)
{
    const QFontMetrics metrics(m_font);
    // Measured in the width the text is drawn into, so a wrapped line always has its room.
    const QRect bounds(0, 0, m_nWidth - TEXT_INDENT, INT_MAX / 2);
    const auto measure = [&metrics, &bounds](std::string_view text)
    {
        return metrics
            .boundingRect(bounds, TEXT_FLAGS,
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
            .height();
    };
    const std::string text = ItemText(m_pModel->index(nRow, 0));
    // paint draws GetFoodDisplayText instead, so a change to either text must keep what is drawn
    // within the measured height.
    return m_heights.GetRowHeight(nRow, GetFoodMeasuredText(text), measure);
}

void CFoodItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0)
        return;
    const bool bSelected = option.state.testFlag(QStyle::State_Selected);
    // Saved and restored so that this row's font and pen do not carry over to what is painted
    // next.
    pPainter->save();
    pPainter->setFont(option.font);
    pPainter->setPen(bSelected ? kSelectedColour : kItemColour);
    pPainter->drawText(option.rect.adjusted(TEXT_INDENT, 0, 0, 0), TEXT_FLAGS,
                       QString::fromStdString(GetFoodDisplayText(ItemText(index))));
    pPainter->restore();
    if (option.state.testFlag(QStyle::State_HasFocus))
    {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect;
        QStyle* pStyle = option.widget ? option.widget->style() : QApplication::style();
        pStyle->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, pPainter, option.widget);
    }
}

QSize CFoodItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = ListWidth(option);
    UseMetrics(width, option.font);
    return {width, m_heights.FindRowHeight(index.row()).value_or(option.fontMetrics.height())};
}
