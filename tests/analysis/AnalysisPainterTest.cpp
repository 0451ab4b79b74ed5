/*
 * Paints the analysis pane, or single parts of it, into an off-screen image and checks the colours
 * of chosen pixels. The fixture computes the layout from the application font and keeps one image
 * per test, so successive Render calls draw over each other as repaints of a window do. Positions
 * are taken from the layout and the bar functions, not written as fixed numbers, so that they
 * follow the line height of the font. Where text is checked, the colours of a cell are gathered as
 * a set without the background.
 */
#include "analysis/qt/AnalysisPainter.h"
#include "analysis/EnergyShares.h"
#include "analysis/RdaBars.h"
#include "analysis/ShareBars.h"
#include "analysis/qt/PaneDrawing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>

namespace
{
// The fills expected of % RDA bars below, within and above the range.
constexpr QRgb YELLOW = qRgb(255, 255, 0);
constexpr QRgb GREEN = qRgb(0, 255, 0);
constexpr QRgb MAGENTA = qRgb(255, 0, 255);

// A pane rendered into an image of the client area's size.
class AnalysisPainterTest : public testing::Test
{
protected:
    // The layout is measured with the font that Render sets, or text and cells would not match.
    // Font metrics need the QApplication to exist by then.
    AnalysisPainterTest()
        : m_layout(
              ComputeAnalysisLayout({0, 0, 1000, 700}, QFontMetrics(QApplication::font()).lineSpacing())),
          m_image(1000, 700, QImage::Format_RGB32)
    {
        // Black is not the pane's background, so a spot the painting leaves out shows up as ink.
        m_image.fill(Qt::black);
    }

    template <class Draw> void Render(const Draw& draw)
    {
        // The painter ends with this scope, before a test reads the image.
        QPainter painter(&m_image);
        painter.setFont(QApplication::font());
        draw(painter);
    }

    void Paint(const AnalysisPaneContent& content)
    {
        Render([&](QPainter& painter) { PaintAnalysisPane(painter, m_layout, content); });
    }

    // Drops the alpha byte; the expected colours are masked in the same way before they are
    // compared.
    QRgb Pixel(int x, int y) const { return m_image.pixel(x, y) & 0xFFFFFF; }

    std::set<QRgb> ColoursIn(const PixelRect& rect) const
    {
        std::set<QRgb> colours;
        // The right and bottom edges are exclusive: {0, 0, 2, 1} covers two pixels.
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                colours.insert(Pixel(x, y));
        return colours;
    }

    // The colours of the cell other than the background.
    std::set<QRgb> InkIn(const PixelRect& rect) const
    {
        std::set<QRgb> ink = ColoursIn(rect);
        // An empty set means that nothing but background was found. Text gives a single colour
        // only if drawn without smoothing, whose blended edge pixels would join the set.
        ink.erase(PANE_LIGHT_GREY & 0xFFFFFF);
        return ink;
    }

    static std::set<QRgb> Only(QRgb colour) { return {colour & 0xFFFFFF}; }
    static int MiddleOf(const PixelRect& rect) { return (rect.top + rect.bottom) / 2; }

    // The right third of a value cell, where its right-aligned text is and no bar reaches.
    static PixelRect TextPart(const PixelRect& cell)
    {
        return {cell.right - cell.Width() / 3, cell.top, cell.right, cell.bottom};
    }

    const AnalysisLayout m_layout;
    QImage m_image;
};

NutrientVector Vector(std::array<std::int32_t, NUTRIENT_COUNT> values)
{
    return NutrientVector{values};
}
} // namespace

