/*
 * Answers, for a row and column of the pane, which text stands there and in which rectangle. Both
 * lookups treat a negative row as the header line and map the columns from COLUMN_FOOD on to value
 * columns by subtraction. The texts come from the same formatting and fitting functions as the
 * painter's, so a change to what is drawn has to be made here too.
 */
#include "analysis/qt/AnalysisPaneTexts.h"

#include "analysis/AnalysisText.h"
#include "analysis/RdaBars.h"

namespace
{
std::string GetValueText(const AnalysisPaneContent& content, int nRow, int nValueColumn)
{
    switch (nValueColumn)
    {
    case VALUE_FOOD:
        // Checked before the entry is read; an empty Food column gives empty texts in all its
        // rows, the servings cell included.
        if (!content.selectedEntry)
            return {};
        return nRow == NUTRIENT_WEIGHT ? content.servingsText
                                       : FormatNutrientValue((*content.selectedEntry)[nRow]);
    case VALUE_MEAL:
        return FormatNutrientValue(content.meal[nRow]);
    default:
        return FormatNutrientValue(content.rda.day[nRow]);
    }
}
} // namespace

std::string GetAnalysisCellText(const AnalysisLayout& layout, const AnalysisPaneContent& content, int nRow,
                                int nColumn, const std::function<int(std::string_view)>& measure)
{
    // Has to come first, since a negative row must not reach the cell arrays below.
    if (nRow < 0)
        return GetColumnHeader(nColumn);
    switch (nColumn)
    {
    case COLUMN_NUTRIENT:
        return ChooseNutrientName(nRow, layout.nameCells[0].Width(), measure);
    case COLUMN_RDA:
        // The painted % RDA column starts at Energy, so its Weight cell has no text.
        return nRow == NUTRIENT_WEIGHT ? std::string()
                                       : FormatPercentage(ComputeRdaPercent(content.rda.day[nRow],
                                                                            content.rda.recommended[nRow]));
    case COLUMN_UNIT:
        return ChooseNutrientUnit(nRow, layout.unitCells[0].Width(), measure);
    default:
    {
        // Relies on the Food, Meal and Day columns following one another in the order of the
        // VALUE_ constants. The column is not range-checked.
        const int nValueColumn = nColumn - COLUMN_FOOD;
        std::string text = GetValueText(content, nRow, nValueColumn);
        const bool bServings = nValueColumn == VALUE_FOOD && nRow == NUTRIENT_WEIGHT;
        return bServings ? ChooseServingsText(text, layout.valueCells[nRow][nValueColumn].Width(), measure)
                         : text;
    }
    }
}

PixelRect GetAnalysisCellRect(const AnalysisLayout& layout, int nRow, int nColumn)
{
    if (nRow < 0)
    {
        const PixelRect& box = layout.columnBoxes[nColumn];
        // The same box, one text line high, in which DrawHeaders puts the header.
        return {box.left, box.top, box.right, box.top + layout.nLineHeight};
    }
    switch (nColumn)
    {
    case COLUMN_NUTRIENT:
        return layout.nameCells[nRow];
    case COLUMN_RDA:
        return layout.rdaCells[nRow];
    case COLUMN_UNIT:
        return layout.unitCells[nRow];
    default:
        return layout.valueCells[nRow][nColumn - COLUMN_FOOD];
    }
}
