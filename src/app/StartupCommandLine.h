#pragma once

#include <string>
#include <vector>

// What the program does with its command line at start-up.
struct StartupRequest
{
    enum class Action
    {
        NewDay,   // no arguments: an empty day
        Nothing,  // "-e..." or a lone "/e", either case, first: the shell opens the file later
        OpenFile, // anything else: the whole command line is one day file's path
    };

    Action action = Action::NewDay;
    std::string path;
};

// The arguments after the program name, joined again by single spaces, decide the request.
StartupRequest ParseStartupCommandLine(const std::vector<std::string>& arguments);
