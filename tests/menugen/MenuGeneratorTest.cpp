/*
 * Checks the menu generator from single decisions up to whole generated days. The narrow tests run
 * CMenuGenerator on a CScriptedMealEditor, whose energies and servings stay as the test sets them,
 * and compare the log of requested meals and foods. The broad ones let PrepareMenu fill a
 * CTallyDoc through CDayMealEditor, or survey many menus, and check the resulting entries and
 * energy. The random generator is state shared by all of this, so a test that expects particular
 * draws seeds it right before the calls that consume them.
 */
#include "ScriptedMealEditor.h"
#include "support/MenuSurvey.h"

#include "document/CTallyDoc.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "menugen/CDayMealEditor.h"
#include "menugen/CMenuGenerator.h"
#include "menugen/MenuChoiceLists.h"
#include "menugen/MenuRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
constexpr FoodId MILK = 0;
constexpr FoodId QUARTER_POUNDER = 173;
constexpr FoodId TURNIP_GREENS = 556;
constexpr FoodId TANGELO = 469;
constexpr FoodId WINE = 642;

// Builds the log line CScriptedMealEditor writes for an uncut portion; milk in class 2 gives "add
// 0 244g".
std::string Added(FoodId id, int nClass)
{
    return "add " + std::to_string(id) + " " + std::to_string(GetMenuPortion(id, nClass)) + "g";
}

// The entries of a day, meal by meal, as text.
std::vector<std::string> ListEntries(const CTallyDoc& day)
{
    std::vector<std::string> entries;
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        for (int i = 0; i < day.GetMeal(nMeal).Count(); ++i)
            entries.push_back(std::to_string(nMeal) + ": " +
                              std::to_string(day.GetMeal(nMeal).At(i).GetId()) + " " +
                              std::to_string(day.GetMeal(nMeal).At(i).GetAmount()) + "g");
    return entries;
}

// Seeding comes before PrepareMenu, so every draw of the run follows from nSeed, and two days with
// equal seed and level can be compared entry by entry.
std::vector<std::string> GenerateDay(CTallyDoc& day, std::uint16_t nSeed, int nLevel)
{
    SeedMenuRandom(nSeed);
    CDayMealEditor editor(day);
    PrepareMenu(editor, nLevel);
    return ListEntries(day);
}
} // namespace

TEST(MenuGenerator, CalorieClasses)
{
    // The pairs sit on both sides of the class limits: 1399 and 1400, 1999 and 2000, 2399 and
    // 2400.
    const std::pair<std::int32_t, int> cases[] = {{800, 0},  {1399, 0}, {1400, 1}, {1999, 1},
                                                  {2000, 2}, {2399, 2}, {2400, 3}, {3000, 3}};
    for (const auto& [nTarget, nClass] : cases)
        EXPECT_EQ(GetCalorieClass(nTarget), nClass) << nTarget;
}

TEST(MenuGenerator, TargetIsTheLevelOrARandom1400To1599)
{
    // Seed 1 draws 41 first, then 18467.
    SeedMenuRandom(1);
    // 41 % 200 is 41, hence 1441; the next draw gives 18467 % 200 = 67, hence 1467. Zero and
    // negative levels both ask for a random target.
    EXPECT_EQ(ChooseMenuTarget(0), 1441);
    EXPECT_EQ(ChooseMenuTarget(-20), 1400 + 18467 % 200);
    SeedMenuRandom(1);
    EXPECT_EQ(ChooseMenuTarget(2200), 2200);
    EXPECT_EQ(DrawMenuRandom(32768), 41) << "a set level draws nothing";

    std::set<std::int32_t> targets;
    // The 2000 seeds must reach both ends of the 200 possible targets. The set is sorted, so its
    // first and last elements are the smallest and largest target seen.
    for (std::uint16_t nSeed = 0; nSeed < 2000; ++nSeed)
    {
        SeedMenuRandom(nSeed);
        targets.insert(ChooseMenuTarget(0));
    }
    EXPECT_EQ(*targets.begin(), 1400);
    EXPECT_EQ(*targets.rbegin(), 1599);
}

