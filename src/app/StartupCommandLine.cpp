#include "app/StartupCommandLine.h"

StartupRequest ParseStartupCommandLine(const std::vector<std::string>& arguments)
{
    std::string commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        commandLine += (i == 0 ? "" : " ") + arguments[i];

    if (commandLine.empty())
        return {StartupRequest::Action::NewDay, {}};
    // "-e..." in either case is the shell's switch; "/e" only standing alone, since here a slash
    // also starts every absolute path ("/etc/day.dmy").
    const std::string& first = arguments.front();
    const bool bSwitchLetter = first.size() >= 2 && (first[1] == 'e' || first[1] == 'E');
    const bool bShellSwitch = bSwitchLetter && (first[0] == '-' || (first[0] == '/' && first.size() == 2));
    if (bShellSwitch)
        return {StartupRequest::Action::Nothing, {}};
    return {StartupRequest::Action::OpenFile, commandLine};
}
