#include "view/CFoodListBox.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace
{
std::set<QRgb> ColoursIn(const QImage& image, const QRect& rect)
{
    std::set<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

bool Has(const std::set<QRgb>& colours, QRgb colour)
{
    return colours.count(colour & 0xFFFFFF) != 0;
}
} // namespace

TEST(FoodListBox, WrapsLongNamesAndMarksTheSelectionInRed)
{
    CFoodListBox list(nullptr);
    list.resize(160, 300);
    list.show();
    list.SetFoodTexts({"173;Cheeseburger, 1/4 lb meat, plain, on bun [1]", "0;Milk [1 cup]"});
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    const int nLineHeight = list.fontMetrics().height();
    const QRect longItem = list.visualItemRect(list.item(0));
    const QRect shortItem = list.visualItemRect(list.item(1));
    EXPECT_EQ(shortItem.height(), nLineHeight);
    EXPECT_GE(longItem.height(), 2 * nLineHeight);
    EXPECT_EQ(list.GetItemText(1), "0;Milk [1 cup]");

    list.SelectIndex(1);
    QTest::qWait(0);
    const QImage image = list.viewport()->grab().toImage();
    const std::set<QRgb> plain = ColoursIn(image, longItem);
    const std::set<QRgb> selected = ColoursIn(image, shortItem);
    EXPECT_TRUE(Has(plain, qRgb(0, 0, 255)));
    EXPECT_FALSE(Has(plain, qRgb(255, 0, 0)));
    EXPECT_TRUE(Has(selected, qRgb(255, 0, 0)));
    EXPECT_FALSE(Has(selected, qRgb(0, 0, 255)));
    // No highlight: the selected item's corner keeps the list's background.
    EXPECT_EQ(image.pixel(shortItem.right() - 1, shortItem.center().y()), image.pixel(5, image.height() - 5));
}

TEST(FoodListBox, TheUserCannotLeaveItWithoutASelection)
{
    CFoodListBox list(nullptr);
    list.resize(300, 300);
    list.show();
    list.SetFoodTexts({"0;Milk [1 cup]", "1;Milk, reduced fat, 2% [1 cup]"});
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    // Neither Ctrl+click on the selected item nor a click below the items unselects it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, 250));
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    QTest::keyClick(list.viewport(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    // The program itself still can.
    list.SelectIndex(-1);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
}