TEST(MenuGenerator, PortionsAreCutToWhatIsLeftUnlessSmall)
{
    // The class in each portion matches the target used below: 2000 is class 2, 2400 class 3 and
    // 1000 class 0.
    const std::int32_t nMilk2 = ComputeEntryEnergy(MILK, GetMenuPortion(MILK, 2));
    const std::int32_t nBurger3 = ComputeEntryEnergy(QUARTER_POUNDER, GetMenuPortion(QUARTER_POUNDER, 3));
    const std::int32_t nGreens0 = ComputeEntryEnergy(TURNIP_GREENS, GetMenuPortion(TURNIP_GREENS, 0));
    // The cases rest on these values. 149 is the divisor in the cut milk portion, where 163.75 is
    // truncated to 163. A burger with more kcal than grams makes 184 x 1 / e round down to 0. The
    // greens need more than the 5 kcal left, yet at most 20, so only the rule for small portions
    // lets them in whole.
    ASSERT_EQ(nMilk2, 149);
    ASSERT_GT(nBurger3, GetMenuPortion(QUARTER_POUNDER, 3)) << "more kcal than grams";
    ASSERT_TRUE(nGreens0 > 5 && nGreens0 <= 20) << nGreens0;

    const struct
    {
        // The target fixes both the calorie class and, less the day's energy, what is left to
        // fill.
        std::int32_t nTarget;
        std::int32_t nDayEnergy;
        int nList;
        std::vector<std::string> added;
    } cases[] = {
        {2000, 0, LIST_MILK, {"add 0 244g"}},
        {2000, 2000 - 149, LIST_MILK, {"add 0 244g"}},              // exactly what is left
        {2000, 2000 - 100, LIST_MILK, {"add 0 163g"}},              // 244 x 100 / 149
        {2400, 2399, LIST_QUARTER_POUNDER, {"add 173 1g"}},         // 184 x 1 / e is 0: at least 1 g
        {1000, 995, LIST_TURNIP_GREENS, {Added(TURNIP_GREENS, 0)}}, // 20 kcal or less: whole
        {2000, 2000, LIST_MILK, {}},                                // nothing left
        {2000, 2100, LIST_MILK, {}},
    };
    for (const auto& c : cases)
    {
        CScriptedMealEditor editor;
        editor.m_nDayEnergy = c.nDayEnergy;
        CMenuGenerator generator(editor, c.nTarget);
        SeedMenuRandom(1);
        generator.AddFromChoiceList(c.nList);
        EXPECT_EQ(editor.TakeLog(), c.added) << c.nTarget << " " << c.nDayEnergy;
        if (c.added.empty())
        {
            // The sequence still stands at its first number, so the generator returned before
            // choosing a food.
            EXPECT_EQ(DrawMenuRandom(32768), 41) << "no food drawn";
        }
    }
}

TEST(MenuGenerator, OnlyEnergyLeftAndTheMealBudgetDecide)
{
    CScriptedMealEditor editor;
    CMenuGenerator generator(editor, 2000);
    // 1989 leaves 11 kcal and 1990 leaves 10: a day within 10 kcal of its target counts as full.
    editor.m_nDayEnergy = 1989;
    EXPECT_TRUE(generator.CaloriesLeft());
    editor.m_nDayEnergy = 1990;
    EXPECT_FALSE(generator.CaloriesLeft());
    editor.m_nDayEnergy = 2500;
    EXPECT_FALSE(generator.CaloriesLeft());

    // Lunch gets 30 % of 2000 kcal: 600, of which 70 % is 420.
    generator.ComposeMeal(MENU_LUNCH);
    // The budget of the meal composed last stays in force after ComposeMeal returns, so the meal's
    // energy can be set by hand on either side of 420.
    editor.m_nMealEnergy = 419;
    EXPECT_TRUE(generator.MealBelowBudget(70));
    editor.m_nMealEnergy = 420;
    EXPECT_FALSE(generator.MealBelowBudget(70));
}

// Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962: with an empty meal every
// budget test passes, so the draws alone pick the breakfast of a 1399-kcal day (class 0).
TEST(MenuGenerator, BreakfastOfTheFirstClassFollowsTheDraws)
{
    // The scripted energies stay 0 however much is added, so no portion is cut. 41 % 7 is 6 and
    // 18467 % 3 is 2, which lead to food 420. One draw more or less in the generator would shift
    // each later choice.
    CScriptedMealEditor editor;
    CMenuGenerator generator(editor, 1399);
    SeedMenuRandom(1);
    generator.ComposeMeal(MENU_BREAKFAST);
    EXPECT_EQ(editor.TakeLog(), (std::vector<std::string>{
                                    "meal 0", Added(420, 0), // 41 % 7: oatmeal; 18467 % 3
                                    Added(26, 0),            // not cereal: 6334 % 3 cheeses; 26500 % 2
                                    Added(469, 0),           // below 1400 kcal always a tangelo
                                    Added(352, 0),           // 15724 % 2 breakfast rolls; 11478 % 4
                                    Added(620, 0),           // 29358 % 2 tea; 26962 % 4
                                }));
}

