/*
 * Prints the analysis of one day onto a canvas, one page per PrintPage call, until the day block
 * has been placed. The constructor measures the spacing and prepares the printer font that the
 * pages rely on. Each page gets its own layout and header, then the body resumes from the meal
 * index, entry index and heading flag kept in the job. m_y is the shared pen height: the drawing
 * helpers print at it and the steps between them move it down. Each body block asks MayPlace
 * before it draws, so a refused block leaves nothing behind and is tried again on the next page.
 */
#include "analysis/CDayReportJob.h"

#include "analysis/AnalysisText.h"
#include "analysis/EnergyShares.h"
#include "analysis/PrintedNutrients.h"
#include "analysis/ReportText.h"
#include "fooddb/NutrientMath.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <string>

namespace
{
constexpr char FAT_MARK[] = "*";
constexpr char NO_FAT_MARK[] = "-";
} // namespace

// The totals are computed once here, while day stays a reference from which PrintEntry reads the
// entries later. The day must outlive the result and stay unchanged until the last page, or
// entries and totals would disagree.
DayReportInput MakeDayReportInput(const CTallyDoc& day, int nFatWarningPercent)
{
    std::array<NutrientVector, MEAL_COUNT> mealNutrients{};
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        mealNutrients[static_cast<std::size_t>(nMeal)] = ComputeMealNutrients(day.GetMeal(nMeal));
    return {day, mealNutrients, ComputeDayNutrients(day), nFatWarningPercent};
}

// The job keeps references to the input and the canvas, so both must outlive it; a temporary
// passed as input would leave m_input dangling.
CDayReportJob::CDayReportJob(const DayReportInput& input, IReportCanvas& canvas, int nPrinterDpiY)
    : m_input(input), m_canvas(canvas), m_printedNutrients(ReadPrintedNutrients())
{
    const PrinterFontDescription defaultFont = GetPrinterDefaultFont(nPrinterDpiY);
    // Spacing comes from the default font, so it does not change with the font the user chose. The
    // measures are valid only while this font is selected.
    m_canvas.SelectFont(defaultFont);
    m_nLineHeight = m_canvas.GetLineHeight();
    m_nCharWidth = m_canvas.GetAverageCharWidth();
    PreparePrinterFont(defaultFont.nHeight);
}

CDayReportJob::PageLayout CDayReportJob::ComputePageLayout(const ReportPage& page) const
{
    PageLayout layout;
    layout.nLeft = page.nDpiX / 2;
    layout.nRight = page.nWidth - layout.nLeft;
    layout.nBottom = page.nHeight - page.nDpiY / 2;
    const auto nColumns = static_cast<int>(m_printedNutrients.size());
    // At 300 dpi a page 2400 pixels wide has margins at 150 and 2250, so names end at 1125 and
    // four columns get 1125 / 4 = 281 pixels each. With no columns the names run to the right
    // margin, and the test below avoids a division by zero.
    layout.nNameRight = layout.nRight / (nColumns > 0 ? 2 : 1);
    layout.nFoodLeft = layout.nLeft + 3 * m_nCharWidth;
    layout.nColumnWidth = nColumns > 0 ? (layout.nRight - layout.nNameRight) / nColumns : 1;
    return layout;
}

int CDayReportJob::GetColumnRight(std::size_t nColumn) const
{
    return m_layout.nNameRight + static_cast<int>(nColumn + 1) * m_layout.nColumnWidth;
}

void CDayReportJob::PrintPage(const ReportPage& page)
{
    m_layout = ComputePageLayout(page);
    // Clearing this on each page lets the first body block through even if it is too tall, so
    // every page makes progress and the job cannot repeat a page forever.
    m_bBodyStarted = false;
    SelectFont(ReportFont::Plain);
    PrintPageHeader();
    while (m_nMeal < MEAL_COUNT)
    {
        if (m_input.day.GetMeal(m_nMeal).Count() == 0)
            StartNextMeal();
        else if (!PrintMeal(m_nMeal))
            return;
    }
    PrintDayBlock();
}

void CDayReportJob::PrintPageHeader()
{
    const int L = m_nLineHeight;
    // With L = 12 the title is at 24, the bar at 42, the headings at 46 and 58, the rule at 74 and
    // the body starts at 86. PrintColumnHeadings itself moves m_y down the one line between 46 and
    // 58.
    m_y = 2 * L;
    SelectFont(ReportFont::Title);
    m_canvas.DrawText(m_layout.nLeft, m_y, LoadString(IDS_REPORT_TITLE));
    SelectFont(ReportFont::Plain);
    PrintRightAligned(m_layout.nRight, LoadString(IDS_FILE_NAME) + m_input.day.GetTitle());

    m_y += 3 * L / 2;
    PrintFullWidthBar(L / 4);
    m_y += L / 3;
    PrintColumnHeadings();

    m_y += 4 * L / 3;
    PrintFullWidthRule();
    m_y += L;
}

