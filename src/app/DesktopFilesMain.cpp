// Writes the desktop entry and the MIME package of the day file type into a data folder, for an
// installation: lipotrak-desktop-files <data folder> <installed program path>.

#include "app/DayFileTypeRegistration.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " <data folder> <installed program path>\n";
        return 2;
    }
    DayFileTypeSetup setup;
    setup.dataHome = argv[1];
    setup.programPath = argv[2];
    RegisterDayFileType(setup);
    const bool bWritten = std::filesystem::exists(GetDayMimePackagePath(setup.dataHome)) &&
                          std::filesystem::exists(GetDayDesktopEntryPath(setup.dataHome));
    if (!bWritten)
        std::cerr << argv[0] << ": cannot write into " << argv[1] << "\n";
    return bWritten ? 0 : 1;
}
