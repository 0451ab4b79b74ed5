#pragma once

#include <QChar>
#include <QString>
#include <Qt>

#include <initializer_list>
#include <vector>

class QComboBox;
class QKeyEvent;
class QWidget;
struct PixelRect;

// What the panels of a day window share about their controls: the keys they answer and their
// drop-down lists.

// The key with no modifier but the keypad's.
bool IsPlainKey(const QKeyEvent& event, Qt::Key key);
// Return or Enter with no other modifier.
bool IsEnterKey(const QKeyEvent& event);
// The key with Alt and no other modifier but the keypad's.
bool IsAltKey(const QKeyEvent& event, Qt::Key key);

// The mnemonic letter of a control text, 0 when it has none.
QChar GetMnemonic(const QString& text);

void PlaceWidget(QWidget* pWidget, const PixelRect& rect);

// Drop-down lists open below their box, and only as far down as they are placed to reach. The
// lists of a window share one style, since each proxy style builds an application style of its
// own. Their width is the window's to give (PlaceDropDown), so their minimum size hint need not
// measure items.
void UseDropDownStyle(QWidget* pWindow, std::initializer_list<QComboBox*> lists);

// A drop-down list whose open list ends where its rectangle does, with as many lines as fit there.
// It must hold its items already.
void PlaceDropDown(QComboBox* pList, const PixelRect& rect);

// Fills a drop-down list with the texts of the ids and selects the first, repainting once.
void FillDropDown(QComboBox* pList, const std::vector<int>& ids);
