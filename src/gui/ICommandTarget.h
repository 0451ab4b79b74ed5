#pragma once

#include <string>

// A widget that handles numbered commands itself. The main frame offers every command that is not
// its own to the active day's view first; a view implements this to take part in the routing.
class ICommandTarget
{
public:
    virtual ~ICommandTarget() = default;

    // Carries out the command; returns false when the command is not one of the target's.
    virtual bool HandleCommand(int nCommand) = 0;

    // Whether the command is available now (menu items and toolbar buttons follow it).
    virtual bool IsCommandEnabled(int nCommand) const = 0;

    // The text the command's menu item shows now, when it names what the command would do
    // ("&Undo Add Food"); empty text keeps the item's own.
    virtual std::string GetCommandText(int /*nCommand*/) const { return {}; }
};
