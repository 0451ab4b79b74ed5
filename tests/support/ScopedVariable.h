#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable, or removes it when there is no value, for the lifetime of the
// object, then restores it.
class ScopedVariable
{
public:
    ScopedVariable(const char* pszName, std::optional<std::string> value) : m_name(pszName)
    {
        if (const char* pszOld = std::getenv(pszName))
            m_old = pszOld;
        Set(value);
    }
    ~ScopedVariable() { Set(m_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const
    {
        if (value)
            ::setenv(m_name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

    std::string m_name;
    std::optional<std::string> m_old;
};
