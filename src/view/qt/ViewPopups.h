#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class QMenu;
class QWidget;

// The popups the panels of a day window share: lines of text, the ranked nutrients, the quick
// amounts.

// A line of a popup that sends no command and cannot be chosen: a title in bold, or a plain line.
void AddTextItem(QMenu& menu, const QString& text, bool bTitle);

// One item per ranked nutrient, Energy to Sodium, sending the base command plus the nutrient.
void AddNutrientItems(QMenu& menu, int nBaseCommand);

// Shows the popup with its top left corner at the point and returns the command chosen, 0 for none.
int ChooseCommand(QMenu& menu, const QPoint& globalPoint);

// The point at the left edge of the widget, half-way down it.
QPoint GetLeftMiddle(const QWidget* pWidget);

// The items of a quick-input mode's popup, each carrying its command (0 for the one that sends
// none).
void AddQuickAmountItems(QMenu& menu, int nMode);

// A menu of the serving portions, ounces and grams, each mode in a submenu, after a first item
// of that text if one is given. The quick-amount command chosen, 0 for the first item.
std::optional<int> ChooseQuickAmount(QWidget* pParent, const QPoint& globalTopLeft,
                                     const QString& firstChoice);
