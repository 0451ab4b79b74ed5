/*
 * Copies an environment variable into a string, so unset and empty look alike.
 */
#include "common/Environment.h"

#include <cstdlib>

std::string GetEnvironmentValue(const char* pszName)
{
    const char* pszValue = std::getenv(pszName);
    return pszValue ? pszValue : "";
}
