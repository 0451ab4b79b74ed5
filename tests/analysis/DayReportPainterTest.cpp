/*
 * Checks how a day report comes out when Qt paints it, by looking at the recorded texts, fonts,
 * bars and rules and not at pixels. A test fills the day and the settings, calls Render, and then
 * looks up texts by content, page or line in the record of the device. Positions are compared with
 * one another or with font metrics of that device, so few expectations depend on the fonts
 * installed. Each Render replaces the device, so pointers into an earlier record must not be used
 * after it. The printer font state and the personal food database are global, and the fixture
 * resets them around each test.
 */
#include "CRecordingPaintDevice.h"

#include "analysis/ReportText.h"
#include "analysis/qt/DayReportPainter.h"
#include "analysis/qt/PrinterQFont.h"
#include "fooddb/NutrientMath.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "settings/SettingsStore.h"
#include "strings/StringTable.h"
#include "support/TemporaryFolder.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
const QString kTitle = "Dietora  NUTRITIONAL  ANALYSIS";
const QString kWarning = "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.";
const QString kMilk = "Milk [1 cup] x 1.0";
constexpr FoodId MILK = 0;
// Percent of the milk's energy that comes from fat. The expected texts spell it out as 49%, so a
// change here has to be made there as well.
constexpr int MILK_FAT_SHARE = 49;
constexpr int MILK_SERVING = 244; // grams, the same for the three kinds of milk
constexpr int SOUP_SERVING = 400;

// Reports of a day printed on an A4 page at 1200 pixels per inch, recorded text by text.
class DayReportPainterTest : public testing::Test
{
protected:
    // The two font flags are globals that outlive a test. Without the reset, a font chosen in one
    // test could be carried into the next instead of being read from that test's settings.
    void SetUp() override
    {
        FontLoadPending = true;
        FontChosenThisRun = false;
        m_day.SetTitle("DW1");
    }
    // Runs before the members are destroyed, so the database is closed while the folder holding
    // its file still exists.
    void TearDown() override { GetPersonalFoodDatabase().Close(); }

    // Prints the day as it stands on a new device, so a test can change the day or the settings
    // and call this again. The painter is local and ends before the device can be replaced by the
    // next call.
    void Render(int nFatWarningPercent = 30)
    {
        m_pDevice = std::make_unique<CRecordingPaintDevice>(QPageSize(QPageSize::A4));
        QPainter painter(m_pDevice.get());
        m_nPages = PrintDayReport(painter, *m_pDevice, MakeDayReportInput(m_day, nFatWarningPercent));
    }

    // Character i of the selection stands for nutrient i, and a nutrient beyond the end of the
    // string counts as selected: "0" drops only the first, "" keeps all eight. It must be written
    // before the Render that is to use it.
    static void SelectNutrients(const char* selection)
    {
        WriteSettingString("Options", "Print nutrients", selection);
    }

    const std::vector<RecordedText>& Texts() const { return m_pDevice->GetRecord().texts; }

    // Returns the first exact match in painting order on the one page, or null. The pointer leads
    // into the record and is valid until the next Render.
    const RecordedText* Find(const QString& text, int nPage = 0) const
    {
        const auto found = std::ranges::find_if(Texts(), [&](const RecordedText& item)
                                                { return item.text == text && item.nPage == nPage; });
        return found == Texts().end() ? nullptr : &*found;
    }

    // Counts over all pages, unlike Find.
    int Count(const QString& text) const
    {
        return static_cast<int>(std::ranges::count(Texts(), text, &RecordedText::text));
    }

    // The texts on the line of the given text, left to right, without the text itself.
    std::vector<const RecordedText*> OthersOnLine(const RecordedText& text) const
    {
        // The text must be an element of Texts(), not a copy, because it is left out by its
        // address. Lines are matched by the top of the text with less than a pixel of tolerance,
        // so fonts of different ascent still match if they start at the same height.
        std::vector<const RecordedText*> line;
        for (const RecordedText& item : Texts())
            if (&item != &text && item.nPage == text.nPage && qAbs(item.Top() - text.Top()) < 1)
                line.push_back(&item);
        std::ranges::sort(line, {}, [](const RecordedText* pItem) { return pItem->baseline.x(); });
        return line;
    }

