#pragma once

#include "analysis/PrinterFont.h"

// The fonts of the printed analysis, each made from the printer font.
enum class ReportFont
{
    Plain,    // entries, "File name: ", "Food Name" and the units
    Title,    // a quarter larger, weight 900
    Bold,     // weight 700: column headings, meal names and meal totals
    Italic,   // the meal's calories from fat
    Heavy,    // weight 900: the day block
    SemiBold, // weight 600: the warning line
    Footnote, // italic, four fifths of the height
};

PrinterFontDescription DeriveReportFont(const PrinterFontDescription& printerFont, ReportFont font);
