#pragma once

#include "analysis/PrinterFont.h"

#include <QFont>

// The Qt font of a printer font description, its size in pixels of the device it is used on. A
// face that is not installed gives the font the system puts in its place (for "Arial" a look-alike
// where one is installed), else the sans-serif font; no face at all gives the sans-serif font.
QFont MakePrinterQFont(const PrinterFontDescription& description);

// The font of the description in points, as a font dialog shows it.
QFont MakePrinterQFontInPoints(const PrinterFontDescription& description, int nPrinterDpiY);

// The description of a font chosen on the screen, its height converted to the printer's resolution:
// face, height, weight and pitch and family, what the settings keep of a printer font.
PrinterFontDescription DescribeChosenFont(const QFont& font, int nScreenDpiY, int nPrinterDpiY);
