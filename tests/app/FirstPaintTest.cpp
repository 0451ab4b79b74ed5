#include "app/qt/FirstPaint.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The actions wait for the widget's first paint, run once each, the more urgent first.
TEST(FirstPaint, ActionsRunOnceAfterTheFirstPaintByPriority)
{
    QWidget widget;
    widget.setObjectName("watched");
    std::string ran;
    RunAfterFirstPaint(*qApp, "watched", [&ran] { ran += 'n'; });
    RunAfterFirstPaint(
        widget, "watched", [&ran] { ran += 'h'; }, Qt::HighEventPriority);
    RunAfterFirstPaint(widget, "other", [&ran] { ran += 'x'; });

    QCoreApplication::processEvents();
    EXPECT_EQ(ran, "");
    widget.show();
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran.size() == 2; }, 3000));
    EXPECT_EQ(ran, "hn");

    widget.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, "hn");
}
