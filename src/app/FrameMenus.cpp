/*
 * Holds the menu bars and the keyboard shortcuts of the main frame as constant tables, and works
 * out the text that a menu item shows. Menus and accelerators are tied together only by the
 * command number: GetMenuItemText asks GetShortcutText for the item's command, which searches the
 * accelerator table. A key changed there therefore changes in the menus too. The spans handed out
 * point into these tables, which last as long as the program.
 */
#include "app/FrameMenus.h"

#include "gui/CommandIds.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{
constexpr MenuItemSpec SEPARATOR{MENU_SEPARATOR, ""};

// Shared by both File menus, so the item reads the same with and without an open day.
constexpr MenuItemSpec TODAY{ID_FILE_TODAY, "&Today"};

constexpr MenuItemSpec NO_DAY_FILE_MENU[] = {
    {ID_FILE_NEW, "&New"},
    {ID_FILE_OPEN, "&Open..."},
    TODAY,
    {ID_DAY_SUMMARY, "Summary of &Days..."},
    SEPARATOR,
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    SEPARATOR,
    {MENU_RECENT_FILES, ""},
    {ID_APP_EXIT, "E&xit"},
};

constexpr MenuItemSpec DAY_FILE_MENU[] = {
    {ID_FILE_NEW, "&New"},
    {ID_FILE_OPEN, "&Open..."},
    TODAY,
    {ID_FILE_PREVIOUS_DATE, "Prev&ious Date"},
    {ID_FILE_NEXT_DATE, "N&ext Date"},
    {ID_DAY_SUMMARY, "Summary of &Days..."},
    {ID_FILE_CLOSE, "&Close", MenuShortcut::Hidden},
    {ID_FILE_SAVE, "&Save"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    SEPARATOR,
    {ID_FILE_PRINT, "&Print..."},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    SEPARATOR,
    {MENU_RECENT_FILES, ""},
    {ID_APP_EXIT, "E&xit"},
};

constexpr MenuItemSpec EDIT_MENU[] = {
    {ID_EDIT_UNDO, "&Undo"},
    {ID_EDIT_REDO, "&Redo"},
    SEPARATOR,
    {ID_EDIT_CUT_MEAL, "Cu&t Meal"},
    {ID_EDIT_COPY_MEAL, "&Copy Meal"},
    {ID_EDIT_PASTE_MEAL, "&Paste Meal"},
    {ID_EDIT_CLEAR_MEAL, "C&lear Meal"},
    {ID_EDIT_DUPLICATE_ENTRY, "Duplicate &Entry"},
    {ID_SAVE_MEAL_AS_FOOD, "Save Meal as Personal &Food..."},
};

constexpr MenuItemSpec TOOLS_MENU[] = {
    {ID_DESIRABLE_WEIGHT, "&Desirable weight ..."},
    {ID_CALORIC_NEED, "Caloric &need ..."},
};

constexpr MenuItemSpec OPTIONS_MENU[] = {
    {ID_MENU_OPTIONS, "Dietora &Options ..."},
    {ID_PREPARE_MENU, "Culino, Prepare &Menu!"},
    {ID_PLAN_BALANCED_DAY, "Culino, Plan a &Balanced Day..."},
    {ID_FOOD_PYRAMID, "&Food Pyramid Analysis..."},
    {ID_NUTRIENT_DETAILS, "Nutrient De&tails"},
    {ID_RICHEST_FOODS, "Foods &Richest in..."},
    SEPARATOR,
    {ID_SEARCH_FOOD, "&Search Food by Name"},
    {ID_SHOW_FOOD_GROUPS, "Show Food &Groups"},
    {ID_PERSONAL_FOODS, "&Personal Food Database"},
    {ID_NEW_PERSONAL_FOOD, "New Personal Foo&d..."},
    {ID_ADD_USDA_FOOD, "Add &USDA Food..."},
    SEPARATOR,
    {ID_REVERSE_GROUPS, "Re&verse Food Group List"},
    SEPARATOR,
    {ID_PRINTER_FONT, "Choose Printer &Font ..."},
    {ID_SCREEN_COLOR, "Choose Screen &Color ..."},
    SEPARATOR,
    {ID_FAT_WARNING, "Set Fat &Warning Level ..."},
    {ID_INTAKE_PREFERENCE, "Set &Nutrient Intake Preference ..."},
    SEPARATOR,
    {ID_MOUSE_OPTION, "Set &Mouse Button Input ..."},
    SEPARATOR,
    {ID_DIARY_FOLDER, "Diary Fo&lder..."},
    {ID_DIARY_SAVES_AUTOMATICALLY, "Save Diary Days &Automatically"},
};

constexpr MenuItemSpec WINDOW_MENU[] = {
    {ID_WINDOW_CASCADE, "&Cascade"},
    {ID_WINDOW_TILE, "&Tile"},
    {ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {ID_WINDOW_CALENDAR, "Ca&lendar..."},
    SEPARATOR,
    {ID_WINDOW_NEXT_DAY, "Ne&xt Day"},
    {ID_WINDOW_PREVIOUS_DAY, "Pre&vious Day"},
    {MENU_WINDOW_LIST, ""},
};

constexpr MenuItemSpec HELP_MENU[] = {
    {ID_HELP_INDEX, "&Index"},
    {ID_HELP_USING, "&Using Help"},
    SEPARATOR,
    {ID_APP_ABOUT, "&About ..."},
};

constexpr MenuSpec NO_DAY_MENUS[] = {
    {"&File", NO_DAY_FILE_MENU},
    {"&Tools", TOOLS_MENU},
    {"&Help", HELP_MENU},
};

constexpr MenuSpec DAY_MENUS[] = {
    {"&File", DAY_FILE_MENU},   {"&Edit", EDIT_MENU},     {"&Tools", TOOLS_MENU},
    {"&Options", OPTIONS_MENU}, {"&Window", WINDOW_MENU}, {"&Help", HELP_MENU},
};

// Order matters where a command has several keys: the menu shows the first one listed. Undo shows
// "Ctrl+Z" because that row stands before "Alt+Backspace", and swapping the two would change the
// menu text, though both keys would still send the command.
constexpr AcceleratorSpec ACCELERATORS[] = {
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},
    {"Ctrl+Z", ID_EDIT_UNDO},
    {"Alt+Backspace", ID_EDIT_UNDO},
    {"Ctrl+Y", ID_EDIT_REDO},
    {"Ctrl+Shift+Z", ID_EDIT_REDO},
    {"Ctrl+X", ID_EDIT_CUT_MEAL},
    {"Shift+Del", ID_EDIT_CUT_MEAL},
    {"Ctrl+C", ID_EDIT_COPY_MEAL},
    {"Ctrl+Ins", ID_EDIT_COPY_MEAL},
    {"Ctrl+V", ID_EDIT_PASTE_MEAL},
    {"Shift+Ins", ID_EDIT_PASTE_MEAL},
    {"Ctrl+D", ID_EDIT_DUPLICATE_ENTRY},
    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
    {"Shift+F1", ID_CONTEXT_HELP},
    {"F1", ID_HELP},
    {"F4", ID_FILE_CLOSE},
    {"Ctrl+T", ID_FILE_TODAY},
    {"Alt+Left", ID_FILE_PREVIOUS_DATE},
    {"Alt+Right", ID_FILE_NEXT_DATE},
    {"Ctrl+F", ID_GO_TO_SEARCH_FIELD},
    {"F9", ID_NUTRIENT_DETAILS},
    // Between open days, as in other programs with several documents in one window.
    {"Ctrl+Tab", ID_WINDOW_NEXT_DAY},
    {"Ctrl+F6", ID_WINDOW_NEXT_DAY},
    {"Ctrl+Shift+Backtab", ID_WINDOW_PREVIOUS_DAY},
    {"Ctrl+Shift+F6", ID_WINDOW_PREVIOUS_DAY},
};
} // namespace

