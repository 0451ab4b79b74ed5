#pragma once

#include <QString>

// Set to 1, the program ends as soon as the widget of the object name has been painted for the
// first time: a fixed point to time the start-up to, from outside the program.
inline constexpr char EXIT_AFTER_FIRST_PAINT_VARIABLE[] = "LIPOTRAK_EXIT_AFTER_FIRST_PAINT";

// When the variable asks for it, watches the application's widgets for the first paint of one
// named so, and ends the process at once after it, before any clean-up. Needs the application
// object; depends on nothing but Qt, so a bare Qt program timed beside this one ends the same way.
void ExitAfterFirstPaintWhenAsked(const QString& objectName);