TEST_F(AnalysisPainterTest, FrameColumnsAndHeaders)
{
    Paint({});
    const PixelRect& frame = m_layout.paneFrame;
    EXPECT_EQ(Pixel(frame.left, frame.top + 3), PANE_GREY & 0xFFFFFF);
    EXPECT_EQ(Pixel(frame.left + 1, frame.top + 3), PANE_LIGHT_GREY & 0xFFFFFF);
    EXPECT_EQ(Pixel(frame.right - 1, frame.bottom - 1), PANE_GREY & 0xFFFFFF);
    for (const PixelRect& body : m_layout.columnBodies)
    {
        // Etched: grey outline with a white one a pixel right and down.
        const int y = body.bottom - 2;
        // Sampled two pixels above the bottom of the body, clear of the text in the rows.
        EXPECT_EQ(Pixel(body.left, y), PANE_GREY & 0xFFFFFF);
        EXPECT_EQ(Pixel(body.left + 1, y), PANE_WHITE & 0xFFFFFF);
        EXPECT_EQ(Pixel(body.right - 1, y), PANE_GREY & 0xFFFFFF);
        // The right edge is exclusive, so this white pixel lies just outside the body.
        EXPECT_EQ(Pixel(body.right, y), PANE_WHITE & 0xFFFFFF);
        EXPECT_EQ(Pixel(body.left + 5, body.top), PANE_GREY & 0xFFFFFF);
        EXPECT_EQ(Pixel(body.left + 5, body.top + 1), PANE_WHITE & 0xFFFFFF);
        EXPECT_EQ(Pixel(body.left + 5, body.bottom), PANE_WHITE & 0xFFFFFF);
    }
    for (const PixelRect& box : m_layout.columnBoxes)
    {
        // Leaves out a pixel at the left, top and right and stops above the grey bottom line, so
        // that only the header text counts as ink.
        const PixelRect header{box.left + 1, box.top + 1, box.right - 1, box.top + m_layout.nLineHeight};
        EXPECT_EQ(InkIn(header), Only(PANE_HEADER_TEXT));
        // Raised: white left and top edges, grey right and bottom ones.
        EXPECT_EQ(Pixel(box.left, box.top + 3), PANE_WHITE & 0xFFFFFF);
        EXPECT_EQ(Pixel(box.right - 5, box.top), PANE_WHITE & 0xFFFFFF);
        EXPECT_EQ(Pixel(box.right - 1, box.top + 3), PANE_GREY & 0xFFFFFF);
        EXPECT_EQ(Pixel(box.left + 3, box.top + m_layout.nLineHeight), PANE_GREY & 0xFFFFFF);
    }
}

TEST_F(AnalysisPainterTest, RowTextColours)
{
    AnalysisPaneContent content;
    // Values run in nutrient order, weight first and sodium last. The meal below is twice this
    // entry and the day equals the meal, so none of the value cells lacks a figure.
    content.selectedEntry = Vector({244, 149, 8, 11, 8, 5, 33, 119});
    content.servingsText = "1.0 units";
    content.meal = Vector({488, 298, 16, 22, 16, 10, 66, 238});
    content.rda.day = content.meal;
    content.rda.recommended = Vector({1, 2000, 50, 300, 60, 20, 300, 2400});
    Paint(content);
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        const QRgb rowColour = i % 2 != 0 ? PANE_BLUE : PANE_BLACK;
        // Rows alternate black and blue from Weight on. The Energy figures are red in the value
        // columns, while the name and unit of that row stay blue.
        const QRgb valueColour = i == NUTRIENT_ENERGY ? PANE_RED : rowColour;
        EXPECT_EQ(InkIn(m_layout.nameCells[i]), Only(rowColour)) << i;
        EXPECT_EQ(InkIn(m_layout.unitCells[i]), Only(rowColour)) << i;
        for (int j = VALUE_FOOD; j <= VALUE_DAY; ++j)
            EXPECT_EQ(InkIn(TextPart(m_layout.valueCells[i][j])), Only(i == 0 ? PANE_BLACK : valueColour))
                << i << "," << j;
    }
    // The Weight row of the % RDA column stays blank.
    EXPECT_TRUE(InkIn(m_layout.rdaCells[NUTRIENT_WEIGHT]).empty());
}

TEST_F(AnalysisPainterTest, PureFatBarEndsAtTheTenthRulerLine)
{
    // 11 * 930 / 100 is 102, held to 100, and there is no protein or carbohydrate to take a part.
    const NutrientVector butter = Vector({14, 100, 0, 0, 11, 7, 30, 115});
    ASSERT_EQ(FatShare(butter), 100);
    Paint({});
    Render([&](QPainter& painter) { DrawAnalysisColumn(painter, m_layout, VALUE_MEAL, butter, 30); });
    const auto& cells = m_layout.valueCells;
    const PixelRect& fat = cells[NUTRIENT_TOTAL_FAT][VALUE_MEAL];
    // The ruler is measured over the rows from protein to fat, so its lines stand at the same x in
    // each.
    const ShareRuler ruler = ComputeShareRuler(UnionOf(cells[NUTRIENT_PROTEIN][VALUE_MEAL], fat));
    const int y = MiddleOf(fat);
    EXPECT_EQ(Pixel(fat.left, y), PANE_WHITE & 0xFFFFFF);
    // The bar is cut off at the tenth line: in a cell 144 wide that starts at 100 it ends before
    // 189, although 100 % measures to 195.
    EXPECT_EQ(Pixel(ruler.nLastLine - 1, y), PANE_WHITE & 0xFFFFFF);
    // The lines cross the bar in the background colour and so split it into segments.
    for (int n = 0; n < SHARE_RULER_LINES; ++n)
        EXPECT_EQ(Pixel(ruler.nFirstLine + n * ruler.nSpacing, y), PANE_LIGHT_GREY & 0xFFFFFF) << n;
    EXPECT_EQ(InkIn({ruler.nLastLine, fat.top, ruler.nClearRight + 1, fat.bottom}), std::set<QRgb>{});
    EXPECT_EQ(Pixel(fat.left, fat.top + 1), PANE_LIGHT_GREY & 0xFFFFFF);
    EXPECT_EQ(Pixel(fat.left, fat.top + 2), PANE_WHITE & 0xFFFFFF);
    // Protein and carbohydrate shares are 0: no bars.
    for (const int row : {NUTRIENT_PROTEIN, NUTRIENT_CARBOHYDRATE})
    {
        // Only the left half is searched, because the right-aligned figure is ink as well.
        const PixelRect& cell = cells[row][VALUE_MEAL];
        EXPECT_TRUE(InkIn({cell.left, cell.top, cell.left + cell.Width() / 2, cell.bottom}).empty()) << row;
    }
}

