#pragma once

class CTallyDoc;
class QPrinter;
class QWidget;

// The commands of the printed analysis, on the program's printer (the one of Print Setup). They
// are the printing module's (IPrintModule.h).

// Print: the print dialog, then the day's analysis on the printer chosen there.
void PrintDay(QWidget* pParent, const CTallyDoc& day);

// Print Preview: the day's analysis page by page as the printer will print it.
void PreviewDay(QWidget* pParent, const CTallyDoc& day);

// Choose Printer Font: the font dialog; the chosen font, its height converted from the screen's
// resolution to the printer's, becomes the printer font and is kept in the settings.
void ChoosePrinterFont(QWidget* pParent, QPrinter& printer);

// Print Setup: the page setup dialog of the program's printer.
void ShowPrintSetup(QWidget* pParent);
