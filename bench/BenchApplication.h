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
    static QApplication application(argc, argv);
    return application;
}
