#pragma once

#include "document/CTallyDoc.h"

#include <ostream>
#include <string>

// Writes one day's meals, entries and totals as aligned text or as one JSON object.
void WriteDayText(std::ostream& out, const std::string& path, const CTallyDoc& day);
void WriteDayJson(std::ostream& out, const std::string& path, const CTallyDoc& day);
