#include "PyramidTestLayout.h"

#include "analysis/qt/PaneDrawing.h"
#include "pyramid/qt/PyramidPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
// Colours without their alpha, as the pixels are compared.
constexpr QRgb RGB_MASK = 0xFFFFFF;
constexpr QRgb BLACK = qRgb(0, 0, 0) & RGB_MASK;
constexpr QRgb WHITE = qRgb(255, 255, 255) & RGB_MASK;
constexpr QRgb GREY = qRgb(128, 128, 128) & RGB_MASK;
constexpr QRgb LIGHT_GREY = qRgb(192, 192, 192) & RGB_MASK;
constexpr QRgb RED = qRgb(255, 0, 0) & RGB_MASK;
constexpr QRgb GREEN = qRgb(0, 128, 0) & RGB_MASK;
constexpr QRgb YELLOW = qRgb(255, 255, 0) & RGB_MASK;
constexpr QRgb BLUE = qRgb(0, 0, 255) & RGB_MASK;
constexpr int c = PYRAMID_TEST_CENTRE;

// Middle pixel rows of the four rows the pyramid takes.
constexpr int TOP_ROW = 480;
constexpr int MILK_MEAT_ROW = 496;
constexpr int VEGETABLE_FRUIT_ROW = 512;
constexpr int BASE_ROW = 528;

// The pyramid of the servings and the day's fat, drawn on the light grey pane.
class PyramidPainterTest : public testing::Test
{
protected:
    void Draw(std::array<float, PYRAMID_GROUP_COUNT> values, std::int32_t nFat = 0)
    {
        PyramidServings servings;
        servings.servings = values;
        m_image.fill(LIGHT_GREY);
        QPainter painter(&m_image);
        DrawFoodPyramid(painter, ComputePyramidBands(m_layout, CountFatAsSweets(servings, nFat)));
    }

    // The colours of the pixels x = from .. to - 1 of row y.
    std::vector<QRgb> Run(int from, int to, int y) const
    {
        std::vector<QRgb> run;
        for (int x = from; x < to; ++x)
            run.push_back(m_image.pixel(x, y) & RGB_MASK);
        return run;
    }
    QRgb Pixel(int x, int y) const { return m_image.pixel(x, y) & RGB_MASK; }

    int CountPixels(QRgb colour) const
    {
        int count = 0;
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x)
                count += Pixel(x, y) == colour;
        return count;
    }

    static std::vector<QRgb> Repeat(QRgb colour, int count) { return std::vector<QRgb>(count, colour); }
    static std::vector<QRgb> Join(std::initializer_list<std::vector<QRgb>> runs)
    {
        std::vector<QRgb> joined;
        for (const auto& run : runs)
            joined.insert(joined.end(), run.begin(), run.end());
        return joined;
    }

    AnalysisLayout m_layout = MakePyramidTestLayout();
    QImage m_image{1112, 600, QImage::Format_RGB32};
};
} // namespace

TEST_F(PyramidPainterTest, OneCupOfMilk)
{
    Draw({0, 1, 0, 0, 0, 0}, 8);
    // The Milk band c - 10 .. c: grey left edge, white fill, and the white right edge of the
    // outline down the empty Meat band at c - 1.
    EXPECT_EQ(Run(c - 11, c + 1, MILK_MEAT_ROW), Join({{LIGHT_GREY, GREY}, Repeat(WHITE, 9), {LIGHT_GREY}}));
    EXPECT_EQ(Pixel(c - 5, 487), GREY); // its upper edge
    // The Fats and Sweets band c - 1 .. c + 1 is all edge: grey on the left, white on the right.
    EXPECT_EQ(Run(c - 2, c + 2, TOP_ROW), (std::vector<QRgb>{LIGHT_GREY, GREY, WHITE, LIGHT_GREY}));
    // The other bands have no width: no fill, only the outline's two edges on the centre line.
    EXPECT_EQ(Run(c - 2, c + 2, VEGETABLE_FRUIT_ROW),
              (std::vector<QRgb>{LIGHT_GREY, WHITE, GREY, LIGHT_GREY}));
    EXPECT_EQ(Run(c - 2, c + 2, BASE_ROW), (std::vector<QRgb>{LIGHT_GREY, WHITE, GREY, LIGHT_GREY}));
    for (const QRgb colour : {BLACK, RED, GREEN, YELLOW, BLUE})
        EXPECT_EQ(CountPixels(colour), 0) << std::hex << colour;
}

