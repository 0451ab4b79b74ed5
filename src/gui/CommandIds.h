#pragma once

// Numbers of the commands that menus, toolbar buttons and accelerators send. A command's status
// prompt is the string with the same id.

// File menu
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_DAY_SUMMARY = 33350;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FIRST = 57616;
inline constexpr int ID_APP_EXIT = 57665;

// The diary of dated days: File, Options and Window menus
inline constexpr int ID_FILE_TODAY = 33400;
inline constexpr int ID_FILE_PREVIOUS_DATE = 33401;
inline constexpr int ID_FILE_NEXT_DATE = 33402;
inline constexpr int ID_DIARY_FOLDER = 33403;
inline constexpr int ID_DIARY_SAVES_AUTOMATICALLY = 33404;
inline constexpr int ID_WINDOW_CALENDAR = 33405;

// Edit menu: the meal clipboard
inline constexpr int ID_EDIT_CLEAR_MEAL = 57633;
inline constexpr int ID_EDIT_COPY_MEAL = 57634;
inline constexpr int ID_EDIT_CUT_MEAL = 57635;
inline constexpr int ID_EDIT_PASTE_MEAL = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_EDIT_DUPLICATE_ENTRY = 33330;

// Window menu and panes
inline constexpr int ID_WINDOW_ARRANGE = 57649;
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE = 57651;
inline constexpr int ID_WINDOW_NEXT_DAY = 33000;
inline constexpr int ID_WINDOW_PREVIOUS_DAY = 33001;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;

// Help menu
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_USING = 57667;
inline constexpr int ID_CONTEXT_HELP = 57668;
inline constexpr int ID_HELP = 57669;

// Tools and Options menus, toolbar-only commands
inline constexpr int ID_DESIRABLE_WEIGHT = 32768;
inline constexpr int ID_CALORIC_NEED = 32769;
inline constexpr int ID_SEARCH_FOOD = 32772;
inline constexpr int ID_SHOW_FOOD_GROUPS = 32773;
inline constexpr int ID_PERSONAL_FOODS = 32777;
inline constexpr int ID_PRINTER_FONT = 32778;
inline constexpr int ID_FAT_WARNING = 32782;
inline constexpr int ID_SCREEN_COLOR = 32793;
inline constexpr int ID_INTAKE_PREFERENCE = 32794;
inline constexpr int ID_FIND_LOWEST = 32936;
inline constexpr int ID_FIND_HIGHEST = 32937;
inline constexpr int ID_REVERSE_GROUPS = 32941;
inline constexpr int ID_FOOD_PYRAMID = 32942;
inline constexpr int ID_MOUSE_OPTION = 32947;
inline constexpr int ID_PREPARE_MENU = 32950;
inline constexpr int ID_MENU_OPTIONS = 32952;

// Personal foods made in the program
inline constexpr int ID_NEW_PERSONAL_FOOD = 33300;
inline constexpr int ID_ADD_USDA_FOOD = 33301;
inline constexpr int ID_SAVE_MEAL_AS_FOOD = 33302;

// The tracked nutrients beside the days
inline constexpr int ID_NUTRIENT_DETAILS = 33340;
inline constexpr int ID_RICHEST_FOODS = 33341;

// The balanced-day planner
inline constexpr int ID_PLAN_BALANCED_DAY = 33360;

// Keys of the day window
inline constexpr int ID_GO_TO_SEARCH_FIELD = 33310;

// Sent to the main frame for its status texts
inline constexpr int ID_SHOW_CALORIC_EQUIVALENCE = 32939;
inline constexpr int ID_SHOW_MENU_GENERATION = 32951;
inline constexpr int ID_SHOW_MENU_READY = 33320;
