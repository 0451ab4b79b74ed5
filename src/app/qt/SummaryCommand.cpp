#include "app/qt/SummaryCommand.h"

#include "app/qt/CDayDocuments.h"
#include "app/qt/CViewWindow.h"
#include "app/qt/ProgramModules.h"
#include "calculators/IntakeState.h"
#include "calculators/PersonFactsStore.h"
#include "calculators/qt/CalculatorCommands.h"
#include "document/DocumentType.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/FileDialog.h"
#include "nutrients/qt/NutrientAsset.h"
#include "strings/StringIds.h"
#include "summary/qt/ISummaryModule.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace
{
SummaryIntake GetSummaryIntake(QWidget* pDialogParent)
{
    LoadIntakePreference(pDialogParent);
    const NutrientVector recommended = GetRecommendedIntake(pDialogParent);
    return {recommended, {g_intakeLow, g_intakeHigh}, ReadStoredPersonFacts()};
}
} // namespace

QMdiSubWindow* ShowDaySummary(QMdiArea* pArea, CDayDocuments& documents, QWidget* pDialogParent)
{
    const QStringList filters = {QString::fromStdString(GetDocumentTypeField(DocumentTypeField::FilterName)),
                                 LoadQString(IDS_ALL_FILES_FILTER)};
    const QStringList paths =
        FileDialog::GetOpenFileNames(pDialogParent, LoadQString(IDS_SUMMARY_DIALOG_TITLE), filters);
    return paths.isEmpty() ? nullptr : OpenDaySummary(pArea, documents, paths, pDialogParent);
}

QMdiSubWindow* OpenDaySummary(QMdiArea* pArea, CDayDocuments& documents, const QStringList& paths,
                              QWidget* pDialogParent)
{
    const ISummaryModule* pSummaries = GetSummaryModule(pDialogParent);
    if (pSummaries == nullptr)
        return nullptr;
    const SummaryIntake intake = GetSummaryIntake(pDialogParent);
    QWidget* pView = nullptr;
    {
        const CWaitCursor wait; // reading a year of days takes a moment
        std::vector<std::string> files;
        for (const QString& path : paths)
            files.push_back(path.toStdString());
        const CFoodNutrients trackedNutrients = GetFoodNutrients();
        pView = pSummaries->CreateSummaryView(SummariseDayFiles(files, intake, &trackedNutrients), &documents,
                                              [&documents](const QString& path) { documents.OpenDay(path); });
    }

    auto* pWindow = new CViewWindow;
    pWindow->setObjectName("summaryWindow");
    pWindow->SetView(pView);
    pWindow->setWindowTitle(pView->windowTitle());
    pArea->addSubWindow(pWindow);
    // Shown as the days are, so Window > Tile puts it beside them.
    pWindow->ShowMaximized();
    pArea->setActiveSubWindow(pWindow);
    return pWindow;
}
