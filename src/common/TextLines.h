#pragma once

#include <string_view>
#include <vector>

// The lines of a text, each without its line end ("\n" or "\r\n"). A final line end does not
// start another line: "a\nb\n" and "a\nb" both have two lines, "\n" has one empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// The first of those lines; the text is left holding the lines after it.
std::string_view TakeLine(std::string_view& text);

// The fields between the separators: every separator starts another field, so "a,,b" has three
// and an empty text one empty field.
std::vector<std::string_view> SplitFields(std::string_view text, char separator);
