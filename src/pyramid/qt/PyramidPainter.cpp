#include "pyramid/qt/PyramidPainter.h"

#include "analysis/qt/PaneDrawing.h"

#include <QPainter>

namespace
{
constexpr std::array<QRgb, PYRAMID_GROUP_COUNT> BAND_COLOURS = {
    qRgb(0, 0, 0),       // fats and sweets
    qRgb(255, 255, 255), // milk, yogurt and cheese
    qRgb(255, 0, 0),     // meat, poultry, fish, eggs
    qRgb(0, 128, 0),     // vegetable
    qRgb(255, 255, 0),   // fruit, juice
    qRgb(0, 0, 255),     // bread, cereal and pasta
};

int StepToward(int from, int to)
{
    return (to > from) - (to < from);
}

// The segment's pixels from its start up to, not including, its end; nothing when both are one.
void DrawOutlineSegment(QPainter& painter, const PyramidOutlineSegment& segment)
{
    if (segment.from == segment.to)
        return;
    const int dx = StepToward(segment.from.x, segment.to.x);
    const int dy = StepToward(segment.from.y, segment.to.y);
    DrawPixelLine(painter, segment.from.x, segment.from.y, segment.to.x - dx, segment.to.y - dy,
                  segment.bWhite ? PANE_WHITE : PANE_GREY);
}
} // namespace

void DrawFoodPyramid(QPainter& painter, const PyramidBands& bands)
{
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        FillPixelRect(painter, GetPyramidFillRect(bands, g), BAND_COLOURS[static_cast<std::size_t>(g)]);
    for (const PyramidOutlineSegment& segment : ComputePyramidOutline(bands))
        DrawOutlineSegment(painter, segment);
}
