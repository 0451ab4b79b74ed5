#pragma once

#include <string>
#include <string_view>

// The case folding that food names and the texts searched for in them go through, the same in
// every locale: ASCII letters and, in UTF-8, the Latin-1 and Latin Extended-A letters and the Greek
// and Cyrillic capitals go to lower case. Every other byte stays as it is, and the text keeps its
// length. Append adds the folded text at the end of another.
std::string FoldTextCase(std::string_view text);
void AppendFoldedText(std::string& folded, std::string_view text);
