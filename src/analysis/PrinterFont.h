#pragma once

#include <cstddef>
#include <string>

// The font of the printed analysis, in the printer's device units. The report derives all its
// other fonts (bold, heavy, italic, larger, smaller) from it.
struct PrinterFontDescription
{
    int nHeight = 0; // pixels of the printer; 0 stands for the height of the printer's default font
    int nWeight = 400;
    bool bItalic = false;     // only the report's italic variants set it
    int nPitchAndFamily = 32; // pitch in the low two bits, family in the high nibble
    std::string faceName;

    bool operator==(const PrinterFontDescription&) const = default;
};

inline constexpr std::size_t MAX_FACE_NAME_LENGTH = 31;
inline constexpr int DEFAULT_FONT_WEIGHT = 400;

// Pitch and family of a font description.
inline constexpr int FONT_PITCH_MASK = 0x03;
inline constexpr int FONT_PITCH_FIXED = 0x01;
inline constexpr int FONT_PITCH_VARIABLE = 0x02;
inline constexpr int FONT_FAMILY_MASK = 0xF0;
inline constexpr int FONT_FAMILY_DONT_CARE = 0x00;
inline constexpr int FONT_FAMILY_ROMAN = 0x10;
inline constexpr int FONT_FAMILY_SWISS = 0x20;
inline constexpr int FONT_FAMILY_MODERN = 0x30;
inline constexpr int FONT_FAMILY_SCRIPT = 0x40;
inline constexpr int FONT_FAMILY_DECORATIVE = 0x50;

// The printer's default font at its vertical resolution: a 10-point sans-serif. The report
// measures its line height and character width on it.
PrinterFontDescription GetPrinterDefaultFont(int nPrinterDpiY);

// The printer font of the run, one for all print jobs.
extern PrinterFontDescription g_printerFont;
// Set when the user chose a printer font in this run.
extern bool FontChosenThisRun;
// Set at start-up, cleared by the first print job, which reads the font from the settings.
extern bool FontLoadPending;

// Called at the start of every print job. The first job of a run in which no font was chosen
// builds the printer font from the "Printer Font" settings (defaults: the default font's height,
// weight 400, pitch and family 32, face "Arial"); later jobs keep the font as it is.
void PreparePrinterFont(int nDefaultFontHeight);

// The font the next print job will use, without taking it for the run: the font dialog opens on it.
PrinterFontDescription GetNextPrinterFont(int nDefaultFontHeight);

// Keeps the height, weight, pitch and family and face name of the font the user chose in the
// settings and makes the font they describe, upright, the printer font of the run: the run prints
// as the next one and tally-report will, whatever style the font dialog picked beside the face
// (an italic where a family has no regular style).
void SetChosenPrinterFont(const PrinterFontDescription& font);

// A height measured at the screen's resolution in pixels of the printer, rounded.
int ConvertFontHeight(int nHeight, int nFromDpi, int nToDpi);