TEST_F(PyramidPainterTest, HundredGramsOfFatMakeTwoAndAHalfServings)
{
    Draw({0, 0, 0, 0, 0, 0}, 100);
    // a = trunc(0.5 x 10 x 2.5) = 12: the band c - 12 .. c + 12, filled black inside its edges.
    EXPECT_EQ(Run(c - 13, c + 13, TOP_ROW),
              Join({{LIGHT_GREY, GREY}, Repeat(BLACK, 22), {WHITE, LIGHT_GREY}}));
    // The outline's top is the row above the band; below it, with nothing under the band, its
    // lower edge is grey on the left (the step from Milk, always grey) and white on the right.
    EXPECT_EQ(Pixel(c, 471), GREY);
    EXPECT_EQ(Pixel(c, 486), BLACK);
    EXPECT_EQ(Pixel(c - 5, 487), GREY);
    EXPECT_EQ(Pixel(c + 5, 487), WHITE);
}

TEST_F(PyramidPainterTest, TwentyBreadServingsFillTheBaseLessOnePixel)
{
    Draw({0, 0, 0, 0, 0, 20});
    // The cell 200..360 less its last column: edges at 200 and 358, nothing at 359.
    EXPECT_EQ(Run(198, 362, BASE_ROW), Join({{LIGHT_GREY, LIGHT_GREY, GREY},
                                             Repeat(BLUE, 157),
                                             {WHITE, LIGHT_GREY, LIGHT_GREY, LIGHT_GREY}}));
    // Filled from the cell's top row; the white lower edge runs along its last row but one.
    EXPECT_EQ(Pixel(c, 520), BLUE);
    EXPECT_EQ(Pixel(c, 534), WHITE);
    EXPECT_EQ(Pixel(c, 535), LIGHT_GREY);
}

TEST_F(PyramidPainterTest, NineMilkServingsOverflowTheFoodColumn)
{
    Draw({0, 9, 0, 0, 0, 0});
    // c - 90 = 190 lies ten pixels left of the Food column's cells, which begin at 200.
    EXPECT_EQ(Run(188, 193, MILK_MEAT_ROW), (std::vector<QRgb>{LIGHT_GREY, LIGHT_GREY, GREY, WHITE, WHITE}));
}

TEST_F(PyramidPainterTest, BandColoursAndRaisedSteps)
{
    // Vegetable (60 px) reaches beyond the base (b = 40) on the left; Fruit (20 px) stops short of
    // it on the right, and Meat (30 px) reaches beyond Fruit.
    Draw({2, 2, 3, 6, 2, 8});
    EXPECT_EQ(Pixel(c, TOP_ROW), BLACK);
    EXPECT_EQ(Pixel(c - 10, MILK_MEAT_ROW), WHITE);
    EXPECT_EQ(Pixel(c + 10, MILK_MEAT_ROW), RED);
    EXPECT_EQ(Pixel(c - 30, VEGETABLE_FRUIT_ROW), GREEN);
    EXPECT_EQ(Pixel(c + 10, VEGETABLE_FRUIT_ROW), YELLOW);
    EXPECT_EQ(Pixel(c, BASE_ROW), BLUE);

    // Left side, row 519 between the base's edge (240) and Vegetable's (220): a step facing down.
    EXPECT_EQ(Pixel(230, 519), WHITE);
    // Row 503 between Vegetable's edge and Milk's (260): facing up. Right of Milk's edge the
    // Vegetable fill covers the row above its band, meeting the Milk fill.
    EXPECT_EQ(Pixel(240, 503), GREY);
    EXPECT_EQ(Pixel(265, 503), GREEN);
    EXPECT_EQ(Pixel(265, 502), WHITE);
    // Right side: the top band ends at c + 10, Meat at c + 30 (a step up, grey), Fruit at c + 20
    // (a step down, white), the base at c + 40 (up, grey).
    EXPECT_EQ(Pixel(c + 20, 487), GREY);
    EXPECT_EQ(Pixel(c + 25, 503), WHITE);
    EXPECT_EQ(Pixel(c + 30, 519), GREY);
    EXPECT_EQ(Pixel(c + 39, BASE_ROW), WHITE);
    EXPECT_EQ(Pixel(c + 40, BASE_ROW), LIGHT_GREY);
}
