/*
 * Checks how the start-up arguments turn into one request: start a new day, open nothing, or open
 * a file. Each row is parsed on its own, and a failure prints the arguments of that row.
 */
#include "app/StartupCommandLine.h"

#include <gtest/gtest.h>

TEST(StartupCommandLine, EmptySwitchOrPath)
{
    using Action = StartupRequest::Action;
    struct Case
    {
        std::vector<std::string> arguments;
        Action action;
        std::string path;
    };
    // The rows show that the first argument decides. A dash switch matches by its first letter in
    // either case, so "-Embedding" opens nothing, whereas a slash switch must be exactly "/e" or
    // "/E", because "/etc/days/monday.dmy" is a path.
    const Case cases[] = {
        {{}, Action::NewDay, ""},
        {{"-e"}, Action::Nothing, ""},
        {{"-E"}, Action::Nothing, ""},
        {{"/e"}, Action::Nothing, ""},
        {{"/E"}, Action::Nothing, ""},
        {{"-Embedding"}, Action::Nothing, ""},
        {{"-x"}, Action::OpenFile, "-x"},
        {{"/days/monday.dmy"}, Action::OpenFile, "/days/monday.dmy"},
        {{"/home/ann/my", "days/monday.dmy"}, Action::OpenFile, "/home/ann/my days/monday.dmy"},
        {{"monday.dmy", "-e"}, Action::OpenFile, "monday.dmy -e"},
        {{"e"}, Action::OpenFile, "e"},
        {{"/etc/days/monday.dmy"}, Action::OpenFile, "/etc/days/monday.dmy"},
        {{"/Eve's days.dmy"}, Action::OpenFile, "/Eve's days.dmy"},
        {{"/E", "x"}, Action::Nothing, ""},
    };
    for (const Case& c : cases)
    {
        const StartupRequest request = ParseStartupCommandLine(c.arguments);
        EXPECT_EQ(request.action, c.action) << testing::PrintToString(c.arguments);
        EXPECT_EQ(request.path, c.path) << testing::PrintToString(c.arguments);
    }
}
