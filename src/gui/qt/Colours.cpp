/*
 * Measures the contrast between two colours and picks or mixes colours that reach
 * READABLE_TEXT_CONTRAST on a background. The choosing functions all judge by
 * ComputeContrastRatio, which rests on the relative luminance of each colour.
 */
#include "gui/qt/Colours.h"

#include <algorithm>
#include <cmath>

namespace
{
// The flare added to both luminances, which keeps the ratio finite for black.
constexpr double FLARE = 0.05;
constexpr int BLEND_STEP_PERCENT = 10;

// The luminance of one sRGB channel, from 0 to 1 (the sRGB transfer function undone).
double ComputeChannelLuminance(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double ComputeRelativeLuminance(const QColor& colour)
{
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.2126 * ComputeChannelLuminance(colour.redF()) +
           0.7152 * ComputeChannelLuminance(colour.greenF()) +
           0.0722 * ComputeChannelLuminance(colour.blueF());
}
} // namespace

double ComputeContrastRatio(const QColor& first, const QColor& second)
{
    const double firstLuminance = ComputeRelativeLuminance(first);
    const double secondLuminance = ComputeRelativeLuminance(second);
    // The lighter colour goes on top, so the order of arguments does not matter. White on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(firstLuminance, secondLuminance) + FLARE) /
           (std::min(firstLuminance, secondLuminance) + FLARE);
}

QColor ChooseReadableColour(std::initializer_list<QColor> candidates, const QColor& background)
{
    for (const QColor& candidate : candidates)
        if (ComputeContrastRatio(candidate, background) >= READABLE_TEXT_CONTRAST)
            return candidate;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // One of the two always reads: their ratios multiply to 21, so the larger is at least the root
    // of 21, about 4.58. A tie goes to black.
    return ComputeContrastRatio(black, background) >= ComputeContrastRatio(white, background) ? black : white;
}

QColor ChooseTextColourOn(const QColor& background, const QPalette& palette)
{
    return ChooseReadableColour({palette.color(QPalette::WindowText), palette.color(QPalette::Window)},
                                background);
}

QColor BlendColours(const QColor& from, const QColor& to, int nPercentToward)
{
    const auto blend = [nPercentToward](int nFrom, int nTo)
    { return nFrom + (nTo - nFrom) * nPercentToward / 100; };
    return QColor(blend(from.red(), to.red()), blend(from.green(), to.green()),
                  blend(from.blue(), to.blue()));
}

QColor BlendUntilReadable(const QColor& colour, const QColor& toward, const QColor& background)
{
    // Tries 0 to 90 percent, the first being the colour itself. The full target is returned below
    // without being measured, so the result reads only if the target does.
    for (int nPercent = 0; nPercent < 100; nPercent += BLEND_STEP_PERCENT)
        if (const QColor blend = BlendColours(colour, toward, nPercent);
            ComputeContrastRatio(blend, background) >= READABLE_TEXT_CONTRAST)
            return blend;
    return toward;
}
