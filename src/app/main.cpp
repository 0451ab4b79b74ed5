#include "app/CTallyApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (CTallyApp::HandToRunningInstance(arguments))
        return 0;
    CTallyApp app;
    app.InitInstance(arguments);
    const int nResult = QApplication::exec();
    app.ExitInstance();
    return nResult;
}
