#pragma once

#include <string>
#include <string_view>

// Titles of new days: "DW1", "DW2", ... A number is handed out once per run, so a closed day's
// title is not reused.
class CDayTitleCounter
{
public:
    std::string TakeNextTitle();

private:
    int m_nLastNumber = 0;
};

// The title of an opened or saved day: the file name of its path.
std::string MakeDayTitleFromPath(std::string_view path);

// The caption of one of a day's windows: the title, with ":" and the window's number (from 1)
// when the day has more than one window.
std::string FormatDayWindowTitle(std::string_view dayTitle, int nWindow, int nWindowCount);

// The main frame's caption: its own title, and " - " and the active window's title if any.
std::string FormatFrameCaption(std::string_view frameTitle, std::string_view windowTitle);
