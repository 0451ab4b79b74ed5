#pragma once

#include "document/CTallyDoc.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Reads the day files in turn and hands each readable day to write; a file that cannot be read is
// reported on err, its path in front where the message does not name it. Returns the exit status:
// 1 when a file could not be read, else 0.
int ForEachReadableDay(const std::vector<std::string>& paths, std::ostream& err,
                       const std::function<void(const std::string& path, const CTallyDoc& day)>& write);

// Each day's meals, entries and totals as aligned text, or all days as one JSON array with an
// object per day. Returns the exit status as ForEachReadableDay does.
int PrintDays(std::ostream& out, std::ostream& err, const std::vector<std::string>& paths, bool bJson);
