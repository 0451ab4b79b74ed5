/*
 * Drives the print, preview and printer font commands through the frame's menu actions and checks
 * what reaches the paper. The fixture sets up a day with one food and points the shared printer at
 * a PDF file, so a job can be read back as text and a missing file shows that nothing was printed.
 * Modal dialogs are answered from a timer while the command is still running. The font tests also
 * rely on global font state, which is reset before each test.
 */
#include "FrameTestSupport.h"

#include "analysis/CRecordingPaintDevice.h"
#include "analysis/DayReportPainter.h"
#include "analysis/PdfWords.h"
#include "app/ReportCommands.h"
#include "app/SharedPrinter.h"
#include "gui/CommandIds.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>

#include <filesystem>

namespace
{
// The print commands on a frame with one day, its printer writing PDF files.
class ReportCommandsTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // These flags are global and outlast a test. Setting the first makes the next job read the
        // font from the settings again, and clearing the second forgets a font chosen by an
        // earlier test.
        FontLoadPending = true;
        FontChosenThisRun = false;
        m_pDay = Days().NewDay();
        m_pDay->GetMeal(0).Append(0, 244);
        ProcessEvents();
        GetSharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        GetSharedPrinter().setOutputFileName(QString::fromStdString(m_pdfPath));
    }
    // The printer is shared by the whole program, so the file name and the landscape orientation
    // set by a test must not reach the next one.
    void TearDown() override
    {
        GetSharedPrinter().setOutputFileName({});
        GetSharedPrinter().setPageOrientation(QPageLayout::Portrait);
        FrameTest::TearDown();
    }

    // Runs the command while the modal dialog it opens is handled by the callback.
    template <class Dialog> bool RunWithDialog(int nCommand, const std::function<void(Dialog&)>& handle)
    {
        bool bShown = false;
        // trigger() does not return until the dialog closes, so the callback is queued beforehand
        // and runs in the dialog's own event loop. It must close the dialog, or the command would
        // never end. The result is false if no dialog of the expected type was active.
        QTimer::singleShot(0, m_pFrame.get(),
                           [&]
                           {
                               auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
                               if (pDialog == nullptr)
                                   return;
                               bShown = true;
                               handle(*pDialog);
                           });
        m_pFrame->GetAction(nCommand)->trigger();
        return bShown;
    }

    CTallyDoc* m_pDay = nullptr;
    const std::string m_pdfPath = m_folder.PathOf("printed.pdf");
};
} // namespace

TEST_F(ReportCommandsTest, PrintAndPreviewAreFileMenuItemsWithPrompts)
{
    const QStringList file = MenuItems("&File");
    const qsizetype nPrint = file.indexOf("&Print...\tCtrl+P");
    // indexOf gives -1 for a missing item, and the next check would then look at item 0.
    ASSERT_GE(nPrint, 0);
    EXPECT_EQ(file.value(nPrint + 1), "Print Pre&view");
    EXPECT_EQ(m_pFrame->GetAction(ID_FILE_PRINT_PREVIEW)->statusTip(),
              "Show the printed analysis of the active document page by page");
    for (int nCommand : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_PRINTER_FONT})
        EXPECT_TRUE(m_pFrame->GetAction(nCommand)->isEnabled()) << nCommand;
}

TEST_F(ReportCommandsTest, PrintWritesTheAnalysisWhereTheDialogSays)
{
    // Cancelled, nothing is printed.
    EXPECT_TRUE(RunWithDialog<QPrintDialog>(ID_FILE_PRINT, [](QPrintDialog& dialog) { dialog.reject(); }));
    EXPECT_FALSE(std::filesystem::exists(m_pdfPath));

    // The paper and orientation of Print Setup hold for the job.
    GetSharedPrinter().setPageOrientation(QPageLayout::Landscape);
    QPrinter* pPrinter = nullptr;
    EXPECT_TRUE(RunWithDialog<QPrintDialog>(ID_FILE_PRINT,
                                            [&](QPrintDialog& dialog)
                                            {
                                                pPrinter = dialog.printer();
                                                dialog.accept();
                                            }));
    EXPECT_EQ(pPrinter, &GetSharedPrinter());
    EXPECT_EQ(pPrinter->resolution(), 1200);
    const PdfText text = ReadPdfText(QString::fromStdString(m_pdfPath));
    ASSERT_EQ(text.pages.size(), 1u);
    // Wider than high proves that the landscape setting came through the dialog into the file.
    EXPECT_GT(text.pages[0].width(), text.pages[0].height());
    for (const char* word : {"NUTRITIONAL", "DW1", "BREAKFAST", "Milk", "TOTAL", "IMPORTANT:"})
        EXPECT_EQ(text.Find(word).size(), 1u) << word;
}

