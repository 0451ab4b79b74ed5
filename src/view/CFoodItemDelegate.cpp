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
constexpr int TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const QColor kItemColour(0, 0, 255);
const QColor kSelectedColour(255, 0, 0);

std::string ItemText(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString().toStdString();
}

int ListWidth(const QStyleOptionViewItem& option)
{
    const auto* pView = qobject_cast<const QAbstractItemView*>(option.widget);
    return pView ? pView->viewport()->width() : option.rect.width();
}
} // namespace

void CFoodItemDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0)
        return;
    const bool bSelected = option.state.testFlag(QStyle::State_Selected);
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
    // Measured in the width the text is drawn into, so a wrapped line always has its room.
    const int width = ListWidth(option);
    const std::string text = ItemText(index);
    const QRect bounds =
        option.fontMetrics.boundingRect(QRect(0, 0, width - TEXT_INDENT, INT_MAX / 2), TEXT_FLAGS,
                                        QString::fromStdString(std::string(GetFoodMeasuredText(text))));
    return {width, bounds.height()};
}
