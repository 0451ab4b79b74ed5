#include "analysis/CDayReportJob.h"
#include "analysis/PrinterFont.h"
#include "fooddb/NutrientMath.h"
#include "settings/SettingsStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Every character is 10 pixels wide and every font 60 pixels high, so positions can be worked
// out by hand: L = 60, W = 10; at 100 pixels per inch the margins are 50 pixels.
constexpr int LINE_HEIGHT = 60;
constexpr int CHARACTER_WIDTH = 10;
constexpr int DPI = 100;
constexpr int PAGE_WIDTH = 2000;

struct DrawnText
{
    int nPage;
    int x;
    int y;
    std::string text;
    PrinterFontDescription font;
};

class CFixedWidthCanvas : public IReportCanvas
{
public:
    void SelectFont(const PrinterFontDescription& font) override { m_font = font; }
    int GetLineHeight() const override { return LINE_HEIGHT; }
    int GetAverageCharWidth() const override { return CHARACTER_WIDTH; }
    int MeasureTextWidth(std::string_view text) const override
    {
        return CHARACTER_WIDTH * static_cast<int>(text.size());
    }
    void DrawText(int x, int y, std::string_view text) override
    {
        m_texts.push_back({m_nPage, x, y, std::string(text), m_font});
    }
    void FillBar(int nLeft, int nTop, int nRight, int nBottom) override
    {
        m_bars.push_back({nLeft, nTop, nRight, nBottom});
    }
    void DrawRule(int nLeft, int nRight, int y) override { m_rules.push_back({nLeft, nRight, y}); }

    int m_nPage = 0;
    PrinterFontDescription m_font;
    std::vector<DrawnText> m_texts;
    std::vector<std::array<int, 4>> m_bars;
    std::vector<std::array<int, 3>> m_rules;
};

class DayReportJobTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FontLoadPending = true;
        FontChosenThisRun = false;
        m_day.SetTitle("DW1");
    }

    // Prints the whole job on pages of the size; returns the number of pages.
    int PrintJob(int nPageHeight, int nFatWarningPercent, int nPageWidth = PAGE_WIDTH)
    {
        const DayReportInput input = MakeDayReportInput(m_day, nFatWarningPercent);
        CDayReportJob job(input, m_canvas, DPI);
        m_canvas.m_texts.clear();
        for (m_canvas.m_nPage = 0; !job.IsComplete(); ++m_canvas.m_nPage)
            job.PrintPage({nPageWidth, nPageHeight, DPI, DPI});
        return m_canvas.m_nPage;
    }

    std::vector<std::string> TextsOnPage(int nPage) const
    {
        std::vector<std::string> texts;
        for (const DrawnText& text : m_canvas.m_texts)
            if (text.nPage == nPage)
                texts.push_back(text.text);
        return texts;
    }

    ScopedSettingsFile m_settings{"[Options]\nPrint nutrients=10000001\n"};
    CTallyDoc m_day;
    CFixedWidthCanvas m_canvas;
};

const std::vector<std::string> kHeader = {
    "Dietora  NUTRITIONAL  ANALYSIS", "File name: DW1", "Weight", "Sodium", "Food Name", "g", "mg"};
} // namespace