TEST_F(ReportCommandsTest, PreviewShowsThePagesOfTheReport)
{
    // Eighty more entries make the report run over several pages, so that a preview of only the
    // first page would be noticed.
    for (int i = 0; i < 80; ++i)
        m_pDay->GetMeal(2).Append(1, 244);
    // The pages the report takes on the printer's paper.
    CRecordingPaintDevice paper(GetSharedPrinter().pageLayout().pageSize());
    // Page breaks depend on the printable area, so the recording device takes the printer's
    // margins as well as its paper size; otherwise the two page counts could differ.
    paper.setPageMargins(GetSharedPrinter().pageLayout().margins(), GetSharedPrinter().pageLayout().units());
    QPainter painter(&paper);
    const int nPages = PrintDayReport(painter, paper, MakeDayReportInput(*m_pDay, 30));
    painter.end();
    ASSERT_GE(nPages, 3);

    int nShown = 0;
    EXPECT_TRUE(RunWithDialog<QPrintPreviewDialog>(
        ID_FILE_PRINT_PREVIEW,
        [&](QPrintPreviewDialog& dialog)
        {
            nShown = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
            // Every button of its toolbar is in sight.
            const auto* pToolBar = dialog.findChild<QToolBar*>();
            // Separators have no button to look for and are skipped.
            for (QAction* pAction : pToolBar->actions())
                if (!pAction->isSeparator())
                    EXPECT_TRUE(pToolBar->widgetForAction(pAction)->isVisible())
                        << pAction->text().toStdString();
            dialog.reject();
        }));
    EXPECT_EQ(nShown, nPages);
    // Previewing and then closing the dialog must not start a job.
    EXPECT_FALSE(std::filesystem::exists(m_pdfPath));
}

TEST_F(ReportCommandsTest, AChosenPrinterFontIsKeptAndPrintedAtOnce)
{
    // A first job reads the settings; the font chosen afterwards still takes over.
    WriteSettingInt("Printer Font", "Height", 150);
    // The height stored in the settings, 150, wins over the 167 passed here.
    PreparePrinterFont(167);
    ASSERT_EQ(g_printerFont.nHeight, 150);

    // "serif" is only an alias; the installed family it resolves to is the name that can be
    // compared with the stored and the printed one.
    const QString family = QFontInfo(QFont("serif")).family();
    QFont chosen(family, 12);
    chosen.setBold(true);
    // The dialog works in points: 150 pixels at 1200 per inch are 150 * 72 / 1200 = 9 points.
    EXPECT_TRUE(RunWithDialog<QFontDialog>(ID_PRINTER_FONT,
                                           [&](QFontDialog& dialog)
                                           {
                                               // It opens on the font of the next print.
                                               EXPECT_NEAR(dialog.currentFont().pointSizeF(),
                                                           150 * 72 / 1200.0, 0.01);
                                               dialog.setCurrentFont(chosen);
                                               dialog.accept();
                                           }));
    EXPECT_TRUE(FontChosenThisRun);
    // 12 points: 200 pixels at 1200 per inch, less what rounding to the screen's pixels loses.
    const int nHeight = GetSettingInt("Printer Font", "Height", 0);
    // One screen pixel covers 1200 / dpi printer pixels, and rounding can lose half of that. At 96
    // dpi the tolerance is 600 / 96 = 6.25, so heights from 194 to 206 pass.
    EXPECT_NEAR(nHeight, 200, 600.0 / m_pFrame->logicalDpiY());
    EXPECT_EQ(GetSettingInt("Printer Font", "Weight", 0), 700);
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName"), family.toStdString());
    // The value holds the font family too, so the mask leaves only the pitch bits to compare.
    EXPECT_EQ(GetSettingInt("Printer Font", "PitchAndFamily", 0) & FONT_PITCH_MASK, FONT_PITCH_VARIABLE);

    // No settings are read again between the choice and this report, so the recorded text shows
    // that the new font took effect at once.
    CRecordingPaintDevice paper(QPageSize(QPageSize::A4));
    QPainter painter(&paper);
    PrintDayReport(painter, paper, MakeDayReportInput(*m_pDay, 30));
    const auto milk =
        std::ranges::find(paper.GetRecord().texts, QString("Milk [1 cup] x 1.0"), &RecordedText::text);
    // Without this stop, a missing text would leave the end iterator to be dereferenced below.
    ASSERT_NE(milk, paper.GetRecord().texts.end());
    EXPECT_EQ(milk->font.pixelSize(), nHeight);
    EXPECT_EQ(milk->font.weight(), QFont::Bold);
    EXPECT_EQ(QFontInfo(milk->font).family(), family);

    // Cancelled, the font stays.
    EXPECT_TRUE(RunWithDialog<QFontDialog>(ID_PRINTER_FONT, [](QFontDialog& dialog) { dialog.reject(); }));
    EXPECT_EQ(g_printerFont.nHeight, nHeight);
}

TEST_F(ReportCommandsTest, APrinterWithoutResolutionCannotGiveAFont)
{
    // Reports 0 dots per inch in both directions and leaves the other metrics to QPrinter, since a
    // point size cannot be turned into pixels without a resolution.
    class CPrinterWithoutResolution : public QPrinter
    {
    protected:
        int metric(PaintDeviceMetric metric) const override
        {
            return metric == PdmDpiX || metric == PdmDpiY ? 0 : QPrinter::metric(metric);
        }
    } printer;
    MessageBox::SetAutoAnswer(true);
    ChoosePrinterFont(m_pFrame.get(), printer);
    EXPECT_EQ(MessageBox::LastText(), "Cannot get printer device context.");
    // A failed attempt must not count as a choice, so the flag cleared in SetUp stays false.
    EXPECT_FALSE(FontChosenThisRun);
}
