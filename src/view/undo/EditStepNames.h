#pragma once

// String ids of the names the undo history gives its steps, as the Edit menu shows them
// ("&Undo Add Food").
inline constexpr int IDS_STEP_ADD_FOOD = 21260;
inline constexpr int IDS_STEP_DELETE_FOOD = 21261;
inline constexpr int IDS_STEP_NEW_AMOUNT = 21262;
inline constexpr int IDS_STEP_CUT_MEAL = 21263;
inline constexpr int IDS_STEP_PASTE_MEAL = 21264;
inline constexpr int IDS_STEP_CLEAR_MEAL = 21265;
inline constexpr int IDS_STEP_CLEAR_DAY = 21266;
inline constexpr int IDS_STEP_PREPARE_MENU = 21267;
