/*
 * Checks that the help page is sought under the program's own file name, first in the program's
 * folder and then in share/lipotrak-counter next to that folder.
 */
#include "app/HelpFile.h"

#include <gtest/gtest.h>

TEST(HelpFile, BesideTheProgramThenInTheInstalledDataFolder)
{
    using Paths = std::vector<std::filesystem::path>;
    EXPECT_EQ(GetHelpFileCandidates("/opt/lipotrak/bin/tally"),
              (Paths{"/opt/lipotrak/bin/tally.html", "/opt/lipotrak/share/lipotrak-counter/tally.html"}));
    // Another program file name: the page is named after it.
    EXPECT_EQ(GetHelpFileCandidates("/home/ann/build/counter"),
              (Paths{"/home/ann/build/counter.html", "/home/ann/share/lipotrak-counter/counter.html"}));
}
