#pragma once

#include <string>

// The value of the environment variable, or empty text when it is unset.
std::string GetEnvironmentValue(const char* pszName);
