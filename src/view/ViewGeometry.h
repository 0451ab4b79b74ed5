#pragma once

#include "analysis/PixelRect.h"

// Where the view's controls go, from the view's client size and the metrics of its font. Pure, so
// that every size a window manager gives (maximised, tiled, restored) goes through the same code.

struct ViewMetrics
{
    int nLineHeight = 0; // character height plus external leading
    int nAverageCharWidth = 0;
    int nIconWidth = 0; // the system's standard icon size
    int nIconHeight = 0;
    bool bSmallScreen = false; // screen less than 480 pixels high
};

struct PixelSize
{
    int nWidth = 0;
    int nHeight = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelPoint
{
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

struct ViewGeometry
{
    PixelRect mealList;  // bottom: where the drop-down area ends
    PixelRect groupList; // bottom: where the drop-down area ends
    PixelRect searchField;
    PixelRect mealEntryList;
    PixelRect foodList;
    PixelRect deleteButton;
    PixelRect okButton;
    PixelRect amountField;
    PixelRect eatButton;
    PixelPoint normalOrderButton;  // also the global search button
    PixelPoint reverseOrderButton; // also the local search button
    PixelPoint sortAscendingButton;
    PixelPoint sortDescendingButton;
    int nAnalysisTop = 0; // the pane begins here, half a line below the lists
};

ViewGeometry ComputeViewGeometry(const PixelSize& client, const ViewMetrics& metrics);

// The smallest client size at which the buttons between the lists do not overlap and the pane's
// columns hold their texts. A smaller window scrolls the view.
PixelSize ComputeMinimumViewSize(const ViewMetrics& metrics);