    QStringList TextsOf(const std::vector<const RecordedText*>& items) const
    {
        QStringList texts;
        for (const RecordedText* pItem : items)
            texts << pItem->text;
        return texts;
    }

    QStringList TextsOnPage(int nPage) const
    {
        QStringList texts;
        for (const RecordedText& item : Texts())
            if (item.nPage == nPage)
                texts << item.text;
        return texts;
    }

    // Measures of the printer's default font on the device: L and W.
    QFontMetrics DefaultFontMetrics() const
    {
        // Passing the device gives the metrics in its own pixels; without it they would be for the
        // screen's resolution and could not be compared with recorded positions.
        return QFontMetrics(MakePrinterQFont(GetPrinterDefaultFont(m_pDevice->logicalDpiY())),
                            m_pDevice.get());
    }
    // The margin is half an inch, 600 pixels at 1200 per inch. The device has no page margins of
    // its own, so its width is that of the whole sheet.
    int RightMargin() const { return m_pDevice->width() - m_pDevice->logicalDpiX() / 2; }

    ScopedSettingsFile m_settings;
    TemporaryFolder m_folder;
    CTallyDoc m_day;
    // Null until the first Render, and the lookups above dereference it unchecked.
    std::unique_ptr<CRecordingPaintDevice> m_pDevice;
    int m_nPages = 0;
};

// The string table holds the long names from 1000, the short names from 1200 and the units from
// 1400, each in nutrient order.
QString LongName(int nNutrient)
{
    return QString::fromStdString(LoadString(1000 + nNutrient));
}
} // namespace

