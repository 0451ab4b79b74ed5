/*
 * Looks the receiver up by type at run time through the widget's window.
 */
#include "gui/qt/ICommandSink.h"

#include <QWidget>

void SendCommandToWindow(const QWidget& widget, int nCommand)
{
    if (auto* pSink = dynamic_cast<ICommandSink*>(widget.window()))
        pSink->ExecuteCommand(nCommand);
}
