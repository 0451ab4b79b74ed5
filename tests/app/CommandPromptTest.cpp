/*
 * Checks that SplitCommandPrompt cuts a prompt at its line break into status text and tip, and
 * that a prompt without a break serves as both.
 */
#include "app/CommandPrompt.h"

#include <gtest/gtest.h>

TEST(CommandPrompt, StatusTextThenTheTipsShortName)
{
    const struct
    {
        const char* prompt;
        const char* status;
        const char* tip;
    } cases[] = {
        {"Create a new document\nNew", "Create a new document", "New"},
        {"Open this document", "Open this document", "Open this document"},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        const CommandPrompt prompt = SplitCommandPrompt(c.prompt);
        EXPECT_EQ(prompt.statusText, c.status) << c.prompt;
        EXPECT_EQ(prompt.tipText, c.tip) << c.prompt;
    }
}
