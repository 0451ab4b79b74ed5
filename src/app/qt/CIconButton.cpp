/*
 * Paints a fixed square that takes no clicks or focus. The constructor reads the style's large
 * icon size once, and sizeHint() and paintEvent() both work from it.
 */
#include "app/qt/CIconButton.h"

#include "gui/qt/AppImages.h"

#include <QPainter>
#include <QStyle>

CIconButton::CIconButton(QWidget* pParent)
    : QAbstractButton(pParent), m_nIconSize(style()->pixelMetric(QStyle::PM_LargeIconSize))
{
    setObjectName("iconButton");
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

QSize CIconButton::sizeHint() const
{
    // With a 32 pixel icon the side is 2 * 32 + 8 = 72. Less the shadow's 4, that leaves a 68
    // pixel frame and 2 pixels around the 64 pixel picture.
    const int nSide = 2 * m_nIconSize + ICON_MARGIN;
    return {nSide, nSide};
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame(0, 0, width() - SHADOW_WIDTH, height() - SHADOW_WIDTH);
    painter.fillRect(frame.translated(SHADOW_WIDTH, SHADOW_WIDTH), Qt::darkGray);
    painter.fillRect(frame, palette().color(QPalette::Button));
    painter.setPen(Qt::black);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QSize iconSize(2 * m_nIconSize, 2 * m_nIconSize);
    QRect iconRect(QPoint(), iconSize);
    iconRect.moveCenter(frame.center());
    // Pixel art grows by whole pixels, without smoothing.
    painter.drawPixmap(
        iconRect,
        LoadAppImage(PROGRAM_ICON_PATH).scaled(iconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