std::span<const MenuSpec> GetNoDayMenus()
{
    return NO_DAY_MENUS;
}

std::span<const MenuSpec> GetDayMenus()
{
    return DAY_MENUS;
}

std::span<const AcceleratorSpec> GetAccelerators()
{
    return ACCELERATORS;
}

// Takes the first row whose command matches and edits only a copy of its keys, so the accelerator
// table keeps the form that the key sequences need.
std::string GetShortcutText(int nCommand)
{
    const auto accelerator = std::ranges::find(ACCELERATORS, nCommand, &AcceleratorSpec::nCommand);
    if (accelerator == std::end(ACCELERATORS))
        return {};
    // Shift+Tab reaches the program as Shift+Backtab; a menu names the keys pressed.
    std::string keys = accelerator->pszKeys;
    // For the previous day the first row is "Ctrl+Shift+Backtab": the word is found at position
    // 11, its 7 characters give way to "Tab", and the menu shows "Ctrl+Shift+Tab".
    if (const auto backtab = keys.find("Backtab"); backtab != std::string::npos)
        keys.replace(backtab, std::string_view("Backtab").size(), "Tab");
    return keys;
}

// A hidden shortcut and a missing one end the same way, with the bare text and no TAB. Close is
// hidden, so it stays "&Close" although F4 sends its command, while Save becomes "&Save", a TAB
// and "Ctrl+S".
std::string GetMenuItemText(const MenuItemSpec& item)
{
    const std::string shortcut = item.eShortcut == MenuShortcut::Shown ? GetShortcutText(item.nCommand) : "";
    return shortcut.empty() ? item.pszText : std::string(item.pszText) + "\t" + shortcut;
}
