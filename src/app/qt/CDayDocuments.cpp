/*
 * Keeps the open days, each with the windows that show it, and carries out opening, saving and
 * closing. Opening turns a path into a full path, activates the day if it is already open, and
 * otherwise reads it and gives it a first window. The ways of saving meet in StoreDayAt, which
 * updates path, title and recent files after a successful write. A day stays in m_days as long as
 * it has a window; DetachWindow hands it to its last window and drops the entry. DaysChanged tells
 * listeners when the list, the windows or a saved day changed.
 */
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

// The bytes the file system uses for the name; decodeName in SaveDayAs goes the other way.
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
    // The list was moved out first, so a call that comes back here while a window is being deleted
    // finds no entry and changes nothing. The days themselves are freed after this loop.
    for (const DayEntry& entry : days)
        for (CDayWindow* pWindow : entry.windows)
            delete pWindow;
}

// The pointer leads into the vector m_days, so it must not be used after an entry has been added
// or removed.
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
    // The current window stays the same while another program has the focus, which the active one
    // does not. The cast gives null when there is no window.
    return qobject_cast<CDayWindow*>(m_pArea->currentSubWindow());
}

CTallyDoc* CDayDocuments::GetActiveDay() const
{
    const CDayWindow* pWindow = GetActiveWindow();
    // A window that has been detached may still show a day that is no longer in the list; such a
    // day does not count as active.
    return pWindow != nullptr && FindEntry(pWindow->GetDay()) != nullptr ? pWindow->GetDay() : nullptr;
}

// A copy of the list, so a caller can go through it while closing windows removes them from the
// entry.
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
    // Counted from 1: the second of three windows gives 2, with 3 as the count.
    const int nWindow = static_cast<int>(position - pEntry->windows.begin()) + 1;
    return ToQString(
        FormatDayWindowTitle(pEntry->pDay->GetTitle(), nWindow, static_cast<int>(pEntry->windows.size())));
}

// Number and count both go into a title, so one window coming or going can change the titles of
// the others.
void CDayDocuments::UpdateWindowTitles(const CTallyDoc* pDay)
{
    for (CDayWindow* pWindow : GetWindows(pDay))
        pWindow->setWindowTitle(GetWindowTitle(pWindow));
}

