#include "PdfReport.h"

#include "analysis/qt/DayReportPainter.h"
#include "calculators/IntakeState.h"
#include "common/FileAccess.h"
#include "document/DayFile.h"
#include "document/DayTitles.h"
#include "view/ViewState.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <string_view>

namespace
{
const std::map<std::string_view, QPageSize::PageSizeId> kPapers = {{"a4", QPageSize::A4},
                                                                   {"letter", QPageSize::Letter}};

// Qt looks up the session's runtime folder while it starts and warns when a run has no session
// (a cron job, CI as root). The report never uses that folder, so the warning is only noise on
// stderr; every other message goes on to the handler that was there before.
constexpr QLatin1StringView kNoRuntimeFolderWarning("QStandardPaths: XDG_RUNTIME_DIR not set");

QtMessageHandler g_pPreviousMessageHandler = nullptr;

void PassOnAllButNoRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(kNoRuntimeFolderWarning))
        return;
    g_pPreviousMessageHandler(type, context, message);
}

class CNoRuntimeFolderWarning
{
public:
    CNoRuntimeFolderWarning()
    {
        g_pPreviousMessageHandler = qInstallMessageHandler(PassOnAllButNoRuntimeFolder);
    }
    ~CNoRuntimeFolderWarning() { qInstallMessageHandler(g_pPreviousMessageHandler); }
    CNoRuntimeFolderWarning(const CNoRuntimeFolderWarning&) = delete;
    CNoRuntimeFolderWarning& operator=(const CNoRuntimeFolderWarning&) = delete;
};

// The report as the bytes of a PDF file on the paper. The report keeps margins of its own from the
// paper's edges, so the writer paints on the whole page.
QByteArray RenderPdf(const CTallyDoc& day, QPageSize::PageSizeId paper)
{
    // Fonts and painting need an application object; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const CNoRuntimeFolderWarning quiet;
    int argc = 1;
    char name[] = "tally-report";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, {}));
        writer.setTitle(QString::fromStdString(day.GetTitle()));
        writer.setCreator(name);
        QPainter painter(&writer);
        LoadViewOptions();
        PrintDayReport(painter, writer, MakeDayReportInput(day, g_nFatWarningPercent));
    }
    return bytes;
}
} // namespace

bool TakePdfOption(int argc, char* argv[], int& i, PdfReportOptions& options)
{
    const std::string_view argument = argv[i];
    if (argument != "--pdf" && argument != "--paper")
        return false;
    options.bRequested = options.bRequested || argument == "--pdf";
    if (i + 1 >= argc)
        options.bValueMissing = true;
    else
        (argument == "--pdf" ? options.outputPath : options.paper) = argv[++i];
    return true;
}

int PrintDayPdf(const PdfReportOptions& options, const std::vector<std::string>& paths, std::ostream& err)
{
    const auto paper = kPapers.find(options.paper);
    if (options.bValueMissing || options.outputPath.empty() || paths.size() != 1 || paper == kPapers.end())
    {
        err << PDF_USAGE;
        return 2;
    }
    CTallyDoc day;
    if (const std::string error = ReadDayFile(day, paths.front()); !error.empty())
    {
        err << error << '\n';
        return 1;
    }
    day.SetTitle(MakeDayTitleFromPath(paths.front()));

    const QByteArray pdf = RenderPdf(day, paper->second);
    const FileError error =
        WriteFileAtomically(options.outputPath, std::string_view(pdf.constData(), pdf.size()));
    if (error != FileError::None)
    {
        err << DescribeDayFileError(error, options.outputPath, true) << '\n';
        return 1;
    }
    return 0;
}
