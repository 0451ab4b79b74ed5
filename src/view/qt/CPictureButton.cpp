/*
 * Draws a button as a picture that sets its size, with a frame while pressed and a focus rectangle
 * inside. SetImage renders the picture that sizeHint and paintEvent then use.
 */
#include "view/qt/CPictureButton.h"

#include "view/qt/ButtonImagePainter.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

CPictureButton::CPictureButton(const QString& text, QWidget* pParent) : QAbstractButton(pParent)
{
    setText(text);
    // setText makes a shortcut from an ampersand in the text, so it is cleared afterwards and not
    // before.
    setShortcut(QKeySequence());
    setFocusPolicy(Qt::ClickFocus);
}

void CPictureButton::SetImage(int nNumber)
{
    m_nImage = nNumber;
    m_image = RenderButtonImage(nNumber);
    resize(m_image.size());
    update();
}

bool CPictureButton::event(QEvent* pEvent)
{
    // The event arrives once the tooltip is set, so toolTip() already gives the new text.
    if (pEvent->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QAbstractButton::event(pEvent);
}

QSize CPictureButton::sizeHint() const
{
    return m_image.size();
}

void CPictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pressed, the picture moves one pixel down and right inside a dark frame.
    const int shift = isDown() ? 1 : 0;
    painter.drawImage(shift, shift, m_image);
    if (isDown())
    {
        painter.setPen(Qt::darkGray);
        // drawRect's outline reaches one pixel past the given width and height: 19 covers columns
        // 0 to 19 of a button 20 wide.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus())
    {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
