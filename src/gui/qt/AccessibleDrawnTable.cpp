/*
 * Lets a screen reader walk a table that a widget only paints, by building accessible objects for
 * the widget, the table and its cells. Qt asks the factory for the widget's interface, which adds
 * the table as its last child; the table makes cell interfaces on request and reads their texts
 * and places from the widget's IDrawnTable at each call. Table and cells are registered with Qt's
 * accessibility cache and must be deleted through it. After the painted contents change,
 * NotifyDrawnTableChanged compares the texts and sends the events.
 */
#include "gui/qt/AccessibleDrawnTable.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace
{
class CDrawnTableAccessible;

// A cell of a drawn table or one of its headings. Headings are no table cells to Qt: only the
// cells say which headings they stand under.
class CDrawnCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CDrawnCellAccessible(const CDrawnTableAccessible& table, int nRow, int nColumn);

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_nColumn; }
    int rowIndex() const override { return m_nRow; }
    bool isSelected() const override { return false; }
    QAccessibleInterface* table() const override;

    // Whether the text differs from the one a screen reader was last told of, which it is from now on.
    bool TakeChangedText();

private:
    // Refers back to the table that made the cell; the table deletes its cells in its own
    // destructor, so the reference holds as long as the cell does.
    const CDrawnTableAccessible& m_table;
    int m_nRow;
    int m_nColumn;
    // Compared and replaced by TakeChangedText, so a change is reported once.
    QString m_toldText;
};

// The table as a child of the widget's accessible interface. Its children are the cells row by
// row, headings first: (-1, -1), the columns' headings, then each row's heading and cells. A cell's
// interface is made when it is first asked for and lives as long as the table.
class CDrawnTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface
{
public:
    CDrawnTableAccessible(QWidget& widget, const IDrawnTable& cells) : m_widget(widget), m_cells(cells) {}
    ~CDrawnTableAccessible() override { DeleteCells(); }
    CDrawnTableAccessible(const CDrawnTableAccessible&) = delete;
    CDrawnTableAccessible& operator=(const CDrawnTableAccessible&) = delete;

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget.window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&m_widget); }
    QAccessibleInterface* child(int nIndex) const override;
    // The heading row and heading column count too: 2 rows of 3 columns give (2 + 1) * 4 = 12
    // children.
    int childCount() const override { return (rowCount() + 1) * GetChildColumnCount(); }
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int nRow, int nColumn) const override;
    int columnCount() const override { return m_cells.GetColumnCount(); }
    int rowCount() const override { return m_cells.GetRowCount(); }
    // Headings are ordinary cells at index -1, so the description of a column or row is its
    // heading's text.
    QString columnDescription(int nColumn) const override { return m_cells.GetCellText(-1, nColumn); }
    QString rowDescription(int nRow) const override { return m_cells.GetCellText(nRow, -1); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    const IDrawnTable& GetCells() const { return m_cells; }
    QWindow* GetWindow() const { return window(); }
    // Only the corner is mapped, since moving from widget to screen coordinates leaves the size as
    // it is.
    QRect MapToScreen(const QRect& rect) const { return {m_widget.mapToGlobal(rect.topLeft()), rect.size()}; }
    bool IsShown() const { return m_widget.isVisible(); }

    // Tells of each cell a screen reader has asked for whose text changed; when the table has
    // other rows or columns now, of a new table.
    void NotifyChangedCells();

private:
    int GetChildColumnCount() const { return columnCount() + 1; }
    // Shifts both indices by one to make room for the headings. With 3 columns there are 4 per
    // row, so (-1, -1) is 0 and (1, 2) is 2 * 4 + 2 + 1 = 11. The method child() undoes this and
    // has to change with it.
    int GetChildIndex(int nRow, int nColumn) const
    {
        return (nRow + 1) * GetChildColumnCount() + nColumn + 1;
    }
    void DeleteCells();

    // The widget and its cell source are borrowed, so both must outlive this object.
    QWidget& m_widget;
    const IDrawnTable& m_cells;
    // By child index, null where none was asked for yet.
    mutable std::vector<CDrawnCellAccessible*> m_children;
};

