/*
 * Holds the two button orders of the toolbar and picks one, with a button size, from the screen
 * height. Layout B is derived from layout A at compile time, so a change in the positions they
 * share reaches both. The chosen layout points at these constants, which live as long as the
 * program.
 */
#include "app/ToolbarLayout.h"

#include "gui/CommandIds.h"

namespace
{
using Positions = std::array<ToolbarPosition, TOOLBAR_POSITION_COUNT>;

constexpr ToolbarPosition SEPARATOR{};
constexpr int LAYOUT_B_MIN_HEIGHT = 600;
constexpr int LARGE_BUTTONS_MIN_HEIGHT = 601;
constexpr int BUTTON_WIDTH = 24;
constexpr int BUTTON_HEIGHT = 22;
constexpr int LARGE_BUTTON_WIDTH = 27;
constexpr int LARGE_BUTTON_HEIGHT = 26;

// Positions 0..24 are the same in both layouts; they differ in the order of the fat warning,
// mouse input, context help and About buttons.
constexpr Positions LAYOUT_A = {{
    {ID_FILE_NEW, 0},
    {ID_FILE_OPEN, 1},
    {ID_FILE_SAVE, 2},
    SEPARATOR,
    {ID_FILE_PRINT, 3},
    SEPARATOR,
    {ID_FIND_LOWEST, 5},
    {ID_FIND_HIGHEST, 6},
    SEPARATOR,
    {ID_EDIT_CUT_MEAL, 7},
    {ID_EDIT_COPY_MEAL, 8},
    {ID_EDIT_PASTE_MEAL, 9},
    {ID_EDIT_CLEAR_MEAL, 10},
    SEPARATOR,
    {ID_CALORIC_NEED, 11},
    {ID_INTAKE_PREFERENCE, 14},
    SEPARATOR,
    {ID_FOOD_PYRAMID, 30},
    {ID_PREPARE_MENU, 32},
    SEPARATOR,
    {ID_SCREEN_COLOR, 18},
    SEPARATOR,
    {ID_SEARCH_FOOD, 19},
    {ID_SHOW_FOOD_GROUPS, 20},
    {ID_PERSONAL_FOODS, 21},
    {ID_MOUSE_OPTION, 25},
    SEPARATOR,
    {ID_FAT_WARNING, 24},
    {ID_CONTEXT_HELP, 26},
    {ID_APP_ABOUT, 4},
    SEPARATOR,
    SEPARATOR,
    SEPARATOR,
    SEPARATOR,
    SEPARATOR,
}};

// Positions 25 to 30 have to be replaced together: they hold the same four buttons and two
// separators as in layout A, in another order. Leaving one out would show a button twice or lose
// one.
constexpr Positions MakeLayoutB()
{
    Positions positions = LAYOUT_A;
    positions[25] = SEPARATOR;
    positions[26] = {ID_FAT_WARNING, 24};
    positions[27] = {ID_MOUSE_OPTION, 25};
    positions[28] = SEPARATOR;
    positions[29] = {ID_APP_ABOUT, 4};
    positions[30] = {ID_CONTEXT_HELP, 26};
    return positions;
}

constexpr Positions LAYOUT_B = MakeLayoutB();

constexpr ToolbarPosition ADDED_BUTTONS[] = {
    {ID_FILE_TODAY, 33},
};
} // namespace

ToolbarLayout ChooseToolbarLayout(int nScreenHeight)
{
    // The two limits differ by one pixel: 599 gives layout A with 24 x 22 buttons, 600 layout B
    // with the same size, and 601 layout B with 27 x 26.
    const bool bLayoutB = nScreenHeight >= LAYOUT_B_MIN_HEIGHT;
    const bool bLargeButtons = nScreenHeight >= LARGE_BUTTONS_MIN_HEIGHT;
    return ToolbarLayout{
        .chName = bLayoutB ? 'B' : 'A',
        .pPositions = bLayoutB ? &LAYOUT_B : &LAYOUT_A,
        .nButtonWidth = bLargeButtons ? LARGE_BUTTON_WIDTH : BUTTON_WIDTH,
        .nButtonHeight = bLargeButtons ? LARGE_BUTTON_HEIGHT : BUTTON_HEIGHT,
    };
}

std::span<const ToolbarPosition> GetAddedToolbarButtons()
{
    return ADDED_BUTTONS;
}
