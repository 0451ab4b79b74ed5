#pragma once

#include <QRect>
#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

// A table that a widget paints itself, cell by cell, as a screen reader reads it: what each cell
// says and where it lies. Row -1 holds the columns' headings, column -1 the rows' headings, and
// (-1, -1) the heading above the rows' headings.
class IDrawnTable
{
public:
    virtual QString GetTableName() const = 0;
    // What the table shows besides its cells (a picture over some of them), or nothing.
    virtual QString GetTableDescription() const { return {}; }
    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;
    // The cell's text as the widget draws it; empty for a cell left blank.
    virtual QString GetCellText(int nRow, int nColumn) const = 0;
    // The cell in the pixels of the widget that paints the table.
    virtual QRect GetCellRect(int nRow, int nColumn) const = 0;

protected:
    ~IDrawnTable() = default;
};

// A widget that paints a drawn table: its accessible children are its child widgets and then the
// table. Give the factory below to QAccessible::installFactory.
class IDrawnTableWidget
{
public:
    virtual const IDrawnTable& GetDrawnTable() const = 0;

protected:
    ~IDrawnTableWidget() = default;
};

// The accessible interface of a widget that implements IDrawnTableWidget; null for any other object.
QAccessibleInterface* CreateDrawnTableWidgetAccessible(const QString& className, QObject* pObject);

// Tells a screen reader which cells of the widget's table read otherwise now. Costs nothing while
// no assistive technology is listening.
void NotifyDrawnTableChanged(QWidget& widget);