// Seed 2 draws 45, 29216, 24198, 17795, 29484, 19650, 14590, 26431, 10705, 18316, 5557.
TEST(MenuGenerator, LunchOfTheTopClassFollowsTheDraws)
{
    // 2400 is the lowest target of class 3, hence the class in the expected portions. 45 % 11 is 1
    // for the burger, and 24198 % 13 is 5 for the soup.
    CScriptedMealEditor editor;
    CMenuGenerator generator(editor, 2400);
    SeedMenuRandom(2);
    generator.ComposeMeal(MENU_LUNCH);
    EXPECT_EQ(editor.TakeLog(), (std::vector<std::string>{
                                    "meal 2",
                                    "add 173 184g", // 45 % 11: the quarter-pound cheeseburger
                                    Added(310, 3),  // soup: 24198 % 13; it comes on a bun, no bread
                                    Added(514, 3),  // 17795 % 2 broccoli
                                    Added(454, 3),  // 29484 % 6 grapes or tangelo; 19650 % 2
                                    Added(615, 3),  // no milk wanted: 14590 % 3 coffee; 26431 % 5
                                }));
}

// Burgers come on a bun, so their lunch gets no bread or roll besides, at every calorie class.
TEST(MenuGenerator, BurgerLunchesGetNoBread)
{
    // The levels cover all four classes: 1200 is class 0, 1600 class 1, 2000 class 2 and the
    // others class 3.
    for (const int nLevel : {1200, 1600, 2000, 2400, 2800, 3000})
    {
        const MenuSurvey survey = SurveyMenus(nLevel, 1000);
        // Without enough burger lunches in the survey, the zero below would prove nothing.
        EXPECT_GT(survey.nBurgerLunches, 50) << nLevel;
        EXPECT_EQ(survey.nBurgerLunchesWithBread, 0) << nLevel;
    }
}

TEST(MenuGenerator, TopUpsRotateThroughTheMealsOfTheirGroup)
{
    PyramidServings breadWanted; // an empty day needs bread first
    PyramidServings milkWanted;  // much fat and little milk
    // The order is fats and sweets, milk, meat, vegetable, fruit, bread. Half the fats and sweets,
    // 1.1, is at least the 1 of milk, so milk is the group wanted.
    milkWanted.servings = {2.2f, 1, 0.5f, 1.5f, 1, 4};
    CScriptedMealEditor editor;
    CMenuGenerator generator(editor, 2000);
    SeedMenuRandom(1);
    // Runs one top-up and shortens its log to meal and food: "meal 5" and "add 343 ..." become
    // "meal 5 343". The grams are dropped.
    const auto topUp = [&](const PyramidServings& servings)
    {
        editor.m_servings = servings;
        generator.TopUpOnce();
        const std::vector<std::string> log = editor.TakeLog();
        return log.front() + " " + log.back().substr(4, log.back().find(' ', 4) - 4);
    };
    // Bread goes to the evening, afternoon and morning snacks in turn; milk to lunch, the morning
    // snack, dinner and the afternoon snack, as frozen yogurt in the snacks. Each group keeps its
    // own turn.
    std::vector<std::string> steps;
    // One generator serves all nine steps, since it keeps the turns between calls. The groups are
    // interleaved to show that a milk step does not advance bread: bread goes 5, 3, 1, 5 while
    // milk goes 2, 1, 4, 3, 2.
    for (const PyramidServings* pServings :
         {&breadWanted, &breadWanted, &milkWanted, &milkWanted, &breadWanted, &milkWanted, &milkWanted,
          &breadWanted, &milkWanted})
        steps.push_back(topUp(*pServings));
    // The draw decides which food of a group is taken, so a step may bring any food of its set.
    const std::set<std::string> breads = {"343", "320"};
    const std::set<std::string> milks = {"0", "7", "26"};
    const std::set<std::string> frozenYogurts = {"5", "6"};
    const std::vector<std::pair<std::string, const std::set<std::string>*>> expected = {
        {"meal 5", &breads},        {"meal 3", &breads}, {"meal 2", &milks},
        {"meal 1", &frozenYogurts}, {"meal 1", &breads}, {"meal 4", &milks},
        {"meal 3", &frozenYogurts}, {"meal 5", &breads}, {"meal 2", &milks}};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        // In "meal 5 343" the first six characters name the meal, and the food id starts at
        // position 7.
        EXPECT_EQ(steps[i].substr(0, 6), expected[i].first) << i;
        EXPECT_TRUE(expected[i].second->contains(steps[i].substr(7))) << i << ": " << steps[i];
    }
}

