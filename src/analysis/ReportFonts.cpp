/*
 * Copies the printer font and changes only height, weight or slant, so the face, underline and
 * strike-out carry over to each derived font.
 */
#include "analysis/ReportFonts.h"

namespace
{
constexpr int WEIGHT_SEMI_BOLD = 600;
constexpr int WEIGHT_BOLD = 700;
constexpr int WEIGHT_HEAVY = 900;
} // namespace

PrinterFontDescription DeriveReportFont(const PrinterFontDescription& printerFont, ReportFont font)
{
    PrinterFontDescription derived = printerFont;
    switch (font)
    {
    case ReportFont::Plain:
        break;
    case ReportFont::Title:
        // Multiplying first keeps the precision of the integer division: 83 gives 415 / 4 = 103,
        // where 83 / 4 * 5 would give 100.
        derived.nHeight = printerFont.nHeight * 5 / 4;
        derived.nWeight = WEIGHT_HEAVY;
        break;
    case ReportFont::Bold:
        derived.nWeight = WEIGHT_BOLD;
        break;
    case ReportFont::Italic:
        derived.bItalic = true;
        break;
    case ReportFont::Heavy:
        derived.nWeight = WEIGHT_HEAVY;
        break;
    case ReportFont::SemiBold:
        derived.nWeight = WEIGHT_SEMI_BOLD;
        break;
    case ReportFont::Footnote:
        derived.nHeight = printerFont.nHeight * 4 / 5;
        derived.bItalic = true;
        break;
    }
    return derived;
}
