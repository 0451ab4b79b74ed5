#include "app/qt/ReportCommands.h"

#include "analysis/qt/DayReportPainter.h"
#include "analysis/qt/PrinterQFont.h"
#include "app/DayPaths.h"
#include "app/qt/SharedPrinter.h"
#include "calculators/IntakeState.h"
#include "gui/qt/AppText.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"

#include <QFile>
#include <QFontDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace
{
constexpr int PREVIEW_HEIGHT_PERCENT = 75;
// The file name field of Qt's print dialog.
constexpr char PRINT_DIALOG_FILE_NAME_FIELD[] = "filename";

// Print to File proposes the day's own folder and name; Qt's dialog would propose the document's
// name in the home folder.
void ProposeReportPdf(QPrintDialog& dialog, const CTallyDoc& day)
{
    if (auto* pFileName = dialog.findChild<QLineEdit*>(PRINT_DIALOG_FILE_NAME_FIELD))
        pFileName->setText(QFile::decodeName(
            QByteArray::fromStdString(ProposeReportPdfPath(day.GetPath(), day.GetTitle()))));
}

// The preview opens as wide as its toolbar with all its buttons, where the screen has room, and
// three quarters of the screen high: at its own size the toolbar hides Print and Page Setup
// behind its extension button.
void SizePreview(QPrintPreviewDialog& dialog)
{
    const QRect screen = dialog.screen()->availableGeometry();
    const auto* pToolBar = dialog.findChild<QToolBar*>();
    const QMargins margins = dialog.layout()->contentsMargins();
    const int nWidth =
        pToolBar == nullptr ? 0 : pToolBar->sizeHint().width() + margins.left() + margins.right();
    dialog.resize(std::min(nWidth, screen.width()), screen.height() * PREVIEW_HEIGHT_PERCENT / 100);
}

void PrintOnPrinter(QPrinter& printer, const CTallyDoc& day, QWidget* pParent)
{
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
    ProposeReportPdf(dialog, day);
    if (dialog.exec() == QDialog::Accepted)
        PrintOnPrinter(printer, day, pParent);
}

void PreviewDay(QWidget* pParent, const CTallyDoc& day)
{
    QPrinter& printer = GetSharedPrinter();
    printer.setDocName(QString::fromStdString(day.GetTitle()));
    QPrintPreviewDialog dialog(&printer, pParent);
    dialog.setObjectName("printPreviewDialog");
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* pPrinter) { PrintOnPrinter(*pPrinter, day, &dialog); });
    SizePreview(dialog);
    dialog.exec();
}

void ChoosePrinterFont(QWidget* pParent, QPrinter& printer)
{
    if (!printer.isValid())
    {
        MessageBox::ShowMessage(pParent, LoadQString(IDS_NO_PRINTER_DEFAULTS));
        return;
    }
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
