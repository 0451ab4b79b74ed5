/*
 * Holds the one printer font that print jobs share and decides where it comes from.
 * PreparePrinterFont loads it from the settings for the first job, unless SetChosenPrinterFont has
 * already set it; after either, g_printerFont is used as it stands.
 */
#include "analysis/PrinterFont.h"

#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <cmath>

namespace
{
constexpr int DEFAULT_FONT_POINTS = 10;
constexpr int POINTS_PER_INCH = 72;
constexpr int DEFAULT_PITCH_AND_FAMILY = FONT_FAMILY_SWISS;
constexpr char DEFAULT_FACE_NAME[] = "Arial";
constexpr int LOW_BYTE = 0xFF;

std::string LimitFaceName(std::string faceName)
{
    if (faceName.size() > MAX_FACE_NAME_LENGTH)
        faceName.resize(MAX_FACE_NAME_LENGTH);
    return faceName;
}
} // namespace

PrinterFontDescription g_printerFont;
bool FontChosenThisRun = false;
bool FontLoadPending = true;

PrinterFontDescription GetPrinterDefaultFont(int nPrinterDpiY)
{
    PrinterFontDescription font;
    // Points are treated as pixels at 72 dpi: at 600 dpi, 10 * 600 / 72 = 83.3 gives 83.
    font.nHeight = ConvertFontHeight(DEFAULT_FONT_POINTS, POINTS_PER_INCH, nPrinterDpiY);
    font.faceName = DEFAULT_FACE_NAME;
    return font;
}

PrinterFontDescription GetNextPrinterFont(int nDefaultFontHeight)
{
    if (!FontLoadPending || FontChosenThisRun)
        return g_printerFont;
    const std::string section = LoadString(IDS_SECTION_PRINTER_FONT);
    PrinterFontDescription font;
    font.nHeight = GetSettingInt(section, LoadString(IDS_KEY_HEIGHT), 0);
    font.nWeight = GetSettingInt(section, LoadString(IDS_KEY_WEIGHT), DEFAULT_FONT_WEIGHT);
    font.nPitchAndFamily =
        GetSettingInt(section, LoadString(IDS_KEY_PITCH_AND_FAMILY), DEFAULT_PITCH_AND_FAMILY) & LOW_BYTE;
    font.faceName =
        LimitFaceName(GetSettingString(section, LoadString(IDS_KEY_FACE_NAME), DEFAULT_FACE_NAME));
    // A stored or missing height of 0 takes the default, so the result depends on the printer's
    // resolution.
    if (font.nHeight == 0)
        font.nHeight = nDefaultFontHeight;
    return font;
}

void PreparePrinterFont(int nDefaultFontHeight)
{
    g_printerFont = GetNextPrinterFont(nDefaultFontHeight);
    // Cleared only after the call above, which would otherwise return the still empty
    // g_printerFont.
    FontLoadPending = false;
}

void SetChosenPrinterFont(const PrinterFontDescription& font)
{
    // Starting from an empty font drops the italic flag, which is not stored.
    g_printerFont = {};
    g_printerFont.nHeight = font.nHeight;
    g_printerFont.nWeight = font.nWeight;
    g_printerFont.nPitchAndFamily = font.nPitchAndFamily & LOW_BYTE;
    g_printerFont.faceName = LimitFaceName(font.faceName);
    // The masked and shortened values are written, so a later run reads back the same font.
    WriteSettingValues(
        LoadString(IDS_SECTION_PRINTER_FONT),
        {{LoadString(IDS_KEY_HEIGHT), FormatSettingInt(g_printerFont.nHeight)},
         {LoadString(IDS_KEY_WEIGHT), FormatSettingInt(g_printerFont.nWeight)},
         {LoadString(IDS_KEY_PITCH_AND_FAMILY), FormatSettingInt(g_printerFont.nPitchAndFamily)},
         {LoadString(IDS_KEY_FACE_NAME), g_printerFont.faceName}});
    FontChosenThisRun = true;
}

int ConvertFontHeight(int nHeight, int nFromDpi, int nToDpi)
{
    // Avoids dividing by zero when the source resolution is unknown.
    if (nFromDpi <= 0)
        return nHeight;
    return static_cast<int>(std::lround(static_cast<double>(nHeight) * nToDpi / nFromDpi));
}
