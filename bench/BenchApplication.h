#pragma once

#include <QApplication>

// The one application object of the benchmarks of the Qt layer, on the offscreen platform unless
// another one is asked for.
inline QApplication& GetBenchApplication()
{
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit, Qt's own statics that the application's teardown still uses are
    // already gone.
    static auto* pApplication = new QApplication(argc, argv);
    return *pApplication;
}
