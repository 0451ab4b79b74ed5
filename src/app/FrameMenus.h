#pragma once

#include <span>
#include <string>

// Markers among the menu items: where the recent-file list and the list of open windows go.
inline constexpr int MENU_SEPARATOR = 0;
inline constexpr int MENU_RECENT_FILES = -1;
inline constexpr int MENU_WINDOW_LIST = -2;

// Whether a menu item shows the first key of the accelerators that send its command.
enum class MenuShortcut
{
    Shown,
    Hidden,
};

struct MenuItemSpec
{
    int nCommand;
    const char* pszText; // "&" marks the mnemonic
    MenuShortcut eShortcut = MenuShortcut::Shown;
};

struct MenuSpec
{
    const char* pszTitle;
    std::span<const MenuItemSpec> items;
};

// The menu bar while no day is open, and the one while at least one day is open.
std::span<const MenuSpec> GetNoDayMenus();
std::span<const MenuSpec> GetDayMenus();

struct AcceleratorSpec
{
    const char* pszKeys; // in the portable form of key sequences, e.g. "Ctrl+Ins"
    int nCommand;
};

// Keys that reach the main frame before any control, even an edit field with the focus.
std::span<const AcceleratorSpec> GetAccelerators();

// "Ctrl+N": the first accelerator of the command, as a menu shows it; empty when it has none.
std::string GetShortcutText(int nCommand);

// The item's text with its shortcut after a TAB, as a menu shows it: "&New\tCtrl+N".
std::string GetMenuItemText(const MenuItemSpec& item);