TEST_F(AnalysisPainterTest, FatBarIsWhiteFromTheWarningLevelOn)
{
    // 10 g of fat in 310 kcal is exactly 30 % of the energy.
    const NutrientVector food = Vector({100, 310, 10, 40, 10, 3, 0, 50});
    ASSERT_EQ(FatShare(food), 30);
    const PixelRect& fat = m_layout.valueCells[NUTRIENT_TOTAL_FAT][VALUE_DAY];
    const PixelRect& protein = m_layout.valueCells[NUTRIENT_PROTEIN][VALUE_DAY];
    // The bar turns white once the share reaches the warning level, but the flag needs a share
    // above it: 30 against 30 is white and not flagged, against 29 it is both, against 31 neither.
    const struct
    {
        int warning;
        QRgb colour;
        bool flagged;
    } cases[] = {{30, PANE_WHITE, false}, {29, PANE_WHITE, true}, {31, PANE_GREY, false}};
    for (const auto& c : cases)
    {
        // Each pass draws over the one before, so the grey of the last case also shows that the
        // column replaces an earlier white bar.
        Render([&](QPainter& painter) { DrawAnalysisColumn(painter, m_layout, VALUE_DAY, food, c.warning); });
        EXPECT_EQ(Pixel(fat.left + 1, MiddleOf(fat)), c.colour & 0xFFFFFF) << c.warning;
        EXPECT_EQ(Pixel(protein.left + 1, MiddleOf(protein)), PANE_GREY & 0xFFFFFF) << c.warning;
        EXPECT_EQ(IsFatFlagged(food, c.warning), c.flagged) << c.warning;
    }
}

TEST_F(AnalysisPainterTest, RdaBarColoursAndLengths)
{
    RdaColumnInputs inputs;
    inputs.recommended.Fill(100);
    inputs.low.Fill(100);
    inputs.high.Fill(200);
    // Below, at the low bound, at the high bound, at high + (high - low) / 2, and 150 %.
    inputs.day = Vector({0, 99, 100, 200, 250, 150, 0, 600});
    inputs.high[NUTRIENT_SATURATED_FAT] = 300;
    // The pane is not painted beforehand, so the light grey found beside the bars comes from this
    // call.
    Render([&](QPainter& painter) { DrawRdaColumn(painter, m_layout, inputs); });
    // Rows 0 and 6 are left out: Weight has no figure in this column, and a day value of 0 draws
    // no bar.
    const struct
    {
        int row;
        QRgb fill;
    } cases[] = {{1, YELLOW}, {2, GREEN}, {3, MAGENTA}, {4, PANE_RED}, {5, GREEN}, {7, PANE_RED}};
    for (const auto& c : cases)
    {
        const PixelRect& cell = m_layout.rdaCells[c.row];
        // The recommended values are all 100, so the percentage equals the day value, 99 giving 99
        // %.
        const int right = RdaBarRight(cell, ComputeRdaPercent(inputs.day[c.row], 100));
        // Two pixels in from the corner lies inside the border, where the fill shows.
        EXPECT_EQ(Pixel(cell.left + 2, cell.top + 2), c.fill & 0xFFFFFF) << c.row;
        // Grey border at the top and left, white highlight along the bottom and up the right side.
        EXPECT_EQ(Pixel(cell.left, MiddleOf(cell)), PANE_GREY & 0xFFFFFF) << c.row;
        EXPECT_EQ(Pixel(cell.left + 3, cell.top), PANE_GREY & 0xFFFFFF) << c.row;
        EXPECT_EQ(Pixel(cell.left + 3, cell.bottom - 1), PANE_WHITE & 0xFFFFFF) << c.row;
        EXPECT_EQ(Pixel(right - 1, MiddleOf(cell)), PANE_WHITE & 0xFFFFFF) << c.row;
        EXPECT_EQ(Pixel(right, MiddleOf(cell)), PANE_LIGHT_GREY & 0xFFFFFF) << c.row;
    }
    const PixelRect& half = m_layout.rdaCells[NUTRIENT_SATURATED_FAT];
    // With 200 % at two thirds of the cell, 150 % ends at half of it, 75 pixels in a cell of 150.
    EXPECT_EQ(RdaBarRight(half, 150), half.left + half.Width() / 2);
    // 600 % stops at two thirds of the cell.
    const PixelRect& capped = m_layout.rdaCells[NUTRIENT_SODIUM];
    EXPECT_EQ(Pixel(capped.left + 2 * capped.Width() / 3 - 1, MiddleOf(capped)), PANE_WHITE & 0xFFFFFF);
    EXPECT_EQ(Pixel(capped.left + 2 * capped.Width() / 3 + 1, capped.bottom - 2), PANE_LIGHT_GREY & 0xFFFFFF);
    // The text keeps the colour of its row whatever the bar's colour is; Energy is blue here, not
    // red as in the value columns.
    EXPECT_EQ(InkIn(TextPart(m_layout.rdaCells[NUTRIENT_ENERGY])), Only(PANE_BLUE));
    EXPECT_EQ(InkIn(TextPart(m_layout.rdaCells[NUTRIENT_PROTEIN])), Only(PANE_BLACK));
}