void CDayReportJob::PrintColumnHeadings()
{
    SelectFont(ReportFont::Bold);
    // A long name that fills its column would touch the heading before it: it needs a space to spare.
    const int nRoomForLongName = m_layout.nColumnWidth - m_canvas.MeasureTextWidth(" ");
    for (std::size_t nColumn = 0; nColumn < m_printedNutrients.size(); ++nColumn)
    {
        const int nNutrient = m_printedNutrients[nColumn];
        const std::string longName = LoadString(IDS_NUTRIENT_NAME + nNutrient);
        // Widths are taken in bold, the font the heading is drawn in. In a column of 100 pixels
        // with a 5-pixel space, a name of 95 stays long and one of 96 gives way to the short name.
        PrintRightAligned(GetColumnRight(nColumn), m_canvas.MeasureTextWidth(longName) > nRoomForLongName
                                                       ? LoadString(IDS_NUTRIENT_SHORT_NAME + nNutrient)
                                                       : longName);
    }
    SelectFont(ReportFont::Plain);
    m_y += m_nLineHeight;
    m_canvas.DrawText(m_layout.nFoodLeft, m_y, LoadString(IDS_FOOD_NAME));
    for (std::size_t nColumn = 0; nColumn < m_printedNutrients.size(); ++nColumn)
        PrintRightAligned(GetColumnRight(nColumn),
                          LoadString(IDS_NUTRIENT_UNIT_SYMBOL + m_printedNutrients[nColumn]));
}

bool CDayReportJob::PrintMeal(int nMeal)
{
    const int L = m_nLineHeight;
    const CMeal& meal = m_input.day.GetMeal(nMeal);
    // A meal continued from the page before does not get its heading again.
    if (!m_bMealHeadingPrinted)
    {
        if (!MayPlace(m_y + 2 * L <= m_layout.nBottom))
            return false;
        m_bBodyStarted = true;
        m_y += 2 * L / 3;
        SelectFont(ReportFont::Bold);
        m_canvas.DrawText(m_layout.nLeft, m_y, LoadString(IDS_MEAL_NAME + nMeal));
        SelectFont(ReportFont::Plain);
        m_y += L / 3 + L;
        m_bMealHeadingPrinted = true;
    }
    // The index is a member and moves on only after an entry is printed, so the next page starts
    // with the entry that was refused.
    for (; m_nEntry < meal.Count(); ++m_nEntry)
        if (!PrintEntry(meal.At(m_nEntry)))
            return false;
    if (!m_bMealTotalPrinted && !PrintMealTotal(nMeal))
        return false;

    // The meal is finished before the room is checked: false below only ends the page, and the
    // next one starts with the following meal or the day block.
    StartNextMeal();
    m_y += L / 2;
    return m_y < m_layout.nBottom;
}

bool CDayReportJob::PrintEntry(const CFood& entry)
{
    // Entries use the line height of the selected printer font, which can differ from
    // m_nLineHeight.
    const int nLineHeight = m_canvas.GetLineHeight();
    const std::vector<std::string> lines =
        WrapText(FormatReportFoodText(entry), m_layout.nNameRight - m_layout.nFoodLeft,
                 [this](std::string_view text) { return m_canvas.MeasureTextWidth(text); });
    // The wrapped lines stay together on one page. Three lines of 40 pixels at 2880 would end at
    // 3000, so with the bottom margin at 3000 the entry moves on.
    const int nHeight = static_cast<int>(lines.size()) * nLineHeight;
    // An entry may not reach the bottom margin.
    if (!MayPlace(m_y + nHeight < m_layout.nBottom))
        return false;
    m_bBodyStarted = true;

    for (std::size_t nLine = 0; nLine < lines.size(); ++nLine)
        m_canvas.DrawText(m_layout.nFoodLeft, m_y + static_cast<int>(nLine) * nLineHeight, lines[nLine]);
    const NutrientVector nutrients = ComputeEntryNutrients(entry.GetId(), entry.GetAmount());
    // Values and mark go beside the first line of the name, so they must be printed before m_y
    // moves.
    PrintValues(nutrients);
    const bool bFlagged = IsFatFlagged(nutrients, m_input.nFatWarningPercent);
    m_canvas.DrawText(m_layout.nFoodLeft - m_nCharWidth, m_y, bFlagged ? FAT_MARK : NO_FAT_MARK);
    // Once set, this holds for the rest of the job, because the day block needs to know of a mark
    // on any earlier page.
    m_bFatMarkPrinted = m_bFatMarkPrinted || bFlagged;

    m_y += nHeight + m_nLineHeight / 6;
    return true;
}

