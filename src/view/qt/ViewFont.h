#pragma once

#include <QFont>

// The font of the day windows: the given font, enlarged until the room between "I Eat" and the
// bottom of the lists (half a line plus one and a half lines) holds the sort buttons, which sit an
// icon high above it.
QFont ChooseViewFont(QFont font, int nIconHeight);
