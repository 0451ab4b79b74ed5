/*
 * Gathers what the day file type needs (data folder, program path, icon, glob files) into one
 * setup and has RegisterDayFileType apply it. Its result says which parts changed, and an update
 * tool is started for those alone. Without a writable data folder nothing is registered.
 */
#include "app/ShellRegistration.h"

#include "app/AppImages.h"
#include "app/DayFileTypeRegistration.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>

namespace
{
std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

std::string GetProgramIconPng()
{
    // The buffer writes into this array, so the icon is encoded in memory without a temporary
    // file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    LoadAppImage(PROGRAM_ICON_PATH).save(&buffer, "PNG");
    return png.toStdString();
}

// Runs the tool on the folder when the system has it; its result does not matter to the program.
void StartUpdateTool(const QString& tool, const std::filesystem::path& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty())
        QProcess::startDetached(program, {QString::fromStdString(folder.string())});
}
} // namespace

void RegisterDayFileTypeForUser()
{
    // The user's data folder first, then the system's ($XDG_DATA_HOME, $XDG_DATA_DIRS).
    const QStringList dataFolders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return;

    DayFileTypeSetup setup;
    setup.dataHome = ToPath(dataHome);
    setup.programPath = QCoreApplication::applicationFilePath().toStdString();
    setup.iconPng = GetProgramIconPng();
    // The order of the data folders is kept. A folder "/usr/share" gives "/usr/share/mime/globs2";
    // whether the file exists is not checked here.
    for (const QString& folder : dataFolders)
        setup.globFiles.push_back(ToPath(QDir(folder).filePath("mime/globs2")));

    const DayFileTypeChanges changes = RegisterDayFileType(setup);
    if (changes.bMimePackage)
        StartUpdateTool("update-mime-database", setup.dataHome / "mime");
    if (changes.bDesktopEntry)
        StartUpdateTool("update-desktop-database", setup.dataHome / "applications");
}
