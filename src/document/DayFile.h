#pragma once

#include "common/FileAccess.h"
#include "document/CTallyDoc.h"

#include <string>

// The bytes of a day file: the six meals as archived object records.
std::string StoreDay(CTallyDoc& day);
// Loads the bytes into the day's meals; throws ArchiveFormatError for a malformed stream.
void LoadDay(CTallyDoc& day, std::string_view bytes);

// The message the user sees for a failed read or write of the day file at the path.
std::string DescribeDayFileError(FileError error, const std::string& path, bool bWriting);

// Reads the day file into the day (whose meals are empty); returns the message to show the
// user, or empty text on success.
std::string ReadDayFile(CTallyDoc& day, const std::string& path);

// Writes the day whole through a temporary file, so a failed save leaves the old file intact;
// returns the message to show the user, or empty text on success.
std::string WriteDayFile(CTallyDoc& day, const std::string& path);
