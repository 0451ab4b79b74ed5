#include "app/qt/CDayDocuments.h"

#include "app/CRecentFileList.h"
#include "app/DayPaths.h"
#include "app/qt/CDayWindow.h"
#include "document/CTallyDoc.h"
#include "document/DayFile.h"
#include "document/DocumentType.h"
#include "gui/qt/FileDialog.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QFile>
#include <QMdiArea>

#include <algorithm>
#include <filesystem>

namespace
{
QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList GetDayFileFilters()
{
    return {ToQString(GetDocumentTypeField(DocumentTypeField::FilterName)),
            ToQString(LoadString(IDS_ALL_FILES_FILTER))};
}

std::string ToFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
} // namespace

CDayDocuments::CDayDocuments(QMdiArea* pArea, CRecentFileList& recentFiles, QWidget* pDialogParent)
    : m_pArea(pArea), m_recentFiles(recentFiles), m_pDialogParent(pDialogParent)
{
}

CDayDocuments::~CDayDocuments()
{
    // Each view goes before its day.
    const std::vector<DayEntry> days = std::move(m_days);
    for (const DayEntry& entry : days)
        for (CDayWindow* pWindow : entry.windows)
            delete pWindow;
}

CDayDocuments::DayEntry* CDayDocuments::FindEntry(const CTallyDoc* pDay)
{
    const auto found =
        std::ranges::find_if(m_days, [&](const DayEntry& entry) { return entry.pDay.get() == pDay; });
    return found == m_days.end() ? nullptr : &*found;
}

const CDayDocuments::DayEntry* CDayDocuments::FindEntry(const CTallyDoc* pDay) const
{
    return const_cast<CDayDocuments*>(this)->FindEntry(pDay);
}

CDayWindow* CDayDocuments::GetActiveWindow() const
{
    return qobject_cast<CDayWindow*>(m_pArea->currentSubWindow());
}

CTallyDoc* CDayDocuments::GetActiveDay() const
{
    const CDayWindow* pWindow = GetActiveWindow();
    return pWindow != nullptr && FindEntry(pWindow->GetDay()) != nullptr ? pWindow->GetDay() : nullptr;
}

std::vector<CDayWindow*> CDayDocuments::GetWindows(const CTallyDoc* pDay) const
{
    const DayEntry* pEntry = FindEntry(pDay);
    return pEntry != nullptr ? pEntry->windows : std::vector<CDayWindow*>();
}

QString CDayDocuments::GetWindowTitle(const CDayWindow* pWindow) const
{
    const DayEntry* pEntry = FindEntry(pWindow->GetDay());
    if (pEntry == nullptr)
        return pWindow->windowTitle();
    const auto position = std::ranges::find(pEntry->windows, pWindow);
    const int nWindow = static_cast<int>(position - pEntry->windows.begin()) + 1;
    return ToQString(
        FormatDayWindowTitle(pEntry->pDay->GetTitle(), nWindow, static_cast<int>(pEntry->windows.size())));
}

void CDayDocuments::UpdateWindowTitles(const CTallyDoc* pDay)
{
    for (CDayWindow* pWindow : GetWindows(pDay))
        pWindow->setWindowTitle(GetWindowTitle(pWindow));
}

CTallyDoc* CDayDocuments::AddDay(std::unique_ptr<CTallyDoc> pDay)
{
    CTallyDoc* pAdded = pDay.get();
    m_days.push_back(DayEntry{std::move(pDay), {}});
    OpenWindow(pAdded);
    return pAdded;
}

CDayWindow* CDayDocuments::OpenWindow(CTallyDoc* pDay)
{
    DayEntry* pEntry = FindEntry(pDay);
    if (pEntry == nullptr)
        return nullptr;
    auto* pWindow = new CDayWindow(this, pDay, nullptr);
    m_pArea->addSubWindow(pWindow);
    pEntry->windows.push_back(pWindow);
    UpdateWindowTitles(pDay);
    // The frame switches its menus before the view is first shown, which may open dialogs.
    emit DaysChanged();
    pWindow->ShowMaximized();
    m_pArea->setActiveSubWindow(pWindow);
    return pWindow;
}

CTallyDoc* CDayDocuments::NewDay()
{
    auto pDay = std::make_unique<CTallyDoc>();
    pDay->SetTitle(m_titleCounter.TakeNextTitle());
    return AddDay(std::move(pDay));
}

CTallyDoc* CDayDocuments::OpenDayWithDialog()
{
    const QString path = FileDialog::GetOpenFileName(
        m_pDialogParent, ToQString(LoadString(IDS_FILE_OPEN_TITLE)), GetDayFileFilters());
    return path.isEmpty() ? nullptr : OpenDay(path);
}

CTallyDoc* CDayDocuments::OpenDay(const QString& path)
{
    return OpenDay(ToFileName(path));
}

CTallyDoc* CDayDocuments::ActivateOpenDay(const std::string& fullPath)
{
    for (const DayEntry& entry : m_days)
    {
        if (IsSameDayPath(entry.pDay->GetPath(), fullPath))
        {
            m_pArea->setActiveSubWindow(entry.windows.front());
            return entry.pDay.get();
        }
    }
    return nullptr;
}