CTallyDoc* CDayDocuments::AddDay(std::unique_ptr<CTallyDoc> pDay)
{
    // Taken before the move, which leaves pDay empty. The day must be in the list before
    // OpenWindow, which looks it up there.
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
    // Made inside the area, the window takes the frame's icon for its menu from the start, where
    // made alone it would read the style's own menu icon, which its icon then replaces.
    auto* pWindow = new CDayWindow(this, pDay, m_pArea);
    m_pArea->addSubWindow(pWindow);
    // Listed before the titles are made, since a window's number is its place in this list.
    pEntry->windows.push_back(pWindow);
    UpdateWindowTitles(pDay);
    // The frame switches its menus before the view is first shown, which may open dialogs.
    emit DaysChanged();
    emit DayShown(pWindow);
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

// Gives null when no open day has this path. Taking the first window relies on the rule that a
// listed day has at least one.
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

std::unique_ptr<CTallyDoc> CDayDocuments::ReadDay(const std::string& fullPath)
{
    // Read into a day of its own, so a file that fails to load leaves the open days and the recent
    // files untouched. An empty message means success.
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
    return pDay;
}

std::unique_ptr<CTallyDoc> CDayDocuments::ReadOrStartDay(const std::string& fullPath)
{
    std::error_code error;
    // The link itself is looked at, not its target: a link leading nowhere counts as there and
    // goes to ReadDay, as does a path whose state cannot be determined. Only a name that does not
    // exist starts an empty day, which is not written or listed as recent until it is saved.
    if (std::filesystem::symlink_status(fullPath, error).type() != std::filesystem::file_type::not_found)
        return ReadDay(fullPath);
    auto pDay = std::make_unique<CTallyDoc>();
    pDay->SetPath(fullPath);
    pDay->SetTitle(MakeDayTitleFromPath(fullPath));
    return pDay;
}

CTallyDoc* CDayDocuments::OpenDay(const std::string& path)
{
    return OpenDayBy(&CDayDocuments::ReadDay, path);
}

CTallyDoc* CDayDocuments::OpenOrStartDay(const std::string& path)
{
    return OpenDayBy(&CDayDocuments::ReadOrStartDay, path);
}

CTallyDoc* CDayDocuments::OpenDayBy(DayReader read, const std::string& path)
{
    // Open days are compared by full path, so the path is completed first; otherwise one file
    // could end up open as two separate days.
    const std::string fullPath = MakeFullPath(path);
    if (CTallyDoc* pOpenDay = ActivateOpenDay(fullPath))
        return pOpenDay;
    std::unique_ptr<CTallyDoc> pDay = (this->*read)(fullPath);
    return pDay != nullptr ? AddDay(std::move(pDay)) : nullptr;
}

CTallyDoc* CDayDocuments::ShowOtherDay(CDayWindow* pWindow, const std::string& path)
{
    const std::string fullPath = MakeFullPath(path);
    if (CTallyDoc* pOpenDay = ActivateOpenDay(fullPath))
        return pOpenDay;
    DayEntry* pShown = FindEntry(pWindow->GetDay());
    // The question is needed only when this is the day's last window. With a second one open, the
    // day and its changes stay.
    if (pShown == nullptr || (pShown->windows.size() == 1 && !QuerySaveModified(pShown->pDay.get())))
        return nullptr;
    // Read before anything is changed, so on failure the window goes on showing its present day.
    std::unique_ptr<CTallyDoc> pDay = ReadOrStartDay(fullPath);
    if (pDay == nullptr)
        return nullptr;

    // Both plain pointers are taken now, because pDay is moved away and pShown goes stale when
    // m_days changes below.
    CTallyDoc* pOtherDay = pDay.get();
    const CTallyDoc* pShownDay = pShown->pDay.get();
    std::erase(pShown->windows, pWindow);
    // A day whose last window this was goes once its view is gone.
    const std::unique_ptr<CTallyDoc> pLeft = pShown->windows.empty() ? std::move(pShown->pDay) : nullptr;
    // Removes the entry whose day was just moved into pLeft, if there is one. The old day lives on
    // in pLeft until the function returns, after the window has switched to the other day.
    std::erase_if(m_days, [](const DayEntry& entry) { return entry.pDay == nullptr; });
    m_days.push_back(DayEntry{std::move(pDay), {pWindow}});
    pWindow->ShowDay(pOtherDay);
    // With pLeft empty, the old day still has windows, and these are numbered anew: of two
    // windows, the one left becomes the only one.
    if (pLeft == nullptr)
        UpdateWindowTitles(pShownDay);
    UpdateWindowTitles(pOtherDay);
    emit DaysChanged();
    emit DayShown(pWindow);
    return pOtherDay;
}

std::string CDayDocuments::PrepareFolderOf(const std::string& path) const
{
    // An empty text means no problem, also when no function for preparing folders has been set.
    return m_prepareFolder ? m_prepareFolder(path) : std::string();
}

bool CDayDocuments::SaveDay(CTallyDoc* pDay)
{
    const std::string& path = pDay->GetPath();
    if (path.empty())
        return SaveDayAs(pDay);
    // A folder that cannot take the day, or a file that may not be replaced for its own or its
    // folder's permissions, leaves the save dialog to choose another place.
    if (const std::string problem = PrepareFolderOf(path); !problem.empty())
    {
        MessageBox::ShowMessage(m_pDialogParent, ToQString(problem));
        return SaveDayAs(pDay);
    }
    // The save dialog opens without a message in this case.
    if (IsReadOnlyFile(path))
        return SaveDayAs(pDay);
    return WriteDay(pDay, path);
}

// Shows no message box of its own: the caller gets the reason for a failure, or an empty text on
// success.
std::string CDayDocuments::SaveDayInPlace(CTallyDoc* pDay)
{
    if (std::string problem = PrepareFolderOf(pDay->GetPath()); !problem.empty())
        return problem;
    return StoreDayAt(pDay, pDay->GetPath());
}

bool CDayDocuments::SaveDayAs(CTallyDoc* pDay)
{
    // A day without a file is proposed under its title, a saved one under its present path.
    const std::string proposedName =
        pDay->GetPath().empty() ? AddDefaultDayExtension(pDay->GetTitle()) : pDay->GetPath();
    const QString name = FileDialog::GetSaveFileName(
        m_pDialogParent, ToQString(LoadString(IDS_FILE_SAVE_AS_TITLE)), GetDayFileFilters(),
        QFile::decodeName(QByteArray::fromStdString(proposedName)));
    if (name.isEmpty())
        return false;
    // The extension is added before the path is completed, so the day is stored and remembered
    // under the name actually written.
    return WriteDay(pDay, MakeFullPath(AddDefaultDayExtension(ToFileName(name))));
}

bool CDayDocuments::WriteDay(CTallyDoc* pDay, const std::string& path)
{
    const std::string message = StoreDayAt(pDay, path);
    if (!message.empty())
        MessageBox::ShowMessage(m_pDialogParent, ToQString(message));
    return message.empty();
}

std::string CDayDocuments::StoreDayAt(CTallyDoc* pDay, const std::string& path)
{
    // A failed write returns before the day is touched: it keeps its path and title and still
    // counts as modified.
    if (std::string message = WriteDayFile(*pDay, path); !message.empty())
        return message;
    pDay->SetPath(path);
    pDay->SetTitle(MakeDayTitleFromPath(pDay->GetPath()));
    pDay->SetModified(false);
    m_recentFiles.Add(pDay->GetPath());
    // Comes after the new title is set, since the window titles are made from it.
    UpdateWindowTitles(pDay);
    emit DaysChanged();
    emit DaySaved(pDay);
    return {};
}

// True means the caller may go on and drop the day; false means it must stay open.
bool CDayDocuments::QuerySaveModified(CTallyDoc* pDay)
{
    if (!pDay->IsModified())
        return true;
    const QString question = ToQString(FormatString(IDS_SAVE_CHANGES, {pDay->GetTitle()}));
    switch (MessageBox::Show(m_pDialogParent, QMessageBox::Question, question,
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes))
    {
    case QMessageBox::Yes:
        // Saving can itself fail or be cancelled in the save dialog, and then the day stays open
        // too.
        return SaveDay(pDay);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool CDayDocuments::CloseDay(CTallyDoc* pDay)
{
    // Asked once for the day, however many windows it has.
    if (FindEntry(pDay) == nullptr || !QuerySaveModified(pDay))
        return false;
    for (CDayWindow* pWindow : GetWindows(pDay))
        pWindow->CloseApproved();
    // The entry disappears when the last window is detached, so this tells whether the day has
    // really gone.
    return FindEntry(pDay) == nullptr;
}

bool CDayDocuments::CloseAllDays()
{
    // The questions for the days come before the first window closes: a Cancel at the third day
    // leaves every window open, though days already saved remain saved.
    for (const DayEntry& entry : m_days)
        if (!QuerySaveModified(entry.pDay.get()))
            return false;
    // Collected first, because closing windows changes m_days and the window lists in it.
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
    // A window whose day is not listed may close without a question, and so may one of several
    // windows on a day.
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
        // The last window takes the day over, so the day does not vanish with its entry while the
        // window may still show it.
        pWindow->AdoptDay(std::move(pEntry->pDay));
        // The entry is now without a day and is removed, after which pEntry must not be used.
        std::erase_if(m_days, [](const DayEntry& entry) { return entry.pDay == nullptr; });
    }
    else
    {
        UpdateWindowTitles(pEntry->pDay.get());
    }
    emit DaysChanged();
}
