#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class QAccessibleInterface;

// Two arrow buttons that step a number kept by the dialog: a press on the increasing arrow emits
// SpinUp, on the decreasing one SpinDown, and the step repeats every Delay milliseconds while the
// arrow stays pressed under the pointer. Vertical arrows point up and down; horizontal ones left
// (down) and right (up). With the focus, the arrow keys step too, PageUp and PageDown ten steps at a
// time. A screen reader reads the number it steps, shown in the dialog's control beside it, as its
// name and value, and the label whose buddy it is as its description.
class CSpinButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_DELAY_MS = 120;
    // A click shorter than this gives exactly one step.
    static constexpr int REPEAT_START_MS = 400;
    static constexpr int STEPS_PER_PAGE = 10;

    explicit CSpinButton(QWidget* pParent = nullptr);

    void SetDelay(int nMilliseconds);
    void SetSpinOrientation(Qt::Orientation orientation);
    void SetArrowColor(const QColor& color);
    void SetBorderThickness(int nPixels);
    void SetDepth(int nPixels);

    // The label or field that shows the number the arrows step.
    void SetNumberControl(QWidget* pNumber) { m_pNumber = pNumber; }
    QString GetNumberText() const;

    int GetDelay() const { return m_nDelay; }
    Qt::Orientation GetSpinOrientation() const { return m_orientation; }

signals:
    void SpinUp();
    void SpinDown();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    enum Arrow
    {
        ARROW_NONE,
        ARROW_UP,
        ARROW_DOWN,
    };

    QRect GetArrowRect(Arrow arrow) const;
    Arrow GetArrowAt(const QPoint& point) const;
    void Step(Arrow arrow);
    void OnRepeat();
    void DrawArrowButton(QPainter& painter, Arrow arrow) const;

    QWidget* m_pNumber = nullptr;
    QTimer m_repeatTimer;
    Arrow m_pressedArrow = ARROW_NONE;
    bool m_bPointerOnPressedArrow = false;
    int m_nDelay = DEFAULT_DELAY_MS;
    Qt::Orientation m_orientation = Qt::Vertical;
    QColor m_arrowColor = Qt::black;
    int m_nBorderThickness = 1;
    int m_nDepth = 1;
};

// The accessible interface of a CSpinButton; null for any other object. Give it to
// QAccessible::installFactory.
QAccessibleInterface* CreateSpinButtonAccessible(const QString& className, QObject* pObject);
