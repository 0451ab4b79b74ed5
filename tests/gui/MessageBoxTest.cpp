#include "gui/qt/MessageBox.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

TEST(MessageBox, AShortMessageLeavesRoomForTheWholeTitleBesideTheTitleBarButtons)
{
    const QString title = "Lipotrak Counter";
    QMessageBox box(QMessageBox::Warning, title, "Meal is empty!", QMessageBox::Ok);
    MessageBox::MakeRoomForTitle(box);
    box.show();

    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int nTitleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
    // Four title bar buttons of a line's height at least, beside the title.
    EXPECT_GE(box.width(), nTitleWidth + 4 * QFontMetrics(box.font()).height());
    // The message itself still lies inside the box.
    EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(box.text()), box.width());
}