TEST_F(DayReportJobTest, OnePageAtTheSpacingOfTheLineHeight)
{
    m_day.GetMeal(0).Append(0, 244); // milk: 49 % of its energy from fat
    ASSERT_EQ(PrintJob(2000, 30), 1);

    const NutrientVector milk = ComputeEntryNutrients(0, 244);
    const std::string weight = std::to_string(milk[NUTRIENT_WEIGHT]);
    const std::string sodium = std::to_string(milk[NUTRIENT_SODIUM]);
    // Two columns: the name column ends at (2000 - 50) / 2 = 975, the columns are 487 wide and
    // end at 1462 and 1949; food names start at 50 + 3 W = 80.
    const auto rightAt = [](int nRight, const std::string& text)
    { return nRight - CHARACTER_WIDTH * static_cast<int>(text.size()); };
    const struct
    {
        int x;
        int y;
        std::string text;
        int nWeight;
    } expected[] = {
        {50, 120, "Dietora  NUTRITIONAL  ANALYSIS", 900},
        {1950 - 140, 120, "File name: DW1", 400},
        {1462 - 60, 230, "Weight", 700},
        {1949 - 60, 230, "Sodium", 700},
        {80, 290, "Food Name", 400},
        {1462 - 10, 290, "g", 400},
        {1949 - 20, 290, "mg", 400},
        {50, 470, "BREAKFAST", 700},
        {80, 550, "Milk [1 cup] x 1.0", 400},
        {rightAt(1462, weight), 550, weight, 400},
        {rightAt(1949, sodium), 550, sodium, 400},
        {70, 550, "*", 400},
        {50, 650, "Total", 700},
        {rightAt(1462, weight), 650, weight, 700},
        {rightAt(1949, sodium), 650, sodium, 700},
        {80 + (895 - 240) / 2, 710, "Calories from fat:   49%", 400},
        {50, 875, "TOTAL FOR DAY", 900},
        {rightAt(1462, weight), 875, weight, 900},
        {rightAt(1949, sodium), 875, sodium, 900},
        {50, 935, "Percentage of calories from fat:   49%", 900},
        {50, 1115, "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.", 600},
        {50, 1205, "* Food item has more than 30% of its calories from fat.", 400},
    };
    ASSERT_EQ(m_canvas.m_texts.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
    {
        const DrawnText& drawn = m_canvas.m_texts[i];
        EXPECT_EQ(drawn.text, expected[i].text) << i;
        EXPECT_EQ(drawn.x, expected[i].x) << drawn.text;
        EXPECT_EQ(drawn.y, expected[i].y) << drawn.text;
        EXPECT_EQ(drawn.font.nWeight, expected[i].nWeight) << drawn.text;
    }

    // Fonts from the default printer font of 10 points (14 pixels at 100 per inch).
    EXPECT_EQ(m_canvas.m_texts[0].font.nHeight, 14 * 5 / 4);
    EXPECT_EQ(m_canvas.m_texts[1].font.nHeight, 14);
    EXPECT_EQ(m_canvas.m_texts[1].font.faceName, "Arial");
    EXPECT_TRUE(m_canvas.m_texts[15].font.bItalic);
    EXPECT_FALSE(m_canvas.m_texts[16].font.bItalic);
    EXPECT_EQ(m_canvas.m_texts.back().font.nHeight, 14 * 4 / 5);
    EXPECT_TRUE(m_canvas.m_texts.back().font.bItalic);

    // The heavy bars under the title and over the warning, the rules under the headings and the meal.
    EXPECT_EQ(m_canvas.m_bars,
              (std::vector<std::array<int, 4>>{{40, 210, 1960, 225}, {40, 1025, 1960, 1032}}));
    EXPECT_EQ(m_canvas.m_rules, (std::vector<std::array<int, 3>>{{40, 1960, 370}, {40, 1960, 785}}));
}

TEST_F(DayReportJobTest, TheDayBlockNeedsEightLinesWithTheFootnoteAndSixWithout)
{
    // After the meal y is 815; the block needs 815 + 8 L = 1295 or 815 + 6 L = 1175 within the
    // bottom margin, 50 pixels above the page's end.
    m_day.GetMeal(0).Append(0, 244);
    const NutrientVector milk = ComputeEntryNutrients(0, 244);
    const struct
    {
        int nFatWarningPercent;
        int nPageHeight;
        int nPages;
    } cases[] = {{30, 1345, 1}, {30, 1344, 2}, {49, 1225, 1}, {49, 1224, 2}};
    for (const auto& c : cases)
    {
        ASSERT_EQ(PrintJob(c.nPageHeight, c.nFatWarningPercent), c.nPages)
            << c.nFatWarningPercent << " " << c.nPageHeight;
        if (c.nPages == 1)
            continue;
        // The further page holds the page header and the day block only.
        std::vector<std::string> expected = kHeader;
        expected.insert(expected.end(),
                        {"TOTAL FOR DAY", std::to_string(milk[NUTRIENT_WEIGHT]),
                         std::to_string(milk[NUTRIENT_SODIUM]), "Percentage of calories from fat:   49%",
                         "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval."});
        if (c.nFatWarningPercent < 49)
            expected.emplace_back("* Food item has more than 30% of its calories from fat.");
        EXPECT_EQ(TextsOnPage(1), expected) << c.nPageHeight;
    }
}

TEST_F(DayReportJobTest, AnEntryThatWouldReachTheBottomMarginStartsTheNextPage)
{
    // The entry's line would end at 550 + 60 = 610: it stays on the page while the bottom margin
    // is below that.
    m_day.GetMeal(0).Append(0, 244);
    PrintJob(661, 30);
    EXPECT_EQ(TextsOnPage(0).back(), "*");

    PrintJob(660, 30);
    EXPECT_EQ(TextsOnPage(0).back(), "BREAKFAST");
    // The meal goes on below the header of the next page, without its heading again.
    const std::vector<std::string> second = TextsOnPage(1);
    ASSERT_GT(second.size(), kHeader.size());
    EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + static_cast<long>(kHeader.size())),
              kHeader);
    EXPECT_EQ(second[kHeader.size()], "Milk [1 cup] x 1.0");
    const auto entry =
        std::ranges::find(m_canvas.m_texts, std::string("Milk [1 cup] x 1.0"), &DrawnText::text);
    EXPECT_EQ(entry->y, 430);
}

