/*
 * Applies the shared look and behaviour of pick lists to a table the caller owns.
 */
#include "gui/qt/PickList.h"

#include <QHeaderView>
#include <QTableView>

namespace
{
constexpr int ROW_PADDING = 4;
} // namespace

void SetUpPickList(QTableView& table)
{
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setAlternatingRowColors(true);
    table.setWordWrap(false);
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height is taken from the font at the time of the call, 16 + 4 = 20 pixels for a 16-pixel
    // line, so a font set later does not change it.
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + ROW_PADDING);
}
