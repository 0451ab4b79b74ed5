#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

// Colours of texts and lines drawn on a background.

// The contrast of text against its background as the accessibility guidelines measure it: the
// ratio of the lighter colour's relative luminance to the darker one's, each plus 0.05, from 1
// (the same colour) to 21 (black on white).
double ComputeContrastRatio(const QColor& first, const QColor& second);

// The least contrast at which text of ordinary size reads.
inline constexpr double READABLE_TEXT_CONTRAST = 4.5;

// The first of the candidates that reads on the background; where none does, black or white,
// whichever stands out more.
QColor ChooseReadableColour(std::initializer_list<QColor> candidates, const QColor& background);

// The colour of texts on the background in a window of the palette: the palette's text colour, or
// where that does not read there, its window colour, as a light text on a dark window reads dark on
// a light one.
QColor ChooseTextColourOn(const QColor& background, const QPalette& palette);

// The colour the share of the way from one colour to the other, channel by channel.
QColor BlendColours(const QColor& from, const QColor& to, int nPercentToward);

// The colour where it reads on the background, else the first of its blends toward the other
// colour, a tenth of the way at a time, that does.
QColor BlendUntilReadable(const QColor& colour, const QColor& toward, const QColor& background);
