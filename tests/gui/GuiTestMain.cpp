#include "app/qt/AccessibleInterfaces.h"

#include <QApplication>

#include <gtest/gtest.h>

// Widgets need an application object; the offscreen platform lets the suite run without a
// display, also when started by hand.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Programs started by the tests neither register with the user's desktop nor answer open requests.
    qputenv("LIPOTRAK_NO_REGISTER", "1");
    QApplication application(argc, argv);
    InstallAccessibleInterfaces();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
