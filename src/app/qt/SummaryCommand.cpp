/*
 * Turns a choice of days into a summary window in the MDI area. ShowDaySummary asks for dates or
 * files and passes them to OpenDiarySummary or OpenDaySummary. Those two differ only in the
 * function they give OpenSummaryWindow, which fetches the module, gathers the intake, runs that
 * function and wraps the resulting view in a window.
 */
#include "app/qt/SummaryCommand.h"

#include "app/qt/CDayDocuments.h"
#include "app/qt/CDaySummaryDlg.h"
#include "app/qt/CViewWindow.h"
#include "app/qt/ProgramModules.h"
#include "calculators/IntakeState.h"
#include "calculators/PersonFactsStore.h"
#include "calculators/qt/CalculatorCommands.h"
#include "diary/DiarySummary.h"
#include "document/DocumentType.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/FileDialog.h"
#include "nutrients/qt/NutrientAsset.h"
#include "strings/StringIds.h"
#include "summary/qt/ISummaryModule.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

namespace
{
// The order matters: the ranges and person facts are read after the two calls that may open
// dialogs, so answers just given are used.
SummaryIntake GetSummaryIntake(QWidget* pDialogParent)
{
    LoadIntakePreference(pDialogParent);
    const NutrientVector recommended = GetRecommendedIntake(pDialogParent);
    return {recommended, {g_intakeLow, g_intakeHigh}, ReadStoredPersonFacts()};
}

// The summary window of what summarise gives, the days measured against the user's intake and with
// the foods' tracked nutrients.
QMdiSubWindow*
OpenSummaryWindow(QMdiArea* pArea, CDayDocuments& documents, QWidget* pDialogParent,
                  const std::function<DaySummary(const SummaryIntake&, const CFoodNutrients&)>& summarise)
{
    // Fetched before the intake, so a user whose module is missing is not asked questions for a
    // summary that cannot be shown.
    const ISummaryModule* pSummaries = GetSummaryModule(pDialogParent);
    if (pSummaries == nullptr)
        return nullptr;
    const SummaryIntake intake = GetSummaryIntake(pDialogParent);
    QWidget* pView = nullptr;
    {
        const CWaitCursor wait; // reading a year of days takes a moment
        const CFoodNutrients trackedNutrients = GetFoodNutrients();
        // The double-click handler keeps a reference to the documents, so they must outlive the
        // view.
        pView = pSummaries->CreateSummaryView(summarise(intake, trackedNutrients), &documents,
                                              [&documents](const QString& path) { documents.OpenDay(path); });
    }

    auto* pWindow = new CViewWindow(pArea); // in the area from the start, as a day's window
    pWindow->setObjectName("summaryWindow");
    pWindow->SetView(pView);
    pWindow->setWindowTitle(pView->windowTitle());
    pArea->addSubWindow(pWindow);
    // Shown as the days are, so Window > Tile puts it beside them.
    pWindow->ShowMaximized();
    pArea->setActiveSubWindow(pWindow);
    return pWindow;
}
} // namespace

QMdiSubWindow* ShowDaySummary(QMdiArea* pArea, CDayDocuments& documents, const CDiary& diary,
                              QWidget* pDialogParent)
{
    CDaySummaryDlg dialog(diary.GetToday(), pDialogParent);
    const int nResult = dialog.exec();
    // Accepted means a range of dates, FILES_CHOSEN leads on to the file dialog, and any other
    // result, such as a cancelled dialog, opens nothing.
    if (nResult == QDialog::Accepted)
        return OpenDiarySummary(pArea, documents, diary, dialog.GetRange(), pDialogParent);
    if (nResult != CDaySummaryDlg::FILES_CHOSEN)
        return nullptr;
    const QStringList filters = {QString::fromStdString(GetDocumentTypeField(DocumentTypeField::FilterName)),
                                 LoadQString(IDS_ALL_FILES_FILTER)};
    const QStringList paths =
        FileDialog::GetOpenFileNames(pDialogParent, LoadQString(IDS_SUMMARY_DIALOG_TITLE), filters);
    return paths.isEmpty() ? nullptr : OpenDaySummary(pArea, documents, paths, pDialogParent);
}

QMdiSubWindow* OpenDaySummary(QMdiArea* pArea, CDayDocuments& documents, const QStringList& paths,
                              QWidget* pDialogParent)
{
    std::vector<std::string> files;
    for (const QString& path : paths)
        files.push_back(path.toStdString());
    // Capturing the local list by reference works because OpenSummaryWindow calls the function
    // before it returns and does not keep it.
    return OpenSummaryWindow(pArea, documents, pDialogParent,
                             [&files](const SummaryIntake& intake, const CFoodNutrients& trackedNutrients)
                             { return SummariseDayFiles(files, intake, &trackedNutrients); });
}

QMdiSubWindow* OpenDiarySummary(QMdiArea* pArea, CDayDocuments& documents, const CDiary& diary,
                                const DateRange& range, QWidget* pDialogParent)
{
    // The range is expanded to single dates only when the function runs, after the module is
    // loaded and the intake is known.
    return OpenSummaryWindow(
        pArea, documents, pDialogParent,
        [&](const SummaryIntake& intake, const CFoodNutrients& trackedNutrients)
        { return SummariseDiaryDates(diary, ListDates(range), intake, &trackedNutrients); });
}
