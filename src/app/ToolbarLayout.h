#pragma once

#include <array>
#include <span>

inline constexpr int TOOLBAR_POSITION_COUNT = 35;
inline constexpr int TOOLBAR_IMAGE_COUNT = 34;
inline constexpr int TOOLBAR_IMAGE_WIDTH = 16;
inline constexpr int TOOLBAR_IMAGE_HEIGHT = 15;
inline constexpr int TOOLBAR_SEPARATOR_WIDTH = 6;

// One toolbar position: a button sending a command and showing an image of the strip, or a
// separator (command 0).
struct ToolbarPosition
{
    int nCommand = 0;
    int nImage = 0;

    bool IsSeparator() const { return nCommand == 0; }
};

struct ToolbarLayout
{
    // 'A' for screens below 600 pixels, 'B' from 600 on.
    char chName = 'A';
    const std::array<ToolbarPosition, TOOLBAR_POSITION_COUNT>* pPositions = nullptr;
    int nButtonWidth = 0;
    int nButtonHeight = 0;
};

// The toolbar for a screen of that height: the order of its buttons and their size.
ToolbarLayout ChooseToolbarLayout(int nScreenHeight);

// The buttons of our own, after the positions of either layout and a separator of their own: Today.
std::span<const ToolbarPosition> GetAddedToolbarButtons();
