/*
 * Checks that GetDocumentsFolder and QStandardPaths read the same user-dirs.dirs alike.
 */
#include "diary/DiarySettings.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

// The command-line tools find the documents folder without Qt; they must find the one the program does.
TEST(DocumentsFolder, IsTheOneQtNames)
{
    TemporaryFolder home;
    const ScopedVariable homeVariable("HOME", home.PathOf(""));
    // With this unset, the configuration folder is .config under HOME, where the loop writes its
    // file.
    const ScopedVariable configuration("XDG_CONFIG_HOME", std::nullopt);
    std::filesystem::create_directory(home.PathOf(".config"));
    // An empty file, a folder under HOME, an absolute path with a trailing slash after another
    // key, and a repeated key whose second value is unquoted.
    for (const char* pszUserDirs : {"", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
                                    "XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_DOCUMENTS_DIR=\"/srv/papers/\"\n",
                                    "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=$HOME/B\n"})
    {
        home.Write(".config/user-dirs.dirs", pszUserDirs);
        EXPECT_EQ(GetDocumentsFolder(),
                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString())
            << pszUserDirs;
    }
}