// The accessible interface of a widget that paints a table: its child widgets, then the table.
class CDrawnTableWidgetAccessible : public QAccessibleWidget
{
public:
    CDrawnTableWidgetAccessible(QWidget* pWidget, const IDrawnTable& cells)
        : QAccessibleWidget(pWidget), m_pTable(new CDrawnTableAccessible(*pWidget, cells))
    {
        // Registering gives the table an id in Qt's cache, which from then on holds the interface;
        // the table has no QObject by which Qt could find it.
        QAccessible::registerAccessibleInterface(m_pTable);
    }
    ~CDrawnTableWidgetAccessible() override
    {
        // Deleting by id removes the cache entry along with the object; a plain delete would leave
        // the entry pointing at freed memory. The table's destructor then releases the cells the
        // same way.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_pTable));
    }
    CDrawnTableWidgetAccessible(const CDrawnTableWidgetAccessible&) = delete;
    CDrawnTableWidgetAccessible& operator=(const CDrawnTableWidgetAccessible&) = delete;

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int nIndex) const override
    {
        // The table's index follows the child widgets: with two of them, they are 0 and 1 and the
        // table is 2. childCount and indexOfChild keep to the same order.
        return nIndex == QAccessibleWidget::childCount() ? m_pTable : QAccessibleWidget::child(nIndex);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        return pChild == m_pTable ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(pChild);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* pChild = QAccessibleWidget::childAt(x, y);
        // A child widget lying over the table wins; the table answers only where no child widget
        // does. Both tests use screen coordinates.
        return pChild == nullptr && m_pTable->rect().contains(x, y) ? m_pTable : pChild;
    }

    CDrawnTableAccessible& GetTable() const { return *m_pTable; }

private:
    CDrawnTableAccessible* m_pTable;
};

// The text at creation counts as already told, so only later changes raise an event. The
// initialiser calls text(), which reads the table, row and column, so those members must stay
// declared before m_toldText.
CDrawnCellAccessible::CDrawnCellAccessible(const CDrawnTableAccessible& table, int nRow, int nColumn)
    : m_table(table), m_nRow(nRow), m_nColumn(nColumn), m_toldText(text(QAccessible::Name))
{
}

QWindow* CDrawnCellAccessible::window() const
{
    return m_table.GetWindow();
}

QAccessibleInterface* CDrawnCellAccessible::parent() const
{
    return table();
}

QAccessibleInterface* CDrawnCellAccessible::table() const
{
    // Qt's interface takes a non-const pointer. The table is created as a non-const object, so
    // casting the const away is well defined.
    return const_cast<CDrawnTableAccessible*>(&m_table);
}

QString CDrawnCellAccessible::text(QAccessible::Text type) const
{
    return type == QAccessible::Name ? m_table.GetCells().GetCellText(m_nRow, m_nColumn) : QString();
}

QRect CDrawnCellAccessible::rect() const
{
    return m_table.MapToScreen(m_table.GetCells().GetCellRect(m_nRow, m_nColumn));
}

QAccessible::Role CDrawnCellAccessible::role() const
{
    // The row is tested first, so the corner at (-1, -1) reports itself as a column heading.
    if (m_nRow < 0)
        return QAccessible::ColumnHeader;
    return m_nColumn < 0 ? QAccessible::RowHeader : QAccessible::Cell;
}

QAccessible::State CDrawnCellAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !m_table.IsShown();
    return state;
}

void* CDrawnCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Both indices must be real ones, so a heading returns null here although its class inherits
    // the cell interface. The static_cast matters as well: the cell interface is the second base
    // class and has its own address within the object, which a void pointer to the whole object
    // would miss.
    const bool bCell = m_nRow >= 0 && m_nColumn >= 0;
    return bCell && type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

QList<QAccessibleInterface*> CDrawnCellAccessible::columnHeaderCells() const
{
    // The heading comes from the same lookup as any cell and is made if need be: for cell (4, 2)
    // it is (-1, 2), and rowHeaderCells gives (4, -1).
    return {m_table.cellAt(-1, m_nColumn)};
}

QList<QAccessibleInterface*> CDrawnCellAccessible::rowHeaderCells() const
{
    return {m_table.cellAt(m_nRow, -1)};
}

bool CDrawnCellAccessible::TakeChangedText()
{
    QString shown = text(QAccessible::Name);
    if (shown == m_toldText)
        return false;
    m_toldText = std::move(shown);
    return true;
}

QAccessibleInterface* CDrawnTableAccessible::child(int nIndex) const
{
    if (nIndex < 0 || nIndex >= childCount())
        return nullptr;
    // The quotient is the row and the remainder the column, each less one for the headings. With 3
    // columns, index 11 gives 11 / 4 - 1 = 1 and 11 % 4 - 1 = 2, thus cell (1, 2).
    return cellAt(nIndex / GetChildColumnCount() - 1, nIndex % GetChildColumnCount() - 1);
}

