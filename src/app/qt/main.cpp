#include "app/DayFileTypeRegistration.h"
#include "app/qt/AccessibleInterfaces.h"
#include "app/qt/CTallyApp.h"
#include "app/qt/FirstPaint.h"
#include "app/qt/MissingDisplay.h"
#include "common/FileSizeLimit.h"
#include "strings/ProgramVersion.h"
#include "view/qt/CTallyView.h"

#include <QApplication>

#include <cstring>
#include <iostream>

int main(int argc, char* argv[])
{
    IgnoreFileSizeLimitSignal();
    // Answered before any window exists, so it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
    {
        std::cout << FormatVersionLine("tally") << '\n';
        return 0;
    }
    ExplainMissingDisplay(argv[0]);
    QApplication application(argc, argv);
    InstallAccessibleInterfaces();
    // Names the installed desktop entry, by which a Wayland compositor finds the windows' icon and
    // name (Wayland has no window icons of its own).
    QGuiApplication::setDesktopFileName(QString::fromStdString(GetInstalledDesktopEntryId()));
    ExitAfterFirstPaintWhenAsked(CTallyView::OBJECT_NAME);
    // What Qt has not taken for itself, byte for byte: arguments() would decode file names.
    const CTallyApp::Arguments arguments(argv + 1, argv + argc);
    if (CTallyApp::HandToRunningInstance(arguments))
        return 0;
    CTallyApp app;
    app.InitInstance(arguments);
    const int nResult = QApplication::exec();
    app.ExitInstance();
    return nResult;
}
