/*
 * Derives both places from the program's path: /opt/x/bin/prog gives /opt/x/bin/prog.html, then
 * /opt/x/share/lipotrak-counter/prog.html.
 */
#include "app/HelpFile.h"

namespace
{
constexpr char HELP_FILE_EXTENSION[] = ".html";
} // namespace

std::vector<std::filesystem::path> GetHelpFileCandidates(const std::filesystem::path& programFile)
{
    const std::filesystem::path programFolder = programFile.parent_path();
    std::filesystem::path name = programFile.stem();
    name += HELP_FILE_EXTENSION;
    return {programFolder / name, programFolder.parent_path() / HELP_SHARE_FOLDER / name};
}
