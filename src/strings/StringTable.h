#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's texts by numeric id, from the string table compiled into the program.
// Built-in food texts (ids 2000..2642) come from the food table instead: see GetFoodText.

// The text of the id, or empty text when the table has none.
std::string LoadString(int id);
bool HasString(int id);

// The text of the id with %1, %2, ... replaced by the arguments.
std::string FormatString(int id, std::initializer_list<std::string_view> arguments);
