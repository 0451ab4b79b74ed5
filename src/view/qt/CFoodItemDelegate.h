#pragma once

#include "view/RowHeightCache.h"

#include <QAbstractItemDelegate>
#include <QFont>

class QAbstractItemModel;

// Draws the lines of a food list: the food text without its id, word-wrapped, blue, red when
// selected, with no highlight background; each line is as high as its wrapped text. The heights are
// measured once per text at the list's width in its font and kept, following the model's lines as
// they come and go, until the width or the font changes. A line not measured yet counts as one line
// of the font; the list measures the lines it shows before it shows them.
class CFoodItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    // Follows the model's lines from now on: create it before a view is given the model, so that its
    // heights have followed a change before the view asks for them.
    CFoodItemDelegate(const QAbstractItemModel* pModel, QObject* pParent);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The width and font the lines are measured for; heights measured for others are dropped.
    void UseMetrics(int nWidth, const QFont& font) const;
    const CRowHeightCache& GetHeights() const { return m_heights; }
    // The line's height, measured now unless it has been already.
    int MeasureRow(int nRow);

private:
    void FollowModel();

    const QAbstractItemModel* m_pModel;
    mutable CRowHeightCache m_heights;
    mutable int m_nWidth = -1;
    mutable QFont m_font;
};
