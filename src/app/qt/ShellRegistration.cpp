#include "app/qt/ShellRegistration.h"

#include "app/DayFileTypeRegistration.h"
#include "common/Environment.h"
#include "gui/qt/AppImages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>

namespace
{
std::string GetProgramIconPng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    LoadAppImage(PROGRAM_ICON_PATH).save(&buffer, "PNG");
    return png.toStdString();
}

// Runs the tool on the folder when the system has it; its result does not matter to the program.
// "--" ends the tool's options, whatever the folder's name looks like.
void StartUpdateTool(const QString& tool, const std::filesystem::path& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty())
        QProcess::startDetached(program,
                                {"--", QFile::decodeName(QByteArray::fromStdString(folder.string()))});
}
} // namespace

void RegisterDayFileTypeForUser()
{
    DayFileTypeSetup setup;
    setup.dataHome = GetUserDataHome(GetEnvironmentValue("XDG_DATA_HOME"), GetEnvironmentValue("HOME"));
    if (setup.dataHome.empty())
        return;
    setup.programPath = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    setup.iconPng = GetProgramIconPng();
    // The user's own data folder first, then the system's.
    setup.installFolders.push_back(setup.dataHome);
    for (const std::filesystem::path& folder : GetSystemDataFolders(GetEnvironmentValue("XDG_DATA_DIRS")))
        setup.installFolders.push_back(folder);
    for (const std::filesystem::path& folder : setup.installFolders)
        setup.globFiles.push_back(folder / "mime" / "globs2");

    const DayFileTypeChanges changes = RegisterDayFileType(setup);
    if (changes.bMimePackage)
        StartUpdateTool("update-mime-database", setup.dataHome / "mime");
    if (changes.bDesktopEntry)
        StartUpdateTool("update-desktop-database", setup.dataHome / "applications");
}
