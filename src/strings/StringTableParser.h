#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

struct StringTableError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Parses "id<TAB>name<TAB>text" lines ('#' comments and empty lines skipped; \n, \t and \\ escaped
// in the text). The name, which only the build reads (it names the id for the code), may be empty or
// left out with its TAB. Throws StringTableError naming the line for a malformed line or a repeated id.
std::map<int, std::string> ParseStringTable(std::string_view text);
