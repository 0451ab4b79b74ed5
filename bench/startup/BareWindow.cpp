// A bare Qt program to time the start-up against: a maximised main window with a menu bar, a
// toolbar and an empty central widget, ending after its first paint the way tally does. Like tally
// it covers the screen before it asks to be maximised: without a window manager (the timing runs
// on a bare X server) nothing else would make it full-size.
#include "app/qt/FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

namespace
{
constexpr char CENTRAL_WIDGET_NAME[] = "bareView";
constexpr int MENU_COUNT = 7;
constexpr int ITEMS_PER_MENU = 8;
constexpr int TOOLBAR_BUTTONS = 24;
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ExitAfterFirstPaintWhenAsked(CENTRAL_WIDGET_NAME);

    QMainWindow window;
    for (int nMenu = 0; nMenu < MENU_COUNT; ++nMenu)
    {
        QMenu* pMenu = window.menuBar()->addMenu(QString("Menu &%1").arg(nMenu + 1));
        for (int nItem = 0; nItem < ITEMS_PER_MENU; ++nItem)
            pMenu->addAction(QString("Item &%1").arg(nItem + 1));
    }
    QToolBar* pToolBar = window.addToolBar("Toolbar");
    for (int nButton = 0; nButton < TOOLBAR_BUTTONS; ++nButton)
    {
        pToolBar->addAction(QString("B%1").arg(nButton + 1));
    }
    auto* pCentral = new QWidget;
    pCentral->setObjectName(CENTRAL_WIDGET_NAME);
    pCentral->setAutoFillBackground(true);
    window.setCentralWidget(pCentral);
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
