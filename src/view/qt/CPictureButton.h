#pragma once

#include <QAbstractButton>
#include <QImage>

// A button that shows an image instead of its text and is as large as the image. The text carries
// its mnemonic, which the view handles; to a screen reader the button says what its tooltip says.
class CPictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    CPictureButton(const QString& text, QWidget* pParent);

    void SetImage(int nNumber);
    int GetImage() const { return m_nImage; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int m_nImage = 0;
    QImage m_image;
};
