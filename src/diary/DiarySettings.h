#pragma once

#include <string>

// The diary's section of the settings file and its keys: the folder ("" or absent: the default
// one) and whether diary days are saved after each change (1, the default) or only on Save (0).
inline constexpr const char* DIARY_SECTION = "Diary";
inline constexpr const char* DIARY_FOLDER_KEY = "Folder";
inline constexpr const char* DIARY_SAVES_AUTOMATICALLY_KEY = "Save Automatically";

// The name of the diary's folder in the documents folder unless the settings name another.
inline constexpr const char* DEFAULT_DIARY_FOLDER_NAME = "Lipotrak Diary";

// The user's documents folder as the desktop names it: XDG_DOCUMENTS_DIR in user-dirs.dirs of the
// configuration folder ($XDG_CONFIG_HOME, else ~/.config), else ~/Documents.
std::string GetDocumentsFolder();
// "Lipotrak Diary" in the documents folder.
std::string GetDefaultDiaryFolder();

// The folder the settings name, or the default one.
std::string ReadDiaryFolder();
// Keeps the folder in the settings (empty text: the default folder). Returns the message to show
// the user when the settings cannot hold its path, or empty text.
std::string WriteDiaryFolder(const std::string& folder);
// Makes the folder the diary's, as the Diary Folder dialog does: the settings must be able to hold
// its path, and it is made where missing and must take new files. The default folder is kept as
// empty text, so that it follows the desktop's documents folder. Returns the message to show the
// user, naming the folder, and then changes nothing (no setting, no folder); empty text when kept.
std::string ChangeDiaryFolder(const std::string& folder);

bool ReadDiarySavesAutomatically();
void WriteDiarySavesAutomatically(bool bAutomatically);
