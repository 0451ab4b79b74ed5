/*
 * Fills a list with food texts, which a delegate paints and sizes, and keeps at most one of them
 * selected. Replacing the items or selecting by index blocks the list's own signals, so handlers
 * hear of the user's choices but not of these calls.
 */
#include "view/CFoodListBox.h"

#include "view/CFoodItemDelegate.h"

#include <QSignalBlocker>

CFoodListBox::CFoodListBox(QWidget* pParent) : QListWidget(pParent)
{
    setItemDelegate(new CFoodItemDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed width keeps the measured item heights valid however many items there are.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
}

void CFoodListBox::SetFoodTexts(const std::vector<std::string>& texts)
{
    setUpdatesEnabled(false);
    {
        // The model is an object of its own and still signals, so the view and delegate learn of
        // the new rows.
        const QSignalBlocker blocker(this);
        clear();
        QStringList items;
        items.reserve(static_cast<qsizetype>(texts.size()));
        for (const std::string& text : texts)
            items.append(QString::fromStdString(text));
        addItems(items);
    }
    setUpdatesEnabled(true);
}

void CFoodListBox::AddFoodText(const std::string& text)
{
    addItem(QString::fromStdString(text));
}

int CFoodListBox::GetSelectedIndex() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void CFoodListBox::SelectIndex(int nIndex)
{
    const QSignalBlocker blocker(this);
    if (nIndex < 0)
    {
        // Clearing the selection leaves the current item as it was, so that is reset separately.
        clearSelection();
        setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        return;
    }
    setCurrentRow(nIndex, QItemSelectionModel::ClearAndSelect);
}

std::string CFoodListBox::GetItemText(int nIndex) const
{
    // An index outside the list gives a null item, and so an empty text.
    const QListWidgetItem* pItem = item(nIndex);
    return pItem ? pItem->text().toStdString() : std::string();
}

QItemSelectionModel::SelectionFlags CFoodListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* pEvent) const
{
    // A click beside the items has an invalid index, and a Ctrl+click on the selected item asks to
    // deselect it: both leave the selection alone.
    const QItemSelectionModel::SelectionFlags flags = QListWidget::selectionCommand(index, pEvent);
    return !index.isValid() || flags.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate
                                                                             : flags;
}
