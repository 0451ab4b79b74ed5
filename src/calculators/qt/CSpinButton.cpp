#include "calculators/qt/CSpinButton.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace
{
class CSpinButtonAccessible : public QAccessibleWidget
{
public:
    explicit CSpinButtonAccessible(CSpinButton* pSpin) : QAccessibleWidget(pSpin, QAccessible::SpinBox) {}

    QString text(QAccessible::Text type) const override
    {
        switch (type)
        {
        case QAccessible::Name:
        case QAccessible::Value:
            return static_cast<const CSpinButton*>(widget())->GetNumberText();
        case QAccessible::Description:
            // What names the widget otherwise: its buddy label.
            return QAccessibleWidget::text(QAccessible::Name);
        default:
            return QAccessibleWidget::text(type);
        }
    }
};
} // namespace

QAccessibleInterface* CreateSpinButtonAccessible(const QString&, QObject* pObject)
{
    auto* pSpin = qobject_cast<CSpinButton*>(pObject);
    return pSpin != nullptr ? new CSpinButtonAccessible(pSpin) : nullptr;
}

CSpinButton::CSpinButton(QWidget* pParent) : QWidget(pParent)
{
    setFocusPolicy(Qt::TabFocus);
    connect(&m_repeatTimer, &QTimer::timeout, this, &CSpinButton::OnRepeat);
}

void CSpinButton::SetDelay(int nMilliseconds)
{
    m_nDelay = std::max(1, nMilliseconds);
}

void CSpinButton::SetSpinOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    update();
}

void CSpinButton::SetArrowColor(const QColor& color)
{
    m_arrowColor = color;
    update();
}

void CSpinButton::SetBorderThickness(int nPixels)
{
    m_nBorderThickness = std::max(0, nPixels);
    update();
}

void CSpinButton::SetDepth(int nPixels)
{
    m_nDepth = std::max(0, nPixels);
    update();
}

QRect CSpinButton::GetArrowRect(Arrow arrow) const
{
    const QRect inner =
        rect().adjusted(m_nBorderThickness, m_nBorderThickness, -m_nBorderThickness, -m_nBorderThickness);
    if (m_orientation == Qt::Vertical)
    {
        const int nSplit = inner.top() + inner.height() / 2;
        return arrow == ARROW_UP ? QRect(QPoint(inner.left(), inner.top()), QPoint(inner.right(), nSplit - 1))
                                 : QRect(QPoint(inner.left(), nSplit), inner.bottomRight());
    }
    const int nSplit = inner.left() + inner.width() / 2;
    return arrow == ARROW_DOWN ? QRect(inner.topLeft(), QPoint(nSplit - 1, inner.bottom()))
                               : QRect(QPoint(nSplit, inner.top()), inner.bottomRight());
}

CSpinButton::Arrow CSpinButton::GetArrowAt(const QPoint& point) const
{
    for (Arrow arrow : {ARROW_UP, ARROW_DOWN})
        if (GetArrowRect(arrow).contains(point))
            return arrow;
    return ARROW_NONE;
}

QString CSpinButton::GetNumberText() const
{
    // Labels and fields alike hold it in their text property.
    return m_pNumber != nullptr ? m_pNumber->property("text").toString() : QString();
}

void CSpinButton::Step(Arrow arrow)
{
    if (arrow == ARROW_UP)
        emit SpinUp();
    else if (arrow == ARROW_DOWN)
        emit SpinDown();
    // The dialog has shown the new number by now.
    if (QAccessible::isActive())
    {
        QAccessibleValueChangeEvent changed(this, GetNumberText());
        QAccessible::updateAccessibility(&changed);
    }
}

void CSpinButton::OnRepeat()
{
    m_repeatTimer.setInterval(m_nDelay);
    if (m_bPointerOnPressedArrow)
        Step(m_pressedArrow);
}

void CSpinButton::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_pressedArrow = GetArrowAt(pEvent->position().toPoint());
    if (m_pressedArrow == ARROW_NONE)
        return;
    m_bPointerOnPressedArrow = true;
    update();
    Step(m_pressedArrow);
    m_repeatTimer.start(REPEAT_START_MS);
}

void CSpinButton::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_pressedArrow == ARROW_NONE)
        return;
    const bool bOnArrow = GetArrowAt(pEvent->position().toPoint()) == m_pressedArrow;
    if (bOnArrow != m_bPointerOnPressedArrow)
    {
        m_bPointerOnPressedArrow = bOnArrow;
        update();
    }
}

void CSpinButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_repeatTimer.stop();
    m_pressedArrow = ARROW_NONE;
    m_bPointerOnPressedArrow = false;
    update();
}

void CSpinButton::keyPressEvent(QKeyEvent* pEvent)
{
    const bool bVertical = m_orientation == Qt::Vertical;
    const int nKey = pEvent->key();
    if (nKey == (bVertical ? Qt::Key_Up : Qt::Key_Right))
        Step(ARROW_UP);
    else if (nKey == (bVertical ? Qt::Key_Down : Qt::Key_Left))
        Step(ARROW_DOWN);
    else if (nKey == Qt::Key_PageUp || nKey == Qt::Key_PageDown)
        // As many single steps, so that a page beyond a limit stops at the limit.
        for (int i = 0; i < STEPS_PER_PAGE; ++i)
            Step(nKey == Qt::Key_PageUp ? ARROW_UP : ARROW_DOWN);
    else
        QWidget::keyPressEvent(pEvent);
}

void CSpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().windowText());
    DrawArrowButton(painter, ARROW_UP);
    DrawArrowButton(painter, ARROW_DOWN);
    if (hasFocus())
    {
        painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// A raised face with the 3-D shading of the set depth, sunk while pressed, and a filled triangle.
void CSpinButton::DrawArrowButton(QPainter& painter, Arrow arrow) const
{
    const QRect face = GetArrowRect(arrow);
    painter.fillRect(face, palette().button());
    const bool bSunk = arrow == m_pressedArrow && m_bPointerOnPressedArrow;
    const QColor light = bSunk ? palette().dark().color() : palette().light().color();
    const QColor dark = bSunk ? palette().light().color() : palette().dark().color();
    for (int i = 0; i < m_nDepth; ++i)
    {
        const QRect edge = face.adjusted(i, i, -i, -i);
        painter.setPen(light);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }

    const QRect area =
        face.adjusted(m_nDepth, m_nDepth, -m_nDepth, -m_nDepth).translated(bSunk ? 1 : 0, bSunk ? 1 : 0);
    const int nHalf = std::max(1, std::min(area.width(), area.height()) / 4);
    const QPoint c = area.center();
    QPolygon triangle;
    if (m_orientation == Qt::Vertical)
    {
        const int nTip = arrow == ARROW_UP ? -nHalf : nHalf;
        triangle << QPoint(c.x(), c.y() + nTip) << QPoint(c.x() - nHalf * 2, c.y() - nTip)
                 << QPoint(c.x() + nHalf * 2, c.y() - nTip);
    }
    else
    {
        const int nTip = arrow == ARROW_UP ? nHalf : -nHalf;
        triangle << QPoint(c.x() + nTip, c.y()) << QPoint(c.x() - nTip, c.y() - nHalf * 2)
                 << QPoint(c.x() - nTip, c.y() + nHalf * 2);
    }
    painter.setPen(m_arrowColor);
    painter.setBrush(m_arrowColor);
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::NoBrush);
}
