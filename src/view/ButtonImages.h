#pragma once

// The images of the view's picture buttons, by number, and which one a button shows.

enum ButtonImageShape
{
    SHAPE_TRIANGLE_WIDENING,  // blue right triangle widening downwards (sort ascending)
    SHAPE_TRIANGLE_NARROWING, // red right triangle narrowing downwards (sort descending)
    SHAPE_BARS_LEFT,          // five black vertical bars at the left (normal group order)
    SHAPE_BARS_RIGHT,         // the bars at the right (reverse group order)
    SHAPE_LINES_BLUE,         // blue lines in a dark-blue frame (global search)
    SHAPE_LINES_MAGENTA,      // magenta lines in a purple frame (local search)
};

enum ButtonImageMark
{
    MARK_NONE,
    MARK_UPPER_RIGHT, // small square: this state is active
    MARK_LOWER_LEFT,
};

struct ButtonImageSpec
{
    int nNumber;
    int nWidth;
    int nHeight;
    ButtonImageShape shape;
    bool bStriped;
    ButtonImageMark mark;
};

inline constexpr int IMAGE_GLOBAL_SEARCH = 162;
inline constexpr int IMAGE_LOCAL_SEARCH = 163;

// The image of a number; an unknown number gives the global-search image.
const ButtonImageSpec& GetButtonImageSpec(int nNumber);

// Images of the sort buttons (striped below 600 pixels of screen height), marked while the list is
// sorted in that button's direction.
int GetSortAscendingImage(bool bMarked, int nScreenHeight);
int GetSortDescendingImage(bool bMarked, int nScreenHeight);

// Images of the group-order buttons (the smaller ones below 480 pixels), marked while that order
// is active.
int GetNormalOrderImage(bool bNormalActive, int nScreenHeight);
int GetReverseOrderImage(bool bReverseActive, int nScreenHeight);

// Below 480 pixels the order images are smaller and the sort buttons sit lower.
bool IsSmallScreen(int nScreenHeight);