TEST_F(DayReportPainterTest, PrintNutrientsDecidesTheColumnsOfEveryJob)
{
    m_day.GetMeal(0).Append(MILK, MILK_SERVING);
    const NutrientVector milk = ComputeEntryNutrients(MILK, MILK_SERVING);
    const struct
    {
        const char* selection;
        std::vector<int> nutrients;
    } cases[] = {
        {"10000001", {NUTRIENT_WEIGHT, NUTRIENT_SODIUM}},
        {"0", {1, 2, 3, 4, 5, 6, 7}},
        {"", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"00000000", {}},
    };
    // The setting changes between jobs within one test, so a selection kept from the first job
    // would fail the second case.
    for (const auto& c : cases)
    {
        SelectNutrients(c.selection);
        Render();
        ASSERT_EQ(m_nPages, 1) << c.selection;
        const RecordedText* pFoodName = Find("Food Name");
        const RecordedText* pEntry = Find(kMilk);
        const RecordedText* pTitle = Find(kTitle);
        ASSERT_TRUE(pFoodName && pEntry && pTitle) << c.selection;

        // Headings between the title's line and the units' line; units right of "Food Name";
        // values right of the entry's text and its fat mark.
        std::vector<const RecordedText*> headings;
        // The margins of one pixel keep the title's own line and the line of the units out of the
        // headings despite rounding.
        for (const RecordedText& item : Texts())
            if (item.Top() > pTitle->Top() + 1 && item.Top() < pFoodName->Top() - 1)
                headings.push_back(&item);
        std::ranges::sort(headings, {}, [](const RecordedText* pItem) { return pItem->baseline.x(); });
        const std::vector<const RecordedText*> units = OthersOnLine(*pFoodName);
        std::vector<const RecordedText*> values = OthersOnLine(*pEntry);
        ASSERT_FALSE(values.empty()) << c.selection;
        // The fat mark stands left of the food name, so it sorts first. It is removed so that
        // values[j] belongs to c.nutrients[j].
        EXPECT_EQ(values.front()->text, "*") << c.selection;
        values.erase(values.begin());

        ASSERT_EQ(headings.size(), c.nutrients.size()) << c.selection;
        ASSERT_EQ(units.size(), c.nutrients.size()) << c.selection;
        ASSERT_EQ(values.size(), c.nutrients.size()) << c.selection;
        const RecordedText* pTotal = Find("Total");
        const RecordedText* pDayTotal = Find("TOTAL FOR DAY");
        // Without columns there is nothing to total, so both lines are left out. The loop below
        // dereferences the two pointers but has no rounds in that case.
        EXPECT_EQ(pTotal == nullptr, c.nutrients.empty()) << c.selection;
        EXPECT_EQ(pDayTotal == nullptr, c.nutrients.empty()) << c.selection;
        for (std::size_t j = 0; j < c.nutrients.size(); ++j)
        {
            const int nNutrient = c.nutrients[j];
            const QString shortName = QString::fromStdString(LoadString(1200 + nNutrient));
            // Which of the two names is printed depends on the column width and the font, so
            // either is accepted here.
            EXPECT_TRUE(headings[j]->text == LongName(nNutrient) || headings[j]->text == shortName)
                << headings[j]->text.toStdString();
            EXPECT_EQ(units[j]->text.toStdString(), LoadString(1400 + nNutrient));
            EXPECT_EQ(values[j]->text.toStdString(), std::to_string(milk[nNutrient]));
            // Every column's texts end at one right edge; the last column ends at the right margin.
            const qreal rRight = headings[j]->Right();
            EXPECT_NEAR(units[j]->Right(), rRight, 1) << nNutrient;
            EXPECT_NEAR(values[j]->Right(), rRight, 1) << nNutrient;
            const std::vector<const RecordedText*> totals = OthersOnLine(*pTotal);
            const std::vector<const RecordedText*> dayTotals = OthersOnLine(*pDayTotal);
            ASSERT_EQ(totals.size(), c.nutrients.size());
            ASSERT_EQ(dayTotals.size(), c.nutrients.size());
            EXPECT_NEAR(totals[j]->Right(), rRight, 1) << nNutrient;
            EXPECT_NEAR(dayTotals[j]->Right(), rRight, 1) << nNutrient;
        }
        if (!c.nutrients.empty())
        {
            // Columns are whole pixels wide, so the division can lose up to 7 pixels over eight
            // columns. In DayReportJobTest two columns of 487 end at 1949, one short of the margin
            // at 1950.
            EXPECT_NEAR(headings.back()->Right(), RightMargin(), 8) << c.selection;
        }
        if (c.selection == std::string("10000001"))
        {
            EXPECT_EQ(TextsOf(headings), (QStringList{"Weight", "Sodium"}));
        }

        // The fat lines stay; without columns the meal's is centred in the whole width.
        const RecordedText* pMealFat = Find("Calories from fat:   49%");
        ASSERT_NE(pMealFat, nullptr) << c.selection;
        EXPECT_NE(Find("Percentage of calories from fat:   49%"), nullptr) << c.selection;
        if (c.nutrients.empty())
        {
            // Compares the middle of the text with the middle between the start of the food names
            // and the right margin; 2 pixels allow for rounding.
            EXPECT_NEAR((pMealFat->baseline.x() + pMealFat->Right()) / 2,
                        (pFoodName->baseline.x() + RightMargin()) / 2, 2);
        }
    }
}

