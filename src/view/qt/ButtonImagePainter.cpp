/*
 * Draws the picture buttons from simple shapes, with no image files. DrawButtonImage paints the
 * raised face first, then the picture inside a margin, then a small corner mark for the shapes
 * that have one; later steps paint over earlier ones, so the order matters. RenderButtonImage runs
 * the same drawing into a new image for a button number.
 */
#include "view/qt/ButtonImagePainter.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace
{
const QColor FACE_COLOUR(192, 192, 192);
const QColor SHADOW_COLOUR(128, 128, 128);
const QColor BLUE(0, 0, 255);
const QColor RED(255, 0, 0);
const QColor DARK_BLUE(0, 0, 128);
const QColor MAGENTA(255, 0, 255);
const QColor PURPLE(128, 0, 128);
constexpr int BAR_COUNT = 5;
constexpr int BAR_PITCH = 3;
constexpr int MARK_SIZE = 5;
constexpr int MARGIN = 4;

// The black edges come after the white ones and so own the bottom-left and top-right corners. The
// grey shadow lies one pixel inside them.
void DrawRaisedFace(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, FACE_COLOUR);
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, Qt::white);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), Qt::white);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, Qt::black);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), Qt::black);
    painter.fillRect(rect.left() + 1, rect.bottom() - 1, rect.width() - 2, 1, SHADOW_COLOUR);
    painter.fillRect(rect.right() - 1, rect.top() + 1, 1, rect.height() - 2, SHADOW_COLOUR);
}

// A right triangle in the picture area: widening downwards has its point at the top left.
void DrawTriangle(QPainter& painter, const QRect& area, bool bWidening, bool bStriped, const QColor& colour)
{
    QPolygon triangle;
    if (bWidening)
        triangle << area.topLeft() << area.bottomLeft() << area.bottomRight();
    else
        triangle << area.topLeft() << area.topRight() << area.bottomRight();
    // Filled without a pen first, because the outline is drawn separately after the stripes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(triangle);
    // Every second row is painted in the face colour across the whole area, which shows only
    // inside the triangle as the rest already has that colour.
    if (bStriped)
        for (int y = area.top() + 1; y <= area.bottom(); y += 2)
            painter.fillRect(area.left(), y, area.width(), 1, FACE_COLOUR);
    // Drawing the outline last closes the gaps the stripes cut into the edges.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(colour);
    painter.drawPolygon(triangle);
}

void DrawBars(QPainter& painter, const QRect& area, bool bLeft)
{
    // Five bars of 2 pixels with 1-pixel gaps: 5 * 3 - 1 = 14, as no gap follows the last bar.
    const int width = BAR_COUNT * BAR_PITCH - 1;
    // QRect::right() is the last pixel inside the area, hence the + 1; with a right edge of 27 the
    // bars start at 14 and end at 27.
    const int left = bLeft ? area.left() : area.right() - width + 1;
    for (int i = 0; i < BAR_COUNT; ++i)
        painter.fillRect(left + BAR_PITCH * i, area.top(), BAR_PITCH - 1, area.height(), Qt::black);
}

void DrawLines(QPainter& painter, const QRect& area, const QColor& lines, const QColor& frame)
{
    painter.setPen(frame);
    painter.setBrush(Qt::white);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is shrunk
    // to stay in the area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    // In an area with rows 0 to 15 the lines fall on rows 3, 6, 9 and 12, clear of the frame.
    for (int y = area.top() + 3; y < area.bottom() - 1; y += 3)
        painter.fillRect(area.left() + 3, y, area.width() - 6, 1, lines);
}

void DrawMark(QPainter& painter, const QRect& area, ButtonImageMark mark, const QColor& colour)
{
    if (mark == MARK_NONE)
        return;
    // Any mark other than the upper right one goes to the lower left.
    const QPoint corner = mark == MARK_UPPER_RIGHT ? QPoint(area.right() - MARK_SIZE + 1, area.top())
                                                   : QPoint(area.left(), area.bottom() - MARK_SIZE + 1);
    painter.fillRect(QRect(corner, QSize(MARK_SIZE, MARK_SIZE)), colour);
}
} // namespace

void DrawButtonImage(QPainter& painter, const ButtonImageSpec& imageSpec, const QPoint& origin)
{
    // Saved and restored so that the caller's pen and brush survive the drawing.
    painter.save();
    const QRect face(origin, QSize(imageSpec.nWidth, imageSpec.nHeight));
    DrawRaisedFace(painter, face);
    const QRect area = face.adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
    switch (imageSpec.shape)
    {
    case SHAPE_TRIANGLE_WIDENING:
        // Six columns stay free on the right, five for the mark and one as a gap; the narrowing
        // triangle leaves them on the left.
        DrawTriangle(painter, area.adjusted(0, 0, -MARK_SIZE - 1, 0), true, imageSpec.bStriped, BLUE);
        DrawMark(painter, area, imageSpec.mark, BLUE);
        break;
    case SHAPE_TRIANGLE_NARROWING:
        DrawTriangle(painter, area.adjusted(MARK_SIZE + 1, 0, 0, 0), false, imageSpec.bStriped, RED);
        DrawMark(painter, area, imageSpec.mark, RED);
        break;
    case SHAPE_BARS_LEFT:
    case SHAPE_BARS_RIGHT:
        DrawBars(painter, area, imageSpec.shape == SHAPE_BARS_LEFT);
        DrawMark(painter, area, imageSpec.mark, Qt::black);
        break;
    // The line pictures ignore the spec's mark.
    case SHAPE_LINES_BLUE:
        DrawLines(painter, area, BLUE, DARK_BLUE);
        break;
    case SHAPE_LINES_MAGENTA:
        DrawLines(painter, area, MAGENTA, PURPLE);
        break;
    }
    painter.restore();
}

QImage RenderButtonImage(int nNumber)
{
    const ButtonImageSpec& imageSpec = GetButtonImageSpec(nNumber);
    // A new QImage has undefined pixels; the face fills the whole size, so none of them remain.
    QImage image(imageSpec.nWidth, imageSpec.nHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawButtonImage(painter, imageSpec, QPoint(0, 0));
    return image;
}
