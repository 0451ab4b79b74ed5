#pragma once

#include <QAbstractItemDelegate>

// Draws the items of a food list: the food text without its id, word-wrapped, blue, red when
// selected, with no highlight background; each item is as high as its wrapped text.
class CFoodItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
