#pragma once

#include <QAbstractButton>

// The disabled button that shows the program icon at double size inside a black frame with a
// dark grey shadow along its right and bottom edges (About box and start-up banner).
class CIconButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int SHADOW_WIDTH = 4;
    static constexpr int ICON_MARGIN = 8;

    explicit CIconButton(QWidget* pParent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_nIconSize;
};