QAccessibleInterface* CDrawnTableAccessible::cellAt(int nRow, int nColumn) const
{
    // Index -1 is let through because it names a heading; anything outside the table gives null.
    if (nRow < -1 || nRow >= rowCount() || nColumn < -1 || nColumn >= columnCount())
        return nullptr;
    // New slots must start as null, since null is what marks a cell as not yet made.
    m_children.resize(static_cast<std::size_t>(childCount()), nullptr);
    // A reference to the slot, so that the assignment below stores the new cell in the list and
    // later calls return the same object.
    CDrawnCellAccessible*& pCell = m_children[static_cast<std::size_t>(GetChildIndex(nRow, nColumn))];
    if (pCell == nullptr)
    {
        pCell = new CDrawnCellAccessible(*this, nRow, nColumn);
        QAccessible::registerAccessibleInterface(pCell);
    }
    return pCell;
}

int CDrawnTableAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    const auto* pCell = dynamic_cast<const CDrawnCellAccessible*>(pChild);
    // Cells of another drawn table have the same class, so the owner is compared too.
    if (pCell == nullptr || pCell->table() != this)
        return -1;
    return GetChildIndex(pCell->rowIndex(), pCell->columnIndex());
}

QAccessibleInterface* CDrawnTableAccessible::childAt(int x, int y) const
{
    // Tests the rectangles before making anything, so only the cell that is hit gets an interface.
    // Where rectangles overlap, the first in child order wins.
    for (int nRow = -1; nRow < rowCount(); ++nRow)
        for (int nColumn = -1; nColumn < columnCount(); ++nColumn)
            if (MapToScreen(m_cells.GetCellRect(nRow, nColumn)).contains(x, y))
                return cellAt(nRow, nColumn);
    return nullptr;
}

QString CDrawnTableAccessible::text(QAccessible::Text type) const
{
    switch (type)
    {
    case QAccessible::Name:
        return m_cells.GetTableName();
    case QAccessible::Description:
        return m_cells.GetTableDescription();
    default:
        return {};
    }
}

QRect CDrawnTableAccessible::rect() const
{
    // Starts as a null rectangle, which adds nothing to a union, and grows over headings and cells
    // in widget pixels. One mapping at the end suffices, as they all share the widget's origin.
    QRect area;
    for (int nRow = -1; nRow < rowCount(); ++nRow)
        for (int nColumn = -1; nColumn < columnCount(); ++nColumn)
            area |= m_cells.GetCellRect(nRow, nColumn);
    return MapToScreen(area);
}

QAccessible::State CDrawnTableAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !IsShown();
    return state;
}

void* CDrawnTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

void CDrawnTableAccessible::NotifyChangedCells()
{
    // The list has no slots until a cell is asked for, so that state takes this branch as well.
    if (m_children.size() != static_cast<std::size_t>(childCount()))
    {
        // The old cells go before the event is sent, so a reader that asks again in response gets
        // cells made for the present table.
        DeleteCells();
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        return;
    }
    for (CDrawnCellAccessible* pCell : m_children)
        if (pCell != nullptr && pCell->TakeChangedText())
        {
            QAccessibleEvent changed(pCell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
}

void CDrawnTableAccessible::DeleteCells()
{
    for (CDrawnCellAccessible* pCell : m_children)
        if (pCell != nullptr)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pCell));
    // Drops the pointers just freed, which makes a second call harmless and has cellAt make the
    // cells anew.
    m_children.clear();
}
} // namespace

QAccessibleInterface* CreateDrawnTableWidgetAccessible(const QString&, QObject* pObject)
{
    auto* pWidget = qobject_cast<QWidget*>(pObject);
    // A cross cast: IDrawnTableWidget is no QObject, so the object's dynamic type has to show
    // whether it implements both.
    const auto* pTableWidget = dynamic_cast<const IDrawnTableWidget*>(pObject);
    if (pWidget == nullptr || pTableWidget == nullptr)
        return nullptr;
    return new CDrawnTableWidgetAccessible(pWidget, pTableWidget->GetDrawnTable());
}

void NotifyDrawnTableChanged(QWidget& widget)
{
    // Tested before the query below, because that query would create the accessible objects if
    // they did not exist yet.
    if (!QAccessible::isActive())
        return;
    // The cast gives null when the widget has no interface or one of another kind, and then
    // nothing is sent.
    if (auto* pAccessible =
            dynamic_cast<CDrawnTableWidgetAccessible*>(QAccessible::queryAccessibleInterface(&widget)))
        pAccessible->GetTable().NotifyChangedCells();
}
