#pragma once

#include <QColor>

class QWidget;

// The background colour of the day views, kept in the settings as the low and the high half of a
// red-green-blue value (red in bits 0-7, green 8-15, blue 16-23); light grey by default.
QColor ReadScreenColor();
void WriteScreenColor(const QColor& colour);

// Lets the user choose the colour; true when a colour was chosen and stored.
bool ChooseAndStoreScreenColor(QWidget* pParent);
