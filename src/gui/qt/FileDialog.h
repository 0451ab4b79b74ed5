#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every file dialog of the program goes through here, so tests can answer them without a modal
// loop: queue a name with SetNextFileName (empty text: the user cancels) and read what was asked.
namespace FileDialog
{
// The chosen file's path, or empty text when cancelled.
QString GetOpenFileName(QWidget* pParent, const QString& title, const QStringList& filters);
// The chosen files' paths, or none when cancelled.
QStringList GetOpenFileNames(QWidget* pParent, const QString& title, const QStringList& filters);
QString GetSaveFileName(QWidget* pParent, const QString& title, const QStringList& filters,
                        const QString& proposedName);
// The chosen folder's path, or empty text when cancelled.
QString GetExistingFolder(QWidget* pParent, const QString& title, const QString& proposedFolder);

// Test seam: the next dialog returns this name (of a file or a folder) at once instead of opening.
void SetNextFileName(const QString& name);
// The next dialog that takes several files returns these (none: the user cancels).
void SetNextFileNames(const QStringList& names);
QString LastTitle();
QStringList LastFilters();
QString LastProposedName();
int ShownCount();
void ResetRecord();
} // namespace FileDialog
