#include "FrameTestSupport.h"

#include "analysis/CRecordingPaintDevice.h"
#include "analysis/PdfWords.h"
#include "analysis/qt/DayReportPainter.h"
#include "app/qt/ReportCommands.h"
#include "app/qt/SharedPrinter.h"
#include "document/DayFile.h"
#include "gui/CommandIds.h"
#include "settings/SettingsStore.h"
#include "tools/TallyReportRun.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>

#include <filesystem>
#include <set>

namespace
{
// The names of the fonts a PDF file uses, as pdffonts (poppler-utils) lists them.
std::set<std::string> ListPdfFonts(const std::string& path)
{
    QProcess pdffonts;
    pdffonts.start("pdffonts", {QString::fromStdString(path)});
    pdffonts.waitForFinished();
    std::set<std::string> names;
    // Two heading lines, then one font a line, its name first.
    const QStringList lines =
        QString::fromUtf8(pdffonts.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2))
        names.insert(line.section(' ', 0, 0).toStdString());
    return names;
}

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

    // The print dialog's file name field, as Qt names it.
    static QLineEdit* FindFileNameField(QPrintDialog& dialog)
    {
        return dialog.findChild<QLineEdit*>("filename");
    }
    static QString GetProposedFile(QPrintDialog& dialog)
    {
        const QLineEdit* pField = FindFileNameField(dialog);
        return pField == nullptr ? QString() : pField->text();
    }

    // Accepts the print dialog with the PDF file typed into its file name field.
    static void AcceptPrintingTo(QPrintDialog& dialog, const std::string& path)
    {
        QLineEdit* pField = FindFileNameField(dialog);
        if (pField == nullptr)
        {
            ADD_FAILURE() << "the print dialog has no file name field";
            dialog.reject();
            return;
        }
        pField->setText(QString::fromStdString(path));
        dialog.accept();
    }

    // The font the day's one entry, 244 g of milk, is printed in.
    QFont PrintFontOfMilk() const
    {
        CRecordingPaintDevice paper(QPageSize(QPageSize::A4));
        QPainter painter(&paper);
        PrintDayReport(painter, paper, MakeDayReportInput(*m_pDay, 30));
        const auto& texts = paper.GetRecord().texts;
        const auto milk = std::ranges::find(texts, QString("Milk [1 cup] x 1.0"), &RecordedText::text);
        EXPECT_NE(milk, texts.end());
        return milk == texts.end() ? QFont() : milk->font;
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
                                                AcceptPrintingTo(dialog, m_pdfPath);
                                            }));
    EXPECT_EQ(pPrinter, &GetSharedPrinter());
    EXPECT_EQ(pPrinter->resolution(), 1200);
    const PdfText text = ReadPdfText(QString::fromStdString(m_pdfPath));
    ASSERT_EQ(text.pages.size(), 1u);
    EXPECT_GT(text.pages[0].width(), text.pages[0].height());
    for (const char* word : {"NUTRITIONAL", "DW1", "BREAKFAST", "Milk", "TOTAL", "IMPORTANT:"})
        EXPECT_EQ(text.Find(word).size(), 1u) << word;
    // Half-inch margins from the paper's edges, none of the printer's own besides.
    EXPECT_NEAR(text.Find("Dietora").at(0).box.left(), 36, 0.5);
    EXPECT_NEAR(text.Find("DW1").at(0).box.right(), text.pages[0].width() - 36, 0.5);
}

TEST_F(ReportCommandsTest, PrintToFileProposesTheDaysOwnFolderAndName)
{
    // As at the start of the program, no file printed to yet. The new day DW1 goes in the current
    // folder, where Save As proposes it.
    GetSharedPrinter().setOutputFileName({});
    QString proposed;
    EXPECT_TRUE(RunWithDialog<QPrintDialog>(ID_FILE_PRINT,
                                            [&](QPrintDialog& dialog)
                                            {
                                                proposed = GetProposedFile(dialog);
                                                dialog.reject();
                                            }));
    EXPECT_EQ(proposed.toStdString(), (std::filesystem::current_path() / "DW1.pdf").string());

    // A saved day beside its file; taken as proposed, the analysis goes there.
    m_pDay->SetPath(m_folder.PathOf("monday.dmy"));
    m_pDay->SetTitle("monday.dmy");
    const std::string expected = m_folder.PathOf("monday.pdf");
    EXPECT_TRUE(RunWithDialog<QPrintDialog>(ID_FILE_PRINT,
                                            [&](QPrintDialog& dialog)
                                            {
                                                proposed = GetProposedFile(dialog);
                                                if (proposed.toStdString() == expected)
                                                    dialog.accept();
                                                else
                                                    dialog.reject();
                                            }));
    EXPECT_EQ(proposed.toStdString(), expected);
    EXPECT_EQ(ReadPdfText(QString::fromStdString(expected)).Find("monday.dmy").size(), 1u);
}