TEST_F(DayReportPainterTest, AWrappedNamePushesTheNextFoodDownWithItsValuesOnItsFirstLine)
{
    const QString name = "Grandmother's vegetable & barley soup with dumplings, carrots, celery, parsnips, "
                         "leeks and thyme [1 bowl]";
    // The name contains commas, so it is quoted in the file.
    OpenPersonalFoodDatabase(
        m_folder.Write("userfood.txt", "\"" + name.toStdString() + "\",400,320,12,40,11,4,30,600,4\n"));
    // Personal foods are numbered after the built-in ones, so this is the first food of the file.
    // The milk after it shows where the next entry begins.
    m_day.GetMeal(2).Append(BUILTIN_FOOD_COUNT, SOUP_SERVING);
    m_day.GetMeal(2).Append(MILK, MILK_SERVING);
    SelectNutrients("11111111");
    Render();

    // The lines of the name lie between the entry's fat mark and the next food.
    const RecordedText* pNext = Find(kMilk);
    ASSERT_NE(pNext, nullptr);
    std::vector<const RecordedText*> lines;
    // Food names share one left edge, which sets them apart from marks, values and meal headings.
    // "Food Name" starts at the same edge, hence the lower limit on the height.
    for (const RecordedText& item : Texts())
        if (item.baseline.x() == pNext->baseline.x() && item.Top() < pNext->Top() &&
            item.Top() > Find("Food Name")->Top())
            lines.push_back(&item);
    ASSERT_EQ(lines.size(), 3u) << TextsOf(lines).join('|').toStdString();
    // Joining with single spaces gives the whole text back, so lines break at spaces and no word
    // is lost or split.
    EXPECT_EQ(TextsOf(lines).join(' '), name + " [ x 1.0]");

    const int nLineHeight = QFontMetrics(lines[0]->font, m_pDevice.get()).height();
    const int L = DefaultFontMetrics().height();
    EXPECT_NEAR(lines[1]->Top() - lines[0]->Top(), nLineHeight, 0.5);
    EXPECT_NEAR(lines[2]->Top() - lines[1]->Top(), nLineHeight, 0.5);
    // An entry takes the height of all its lines and then a gap of L / 6, rounded down to whole
    // pixels.
    EXPECT_NEAR(pNext->Top() - lines[0]->Top(), 3 * nLineHeight + L / 6, 0.5);

    // Every line stays in the name column; the mark and the eight values are on the first line.
    const int nNameRight = RightMargin() / 2;
    for (const RecordedText* pLine : lines)
        EXPECT_LE(pLine->Right(), nNameRight) << pLine->text.toStdString();
    const std::vector<const RecordedText*> firstLine = OthersOnLine(*lines[0]);
    // The fat mark and one value for each nutrient.
    ASSERT_EQ(firstLine.size(), 1u + NUTRIENT_COUNT);
    EXPECT_EQ(firstLine.front()->text.toStdString(), "*"); // 31 % of the energy from fat
    EXPECT_EQ(firstLine[1]->text, "400");
    EXPECT_TRUE(OthersOnLine(*lines[1]).empty());
}

// The share must exceed the level to be marked: 49 against 49 gives "-" and no footnote, 49
// against 48 gives "*" and a footnote that names the level.
TEST_F(DayReportPainterTest, AFatShareAtTheWarningLevelIsNotMarked)
{
    m_day.GetMeal(0).Append(MILK, MILK_SERVING);
    const struct
    {
        int nLevel;
        const char* mark;
        const char* footnote;
    } cases[] = {
        {MILK_FAT_SHARE, "-", nullptr},
        {MILK_FAT_SHARE - 1, "*", "* Food item has more than 48% of its calories from fat."},
    };
    for (const auto& c : cases)
    {
        Render(c.nLevel);
        const RecordedText* pEntry = Find(kMilk);
        ASSERT_NE(pEntry, nullptr);
        const RecordedText* pMark = OthersOnLine(*pEntry).front();
        EXPECT_EQ(pMark->text, c.mark);
        // The mark starts one average character width left of the name, like x = 70 beside a name
        // at 80 in DayReportJobTest.
        EXPECT_NEAR(pMark->baseline.x(), pEntry->baseline.x() - DefaultFontMetrics().averageCharWidth(), 0.5);
        // The footnote is painted last; when no food is marked, the warning is the last text.
        EXPECT_EQ(TextsOnPage(0).back(), c.footnote ? c.footnote : kWarning);
    }
}

