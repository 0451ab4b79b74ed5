/*
 * Converts between stored printer font descriptions and Qt fonts, in both directions. Towards Qt,
 * the pixel height is the base and the size in points is derived from it by the printer's
 * resolution. Back from Qt, the height is first found in screen pixels and then converted to the
 * printer's. Family bits and style hints are mapped by a pair of switches that are not exact
 * inverses.
 */
#include "analysis/qt/PrinterQFont.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr char SANS_SERIF_FAMILY[] = "sans-serif";
constexpr int MIN_WEIGHT = 1;
constexpr int MAX_WEIGHT = 1000;
constexpr double POINTS_PER_INCH = 72.0;

// Families other than swiss and "don't care" pick the replacement of a missing face; those two are
// left to the system's replacements, which end in the sans-serif font.
QFont::StyleHint GetStyleHint(int nPitchAndFamily)
{
    switch (nPitchAndFamily & FONT_FAMILY_MASK)
    {
    case FONT_FAMILY_ROMAN:
        return QFont::Serif;
    case FONT_FAMILY_MODERN:
        return QFont::TypeWriter;
    case FONT_FAMILY_SCRIPT:
        return QFont::Cursive;
    case FONT_FAMILY_DECORATIVE:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

// A font without a telling style hint is sorted by its pitch. Thus a swiss description, which
// GetStyleHint turns into AnyStyle, comes back as swiss unless the font is fixed-pitch, which
// gives modern.
int GetFamilyBits(const QFont& font, bool bFixedPitch)
{
    switch (font.styleHint())
    {
    case QFont::Serif:
        return FONT_FAMILY_ROMAN;
    case QFont::SansSerif:
        return FONT_FAMILY_SWISS;
    case QFont::TypeWriter:
        return FONT_FAMILY_MODERN;
    case QFont::Cursive:
        return FONT_FAMILY_SCRIPT;
    case QFont::Decorative:
        return FONT_FAMILY_DECORATIVE;
    default:
        return bFixedPitch ? FONT_FAMILY_MODERN : FONT_FAMILY_SWISS;
    }
}
} // namespace

QFont MakePrinterQFont(const PrinterFontDescription& description)
{
    QFont font(description.faceName.empty() ? QString(SANS_SERIF_FAMILY)
                                            : QString::fromStdString(description.faceName));
    font.setStyleHint(GetStyleHint(description.nPitchAndFamily));
    font.setFixedPitch((description.nPitchAndFamily & FONT_PITCH_MASK) == FONT_PITCH_FIXED);
    // The sign of the height is dropped, so -33 and 33 both give 33 pixels. Qt does not accept a
    // pixel size of 0, hence the minimum of 1.
    font.setPixelSize(std::max(1, std::abs(description.nHeight)));
    // Weight 0 means the default and is replaced before the clamp, which would otherwise make it
    // 1, the thinnest.
    const int nWeight = description.nWeight == 0 ? DEFAULT_FONT_WEIGHT : description.nWeight;
    font.setWeight(static_cast<QFont::Weight>(std::clamp(nWeight, MIN_WEIGHT, MAX_WEIGHT)));
    font.setItalic(description.bItalic);
    return font;
}

QFont MakePrinterQFontInPoints(const PrinterFontDescription& description, int nPrinterDpiY)
{
    QFont font = MakePrinterQFont(description);
    // 100 pixels at 600 dpi are 100 * 72 / 600 = 12 points. Setting points replaces the pixel size
    // in the font; the resolution must not be 0.
    font.setPointSizeF(font.pixelSize() * POINTS_PER_INCH / nPrinterDpiY);
    return font;
}

PrinterFontDescription DescribeChosenFont(const QFont& font, int nScreenDpiY, int nPrinterDpiY)
{
    // pixelSize() is -1 for a font set in points, whose height is then computed: 12 points at 96
    // dpi are 16 pixels.
    const int nScreenHeight =
        font.pixelSize() > 0
            ? font.pixelSize()
            : static_cast<int>(std::lround(font.pointSizeF() * nScreenDpiY / POINTS_PER_INCH));
    // QFontInfo tells the pitch of the font really in use, which may differ from the one
    // requested.
    const bool bFixedPitch = QFontInfo(font).fixedPitch();
    PrinterFontDescription description;
    description.nHeight = ConvertFontHeight(nScreenHeight, nScreenDpiY, nPrinterDpiY);
    description.nWeight = font.weight();
    description.nPitchAndFamily =
        GetFamilyBits(font, bFixedPitch) | (bFixedPitch ? FONT_PITCH_FIXED : FONT_PITCH_VARIABLE);
    description.faceName = font.family().toStdString();
    return description;
}
