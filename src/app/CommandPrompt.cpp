/*
 * Cuts at the first line break only, so any later break stays in the tip text.
 */
#include "app/CommandPrompt.h"

CommandPrompt SplitCommandPrompt(std::string_view prompt)
{
    const std::size_t lineBreak = prompt.find('\n');
    if (lineBreak == std::string_view::npos)
        return {std::string(prompt), std::string(prompt)};
    return {std::string(prompt.substr(0, lineBreak)), std::string(prompt.substr(lineBreak + 1))};
}
