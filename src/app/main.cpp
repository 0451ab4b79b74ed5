#include "app/CMainFrame.h"
#include "fooddb/PersonalFoodDatabase.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    OpenPersonalFoodDatabase();
    QApplication application(argc, argv);
    CMainFrame frame;
    frame.showMaximized();
    return application.exec();
}
