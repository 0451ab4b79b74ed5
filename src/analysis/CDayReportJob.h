#pragma once

#include "analysis/ReportCanvas.h"
#include "analysis/ReportFonts.h"
#include "document/CTallyDoc.h"
#include "fooddb/NutrientVector.h"

#include <array>
#include <string_view>
#include <vector>

// What the printed analysis of a day shows: the day's meals and entries, the meal and day totals
// and the fat warning level the entries are marked against.
struct DayReportInput
{
    const CTallyDoc& day;
    std::array<NutrientVector, MEAL_COUNT> mealNutrients{};
    NutrientVector dayNutrients;
    int nFatWarningPercent = 0;
};

DayReportInput MakeDayReportInput(const CTallyDoc& day, int nFatWarningPercent);

// One print job of the nutritional analysis of a day. Every page starts with the page header; the
// body goes on from where the last page stopped: the non-empty meals with their entries, each
// meal's total and share of calories from fat, then the day block with the day's totals, its fat
// share, the warning line and the footnote on fat marks. The job is complete after the page that
// holds the day block, so the number of pages is found while printing.
class CDayReportJob
{
public:
    // Starts a job: a fresh print state, the nutrient selection read from the settings again, the
    // line height L and character width W measured on the printer's default font, and the printer
    // font prepared.
    CDayReportJob(const DayReportInput& input, IReportCanvas& canvas, int nPrinterDpiY);

    bool IsComplete() const { return m_bComplete; }

    // Prints the next page on the canvas.
    void PrintPage(const ReportPage& page);

private:
    // Horizontal places and the bottom margin of a page, in device pixels.
    struct PageLayout
    {
        int nLeft = 0; // half-inch margins
        int nRight = 0;
        int nBottom = 0;
        int nNameRight = 0; // the name column ends here, the nutrient columns follow
        int nFoodLeft = 0;  // food names start three characters in
        int nColumnWidth = 1;
    };

    PageLayout ComputePageLayout(const ReportPage& page) const;
    int GetColumnRight(std::size_t nColumn) const;

    void PrintPageHeader();
    void PrintColumnHeadings();
    // Each returns false when the page ended before it was done.
    bool PrintMeal(int nMeal);
    bool PrintEntry(const CFood& entry);
    bool PrintMealTotal(int nMeal);
    void PrintDayBlock();
    void StartNextMeal();

    // Whether something ending as tested fits, or has to go on this page anyway because nothing
    // of the body is on it yet and the next page would be no roomier.
    bool MayPlace(bool bFits) const { return bFits || !m_bBodyStarted; }
    void SelectFont(ReportFont font);
    void PrintRightAligned(int nRight, std::string_view text);
    void PrintValues(const NutrientVector& nutrients);
    void PrintFullWidthBar(int nHeight);
    void PrintFullWidthRule();

    const DayReportInput& m_input;
    IReportCanvas& m_canvas;
    std::vector<int> m_printedNutrients;
    int m_nLineHeight = 0; // L
    int m_nCharWidth = 0;  // W

    // The print state, kept from page to page. Meal index MEAL_COUNT stands for the day block.
    int m_nMeal = 0;
    int m_nEntry = 0;
    bool m_bMealHeadingPrinted = false;
    bool m_bMealTotalPrinted = false;
    bool m_bFatMarkPrinted = false;
    bool m_bComplete = false;

    // The page being printed.
    PageLayout m_layout;
    int m_y = 0;
    bool m_bBodyStarted = false;
};