bool CDayReportJob::PrintMealTotal(int nMeal)
{
    const int L = m_nLineHeight;
    // The steps below take up to 2 3/4 L, down to the closing rule, which the 3 L cover.
    if (!MayPlace(m_y + 3 * L <= m_layout.nBottom))
        return false;
    m_bBodyStarted = true;
    const NutrientVector& total = m_input.mealNutrients[static_cast<std::size_t>(nMeal)];
    SelectFont(ReportFont::Bold);
    m_y += L / 2;
    if (!m_printedNutrients.empty())
    {
        m_canvas.DrawText(m_layout.nLeft, m_y, LoadString(IDS_MEAL_TOTAL));
        PrintValues(total);
    }
    m_y += L;
    SelectFont(ReportFont::Italic);
    const std::string fatLine = LoadString(IDS_MEAL_CALORIES_FROM_FAT) + FormatPercentage(FatShare(total));
    const int nFatLineWidth = m_canvas.MeasureTextWidth(fatLine);
    m_canvas.DrawText(m_layout.nFoodLeft + (m_layout.nNameRight - m_layout.nFoodLeft - nFatLineWidth) / 2,
                      m_y, fatLine);
    SelectFont(ReportFont::Plain);
    m_y += 5 * L / 4;
    PrintFullWidthRule();
    m_bMealTotalPrinted = true;
    return true;
}

void CDayReportJob::PrintDayBlock()
{
    const int L = m_nLineHeight;
    // The warning line starts 5 L down and the footnote 6 1/2 L, hence 6 or 8 L. On refusal
    // m_bComplete stays false, and the next page skips the meal loop and comes straight here.
    if (!MayPlace(m_y + (m_bFatMarkPrinted ? 8 : 6) * L <= m_layout.nBottom))
        return;
    m_bBodyStarted = true;
    m_bComplete = true;

    m_y += L;
    SelectFont(ReportFont::Heavy);
    if (!m_printedNutrients.empty())
    {
        m_canvas.DrawText(m_layout.nLeft, m_y, LoadString(IDS_DAY_TOTAL));
        PrintValues(m_input.dayNutrients);
    }
    m_y += L;
    m_canvas.DrawText(m_layout.nLeft, m_y,
                      LoadString(IDS_DAY_CALORIES_FROM_FAT) +
                          FormatPercentage(FatShare(m_input.dayNutrients)));
    SelectFont(ReportFont::Plain);

    m_y += 3 * L / 2;
    PrintFullWidthBar(L / 8);
    SelectFont(ReportFont::SemiBold);
    m_y += 3 * L / 2;
    m_canvas.DrawText(m_layout.nLeft, m_y, LoadString(IDS_DOCTOR_WARNING));
    if (m_bFatMarkPrinted)
    {
        m_y += 3 * L / 2;
        SelectFont(ReportFont::Footnote);
        m_canvas.DrawText(m_layout.nLeft, m_y,
                          FormatString(IDS_FAT_MARK_FOOTNOTE, {std::to_string(m_input.nFatWarningPercent)}));
    }
    SelectFont(ReportFont::Plain);
}

// Resets the state of one meal as a whole; a flag left set would suppress the next meal's heading
// or total. After the last meal the index is MEAL_COUNT, which ends the loop in PrintPage.
void CDayReportJob::StartNextMeal()
{
    ++m_nMeal;
    m_nEntry = 0;
    m_bMealHeadingPrinted = false;
    m_bMealTotalPrinted = false;
}

void CDayReportJob::SelectFont(ReportFont font)
{
    m_canvas.SelectFont(DeriveReportFont(g_printerFont, font));
}

// Measures in the font selected at the time, so callers must select the font first.
void CDayReportJob::PrintRightAligned(int nRight, std::string_view text)
{
    m_canvas.DrawText(nRight - m_canvas.MeasureTextWidth(text), m_y, text);
}

void CDayReportJob::PrintValues(const NutrientVector& nutrients)
{
    // Columns are packed: if nutrients 0 and 2 are selected, column 1 shows nutrient 2.
    for (std::size_t nColumn = 0; nColumn < m_printedNutrients.size(); ++nColumn)
        PrintRightAligned(GetColumnRight(nColumn),
                          FormatNutrientValue(nutrients[m_printedNutrients[nColumn]]));
}

// Bars and rules reach one character past the margins on either side.
void CDayReportJob::PrintFullWidthBar(int nHeight)
{
    m_canvas.FillBar(m_layout.nLeft - m_nCharWidth, m_y, m_layout.nRight + m_nCharWidth, m_y + nHeight);
}

void CDayReportJob::PrintFullWidthRule()
{
    m_canvas.DrawRule(m_layout.nLeft - m_nCharWidth, m_layout.nRight + m_nCharWidth, m_y);
}
