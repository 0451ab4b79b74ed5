#pragma once

#include "view/qt/CFoodListModel.h"

#include <QBasicTimer>
#include <QListView>

#include <span>
#include <string>
#include <vector>

class CFoodItemDelegate;

// A list of foods shown by their food texts ("id;name [serving]") without the id, word-wrapped,
// one line as high as its text needs, blue, the selected line red. The lines are held as food ids
// (with the grams of a meal's entries) and their texts made when they are drawn or asked for.
// Each line's height is measured once per text, width and font: the lines shown are measured before
// they are shown, and after a big fill the others while the program waits for input.
// Changes made through these operations never notify; the user's choice of a line does
// (SelectionChanged), and a double click (doubleClicked).
class CFoodListBox : public QListView
{
    Q_OBJECT

public:
    explicit CFoodListBox(QWidget* pParent);

    // Fill the list, replacing every line; no line is selected afterwards.
    void SetFoodIds(std::span<const FoodId> ids);
    void SetLines(std::vector<FoodListLine> lines);

    // Inserts the lines as one block before line nRow (count() appends them). A selected line stays
    // selected where it moves to.
    void InsertLines(int nRow, std::span<const FoodListLine> lines);
    // Removes the lines; when the selected one is among them, no line is selected afterwards.
    void RemoveLines(int nRow, int nCount);
    void SetLineGrams(int nRow, std::uint16_t nGrams);
    // The personal food file changed: the lines of personal foods show their new texts and are
    // measured again.
    void ShowChangedPersonalFoods();

    int count() const { return static_cast<int>(GetLines().size()); }
    const std::vector<FoodListLine>& GetLines() const { return m_pModel->GetLines(); }
    const FoodListLine& GetLine(int nRow) const { return m_pModel->GetLine(nRow); }
    // The line's food text; empty past the last line.
    std::string GetItemText(int nRow) const;

    // The selected line, -1 when none.
    int GetSelectedIndex() const;
    // Selects the line and scrolls it into view, without notifying; -1 (or no such line) selects none.
    void SelectIndex(int nIndex);

    // Lines whose heights are still to be measured, out of view.
    int CountUnmeasuredLines() const;

    void doItemsLayout() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // A line whose text or grams change may change its height: the list is laid out again.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

signals:
    // The user selected another line.
    void SelectionChanged();

protected:
    // Once a line is selected, the user can only select another one, never none.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* pEvent) const override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    // Measures the lines from the top through line nRow (none when -1) and on until they fill
    // nHeightBelow pixels below its top; true when any needed measuring.
    bool MeasureTopLines(int nRow, int nHeightBelow);
    // Where the measured lines at the top end, in pixels from the top of the first.
    int GetMeasuredBottom() const;
    int GetViewportBottom() const;
    // Lays the list out again when the lines in view are not all measured yet.
    void MeasureLinesInView();
    void MeasureMoreLines();

    CFoodListModel* m_pModel;
    CFoodItemDelegate* m_pDelegate;
    // Measures the lines out of view, a few at a time, while events wait.
    QBasicTimer m_measureTimer;
    // The lines above this are measured in the layout the list shows.
    int m_nLaidOutMeasuredBottom = 0;
    bool m_bLayingOut = false;
};
