#include "view/qt/CFoodListBox.h"

#include "fooddb/FoodTable.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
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
    const FoodId foods[] = {173, 0}; // "Cheeseburger, 1/4 lb meat, plain, on bun [1]", "Milk [1 cup]"
    list.SetFoodIds(foods);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    const int nLineHeight = list.fontMetrics().height();
    const QRect longItem = list.visualRect(list.model()->index(0, 0));
    const QRect shortItem = list.visualRect(list.model()->index(1, 0));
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
    const FoodId foods[] = {0, 1}; // "Milk [1 cup]", "Milk, reduced fat, 2% [1 cup]"
    list.SetFoodIds(foods);
    const QPoint second = list.visualRect(list.model()->index(1, 0)).center();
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

namespace
{
constexpr FoodId CHEESEBURGER = 173; // "Cheeseburger, 1/4 lb meat, plain, on bun [1]"

QRect LineRect(const CFoodListBox& list, int nRow)
{
    return list.visualRect(list.model()->index(nRow, 0));
}

std::vector<FoodId> IdsOf(const CFoodListBox& list)
{
    std::vector<FoodId> ids;
    for (int i = 0; i < list.count(); ++i)
        ids.push_back(GetFoodIdFromText(list.GetItemText(i)));
    return ids;
}

// True when the lines lie one below the other from the top, without gaps or overlaps.
bool LinesFollowEachOther(const CFoodListBox& list)
{
    for (int i = 1; i < list.count(); ++i)
        if (LineRect(list, i).top() != LineRect(list, i - 1).bottom() + 1)
            return false;
    return LineRect(list, 0).top() == -list.verticalScrollBar()->value();
}
} // namespace

TEST(FoodListBox, LineHeightsFollowTheWidthAndTheFont)
{
    CFoodListBox list(nullptr);
    list.resize(160, 300);
    list.show();
    list.SetFoodIds(std::vector<FoodId>{CHEESEBURGER, 0});
    const int nLineHeight = list.fontMetrics().height();
    const int nNarrowHeight = LineRect(list, 0).height();
    ASSERT_GE(nNarrowHeight, 2 * nLineHeight);

    // Made wide, as a tiled window is, the long name fits one line; narrow again, it wraps as before.
    list.resize(1200, 300);
    EXPECT_EQ(LineRect(list, 0).height(), nLineHeight);
    EXPECT_TRUE(LinesFollowEachOther(list));
    list.resize(160, 300);
    EXPECT_EQ(LineRect(list, 0).height(), nNarrowHeight);

    // In a larger font each line is as high as the font's lines, wrapped or not.
    list.resize(1200, 300);
    QFont larger = list.font();
    larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
    list.setFont(larger);
    const int nLargerLineHeight = QFontMetrics(larger).height();
    EXPECT_EQ(LineRect(list, 0).height(), nLargerLineHeight);
    EXPECT_EQ(LineRect(list, 1).height(), nLargerLineHeight);
    list.resize(160, 300);
    EXPECT_GE(LineRect(list, 0).height(), 2 * nLargerLineHeight);
    EXPECT_GT(LineRect(list, 0).height(), nNarrowHeight);
    EXPECT_TRUE(LinesFollowEachOther(list));
}

TEST(FoodListBox, ALineIsAsHighAsItsTextWrapsWhenDrawn)
{
    // Each text in a width just short of or just over its first drawn line, where the "id;name" the
    // list holds would wrap otherwise: "1;Blueberries," cannot break where "- Blueberries," does, and
    // "2;" is wider than the "- " drawn in its place.
    const struct
    {
        FoodId id;
        const char* firstLine;
        int nWidthOver;
        int nLines;
    } cases[] = {
        {451, "- Blueberries,", -1, 3}, // "-", "Blueberries,", "raw [1 cup]"
        {2, "- Milk, lowfat, 1% [1 cup]", 1, 1},
    };
    constexpr int TEXT_INDENT = 2;
    for (const auto& c : cases)
    {
        CFoodListBox list(nullptr);
        list.SetFoodIds(std::vector<FoodId>{c.id});
        list.show();
        const QFontMetrics metrics = list.fontMetrics();
        const int nFrame = list.width() - list.viewport()->width();
        list.resize(metrics.horizontalAdvance(c.firstLine) + c.nWidthOver + TEXT_INDENT + nFrame, 300);
        QTest::qWait(0);
        const QRect line = LineRect(list, 0);
        EXPECT_EQ(line.height(), c.nLines * metrics.height()) << c.firstLine;
        // The last line is drawn inside the item, not cut off below it.
        const QRect lastLine(line.left(), line.bottom() + 1 - metrics.height(), line.width(),
                             metrics.height());
        EXPECT_TRUE(Has(ColoursIn(list.viewport()->grab().toImage(), lastLine), qRgb(0, 0, 255)))
            << c.firstLine;
    }
}

