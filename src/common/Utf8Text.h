#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// The text as valid UTF-8: well-formed sequences stay, every other byte is read as Latin-1 (a
// personal food file saved in a Windows code page, say).
std::string ToValidUtf8(std::string_view text);
