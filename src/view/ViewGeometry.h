#pragma once

#include "analysis/PixelRect.h"

// Where the view's controls go, from the client size of the first maximised day window and the
// metrics of the view's font. Computed once per run and shared by all views.

struct ViewMetrics
{
    int nClientWidth = 0;
    int nClientHeight = 0;
    int nLineHeight = 0; // character height plus external leading
    int nAverageCharWidth = 0;
    int nIconWidth = 0; // the system's standard icon size
    int nIconHeight = 0;
    bool bSmallScreen = false; // screen less than 480 pixels high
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

ViewGeometry ComputeViewGeometry(const ViewMetrics& metrics);