TEST(FoodListBox, InsertedAndRemovedLinesKeepTheSelectionAndTheTexts)
{
    CFoodListBox list(nullptr);
    list.resize(160, 400);
    list.show();
    list.SetLines({{0, 244}, {1, 100}, {2, 50}});
    QSignalSpy selectionChanges(&list, &CFoodListBox::SelectionChanged);
    list.SelectIndex(1);
    const int nTallHeight = [&list]
    {
        const FoodListLine tall{CHEESEBURGER, 184};
        list.InsertLines(0, {&tall, 1});
        return LineRect(list, 0).height();
    }();
    const std::vector<FoodListLine> block = {{45, 30}, {CHEESEBURGER, 90}};
    list.InsertLines(2, block);
    EXPECT_EQ(IdsOf(list), (std::vector<FoodId>{CHEESEBURGER, 0, 45, CHEESEBURGER, 1, 2}));
    EXPECT_EQ(list.GetSelectedIndex(), 4);
    EXPECT_EQ(list.GetItemText(4), GetFoodText(1));
    EXPECT_EQ(LineRect(list, 3).height(), nTallHeight);
    EXPECT_TRUE(LinesFollowEachOther(list));

    list.RemoveLines(0, 3);
    EXPECT_EQ(IdsOf(list), (std::vector<FoodId>{CHEESEBURGER, 1, 2}));
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(LineRect(list, 0).height(), nTallHeight);
    EXPECT_TRUE(LinesFollowEachOther(list));

    // The food id and the grams of each line are there for drawing and handlers.
    list.SetLineGrams(1, 125);
    const QModelIndex second = list.model()->index(1, 0);
    EXPECT_EQ(second.data(CFoodListModel::FoodIdRole).toInt(), 1);
    EXPECT_EQ(second.data(CFoodListModel::GramsRole).toInt(), 125);
    EXPECT_EQ(list.GetLine(1), (FoodListLine{1, 125}));

    list.RemoveLines(1, 1);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_EQ(selectionChanges.count(), 0);
    // The user's choice still notifies.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, LineRect(list, 1).center());
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(selectionChanges.count(), 1);

    // A list of foods has no grams.
    list.SetFoodIds(std::vector<FoodId>{0});
    EXPECT_FALSE(list.model()->index(0, 0).data(CFoodListModel::GramsRole).isValid());
}

// The heights of the lines in view, by line.
std::map<int, int> HeightsInView(const CFoodListBox& list)
{
    std::map<int, int> heights;
    for (int i = 0; i < list.count(); ++i)
        if (const QRect line = LineRect(list, i); line.intersects(list.viewport()->rect()))
            heights[i] = line.height();
    return heights;
}

TEST(FoodListBox, ABigFillMeasuresTheLinesInViewFirstAndTheOthersWhileIdle)
{
    CFoodListBox list(nullptr);
    list.resize(160, 300);
    list.show();
    // Every food many times over: the lines of one food all have the height of its first.
    std::vector<FoodId> ids(10 * BUILTIN_FOOD_COUNT);
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = static_cast<FoodId>(i % BUILTIN_FOOD_COUNT);
    list.SetFoodIds(ids);
    const std::map<int, int> top = HeightsInView(list);
    EXPECT_GT(list.CountUnmeasuredLines(), 0);
    // Lines scrolled to or selected far down are measured before they are shown.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
    const std::map<int, int> middle = HeightsInView(list);
    const int nLast = list.count() - 1;
    list.SelectIndex(nLast);
    EXPECT_TRUE(list.viewport()->rect().contains(LineRect(list, nLast)));
    const std::map<int, int> bottom = HeightsInView(list);

    while (list.CountUnmeasuredLines() > 0)
        QCoreApplication::processEvents();
    EXPECT_TRUE(LinesFollowEachOther(list));
    for (const auto* pShown : {&top, &middle, &bottom})
    {
        ASSERT_FALSE(pShown->empty());
        for (const auto& [nRow, nHeight] : *pShown)
            EXPECT_EQ(nHeight, LineRect(list, nRow % BUILTIN_FOOD_COUNT).height()) << "line " << nRow;
    }
    EXPECT_EQ(list.GetSelectedIndex(), nLast);
    EXPECT_TRUE(list.viewport()->rect().contains(LineRect(list, nLast)));
}