TEST_F(DayReportJobTest, AHeadingIsShortUnlessItsLongNameFitsWithASpaceToSpare)
{
    // Eight columns of (width - 50 - (width - 50) / 2) / 8 pixels; a space is 10 pixels wide.
    WriteSettingString("Options", "Print nutrients", "11111111");
    const struct
    {
        int nPageWidth;
        int nColumnWidth;
        std::vector<std::string> headings;
    } cases[] = {
        // "Protein" fills its column exactly and would run into "Energy"; "Weight" has a space left.
        {1170, 70, {"Weight", "Energy", "Pro", "Car", "Fat", "SFat", "Chol", "Sodium"}},
        {1330, 80, {"Weight", "Energy", "Protein", "Car", "Fat", "SFat", "Chol", "Sodium"}},
        {1490, 90, {"Weight", "Energy", "Protein", "Car", "Fat", "SFat", "Chol", "Sodium"}},
        {1650, 100, {"Weight", "Energy", "Protein", "Car", "Total Fat", "SFat", "Chol", "Sodium"}},
    };
    for (const auto& c : cases)
    {
        PrintJob(2000, 30, c.nPageWidth);
        const std::vector<std::string> texts = TextsOnPage(0);
        ASSERT_GE(texts.size(), 10u);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.begin() + 10), c.headings)
            << c.nPageWidth;
        // Right-aligned at the column ends, each heading keeps a space from the one before it.
        for (std::size_t i = 3; i < 10; ++i)
        {
            const DrawnText& heading = m_canvas.m_texts[i];
            const DrawnText& before = m_canvas.m_texts[i - 1];
            const int nBeforeRight = before.x + CHARACTER_WIDTH * static_cast<int>(before.text.size());
            EXPECT_GE(heading.x - nBeforeRight, CHARACTER_WIDTH) << heading.text << " at " << c.nPageWidth;
            EXPECT_EQ(heading.x + CHARACTER_WIDTH * static_cast<int>(heading.text.size()) - nBeforeRight,
                      c.nColumnWidth);
        }
    }
}
