#pragma once

#include <string>
#include <string_view>

// A command's prompt string is the text the status bar shows while its menu item or toolbar button
// is highlighted, optionally followed by a line break and the short name of the command, which the
// tip of its toolbar button shows. Without a short name the tip is the status text.
struct CommandPrompt
{
    std::string statusText;
    std::string tipText;
};

CommandPrompt SplitCommandPrompt(std::string_view prompt);
