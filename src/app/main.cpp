#include "app/CTallyApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CTallyApp app;
    app.InitInstance(QApplication::arguments().mid(1));
    const int nResult = QApplication::exec();
    app.ExitInstance();
    return nResult;
}