namespace
{
// The pixels of a rectangle that differ from the background: their columns, and the lowest value of
// the colour channel that the text's colour has at zero (red for blue text, green for red text).
// Text drawn lighter never reaches zero in that channel, not even at the heart of its strokes.
struct Ink
{
    int nLeft = INT_MAX;
    int nRight = -1;
    int nDarkest = 255;
};

Ink InkIn(const QImage& image, const QRect& rect, QRgb background, int (*channel)(QRgb))
{
    Ink ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (const QRgb pixel = image.pixel(x, y); (pixel & 0xFFFFFF) != (background & 0xFFFFFF))
            {
                ink.nLeft = std::min(ink.nLeft, x);
                ink.nRight = std::max(ink.nRight, x);
                ink.nDarkest = std::min(ink.nDarkest, channel(pixel));
            }
    return ink;
}
} // namespace

TEST(FoodListBox, EntryLinesShowTheirGramsRightAlignedInALighterColour)
{
    CFoodListBox list(nullptr);
    list.resize(260, 300);
    list.show();
    // A short and a long entry, and a line of a food list, which has no grams.
    list.SetLines({{0, 244}, {173, 1234}, {0, std::nullopt}});
    list.SelectIndex(1);
    QTest::qWait(0);
    const QRgb base = list.palette().color(QPalette::Base).rgb();
    const QFontMetrics metrics = list.fontMetrics();
    const auto rectOf = [&list](int nRow) { return list.visualRect(list.model()->index(nRow, 0)); };
    // The column at the right of a line where its grams stand, and the rest of the line.
    const auto gramsColumn = [&](int nRow, const char* grams)
    {
        const QRect line = rectOf(nRow);
        const int nWidth = metrics.horizontalAdvance(grams) + 4;
        return QRect(line.right() - nWidth, line.top(), nWidth + 1, line.height());
    };
    const auto nameColumn = [&](int nRow, const QRect& grams)
    { return QRect(rectOf(nRow).left(), grams.top(), grams.left() - rectOf(nRow).left(), grams.height()); };
    constexpr int LIGHT = 100;
    constexpr int FULL = 40;

    QImage image = list.viewport()->grab().toImage();
    // The short entry: its name in full blue, its grams in lighter blue, ending at the right edge.
    const QRect grams = gramsColumn(0, "244 g");
    const Ink gramsInk = InkIn(image, grams, base, qRed);
    ASSERT_GE(gramsInk.nRight, 0) << "no grams drawn";
    EXPECT_GE(gramsInk.nRight, rectOf(0).right() - 4);
    EXPECT_GE(gramsInk.nDarkest, LIGHT);
    EXPECT_LE(InkIn(image, nameColumn(0, grams), base, qRed).nDarkest, FULL);

    // The long, selected entry wraps its name left of its grams, which are lighter red.
    const QRect selectedGrams = gramsColumn(1, "1234 g");
    EXPECT_GE(rectOf(1).height(), 2 * metrics.height());
    const Ink selectedInk = InkIn(image, selectedGrams, base, qGreen);
    EXPECT_GE(selectedInk.nRight, rectOf(1).right() - 4);
    EXPECT_GE(selectedInk.nDarkest, LIGHT);
    EXPECT_LE(InkIn(image, nameColumn(1, selectedGrams), base, qGreen).nDarkest, FULL);

    // A line of foods has none.
    EXPECT_EQ(InkIn(image, gramsColumn(2, "244 g"), base, qRed).nRight, -1);

    // A new amount is drawn at once, narrower for fewer digits.
    list.SetLineGrams(0, 5);
    QTest::qWait(0);
    image = list.viewport()->grab().toImage();
    const Ink newInk = InkIn(image, grams, base, qRed);
    EXPECT_GE(newInk.nRight, rectOf(0).right() - 4);
    EXPECT_GT(newInk.nLeft, rectOf(0).right() - metrics.horizontalAdvance("5 g") - 4);
}