TEST_F(AnalysisPainterTest, EmptyDay)
{
    AnalysisPaneContent content;
    content.rda.recommended = Vector({1, 2000, 50, 300, 60, 20, 300, 2400});
    // A low bound of 1 puts a day value of 0 below the range, so it is the zero length of the bar,
    // not its colour, that keeps the cell free of it.
    content.rda.low.Fill(1);
    content.rda.high.Fill(9999);
    Paint(content);
    const auto& cells = m_layout.valueCells;
    EXPECT_TRUE(
        InkIn(UnionOf(cells[NUTRIENT_WEIGHT][VALUE_FOOD], cells[NUTRIENT_SODIUM][VALUE_FOOD])).empty());
    for (const int j : {VALUE_MEAL, VALUE_DAY})
        for (const int row : {NUTRIENT_PROTEIN, NUTRIENT_CARBOHYDRATE, NUTRIENT_TOTAL_FAT})
        {
            const PixelRect& cell = cells[row][j];
            EXPECT_TRUE(InkIn({cell.left, cell.top, cell.left + cell.Width() / 2, cell.bottom}).empty())
                << row;
        }
    // Every % RDA row has its "0%" and no bar.
    for (int i = NUTRIENT_ENERGY; i < NUTRIENT_COUNT; ++i)
    {
        const PixelRect& cell = m_layout.rdaCells[i];
        // The whole cell is searched, so a border or highlight left over from a bar without length
        // would fail here.
        EXPECT_EQ(InkIn(cell), Only(i % 2 != 0 ? PANE_BLUE : PANE_BLACK)) << i;
        EXPECT_EQ(ComputeRdaPercent(0, content.rda.recommended[i]), 0);
    }
}

TEST_F(AnalysisPainterTest, ClearingAndServingsText)
{
    Paint({});
    const auto& cells = m_layout.valueCells;
    // Reaches from the Weight cell down to the Sodium one and so takes in the whole Food column.
    const PixelRect food = UnionOf(cells[NUTRIENT_WEIGHT][VALUE_FOOD], cells[NUTRIENT_SODIUM][VALUE_FOOD]);
    Render(
        [&](QPainter& painter) {
            DrawAnalysisColumn(painter, m_layout, VALUE_FOOD, Vector({244, 149, 8, 11, 8, 5, 33, 119}), 30);
        });
    // The Food column leaves its Weight cell to the servings text.
    EXPECT_TRUE(InkIn(cells[NUTRIENT_WEIGHT][VALUE_FOOD]).empty());
    Render([&](QPainter& painter) { DrawServingsText(painter, m_layout, "1.5 units"); });
    EXPECT_EQ(InkIn(cells[NUTRIENT_WEIGHT][VALUE_FOOD]), Only(PANE_BLACK));
    // Ink has to be there first, or the check after clearing would pass without showing anything.
    EXPECT_FALSE(InkIn(food).empty());
    Render([&](QPainter& painter) { ClearFoodColumn(painter, m_layout); });
    EXPECT_TRUE(InkIn(food).empty());
}
