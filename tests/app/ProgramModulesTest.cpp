/*
 * Checks how optional parts of the program are fetched from shared libraries: first through the
 * module getters, then through the list of paths tried, and last through the loader's failure
 * result, a null entry plus an error text.
 */
#include "app/qt/ProgramModules.h"
#include "app/qt/IOpenRequestModule.h"
#include "app/qt/IPrintModule.h"
#include "gui/qt/MessageBox.h"
#include "summary/qt/ISummaryModule.h"

#include <gtest/gtest.h>

TEST(ProgramModules, EveryModuleIsFoundByItsLibraryAndEntryNames)
{
    // The message box record is shared by the whole process, so boxes from earlier tests would
    // otherwise count in the zero check below.
    MessageBox::ResetRecord();
    EXPECT_NE(GetSummaryModule(nullptr), nullptr);
    EXPECT_NE(GetPrintModule(nullptr), nullptr);
    EXPECT_NE(GetOpenRequestModule(), nullptr);
    EXPECT_EQ(MessageBox::ShownCount(), 0);
}

TEST(ProgramModules, LookedForBesideTheProgramThenInTheInstalledModuleFolderThenByName)
{
    using Paths = std::vector<std::filesystem::path>;
    // The installed folder is found from the program's own: /opt/lipotrak/bin gives
    // /opt/lipotrak/lib/lipotrak-counter. The order matters, as the vectors are compared element
    // by element.
    EXPECT_EQ(GetModuleFileCandidates("/opt/lipotrak/bin", "liblipotrak-summary.so"),
              (Paths{"/opt/lipotrak/bin/liblipotrak-summary.so",
                     "/opt/lipotrak/lib/lipotrak-counter/liblipotrak-summary.so", "liblipotrak-summary.so"}));
}

TEST(ProgramModules, AMissingLibraryOrEntryIsRefusedWithTheReason)
{
    // The first case fails on the library, the second on an entry missing from a library that
    // exists.
    const struct
    {
        const char* pszLibrary;
        const char* pszEntry;
        const char* pszNamed; // what the reason names
    } cases[] = {
        {"liblipotrak-no-such-module.so", SUMMARY_MODULE_ENTRY, "liblipotrak-no-such-module.so"},
        {SUMMARY_MODULE_LIBRARY, "GetNoSuchModule", "GetNoSuchModule"},
    };
    for (const auto& c : cases)
    {
        // Fresh for each case, so one case's reason cannot satisfy the next one's check.
        std::string error;
        EXPECT_EQ(LoadModuleEntry(c.pszLibrary, c.pszEntry, error), nullptr) << c.pszNamed;
        EXPECT_NE(error.find(c.pszNamed), std::string::npos) << error;
    }
}
