/*
 * Composes the titles of days, their windows and the main frame; the one piece of state is the
 * counter's last number.
 */
#include "document/DayTitles.h"

#include "document/DocumentType.h"

#include <filesystem>

std::string CDayTitleCounter::TakeNextTitle()
{
    // Incremented before use, so the first title ends in 1.
    return GetDocumentTypeField(DocumentTypeField::BaseName) + std::to_string(++m_nLastNumber);
}

std::string MakeDayTitleFromPath(std::string_view path)
{
    return std::filesystem::path(path).filename().string();
}

std::string FormatDayWindowTitle(std::string_view dayTitle, int nWindow, int nWindowCount)
{
    std::string title(dayTitle);
    // Window 2 of 3 on "DW1" gives "DW1:2"; a sole window keeps "DW1".
    if (nWindowCount > 1)
        title += ":" + std::to_string(nWindow);
    return title;
}

std::string FormatFrameCaption(std::string_view frameTitle, std::string_view windowTitle)
{
    std::string caption(frameTitle);
    if (!windowTitle.empty())
        caption += " - " + std::string(windowTitle);
    return caption;
}
