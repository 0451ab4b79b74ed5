/*
 * Checks, pixel by pixel and through hover events, the food pyramid that the day view paints in
 * its food column and the menu it prepares on command. The fixture works out the expected bands
 * from the same day and the view's current layout, then compares them with what the pane shows.
 * The pyramid test follows one picture through repaint, resize and selection, so its steps depend
 * on their order. The menu test composes each menu a second time outside the view, from the same
 * random seed.
 */
#include "ViewTestSupport.h"

#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "menugen/CDayMealEditor.h"
#include "menugen/CMenuGenerator.h"
#include "menugen/MenuRandom.h"
#include "pyramid/FoodPyramid.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace
{
constexpr FoodId MILK = 0;
constexpr FoodId BROCCOLI = 514;
constexpr FoodId TANGELO = 469;
constexpr FoodId WINE = 642;
// qRgb sets the alpha byte to 0xFF; the mask drops it, leaving 0x008000, since pane pixels are
// compared as bare RGB.
constexpr QRgb GREEN = qRgb(0, 128, 0) & 0xFFFFFF;
constexpr QRgb YELLOW = qRgb(255, 255, 0) & 0xFFFFFF;

class TallyViewTools : public TallyViewTest
{
protected:
    // The bands the view's pyramid of its day has.
    PyramidBands ExpectedBands() const
    {
        // The layout is read anew on each call, so bands computed before a resize no longer match
        // the pane and must be fetched again.
        const PyramidServings servings = CountFatAsSweets(ComputeDayPyramidServings(m_day),
                                                          ComputeDayNutrients(m_day)[NUTRIENT_TOTAL_FAT]);
        return ComputePyramidBands(m_pView->GetAnalysisLayout(), servings);
    }

    // The meals of the day as (id, grams) lists.
    static std::vector<std::vector<std::pair<FoodId, std::uint16_t>>> Meals(const CTallyDoc& day)
    {
        // Sized for every meal up front, so an empty meal keeps its place as an empty list and two
        // days compare meal by meal, in entry order.
        std::vector<std::vector<std::pair<FoodId, std::uint16_t>>> meals(MEAL_COUNT);
        for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
            for (int i = 0; i < day.GetMeal(nMeal).Count(); ++i)
                meals[nMeal].emplace_back(day.GetMeal(nMeal).At(i).GetId(),
                                          day.GetMeal(nMeal).At(i).GetAmount());
        return meals;
    }

    static PixelSpot Centre(const PixelRect& rect)
    {
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // The pixel at the middle of the group's fill; it tells something only if that fill is at
    // least one pixel wide.
    QRgb FillPixel(const PyramidBands& bands, int nGroup) const
    {
        const PixelSpot spot = Centre(GetPyramidFillRect(bands, nGroup));
        return PanePixel(spot.x, spot.y);
    }

    // Hovers the spot; returns whether the view took the tip and the tip text shown.
    std::pair<bool, QString> HoverTip(const PixelSpot& spot) const
    {
        const QPoint point(spot.x, spot.y);
        // sendEvent delivers at once, so the result is known on return without waiting for the
        // hover delay. For a spot without a tip, rely on the flag alone: the text may still be
        // that of an earlier tip.
        QHelpEvent event(QEvent::ToolTip, point, m_pView->mapToGlobal(point));
        QApplication::sendEvent(m_pView.get(), &event);
        return {event.isAccepted(), QToolTip::text()};
    }

    bool FoodColumnHas(QRgb colour) const
    {
        const auto& cells = m_pView->GetAnalysisLayout().valueCells;
        // The union spans both cells and whatever lies between them; right and bottom are
        // exclusive in the scan below.
        const PixelRect column =
            UnionOf(cells[NUTRIENT_WEIGHT][VALUE_FOOD], cells[NUTRIENT_SODIUM][VALUE_FOOD]);
        for (int y = column.top; y < column.bottom; ++y)
            for (int x = column.left; x < column.right; ++x)
                if (PanePixel(x, y) == colour)
                    return true;
        return false;
    }
};
} // namespace

TEST_F(TallyViewTools, PyramidStaysInTheFoodColumnUntilAnEntryIsSelected)
{
    // The foods lie in three different meals, so the bands come out right only if the whole day is
    // counted.
    m_day.GetMeal(0).Append(MILK, 488);
    m_day.GetMeal(2).Append(BROCCOLI, 180);
    m_day.GetMeal(4).Append(TANGELO, 141);
    CTallyView& view = OpenView();
    const PyramidBands bands = ExpectedBands();
    // With an empty fill the colour checks below would sample a pixel outside it.
    ASSERT_GE(GetPyramidFillRect(bands, PYRAMID_VEGETABLE).Width(), 1);

    EXPECT_FALSE(HoverTip(Centre(bands[PYRAMID_MILK])).first);
    ASSERT_TRUE(view.HandleCommand(ID_FOOD_PYRAMID));
    EXPECT_EQ(FillPixel(bands, PYRAMID_MILK), PANE_WHITE & 0xFFFFFF);
    EXPECT_EQ(FillPixel(bands, PYRAMID_VEGETABLE), GREEN);
    EXPECT_EQ(FillPixel(bands, PYRAMID_FRUIT), YELLOW);
    EXPECT_TRUE(AmountField()->text().isEmpty());

    // Each band tells its group's servings; off the bands there is no tip.
    const float milkServings = ComputeDayPyramidServings(m_day)[PYRAMID_MILK];
    // 488 g is two cups of 244 g, hence 2.0 servings.
    ASSERT_FLOAT_EQ(milkServings, 2.0f);
    EXPECT_EQ(HoverTip(Centre(bands[PYRAMID_MILK])),
              std::make_pair(
                  true, QString("Milk, Yogurt and Cheese: 2.0 servings (the pyramid suggests 2-3 a day)")));
    EXPECT_TRUE(HoverTip(Centre(bands[PYRAMID_FRUIT])).second.startsWith("Fruit, Juice: 1.0 servings"));
    // Same height as the bread band but two pixels past its right edge, so only the horizontal
    // position makes it miss.
    EXPECT_FALSE(HoverTip({bands[PYRAMID_BREAD].right + 2, Centre(bands[PYRAMID_BREAD]).y}).first);

    // Repainting the window keeps it; selecting an entry draws the entry's values over it.
    view.repaint();
    EXPECT_EQ(FillPixel(bands, PYRAMID_VEGETABLE), GREEN);
    // A new size draws it again where the pane now lies, with its tips.
    view.resize(view.size() + QSize(120, 90));
    const PyramidBands moved = ExpectedBands();
    // Had the bands stayed put, the old picture could satisfy the checks that follow.
    ASSERT_NE(moved[PYRAMID_VEGETABLE], bands[PYRAMID_VEGETABLE]);
    EXPECT_EQ(FillPixel(moved, PYRAMID_VEGETABLE), GREEN);
    EXPECT_TRUE(HoverTip(Centre(moved[PYRAMID_MILK])).first);
    SelectEntry(0);
    EXPECT_EQ(AmountField()->text(), "488g");
    EXPECT_FALSE(FoodColumnHas(GREEN));
    EXPECT_FALSE(FoodColumnHas(YELLOW));
    EXPECT_FALSE(HoverTip(Centre(moved[PYRAMID_MILK])).first);
}

TEST_F(TallyViewTools, PreparedMenuReplacesTheDayAsTheCoreComposesIt)
{
    // An entry from before the command: the comparison with a menu composed on an empty day fails
    // if it survives.
    m_day.GetMeal(1).Append(WINE, 100);
    CTallyView& view = OpenView();
    // Cleared after opening, so that in the first pass only the command can have set the flag
    // again.
    m_day.SetModified(false);
    // Must equal the level given to PrepareMenu below, or the two menus differ.
    g_nMenuCalories = 2000;
    for (const std::uint16_t nSeed : {11, 12, 13})
    {
        CTallyDoc expected;
        SeedMenuRandom(nSeed);
        CDayMealEditor editor(expected);
        PrepareMenu(editor, 2000);

        // The random sequence is shared and the first composition has advanced it; without seeding
        // again the command would draw other numbers.
        SeedMenuRandom(nSeed);
        ASSERT_TRUE(view.HandleCommand(ID_PREPARE_MENU));
        EXPECT_EQ(Meals(m_day), Meals(expected)) << nSeed;
        EXPECT_EQ(MessageBox::ShownCount(), 0) << "the old day goes without a question";
        EXPECT_TRUE(m_day.IsModified());
        EXPECT_EQ(view.GetEditor().GetDayNutrients(), ComputeDayNutrients(m_day));

        // It ends in the main meal the last draw chose, its entries listed and none selected,
        // with the meal list keeping the focus and the cursor back to normal.
        EXPECT_EQ(MealList()->currentIndex(), editor.GetCurrentMeal());
        EXPECT_EQ(view.GetEditor().GetCurrentMeal(), editor.GetCurrentMeal());
        EXPECT_EQ(EntryList()->count(), m_day.GetMeal(editor.GetCurrentMeal()).Count());
        EXPECT_EQ(EntryList()->GetSelectedIndex(), -1);
        EXPECT_EQ(view.focusWidget(), MealList());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        // The day's pyramid is on the pane.
        const PyramidBands bands = ExpectedBands();
        EXPECT_EQ(FillPixel(bands, PYRAMID_BREAD), PANE_BLUE & 0xFFFFFF);
        // Only the start is compared, because the number of servings varies with the seed.
        EXPECT_TRUE(HoverTip(Centre(bands[PYRAMID_BREAD])).second.startsWith("Bread, Cereal and Pasta: "));
    }
}