CTallyDoc* CDayDocuments::OpenDay(const std::string& path)
{
    const std::string fullPath = MakeFullPath(path);
    if (CTallyDoc* pOpenDay = ActivateOpenDay(fullPath))
        return pOpenDay;

    auto pDay = std::make_unique<CTallyDoc>();
    const std::string message = ReadDayFile(*pDay, fullPath);
    if (!message.empty())
    {
        MessageBox::ShowMessage(m_pDialogParent, ToQString(message));
        return nullptr;
    }
    pDay->SetPath(fullPath);
    pDay->SetTitle(MakeDayTitleFromPath(fullPath));
    pDay->SetModified(false);
    m_recentFiles.Add(fullPath);
    return AddDay(std::move(pDay));
}

CTallyDoc* CDayDocuments::OpenOrStartDay(const std::string& path)
{
    const std::string fullPath = MakeFullPath(path);
    if (CTallyDoc* pOpenDay = ActivateOpenDay(fullPath))
        return pOpenDay;
    std::error_code error;
    if (std::filesystem::symlink_status(fullPath, error).type() != std::filesystem::file_type::not_found)
        return OpenDay(fullPath);
    auto pDay = std::make_unique<CTallyDoc>();
    pDay->SetPath(fullPath);
    pDay->SetTitle(MakeDayTitleFromPath(fullPath));
    return AddDay(std::move(pDay));
}

bool CDayDocuments::SaveDay(CTallyDoc* pDay)
{
    const std::string& path = pDay->GetPath();
    if (path.empty())
        return SaveDayAs(pDay);
    // A folder that cannot take the day, or a file that may not be replaced for its own or its
    // folder's permissions, leaves the save dialog to choose another place.
    if (const std::string problem = m_prepareFolder ? m_prepareFolder(path) : std::string(); !problem.empty())
    {
        MessageBox::ShowMessage(m_pDialogParent, ToQString(problem));
        return SaveDayAs(pDay);
    }
    if (IsReadOnlyFile(path))
        return SaveDayAs(pDay);
    return WriteDay(pDay, path);
}

bool CDayDocuments::SaveDayAs(CTallyDoc* pDay)
{
    const std::string proposedName =
        pDay->GetPath().empty() ? AddDefaultDayExtension(pDay->GetTitle()) : pDay->GetPath();
    const QString name = FileDialog::GetSaveFileName(
        m_pDialogParent, ToQString(LoadString(IDS_FILE_SAVE_AS_TITLE)), GetDayFileFilters(),
        QFile::decodeName(QByteArray::fromStdString(proposedName)));
    if (name.isEmpty())
        return false;
    return WriteDay(pDay, MakeFullPath(AddDefaultDayExtension(ToFileName(name))));
}

bool CDayDocuments::WriteDay(CTallyDoc* pDay, const std::string& path)
{
    const std::string message = WriteDayFile(*pDay, path);
    if (!message.empty())
    {
        MessageBox::ShowMessage(m_pDialogParent, ToQString(message));
        return false;
    }
    pDay->SetPath(path);
    pDay->SetTitle(MakeDayTitleFromPath(pDay->GetPath()));
    pDay->SetModified(false);
    m_recentFiles.Add(pDay->GetPath());
    UpdateWindowTitles(pDay);
    emit DaysChanged();
    return true;
}

bool CDayDocuments::QuerySaveModified(CTallyDoc* pDay)
{
    if (!pDay->IsModified())
        return true;
    const QString question = ToQString(FormatString(IDS_SAVE_CHANGES, {pDay->GetTitle()}));
    switch (MessageBox::Show(m_pDialogParent, QMessageBox::Question, question,
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes))
    {
    case QMessageBox::Yes:
        return SaveDay(pDay);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool CDayDocuments::CloseDay(CTallyDoc* pDay)
{
    if (FindEntry(pDay) == nullptr || !QuerySaveModified(pDay))
        return false;
    for (CDayWindow* pWindow : GetWindows(pDay))
        pWindow->CloseApproved();
    return FindEntry(pDay) == nullptr;
}

bool CDayDocuments::CloseAllDays()
{
    for (const DayEntry& entry : m_days)
        if (!QuerySaveModified(entry.pDay.get()))
            return false;
    std::vector<CDayWindow*> windows;
    for (const DayEntry& entry : m_days)
        windows.insert(windows.end(), entry.windows.begin(), entry.windows.end());
    for (CDayWindow* pWindow : windows)
        pWindow->CloseApproved();
    return m_days.empty();
}

bool CDayDocuments::ApproveWindowClose(CDayWindow* pWindow)
{
    const DayEntry* pEntry = FindEntry(pWindow->GetDay());
    return pEntry == nullptr || pEntry->windows.size() > 1 || QuerySaveModified(pEntry->pDay.get());
}

void CDayDocuments::DetachWindow(CDayWindow* pWindow)
{
    DayEntry* pEntry = FindEntry(pWindow->GetDay());
    if (pEntry == nullptr)
        return;
    std::erase(pEntry->windows, pWindow);
    if (pEntry->windows.empty())
    {
        pWindow->AdoptDay(std::move(pEntry->pDay));
        std::erase_if(m_days, [](const DayEntry& entry) { return entry.pDay == nullptr; });
    }
    else
    {
        UpdateWindowTitles(pEntry->pDay.get());
    }
    emit DaysChanged();
}
