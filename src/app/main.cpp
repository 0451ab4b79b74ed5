#include "app/CTallyApp.h"
#include "app/FirstPaintExit.h"
#include "view/CTallyView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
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