TEST_F(DayReportPainterTest, AnEmptyDayPrintsTheHeaderAndAZeroDayBlock)
{
    Render();
    EXPECT_EQ(m_nPages, 1);
    const QStringList texts = TextsOnPage(0);
    // 19 texts: the title, the file name, eight headings, "Food Name" and eight units.
    const QStringList header = texts.mid(0, 2 + 2 * NUTRIENT_COUNT + 1);
    EXPECT_EQ(header.mid(0, 2), (QStringList{kTitle, "File name: DW1"}));
    EXPECT_TRUE(header.contains("Food Name"));
    // Empty meals print neither heading nor total, and a day without energy has a fat share of 0%.
    EXPECT_EQ(texts.mid(header.size()), (QStringList{"TOTAL FOR DAY", "0", "0", "0", "0", "0", "0", "0", "0",
                                                     "Percentage of calories from fat:   0%", kWarning}));
    // The bar under the title and the one over the warning, and the rule under the headings.
    EXPECT_EQ(m_pDevice->GetRecord().bars.size(), 2u);
    EXPECT_EQ(m_pDevice->GetRecord().lines.size(), 1u);
}

TEST_F(DayReportPainterTest, AMealRunsOnOverAPageBreakWithoutItsHeading)
{
    // Three kinds of milk in turn, so a lost or repeated entry shows in the order.
    constexpr int ENTRY_COUNT = 70;
    QStringList expected;
    for (int i = 0; i < ENTRY_COUNT; ++i)
    {
        m_day.GetMeal(0).Append(static_cast<FoodId>(i % 3), MILK_SERVING);
        expected << QString::fromStdString(FormatReportFoodText(m_day.GetMeal(0).At(i)));
    }
    // 100 g is about 0.4 of a serving, so this milk does not end in " x 1.0" and stays out of the
    // entries collected below.
    m_day.GetMeal(4).Append(MILK, 100);
    Render();
    ASSERT_GE(m_nPages, 2);

    EXPECT_EQ(Count("BREAKFAST"), 1);
    EXPECT_EQ(Count("DINNER"), 1);
    EXPECT_EQ(Count("File name: DW1"), m_nPages);
    QStringList entries;
    for (const RecordedText& item : Texts())
        if (item.text.startsWith("Milk") && item.text.endsWith(" x 1.0"))
            entries << item.text;
    // The record is in painting order across the pages, so this finds lost, repeated and swapped
    // entries at the page break.
    EXPECT_EQ(entries, expected);

    // Page 2 repeats the page header and goes on with the next entry right below it.
    const QStringList first = TextsOnPage(0);
    const QStringList second = TextsOnPage(1);
    // "BREAKFAST" is the first text after the page header, so its index is the number of header
    // texts.
    const qsizetype nHeader = first.indexOf("BREAKFAST");
    ASSERT_GT(nHeader, 0);
    EXPECT_EQ(second.mid(0, nHeader), first.mid(0, nHeader));
    EXPECT_TRUE(expected.contains(second.value(nHeader))) << second.value(nHeader).toStdString();
    // The meal's total follows its last entry.
    const RecordedText* pTotal = nullptr;
    // Dinner has a total too; the first one painted is breakfast's.
    for (const RecordedText& item : Texts())
        if (item.text == "Total" && pTotal == nullptr)
            pTotal = &item;
    ASSERT_NE(pTotal, nullptr);
    EXPECT_GT(pTotal->nPage, 0);
}

TEST_F(DayReportPainterTest, ADayBlockThatDoesNotFitGetsAPageOfItsOwn)
{
    // Add milk until the meal still fits on the first page but the day block no longer does.
    SelectNutrients("1");
    const QStringList block = {"TOTAL FOR DAY", "Percentage of calories from fat:   49%", kWarning,
                               "* Food item has more than 30% of its calories from fat."};
    // An entry adds little more than a line while the day block needs eight, so growing the meal
    // one entry at a time reaches the wanted case without knowing the font's height.
    for (int nEntries = 1; nEntries <= 80; ++nEntries)
    {
        m_day.GetMeal(0).Append(MILK, MILK_SERVING);
        Render();
        if (m_nPages == 1)
            continue;
        ASSERT_EQ(m_nPages, 2);
        if (!TextsOnPage(0).contains("Total"))
            continue; // the meal itself ran over
        const QStringList first = TextsOnPage(0);
        const QStringList header = first.mid(0, first.indexOf("BREAKFAST"));
        QStringList second = TextsOnPage(1);
        EXPECT_EQ(second.mid(0, header.size()), header);
        second = second.mid(header.size());
        // The totals grow with the number of entries, so they are dropped by their leading digit;
        // no text of the block starts with one.
        second.removeIf([](const QString& text) { return text.front().isDigit(); }); // the day's totals
        EXPECT_EQ(second, block) << nEntries;
        for (const QString& text : block)
            EXPECT_FALSE(first.contains(text)) << text.toStdString();
        return;
    }
    FAIL() << "the day block always fitted";
}

