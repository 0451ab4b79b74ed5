/*
 * Builds the About dialog, the icon button and the startup banner as real widgets and checks their
 * texts, geometry and pixels. Labels are looked up by object name, so the names given in the
 * widgets are part of what the tests depend on. The dialog test also runs the modal loop, and the
 * button test renders into an image and reads single pixels at places worked out from the style's
 * icon size.
 */
#include "app/qt/CAboutDlg.h"
#include "app/qt/CIconButton.h"
#include "app/qt/CStartupBanner.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

TEST(AboutBox, ShowsTheProductAndTheSystem)
{
    CAboutDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Lipotrak Counter");
    const QLabel* pProduct = dialog.findChild<QLabel*>("productLine");
    EXPECT_EQ(pProduct->text(), "Lipotrak Counter for Windows");
    // The version of the project, on the line under the product.
    const QLabel* pVersion = dialog.findChild<QLabel*>("versionLine");
    // A missing label ends the test here, as the lines below read through the pointer.
    ASSERT_NE(pVersion, nullptr);
    EXPECT_EQ(pVersion->text(), "Version " LIPOTRAK_VERSION);
    // Makes the layout place the labels; the positions compared next mean nothing before that.
    dialog.adjustSize();
    EXPECT_EQ(pVersion->x(), pProduct->x());
    EXPECT_GE(pVersion->y(), pProduct->geometry().bottom());

    const QRegularExpression freeKilobytes("^(\\d+ KB Free|Unavailable)$");
    EXPECT_TRUE(freeKilobytes.match(dialog.findChild<QLabel*>("memoryValue")->text()).hasMatch());
    EXPECT_TRUE(freeKilobytes.match(dialog.findChild<QLabel*>("diskValue")->text()).hasMatch());
    // Memory may be unavailable, but the disk figure has to be a number.
    EXPECT_NE(dialog.findChild<QLabel*>("diskValue")->text(), "Unavailable");
    const QString coprocessor = dialog.findChild<QLabel*>("coprocessorValue")->text();
    EXPECT_TRUE(coprocessor == "Present" || coprocessor == "Not present" || coprocessor == "Unavailable");

    // OK closes it.
    QTimer::singleShot(0, &dialog,
                       [&]
                       {
                           // Runs once exec() has started its event loop; without the click exec()
                           // would go on waiting.
                           for (QPushButton* pButton : dialog.findChildren<QPushButton*>())
                               pButton->click();
                       });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(AboutBox, IconButtonDrawsTheDoubleIconInAFramedShadowedBox)
{
    QWidget parent;
    CIconButton button(&parent);
    const int nIcon = button.style()->pixelMetric(QStyle::PM_LargeIconSize);
    // With a large icon of 32 pixels the box is 2 * 32 + 8 = 72 pixels square.
    const int nSide = 2 * nIcon + 8;
    ASSERT_EQ(button.size(), QSize(nSide, nSide));
    EXPECT_FALSE(button.isEnabled());

    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The flags leave out DrawWindowBackground, so pixels the button does not paint stay
    // transparent, which the alpha check below needs.
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    // For a side of 72 the frame covers pixels 0 to 67; the last 4 columns and rows are left to
    // the shadow.
    const int nFrame = nSide - 4;
    EXPECT_EQ(image.pixelColor(0, nSide / 2), QColor(Qt::black)) << "left edge of the frame";
    EXPECT_EQ(image.pixelColor(nFrame - 1, nSide / 2), QColor(Qt::black)) << "right edge of the frame";
    EXPECT_EQ(image.pixelColor(nSide / 2, nFrame - 1), QColor(Qt::black)) << "bottom edge of the frame";
    EXPECT_EQ(image.pixelColor(nSide - 2, nSide / 2), QColor(Qt::darkGray)) << "shadow on the right";
    EXPECT_EQ(image.pixelColor(nSide / 2, nSide - 2), QColor(Qt::darkGray)) << "shadow below";
    EXPECT_EQ(image.pixelColor(nSide - 2, 1).alpha(), 0) << "no shadow above its offset";

    // The icon's top-left pixel is transparent, its apple red at double size: two by two pixels.
    const int nIconLeft = (nFrame - 2 * nIcon) / 2;
    // Icon pixel (6, 20). With a 32-pixel icon the margin is (68 - 64) / 2 = 2, so it is read at
    // (14, 42), and (15, 43) has to come from the same icon pixel.
    const QColor apple = image.pixelColor(nIconLeft + 2 * 6, nIconLeft + 2 * 20);
    EXPECT_EQ(apple, image.pixelColor(nIconLeft + 2 * 6 + 1, nIconLeft + 2 * 20 + 1));
    EXPECT_GT(apple.red(), 200);
    EXPECT_LT(apple.green(), 40);
}

TEST(StartupBanner, FramelessWindowOverTheFrameWithIconAndProductLine)
{
    QWidget frame;
    frame.resize(800, 600);
    CStartupBanner banner(&frame);
    EXPECT_TRUE(banner.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(banner.isWindow());
    EXPECT_NE(banner.findChild<CIconButton*>(), nullptr);
    EXPECT_EQ(banner.findChild<QLabel*>("productLine")->text(), "Lipotrak Counter for Windows");
    // 237 x 92 dialog units: wider than high, at least the size of its content.
    EXPECT_GT(banner.width(), banner.height());
    EXPECT_GE(banner.height(), banner.findChild<CIconButton*>()->height());
}
