/*
 * Holds the table of button images and picks an image number from a button's state and the screen
 * height. The four Get...Image functions choose between a marked and an unmarked pair, and
 * ByScreen settles which of the pair suits the screen. The number they return is then looked up
 * with GetButtonImageSpec.
 */
#include "view/ButtonImages.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int SMALL_SCREEN_HEIGHT = 480;
constexpr int STRIPED_SCREEN_HEIGHT = 600;

// Rows are found by number, not position, so their order is free, but the array size must match
// the row count.
constexpr std::array<ButtonImageSpec, 18> BUTTON_IMAGES = {{
    {140, 30, 30, SHAPE_TRIANGLE_WIDENING, true, MARK_NONE},
    {141, 30, 30, SHAPE_TRIANGLE_NARROWING, true, MARK_NONE},
    {142, 30, 30, SHAPE_TRIANGLE_WIDENING, false, MARK_NONE},
    {143, 30, 30, SHAPE_TRIANGLE_NARROWING, false, MARK_NONE},
    {144, 30, 30, SHAPE_TRIANGLE_NARROWING, true, MARK_LOWER_LEFT},
    {145, 30, 30, SHAPE_TRIANGLE_WIDENING, true, MARK_UPPER_RIGHT},
    {146, 30, 30, SHAPE_TRIANGLE_WIDENING, false, MARK_UPPER_RIGHT},
    {147, 30, 30, SHAPE_TRIANGLE_NARROWING, false, MARK_LOWER_LEFT},
    {153, 29, 23, SHAPE_BARS_RIGHT, false, MARK_NONE},
    {154, 29, 23, SHAPE_BARS_RIGHT, false, MARK_LOWER_LEFT},
    {155, 29, 23, SHAPE_BARS_LEFT, false, MARK_NONE},
    {156, 29, 23, SHAPE_BARS_LEFT, false, MARK_UPPER_RIGHT},
    {157, 29, 21, SHAPE_BARS_RIGHT, false, MARK_NONE},
    {158, 29, 21, SHAPE_BARS_RIGHT, false, MARK_LOWER_LEFT},
    {159, 29, 21, SHAPE_BARS_LEFT, false, MARK_UPPER_RIGHT},
    {160, 29, 21, SHAPE_BARS_LEFT, false, MARK_NONE},
    {IMAGE_GLOBAL_SEARCH, 29, 23, SHAPE_LINES_BLUE, false, MARK_NONE},
    {IMAGE_LOCAL_SEARCH, 29, 23, SHAPE_LINES_MAGENTA, false, MARK_NONE},
}};

// The limit itself counts as large: with a limit of 600, a height of 599 gives nBelow and 600
// gives nOtherwise.
int ByScreen(int nScreenHeight, int nLimit, int nBelow, int nOtherwise)
{
    return nScreenHeight < nLimit ? nBelow : nOtherwise;
}
} // namespace

const ButtonImageSpec& GetButtonImageSpec(int nNumber)
{
    const auto found =
        std::find_if(BUTTON_IMAGES.begin(), BUTTON_IMAGES.end(),
                     [nNumber](const ButtonImageSpec& imageSpec) { return imageSpec.nNumber == nNumber; });
    // The fallback calls this function again, which ends only because the table has a row for
    // IMAGE_GLOBAL_SEARCH. Without that row an unknown number would recurse without end.
    return found != BUTTON_IMAGES.end() ? *found : GetButtonImageSpec(IMAGE_GLOBAL_SEARCH);
}

int GetSortAscendingImage(bool bMarked, int nScreenHeight)
{
    // A marked button gets 145 (striped) on a 480-pixel screen and 146 (solid) on a 768-pixel one.
    return bMarked ? ByScreen(nScreenHeight, STRIPED_SCREEN_HEIGHT, 145, 146)
                   : ByScreen(nScreenHeight, STRIPED_SCREEN_HEIGHT, 140, 142);
}

int GetSortDescendingImage(bool bMarked, int nScreenHeight)
{
    return bMarked ? ByScreen(nScreenHeight, STRIPED_SCREEN_HEIGHT, 144, 147)
                   : ByScreen(nScreenHeight, STRIPED_SCREEN_HEIGHT, 141, 143);
}

int GetNormalOrderImage(bool bNormalActive, int nScreenHeight)
{
    // 159 and 160 are 21 pixels high, 156 and 155 are 23.
    return bNormalActive ? ByScreen(nScreenHeight, SMALL_SCREEN_HEIGHT, 159, 156)
                         : ByScreen(nScreenHeight, SMALL_SCREEN_HEIGHT, 160, 155);
}

int GetReverseOrderImage(bool bReverseActive, int nScreenHeight)
{
    return bReverseActive ? ByScreen(nScreenHeight, SMALL_SCREEN_HEIGHT, 158, 154)
                          : ByScreen(nScreenHeight, SMALL_SCREEN_HEIGHT, 157, 153);
}

bool IsSmallScreen(int nScreenHeight)
{
    return nScreenHeight < SMALL_SCREEN_HEIGHT;
}
