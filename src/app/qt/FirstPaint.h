#pragma once

#include <QString>

#include <functional>

class QObject;

// Runs the action once, from the event loop, right after the first paint of a widget of the
// object name among those whose events pass through the watched object: the widget itself, or
// the application for every widget, also one that does not exist yet. Actions of a higher
// priority run before those of a lower one that wait for the same paint. The watch ends with the
// watched object.
void RunAfterFirstPaint(QObject& watched, const QString& objectName, std::function<void()> action,
                        int nPriority = Qt::NormalEventPriority);

// Set to 1, the program ends as soon as its main view has been painted for the first time: a
// fixed point to time the start-up to, from outside the program.
inline constexpr char EXIT_AFTER_FIRST_PAINT_VARIABLE[] = "LIPOTRAK_EXIT_AFTER_FIRST_PAINT";

// When the variable asks for it, ends the process at once after the first paint of the widget of
// the object name, before any clean-up and before the work that waits for that paint. Needs the
// application object; depends on nothing but Qt, so a bare Qt program timed beside this one ends
// the same way.
void ExitAfterFirstPaintWhenAsked(const QString& objectName);
