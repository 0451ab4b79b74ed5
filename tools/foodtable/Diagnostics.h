#pragma once

#include <string>
#include <string_view>

// Collects the problems found in the inputs; each is printed at once as "where: message".
class CDiagnostics
{
public:
    void Report(std::string_view where, std::string_view message);
    bool HasErrors() const { return m_nErrorCount > 0; }
    int ErrorCount() const { return m_nErrorCount; }

private:
    int m_nErrorCount = 0;
};

// "path:line", the location of one input line.
std::string FormatLocation(std::string_view path, int line);