TEST_F(ReportCommandsTest, PreviewShowsThePagesOfTheReport)
{
    for (int i = 0; i < 80; ++i)
        m_pDay->GetMeal(2).Append(1, 244);
    // The pages the report takes on the printer's paper.
    CRecordingPaintDevice paper(GetSharedPrinter().pageLayout().pageSize());
    paper.setPageLayout(GetSharedPrinter().pageLayout());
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
            for (QAction* pAction : pToolBar->actions())
                if (!pAction->isSeparator())
                {
                    EXPECT_TRUE(pToolBar->widgetForAction(pAction)->isVisible())
                        << pAction->text().toStdString();
                }
            dialog.reject();
        }));
    EXPECT_EQ(nShown, nPages);
    EXPECT_FALSE(std::filesystem::exists(m_pdfPath));
}

TEST_F(ReportCommandsTest, AChosenPrinterFontIsKeptAndPrintedAtOnce)
{
    // A first job reads the settings; the font chosen afterwards still takes over.
    WriteSettingInt("Printer Font", "Height", 150);
    PreparePrinterFont(167);
    ASSERT_EQ(g_printerFont.nHeight, 150);

    const QString family = QFontInfo(QFont("serif")).family();
    QFont chosen(family, 12);
    chosen.setBold(true);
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
    EXPECT_NEAR(nHeight, 200, 600.0 / m_pFrame->logicalDpiY());
    EXPECT_EQ(GetSettingInt("Printer Font", "Weight", 0), 700);
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName"), family.toStdString());
    EXPECT_EQ(GetSettingInt("Printer Font", "PitchAndFamily", 0) & FONT_PITCH_MASK, FONT_PITCH_VARIABLE);

    const QFont milk = PrintFontOfMilk();
    EXPECT_EQ(milk.pixelSize(), nHeight);
    EXPECT_EQ(milk.weight(), QFont::Bold);
    EXPECT_EQ(QFontInfo(milk).family(), family);

    // Cancelled, the font stays.
    EXPECT_TRUE(RunWithDialog<QFontDialog>(ID_PRINTER_FONT, [](QFontDialog& dialog) { dialog.reject(); }));
    EXPECT_EQ(g_printerFont.nHeight, nHeight);
}

// Qt's font dialog picks a family's first style where it has no "Normal" one: "Italic" for P052.
// The report still prints upright in the face chosen, as tally-report prints it from the settings.
TEST_F(ReportCommandsTest, AFontChosenInItalicsPrintsUprightAsTallyReportDoes)
{
    const QString family =
        QFontDatabase::hasFamily("P052") ? QString("P052") : QFontInfo(QFont("serif")).family();
    QFont italic(family, 12);
    italic.setItalic(true);
    if (QFontDatabase::styles(family).contains("Italic"))
        italic.setStyleName("Italic");
    ASSERT_TRUE(RunWithDialog<QFontDialog>(ID_PRINTER_FONT,
                                           [&](QFontDialog& dialog)
                                           {
                                               dialog.setCurrentFont(italic);
                                               ASSERT_TRUE(dialog.currentFont().italic());
                                               dialog.accept();
                                           }));

    const QFontInfo milk(PrintFontOfMilk());
    EXPECT_FALSE(milk.italic());
    // The face, perhaps with its foundry: "P052 [urw]".
    const QString printedFamily = milk.family();
    EXPECT_TRUE(printedFamily.startsWith(family)) << printedFamily.toStdString();

    // File > Print to a PDF file and tally-report --pdf embed the same fonts.
    EXPECT_TRUE(RunWithDialog<QPrintDialog>(ID_FILE_PRINT, [this](QPrintDialog& dialog)
                                            { AcceptPrintingTo(dialog, m_pdfPath); }));
    m_folder.Write("day.dmy", StoreDay(*m_pDay));
    ASSERT_EQ(RunTallyReport(m_folder, "--pdf tool.pdf day.dmy").exitCode, 0);
    const std::set<std::string> printed = ListPdfFonts(m_pdfPath);
    EXPECT_FALSE(printed.empty());
    EXPECT_EQ(printed, ListPdfFonts(m_folder.PathOf("tool.pdf")));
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
