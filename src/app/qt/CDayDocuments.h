#pragma once

#include "document/CTallyDoc.h"
#include "document/DayTitles.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDayWindow;
class CRecentFileList;
class QMdiArea;
class QWidget;

// The open days of the main frame and their life cycle: new, open, save, save as and close with
// the save question. Each day has one or more child windows in the frame's MDI area.
class CDayDocuments : public QObject
{
    Q_OBJECT

public:
    CDayDocuments(QMdiArea* pArea, CRecentFileList& recentFiles, QWidget* pDialogParent);
    ~CDayDocuments() override;

    int CountDays() const { return static_cast<int>(m_days.size()); }
    CTallyDoc* GetActiveDay() const;
    CDayWindow* GetActiveWindow() const;
    std::vector<CDayWindow*> GetWindows(const CTallyDoc* pDay) const;
    // The caption of the window: the day's title with the window's number if the day has more.
    QString GetWindowTitle(const CDayWindow* pWindow) const;

    CTallyDoc* NewDay();
    // Asks for the file; returns the day shown, or null when cancelled or failed.
    CTallyDoc* OpenDayWithDialog();
    // Opens the file (an open day with that path is activated instead); null on failure,
    // which has been reported to the user. Paths are the system's bytes; a path that Qt gives is
    // encoded as a file name first.
    CTallyDoc* OpenDay(const std::string& path);
    CTallyDoc* OpenDay(const QString& path);
    // Opens the day file as OpenDay does, or where there is no file at the path yet, starts an empty
    // day that Save writes there without asking for a name.
    CTallyDoc* OpenOrStartDay(const std::string& path);
    // Shows the day of the path, opened as OpenOrStartDay opens it, in the window instead of the
    // window's day, which goes when this was its last window, after the save question when it is
    // modified. An open day of that path is activated instead. Returns the day shown, or null when
    // the user cancelled or the file could not be read (the user was told).
    CTallyDoc* ShowOtherDay(CDayWindow* pWindow, const std::string& path);
    // One more window on the day.
    CDayWindow* OpenWindow(CTallyDoc* pDay);

    bool SaveDay(CTallyDoc* pDay);
    // Writes the day to its own file as Save does, but never asks for another name; returns the
    // message to show when that failed (the day stays modified), else empty text.
    std::string SaveDayInPlace(CTallyDoc* pDay);
    bool SaveDayAs(CTallyDoc* pDay);
    // Asks the save question when the day is modified; true when the day is closed.
    bool CloseDay(CTallyDoc* pDay);
    // Closes every day, each with the save question; false when the user cancelled one.
    bool CloseAllDays();

    // Before a day is saved, prepares the folder its path names (the diary's folder is made when
    // its first day is saved) and returns the message to show when the folder cannot take it.
    using FolderPreparer = std::function<std::string(const std::string& path)>;
    void SetFolderPreparer(FolderPreparer prepareFolder) { m_prepareFolder = std::move(prepareFolder); }

    // Called by a day's window before it closes: the save question when it is the day's last.
    bool ApproveWindowClose(CDayWindow* pWindow);
    // Called by a day's window that closes.
    void DetachWindow(CDayWindow* pWindow);

signals:
    // The number of days, a title or the recent-file list changed.
    void DaysChanged();
    // The window shows a day in a view of its own, the first of the window or another.
    void DayShown(CDayWindow* pWindow);
    // The day was written to its file.
    void DaySaved(CTallyDoc* pDay);

private:
    struct DayEntry
    {
        std::unique_ptr<CTallyDoc> pDay;
        std::vector<CDayWindow*> windows;
    };

    DayEntry* FindEntry(const CTallyDoc* pDay);
    const DayEntry* FindEntry(const CTallyDoc* pDay) const;
    CTallyDoc* AddDay(std::unique_ptr<CTallyDoc> pDay);
    // Activates the window of the open day with that full path; null when none is open.
    CTallyDoc* ActivateOpenDay(const std::string& fullPath);
    bool QuerySaveModified(CTallyDoc* pDay);
    // The day of the file at the full path, or null when it cannot be read (the user was told);
    // or, where there is no file at the path, an empty day that is saved there.
    std::unique_ptr<CTallyDoc> ReadDay(const std::string& fullPath);
    std::unique_ptr<CTallyDoc> ReadOrStartDay(const std::string& fullPath);
    // Activates the open day of the path, or opens the day that read gives.
    using DayReader = std::unique_ptr<CTallyDoc> (CDayDocuments::*)(const std::string& fullPath);
    CTallyDoc* OpenDayBy(DayReader read, const std::string& path);
    std::string PrepareFolderOf(const std::string& path) const;
    // Writes the day to the path, telling the user of a failure.
    bool WriteDay(CTallyDoc* pDay, const std::string& path);
    // Writes the day to the path and notes it saved there; returns the message of a failure.
    std::string StoreDayAt(CTallyDoc* pDay, const std::string& path);
    void UpdateWindowTitles(const CTallyDoc* pDay);

    QMdiArea* m_pArea;
    CRecentFileList& m_recentFiles;
    QWidget* m_pDialogParent;
    FolderPreparer m_prepareFolder;
    CDayTitleCounter m_titleCounter;
    std::vector<DayEntry> m_days;
};
