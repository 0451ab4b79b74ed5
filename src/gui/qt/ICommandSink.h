#pragma once

class QWidget;

// The window that holds the program's other windows (the main frame) takes numbered commands
// through this, so that what it holds can send it commands without knowing it: a day's view asks
// for the frame's status texts (ID_SHOW_CALORIC_EQUIVALENCE, ID_SHOW_MENU_GENERATION,
// ID_SHOW_MENU_READY) this way.
class ICommandSink
{
public:
    virtual ~ICommandSink() = default;

    virtual void ExecuteCommand(int nCommand) = 0;
};

// Sends the command to the top-level window of the widget when that window takes commands; does
// nothing otherwise (a view shown on its own).
void SendCommandToWindow(const QWidget& widget, int nCommand);