TEST_F(DayReportPainterTest, ThePrinterFontAndTheFontsMadeFromIt)
{
    m_day.GetMeal(0).Append(MILK, MILK_SERVING);
    // Returns a copy of the font, which does not depend on the record. The text has to be on the
    // first page, because the result of Find is not checked.
    const auto fontOf = [this](const QString& text) { return Find(text)->font; };

    // No "Printer Font" settings: the default font's height (10 points), weight 400, "Arial" or
    // what the system puts in its place.
    Render(30);
    const QFont plain = fontOf(kMilk);
    // 10 points at 1200 pixels per inch are 10 * 1200 / 72 = 166.7, rounded to 167.
    EXPECT_EQ(plain.pixelSize(), 167);
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_EQ(QFontInfo(plain).family(), QFontInfo(QFont("Arial")).family());
    // Whole-number division: 835 / 4 gives 208. The footnote's 668 / 5 gives 133 in the same way.
    EXPECT_EQ(fontOf(kTitle).pixelSize(), 167 * 5 / 4);
    EXPECT_EQ(fontOf(kTitle).weight(), QFont::Black);
    EXPECT_EQ(fontOf("Wgt").weight(), QFont::Bold); // on A4 "Weight" leaves no space to spare
    EXPECT_EQ(fontOf("BREAKFAST").weight(), QFont::Bold);
    EXPECT_TRUE(fontOf("Calories from fat:   49%").italic());
    EXPECT_EQ(fontOf("TOTAL FOR DAY").weight(), QFont::Black);
    EXPECT_EQ(fontOf(kWarning).weight(), QFont::DemiBold);
    const QFont footnote = fontOf("* Food item has more than 30% of its calories from fat.");
    EXPECT_EQ(footnote.pixelSize(), 167 * 4 / 5);
    EXPECT_TRUE(footnote.italic());

    // A font chosen in the run is used by the next job at once, upright as the settings keep it.
    SetChosenPrinterFont({300, 700, true, FONT_FAMILY_ROMAN | FONT_PITCH_VARIABLE, "No Such Face"});
    Render(30);
    const QFont chosen = fontOf(kMilk);
    EXPECT_EQ(chosen.pixelSize(), 300);
    EXPECT_EQ(chosen.weight(), QFont::Bold);
    EXPECT_FALSE(chosen.italic());
    EXPECT_EQ(fontOf(kTitle).pixelSize(), 375);
    // The face is missing: a serif font of the system stands in.
    QFont serif("No Such Face");
    serif.setStyleHint(QFont::Serif);
    // QFontInfo tells the family really used, while QFont would still answer with the missing
    // name.
    EXPECT_EQ(QFontInfo(chosen).family(), QFontInfo(serif).family());
}

TEST_F(DayReportPainterTest, AMissingFaceIsReplacedByTheSansSerifFont)
{
    WriteSettingString("Printer Font", "FaceName", "No Such Face");
    WriteSettingInt("Printer Font", "Height", 200);
    m_day.GetMeal(0).Append(MILK, MILK_SERVING);
    Render();
    const QFont font = Find(kMilk)->font;
    EXPECT_EQ(font.pixelSize(), 200);
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(QFont("sans-serif")).family());
}
