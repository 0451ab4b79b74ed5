#include "app/StartupCommandLine.h"

StartupRequest ParseStartupCommandLine(const std::vector<std::string>& arguments)
{
    std::string commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        commandLine += (i == 0 ? "" : " ") + arguments[i];

    if (commandLine.empty())
        return {StartupRequest::Action::NewDay, {}};
    const bool bShellSwitch = commandLine.size() >= 2 && (commandLine[0] == '-' || commandLine[0] == '/') &&
                              (commandLine[1] == 'e' || commandLine[1] == 'E');
    if (bShellSwitch)
        return {StartupRequest::Action::Nothing, {}};
    return {StartupRequest::Action::OpenFile, commandLine};
}
