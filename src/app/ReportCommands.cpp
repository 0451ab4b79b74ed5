/*
 * Puts the day's report on paper or in a preview, and runs the dialogs for the printer's font and
 * page. Printing, preview and page setup work on the one printer of GetSharedPrinter, so what a
 * dialog sets there is what the next one starts from. Print and preview paint through the same
 * function, PrintOnPrinter. The font choice works on the printer its caller passes.
 */
#include "app/ReportCommands.h"

#include "analysis/DayReportPainter.h"
#include "analysis/PrinterQFont.h"
#include "app/SharedPrinter.h"
#include "calculators/IntakeState.h"
#include "gui/AppText.h"
#include "gui/MessageBox.h"

#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace
{
constexpr int IDS_NO_PRINTER_CONTEXT = 16;
constexpr int IDS_NO_PRINTER_DEFAULTS = 17;

void PrintOnPrinter(QPrinter& printer, const CTallyDoc& day, QWidget* pParent)
{
    // The painter's destructor ends the print job, so the job is complete when this function
    // returns.
    QPainter painter;
    if (!painter.begin(&printer))
    {
        MessageBox::ShowMessage(pParent, LoadQString(IDS_NO_PRINTER_CONTEXT));
        return;
    }
    PrintDayReport(painter, printer, MakeDayReportInput(day, g_nFatWarningPercent));
}
} // namespace

void PrintDay(QWidget* pParent, const CTallyDoc& day)
{
    QPrinter& printer = GetSharedPrinter();
    printer.setDocName(QString::fromStdString(day.GetTitle()));
    QPrintDialog dialog(&printer, pParent);
    dialog.setObjectName("printDialog");
    if (dialog.exec() == QDialog::Accepted)
        PrintOnPrinter(printer, day, pParent);
}

void PreviewDay(QWidget* pParent, const CTallyDoc& day)
{
    QPrinter& printer = GetSharedPrinter();
    printer.setDocName(QString::fromStdString(day.GetTitle()));
    QPrintPreviewDialog dialog(&printer, pParent);
    dialog.setObjectName("printPreviewDialog");
    // The dialog asks for the pages again when its settings change. The captured references hold
    // because exec() returns only once the dialog is closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* pPrinter) { PrintOnPrinter(*pPrinter, day, &dialog); });
    dialog.exec();
}

void ChoosePrinterFont(QWidget* pParent, QPrinter& printer)
{
    if (!printer.isValid())
    {
        MessageBox::ShowMessage(pParent, LoadQString(IDS_NO_PRINTER_DEFAULTS));
        return;
    }
    // Both font conversions below use this resolution, so zero or less is refused first.
    const int nPrinterDpiY = printer.logicalDpiY();
    if (nPrinterDpiY <= 0)
    {
        MessageBox::ShowMessage(pParent, LoadQString(IDS_NO_PRINTER_CONTEXT));
        return;
    }
    // The dialog opens on the font the next print would use.
    const int nDefaultHeight = GetPrinterDefaultFont(nPrinterDpiY).nHeight;
    QFontDialog dialog(MakePrinterQFontInPoints(GetNextPrinterFont(nDefaultHeight), nPrinterDpiY), pParent);
    dialog.setObjectName("printerFontDialog");
    if (dialog.exec() == QDialog::Accepted)
        SetChosenPrinterFont(DescribeChosenFont(dialog.selectedFont(), pParent->logicalDpiY(), nPrinterDpiY));
}

void ShowPrintSetup(QWidget* pParent)
{
    QPageSetupDialog dialog(&GetSharedPrinter(), pParent);
    dialog.exec();
}
