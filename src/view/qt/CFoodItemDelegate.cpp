#include "view/qt/CFoodItemDelegate.h"

#include "gui/qt/Colours.h"
#include "view/FoodListText.h"
#include "view/qt/CFoodListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <climits>

namespace
{
constexpr int TEXT_INDENT = 2;
constexpr int TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const QColor ITEM_COLOUR(0, 0, 255);
const QColor SELECTED_COLOUR(255, 0, 0);
// The grams of an entry stand right of its text, in the text's colour this much lighter.
constexpr int GRAMS_LIGHTER_PERCENT = 50;

std::string ItemText(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString().toStdString();
}

// "244 g" for a line of a meal's entries, empty for a line of foods.
QString GramsText(const QModelIndex& index)
{
    const QVariant grams = index.data(CFoodListModel::GramsRole);
    return grams.isValid() ? QString::fromStdString(FormatEntryGrams(grams.value<std::uint16_t>()))
                           : QString();
}

// The room the food text leaves on the right for the grams: their width and a gap of one space.
int GramsRoom(const QFontMetrics& metrics, const QString& grams)
{
    return grams.isEmpty() ? 0 : metrics.horizontalAdvance(grams + ' ') + TEXT_INDENT;
}

int ListWidth(const QStyleOptionViewItem& option)
{
    const auto* pView = qobject_cast<const QAbstractItemView*>(option.widget);
    return pView ? pView->viewport()->width() : option.rect.width();
}
} // namespace

CFoodItemDelegate::CFoodItemDelegate(const QAbstractItemModel* pModel, QObject* pParent)
    : QAbstractItemDelegate(pParent), m_pModel(pModel)
{
    m_heights.ResetRows(m_pModel->rowCount());
    FollowModel();
}

void CFoodItemDelegate::FollowModel()
{
    const auto resetRows = [this] { m_heights.ResetRows(m_pModel->rowCount()); };
    connect(m_pModel, &QAbstractItemModel::modelReset, this, resetRows);
    connect(m_pModel, &QAbstractItemModel::layoutChanged, this, resetRows);
    connect(m_pModel, &QAbstractItemModel::rowsMoved, this, resetRows);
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
    if (nWidth == m_nWidth && font == m_font)
        return;
    m_nWidth = nWidth;
    m_font = font;
    m_heights.Clear(m_pModel->rowCount());
}

int CFoodItemDelegate::MeasureRow(int nRow)
{
    const QModelIndex index = m_pModel->index(nRow, 0);
    const QFontMetrics metrics(m_font);
    const QString grams = GramsText(index);
    // The text as drawn, in the width it is drawn into, so that every line it wraps onto has its
    // room. The raw "id;name" would do only where ";" and the digit before it are as wide as the
    // "- " drawn for them and wrap where they do: in a narrow list "- Blueberries, raw [1 cup]" breaks
    // after its dash, "1;Blueberries," does not, and the serving's line would be cut off.
    const QRect bounds(0, 0, m_nWidth - TEXT_INDENT - GramsRoom(metrics, grams), INT_MAX / 2);
    const std::string text(GetFoodDisplayText(ItemText(index)));
    const auto measure = [&metrics, &bounds, &text](std::string_view)
    { return metrics.boundingRect(bounds, TEXT_FLAGS, QString::fromStdString(text)).height(); };
    // The grams narrow the text's width: a text is measured once per amount it is shown with.
    const std::string key = grams.isEmpty() ? text : text + '\t' + grams.toStdString();
    return m_heights.GetRowHeight(nRow, key, measure);
}

void CFoodItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0)
        return;
    const bool bSelected = option.state.testFlag(QStyle::State_Selected);
    const QColor colour = bSelected ? SELECTED_COLOUR : ITEM_COLOUR;
    const QString grams = GramsText(index);
    pPainter->save();
    pPainter->setFont(option.font);
    pPainter->setPen(colour);
    const int nGramsRoom = GramsRoom(QFontMetrics(option.font), grams);
    pPainter->drawText(option.rect.adjusted(TEXT_INDENT, 0, -nGramsRoom, 0), TEXT_FLAGS,
                       QString::fromStdString(GetFoodDisplayText(ItemText(index))));
    if (!grams.isEmpty())
    {
        pPainter->setPen(BlendColours(colour, option.palette.color(QPalette::Base), GRAMS_LIGHTER_PERCENT));
        pPainter->drawText(option.rect.adjusted(0, 0, -TEXT_INDENT, 0), Qt::AlignRight | Qt::AlignTop, grams);
    }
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
