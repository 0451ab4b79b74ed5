#pragma once

#include "diary/CDiary.h"

#include <optional>
#include <string>

// What the command-line tools share for writing and reading the diary.

// The DIR of "--diary [DIR]" at argument i: the next argument unless it is an option, then i moves
// past it; empty text for the program's own folder.
std::string TakeDiaryFolder(int argc, char* argv[], int& i);

// The date that follows the option at argument i, moving i past it; nothing when it is missing or
// not a valid YYYY-MM-DD.
std::optional<DiaryDate> TakeDateValue(int argc, char* argv[], int& i);

// The diary of the folder, or of the program's folder (the settings', else "Lipotrak Diary" in the
// documents folder) for empty text. Its today is the clock's date in the local time zone, or the
// date that TALLY_TODAY gives as YYYY-MM-DD, which the tests set.
CDiary OpenCommandLineDiary(const std::string& folder);
