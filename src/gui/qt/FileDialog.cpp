/*
 * Opens the file and folder dialogs, or answers them from names queued beforehand. Each call first
 * notes its title, filters and proposal in one static record, then uses up a queued answer if
 * there is one, and only otherwise runs the Qt dialog. ResetRecord clears both notes and queued
 * answers.
 */
#include "gui/qt/FileDialog.h"

#include <QFileDialog>

namespace
{
struct Record
{
    // A flag of its own tells an empty queued name, which stands for cancelling, from no queued
    // name at all. The list of names has a separate flag and queue.
    bool bHasNextName = false;
    QString nextName;
    bool bHasNextNames = false;
    QStringList nextNames;
    QString lastTitle;
    QStringList lastFilters;
    QString lastProposedName;
    int nShown = 0;
};

Record& GetRecord()
{
    static Record record;
    return record;
}

void NoteRequest(const QString& title, const QStringList& filters, const QString& proposedName)
{
    Record& record = GetRecord();
    record.lastTitle = title;
    record.lastFilters = filters;
    record.lastProposedName = proposedName;
    ++record.nShown;
}

// Notes the request; true when a queued name answers it.
bool TakeQueuedName(const QString& title, const QStringList& filters, const QString& proposedName,
                    QString& name)
{
    NoteRequest(title, filters, proposedName);
    Record& record = GetRecord();
    if (!record.bHasNextName)
        return false;
    // Each queued name answers one dialog. Since the open, save and folder dialogs share this
    // queue, the first of them to be called takes it.
    record.bHasNextName = false;
    name = record.nextName;
    return true;
}
} // namespace

namespace FileDialog
{
QString GetOpenFileName(QWidget* pParent, const QString& title, const QStringList& filters)
{
    QString name;
    if (TakeQueuedName(title, filters, {}, name))
        return name;
    // Qt expects the filters as one text with two semicolons between them.
    return QFileDialog::getOpenFileName(pParent, title, {}, filters.join(";;"));
}

QStringList GetOpenFileNames(QWidget* pParent, const QString& title, const QStringList& filters)
{
    // Reads the list queue only; a single name set with SetNextFileName stays queued for a later
    // dialog.
    NoteRequest(title, filters, {});
    Record& record = GetRecord();
    if (record.bHasNextNames)
    {
        record.bHasNextNames = false;
        return record.nextNames;
    }
    return QFileDialog::getOpenFileNames(pParent, title, {}, filters.join(";;"));
}

QString GetSaveFileName(QWidget* pParent, const QString& title, const QStringList& filters,
                        const QString& proposedName)
{
    QString name;
    if (TakeQueuedName(title, filters, proposedName, name))
        return name;
    return QFileDialog::getSaveFileName(pParent, title, proposedName, filters.join(";;"));
}

QString GetExistingFolder(QWidget* pParent, const QString& title, const QString& proposedFolder)
{
    QString name;
    // The folder is noted as the proposed name, with an empty filter list that replaces the
    // filters of the dialog before.
    if (TakeQueuedName(title, {}, proposedFolder, name))
        return name;
    return QFileDialog::getExistingDirectory(pParent, title, proposedFolder);
}

void SetNextFileName(const QString& name)
{
    // Queuing again before a dialog runs replaces the waiting name, as there is room for just one.
    GetRecord().bHasNextName = true;
    GetRecord().nextName = name;
}

void SetNextFileNames(const QStringList& names)
{
    GetRecord().bHasNextNames = true;
    GetRecord().nextNames = names;
}

QString LastTitle()
{
    return GetRecord().lastTitle;
}
QStringList LastFilters()
{
    return GetRecord().lastFilters;
}
QString LastProposedName()
{
    return GetRecord().lastProposedName;
}
int ShownCount()
{
    return GetRecord().nShown;
}
void ResetRecord()
{
    GetRecord() = Record();
}
} // namespace FileDialog
