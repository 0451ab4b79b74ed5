#include "FullDay.h"
#include "PdfWords.h"

#include "analysis/qt/DayReportPainter.h"
#include "fooddb/NutrientMath.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "settings/SettingsStore.h"
#include "support/TemporaryFolder.h"

#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace
{
constexpr double MARGIN_POINTS = 36; // half an inch

// Days printed into PDF files on A4 paper and read back with pdftotext.
class DayReportPdfTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FontLoadPending = true;
        FontChosenThisRun = false;
        m_day.SetTitle("full-day.dmy");
    }
    void TearDown() override { GetPersonalFoodDatabase().Close(); }

    PdfText PrintToPdf()
    {
        const QString path = QString::fromStdString(m_folder.PathOf("report.pdf"));
        {
            QPdfWriter writer(path);
            writer.setPageMargins({});
            QPainter painter(&writer);
            m_nPages = PrintDayReport(painter, writer, MakeDayReportInput(m_day, 30));
        }
        return ReadPdfText(path);
    }

    ScopedSettingsFile m_settings;
    TemporaryFolder m_folder;
    CTallyDoc m_day;
    int m_nPages = 0;
};

// Whether two word boxes share ink: pdftotext's boxes reach a little above and below the glyphs,
// so lines set one font height apart touch; a tenth of the height is allowed.
bool Overlap(const PdfWord& a, const PdfWord& b)
{
    const double rSlack = std::min(a.box.height(), b.box.height()) / 10;
    return a.box.adjusted(0, rSlack, 0, -rSlack).intersects(b.box.adjusted(0, rSlack, 0, -rSlack));
}
} // namespace

TEST_F(DayReportPdfTest, TwoColumnsAlignedAtTheRightMargin)
{
    WriteSettingString("Options", "Print nutrients", "10000001");
    m_day.GetMeal(0).Append(0, 244);
    const PdfText text = PrintToPdf();
    ASSERT_EQ(text.pages.size(), 1u);
    const NutrientVector milk = ComputeEntryNutrients(0, 244);

    // Heading, unit, entry, meal total and day total of each column end at the same place.
    const struct
    {
        const char* heading;
        const char* unit;
        int nValue;
        double rRight;
    } columns[] = {{"Weight", "g", milk[NUTRIENT_WEIGHT], 0},
                   {"Sodium", "mg", milk[NUTRIENT_SODIUM], text.pages[0].width() - MARGIN_POINTS}};
    for (const auto& column : columns)
    {
        const std::vector<PdfWord> heading = text.Find(column.heading);
        const std::vector<PdfWord> unit = text.Find(column.unit);
        const std::vector<PdfWord> values = text.Find(QString::number(column.nValue));
        ASSERT_EQ(heading.size(), 1u) << column.heading;
        ASSERT_EQ(unit.size(), 1u) << column.heading;
        ASSERT_EQ(values.size(), 3u) << column.heading;
        const double rRight = heading[0].box.right();
        EXPECT_NEAR(unit[0].box.right(), rRight, 0.3) << column.heading;
        for (const PdfWord& value : values)
            EXPECT_NEAR(value.box.right(), rRight, 0.3) << column.heading;
        if (column.rRight > 0)
        {
            EXPECT_NEAR(rRight, column.rRight, 0.5) << column.heading;
        }
    }
    for (const char* absent : {"Energy", "Cal", "Protein", "Carbohydrate", "Cholesterol"})
        EXPECT_TRUE(text.Find(absent).empty()) << absent;
    EXPECT_EQ(text.Find("full-day.dmy").size(), 1u);
}

TEST_F(DayReportPdfTest, AFullDayIsCleanOnEveryPage)
{
    OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", kLongNamedPersonalFood));
    FillFullDay(m_day);
    ASSERT_EQ(m_day.CountEntries(), 40);
    const PdfText text = PrintToPdf();
    ASSERT_EQ(static_cast<int>(text.pages.size()), m_nPages);
    ASSERT_GE(m_nPages, 2);

    for (std::size_t i = 0; i < text.words.size(); ++i)
    {
        const PdfWord& word = text.words[i];
        const QSizeF page = text.pages[static_cast<std::size_t>(word.nPage)];
        // Inside the margins (the bars and rules reach one character beyond them at the sides).
        EXPECT_GE(word.box.left(), MARGIN_POINTS - 0.1) << word.text.toStdString();
        EXPECT_LE(word.box.right(), page.width() - MARGIN_POINTS + 0.1) << word.text.toStdString();
        EXPECT_LE(word.box.bottom(), page.height() - MARGIN_POINTS) << word.text.toStdString();
        for (std::size_t j = i + 1; j < text.words.size(); ++j)
            if (text.words[j].nPage == word.nPage)
            {
                EXPECT_FALSE(Overlap(word, text.words[j]))
                    << word.text.toStdString() << " and " << text.words[j].text.toStdString() << " on page "
                    << word.nPage + 1;
            }
    }
    // Every page has the header; the meals are named once; the day block ends the last page.
    EXPECT_EQ(static_cast<int>(text.Find("NUTRITIONAL").size()), m_nPages);
    for (const char* meal : {"BREAKFAST", "LUNCH", "DINNER"})
        EXPECT_EQ(text.Find(meal).size(), 1u) << meal;
    EXPECT_EQ(text.Find("Morning").size(), 1u);
    const std::vector<PdfWord> important = text.Find("IMPORTANT:");
    ASSERT_EQ(important.size(), 1u);
    EXPECT_EQ(important[0].nPage, m_nPages - 1);
    const std::vector<PdfWord> footnote = text.Find("fat.");
    ASSERT_FALSE(footnote.empty());
    EXPECT_EQ(footnote.back().nPage, m_nPages - 1);
    EXPECT_GT(footnote.back().box.top(), important[0].box.bottom());
    EXPECT_EQ(text.Find("barley").size(), 1u);
}