TEST(MenuGenerator, ASeedReproducesTheDayEntryForEntry)
{
    CTallyDoc first;
    CTallyDoc second;
    CTallyDoc other;
    const std::vector<std::string> entries = GenerateDay(first, 777, 2000);
    EXPECT_EQ(GenerateDay(second, 777, 2000), entries);
    EXPECT_NE(GenerateDay(other, 778, 2000), entries);
    // A day of some length keeps the equality above from resting on a few entries.
    EXPECT_GE(entries.size(), 10u);
}

TEST(MenuGenerator, RunsReplaceTheDayAndEndNearTheTargetInAMainMeal)
{
    std::set<int> lastMeals;
    for (const int nLevel : {0, 800, 1399, 2000, 3000})
        for (std::uint16_t nSeed = 1; nSeed <= 40; ++nSeed)
        {
            CTallyDoc day;
            // This entry stands for an old day that the run must clear.
            day.GetMeal(1).Append(WINE, 100);
            SeedMenuRandom(nSeed);
            CDayMealEditor editor(day);
            std::vector<std::string> calls;
            const std::int32_t nTarget = PrepareMenu(editor, nLevel, [&] { calls.push_back("start"); });
            ASSERT_EQ(calls.size(), 1u);
            // With level 0 the clamp returns nTarget unchanged only inside 1400 to 1599; a target
            // of 1600 would be compared with 1599 and fail.
            EXPECT_EQ(nTarget, nLevel == 0 ? std::clamp(nTarget, 1400, 1599) : nLevel);

            // The energy is computed afresh from the document, then compared with the editor's own
            // figure, so the two cannot drift apart unnoticed.
            const std::int32_t nEnergy = ComputeDayNutrients(day)[NUTRIENT_ENERGY];
            EXPECT_TRUE(nEnergy >= nTarget - 10 && nEnergy <= nTarget + 20) << nTarget << ": " << nEnergy;
            EXPECT_EQ(editor.GetDayEnergy(), nEnergy);
            EXPECT_TRUE(day.IsModified());
            // Entries read like "1: 642 100g", so the spaces on both sides match a whole food id
            // and not an amount such as 642g.
            for (const std::string& entry : ListEntries(day))
                EXPECT_EQ(entry.find(" 642 "), std::string::npos) << "the old day is gone";
            const int nMeal = editor.GetCurrentMeal();
            EXPECT_TRUE(nMeal == MENU_BREAKFAST || nMeal == MENU_LUNCH || nMeal == MENU_DINNER) << nMeal;
            // Over the 200 runs each main meal must be the last one at least once.
            lastMeals.insert(nMeal);

            // Below 1400 kcal breakfast always has its tangelo.
            const CMeal& breakfast = day.GetMeal(MENU_BREAKFAST);
            bool bTangelo = false;
            for (int i = 0; i < breakfast.Count(); ++i)
                bTangelo = bTangelo || breakfast.At(i).GetId() == TANGELO;
            // Only levels 800 and 1399 get here, because level 0 draws at least 1400.
            if (nTarget < 1400)
            {
                EXPECT_TRUE(bTangelo) << nSeed;
            }
        }
    EXPECT_EQ(lastMeals.size(), 3u);
}

TEST(MenuGenerator, ChoiceListsHoldBuiltInFoodsWithPortions)
{
    for (int nList = 0; nList < MENU_CHOICE_LIST_COUNT; ++nList)
        for (const FoodId id : GetMenuChoiceList(nList))
        {
            // Stops the test at a foreign id before its portions are looked up.
            ASSERT_TRUE(IsBuiltinFood(id)) << nList;
            for (int nClass = 0; nClass < 4; ++nClass)
                EXPECT_GT(GetMenuPortion(id, nClass), 0) << id;
        }
    // The balancing foods must bring energy at every class, or the top-up would not end.
    for (const int nList : {LIST_MUFFIN_BAGEL, LIST_SALAD_GREENS, LIST_TOP_UP_FRUIT, LIST_FROZEN_YOGURT,
                            LIST_MILK_YOGURT_CHEESE, LIST_FISH})
        for (const FoodId id : GetMenuChoiceList(nList))
            for (int nClass = 0; nClass < 4; ++nClass)
                EXPECT_GT(ComputeEntryEnergy(id, GetMenuPortion(id, nClass)), 0) << id;
    // An index without foods, and the one just past the last list, must both give an empty list.
    EXPECT_TRUE(GetMenuChoiceList(62).empty());
    EXPECT_TRUE(GetMenuChoiceList(MENU_CHOICE_LIST_COUNT).empty());
}
