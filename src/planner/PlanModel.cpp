#include "planner/PlanModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace
{
// What giving way costs: per whole bound (the calorie level for a share of energy) at the first step
// of the order, a hundred times more at each step after it.
constexpr double RELAXATION_BASE_COST = 1e3;
constexpr double RELAXATION_STEP_FACTOR = 100;
// The seed offers each food in each meal with this chance: a quarter of the foods make a model the
// solver solves in a fraction of the time, with room enough to meet the guidelines, and each seed's
// own choice of foods makes plans that differ widely.
constexpr double OFFERED_SHARE = 0.25;
// The seed's weights lie in 0..1 per food and meal; an amount away from one serving costs this much
// per half serving, so a plain serving is the rule.
constexpr double AMOUNT_COST = 0.05;
constexpr int ONE_SERVING_HALVES = 2;
// How far inside its bound the programme keeps a figure the day's arithmetic sums in another order
// or precision: pyramid servings (single precision), energy shares (of the level), micronutrients.
constexpr double SERVING_MARGIN = 0.01;
constexpr double SHARE_MARGIN = 0.002;
constexpr double AMOUNT_MARGIN = 1e-6;
constexpr double CHOSEN = 0.5;

enum class MealKind
{
    Breakfast,
    Lunch,
    Dinner,
    Snack,
};

MealKind GetMealKind(int nMeal)
{
    switch (nMeal)
    {
    case 0:
        return MealKind::Breakfast;
    case 2:
        return MealKind::Lunch;
    case 4:
        return MealKind::Dinner;
    default:
        return MealKind::Snack;
    }
}

// How many of a meal's choices have one of the roles; mains on bread count with bread, starchy
// mains and soups with the starch.
struct MealRule
{
    std::vector<FoodRole> roles;
    int nMinimum = 0;
    int nMaximum = 1;
    bool bWithMainsOnBread = false;
    bool bWithStarchyFoods = false;
};

const std::vector<MealRule>& GetMealRules(MealKind kind)
{
    static const std::vector<MealRule> breakfast = {
        {{FoodRole::BreakfastMain}, 1, 1},
        {{FoodRole::Drink}, 1, 1},
        {{FoodRole::Bread, FoodRole::BreakfastBread}, 0, 1, true},
        {{FoodRole::Fruit}, 0, 1},
        {{FoodRole::Dairy}, 0, 1},
    };
    // One starch a meal: a starch side, bread or a roll, or the main's or the soup's own. Dinner
    // has a vegetable side.
    const auto mainMeal = [](int nMinimumVegetables)
    {
        return std::vector<MealRule>{
            {{FoodRole::Main}, 1, 1},
            {{FoodRole::Drink}, 1, 1},
            {{FoodRole::Starch, FoodRole::Bread, FoodRole::DinnerBread}, 0, 1, true, true},
            {{FoodRole::Vegetable}, nMinimumVegetables, 2},
            {{FoodRole::Soup}, 0, 1},
            {{FoodRole::Fruit}, 0, 1},
            {{FoodRole::Dessert}, 0, 1},
        };
    };
    static const std::vector<MealRule> lunch = mainMeal(0);
    static const std::vector<MealRule> dinner = mainMeal(1);
    // A light snack: one or two foods of those served as snacks.
    static const std::vector<MealRule> snack = {
        {{FoodRole::Drink, FoodRole::Fruit, FoodRole::Dairy, FoodRole::Vegetable, FoodRole::Snack}, 0, 2},
    };
    switch (kind)
    {
    case MealKind::Breakfast:
        return breakfast;
    case MealKind::Lunch:
        return lunch;
    case MealKind::Dinner:
        return dinner;
    case MealKind::Snack:
        break;
    }
    return snack;
}

bool HasRole(const MealRule& rule, FoodRole role)
{
    return std::ranges::find(rule.roles, role) != rule.roles.end();
}

bool IsServedIn(const PlannerFood& food, MealKind kind)
{
    if (kind == MealKind::Snack)
        return food.IsSnack();
    return std::ranges::any_of(GetMealRules(kind),
                               [&](const MealRule& rule) { return HasRole(rule, food.role); });
}

bool IsCountedBy(const MealRule& rule, const PlannerFood& food)
{
    return HasRole(rule, food.role) || (rule.bWithMainsOnBread && food.bOnBread) ||
           (rule.bWithStarchyFoods && food.bStarchy);
}

// Where a menu lists a food of the role: the main dish first, the drink last.
int GetMenuPosition(FoodRole role)
{
    static constexpr std::array<FoodRole, 13> ORDER = {
        FoodRole::Main,      FoodRole::BreakfastMain, FoodRole::Soup,           FoodRole::Starch,
        FoodRole::Vegetable, FoodRole::Bread,         FoodRole::BreakfastBread, FoodRole::DinnerBread,
        FoodRole::Dairy,     FoodRole::Fruit,         FoodRole::Snack,          FoodRole::Dessert,
        FoodRole::Drink};
    return static_cast<int>(std::ranges::find(ORDER, role) - ORDER.begin());
}

// A weight in 0..1 from the generator's next output, the same on every platform.
double DrawWeight(std::mt19937& random)
{
    constexpr double RANGE = 4294967296.0;
    return random() / RANGE;
}

double GetModelMargin(PlanGuideline guideline, double dBound)
{
    switch (guideline)
    {
    case PlanGuideline::PyramidMinimum:
    case PlanGuideline::PyramidMaximum:
    case PlanGuideline::Sweets:
        return SERVING_MARGIN;
    case PlanGuideline::NutrientIntake:
    case PlanGuideline::Fibre:
    case PlanGuideline::UpperLevel:
        return AMOUNT_MARGIN * std::abs(dBound);
    default:
        return 0;
    }
}

class CPlanModelBuilder
{
public:
    explicit CPlanModelBuilder(const PlanModelInput& input) : m_input(input) {}

    PlanModel Build()
    {
        AddChoices();
        AddMealRules();
        for (const DayGuideline& guideline : m_input.guidelines)
            AddGuideline(guideline);
        return std::move(m_plan);
    }

private:
    bool IsPlanned(int nMeal) const { return !m_input.keptMeals[static_cast<std::size_t>(nMeal)]; }

    int GetAllowance(const PlannerFood& food) const
    {
        const auto found = m_input.allowances.find(food.id);
        return food.bEveryday || found == m_input.allowances.end() ? 1 : found->second;
    }

    bool CanServe(const PlannerFood& food, MealKind kind) const
    {
        return IsServedIn(food, kind) && GetAllowance(food) > 0;
    }

    // The seed's weight of each food in a meal, and whether the meal is offered it.
    struct MealOffer
    {
        std::vector<double> weights;
        std::vector<bool> offered;
    };

    // The seed's quarter of the foods the meal may be served, the everyday foods, and every food of
    // a part the meal must have where the quarter holds none of them.
    MealOffer DrawOffer(MealKind kind, std::mt19937& random) const
    {
        const std::vector<PlanFood>& foods = *m_input.pFoods;
        MealOffer offer;
        for (const PlanFood& food : foods)
        {
            offer.weights.push_back(DrawWeight(random));
            const bool bDrawn = DrawWeight(random) < OFFERED_SHARE;
            offer.offered.push_back((bDrawn || food.food.bEveryday) && CanServe(food.food, kind));
        }
        for (const MealRule& rule : GetMealRules(kind))
        {
            const auto fills = [&](std::size_t f)
            { return IsCountedBy(rule, foods[f].food) && CanServe(foods[f].food, kind); };
            bool bFilled = rule.nMinimum == 0;
            for (std::size_t f = 0; f < foods.size() && !bFilled; ++f)
                bFilled = offer.offered[f] && fills(f);
            for (std::size_t f = 0; f < foods.size() && !bFilled; ++f)
                offer.offered[f] = offer.offered[f] || fills(f);
        }
        return offer;
    }

    // Every food offered in every planned meal, in each of its amounts; a food in one amount per
    // meal, and no more often in the day than it may be.
    void AddChoices()
    {
        std::mt19937 random(m_input.nSeed);
        const std::vector<PlanFood>& foods = *m_input.pFoods;
        std::vector<std::vector<MipTerm>> foodChoices(foods.size());
        for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        {
            if (!IsPlanned(nMeal))
                continue;
            const MealOffer offer = DrawOffer(GetMealKind(nMeal), random);
            for (std::size_t f = 0; f < foods.size(); ++f)
            {
                if (!offer.offered[f])
                    continue;
                std::vector<MipTerm> mealChoices;
                for (const PlanPortion& portion : foods[f].portions)
                    mealChoices.push_back(AddChoice(
                        {nMeal, &foods[f], &portion},
                        offer.weights[f] + AMOUNT_COST * std::abs(portion.nHalves - ONE_SERVING_HALVES)));
                foodChoices[f].insert(foodChoices[f].end(), mealChoices.begin(), mealChoices.end());
                AddLimit(std::move(mealChoices), 1);
            }
        }
        for (std::size_t f = 0; f < foodChoices.size(); ++f)
            if (!foods[f].food.bEveryday)
                AddLimit(std::move(foodChoices[f]), GetAllowance(foods[f].food));
    }

    void AddLimit(std::vector<MipTerm> terms, int nLimit)
    {
        if (terms.size() > 1)
            m_plan.programme.AddConstraint({std::move(terms), 0, static_cast<double>(nLimit)});
    }

    MipTerm AddChoice(const PlanChoice& choice, double dCost)
    {
        const int nVariable = m_plan.programme.AddVariable({0, 1, dCost, true});
        m_plan.choices.push_back(choice);
        BalanceFigures figures;
        figures.nutrients = choice.pPortion->nutrients;
        figures.servings = choice.pPortion->servings;
        figures.mealEnergy[static_cast<std::size_t>(choice.nMeal)] =
            choice.pPortion->nutrients[NUTRIENT_ENERGY];
        figures.tracked.Add(choice.pPortion->tracked, choice.pPortion->nutrients[NUTRIENT_ENERGY]);
        m_choiceFigures.push_back(std::move(figures));
        return {nVariable, 1};
    }

    template <class Predicate> std::vector<MipTerm> SelectChoices(Predicate isSelected) const
    {
        std::vector<MipTerm> terms;
        for (std::size_t i = 0; i < m_plan.choices.size(); ++i)
            if (isSelected(m_plan.choices[i]))
                terms.push_back({static_cast<int>(i), 1});
        return terms;
    }

    void AddMealRules()
    {
        for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
            if (IsPlanned(nMeal))
                for (const MealRule& rule : GetMealRules(GetMealKind(nMeal)))
                    m_plan.programme.AddConstraint(
                        {SelectChoices([&](const PlanChoice& c)
                                       { return c.nMeal == nMeal && IsCountedBy(rule, c.pFood->food); }),
                         static_cast<double>(rule.nMinimum), static_cast<double>(rule.nMaximum)});
        // A cereal comes with milk or yogurt.
        if (IsPlanned(0))
        {
            std::vector<MipTerm> terms;
            for (std::size_t i = 0; i < m_plan.choices.size(); ++i)
            {
                const PlannerFood& food = m_plan.choices[i].pFood->food;
                if (m_plan.choices[i].nMeal == 0 && (food.bCereal || food.bMilk))
                    terms.push_back({static_cast<int>(i), food.bCereal ? 1.0 : -1.0});
            }
            m_plan.programme.AddConstraint({std::move(terms), -MIP_INFINITY, 0});
        }
        // One dessert a day at most.
        m_plan.programme.AddConstraint(
            {SelectChoices([](const PlanChoice& c) { return c.pFood->food.role == FoodRole::Dessert; }), 0,
             1});
    }

    void AddGuideline(const DayGuideline& guideline)
    {
        if (guideline.guideline == PlanGuideline::EnergyShare)
        {
            AddEnergyShare(guideline, guideline.range.dMinimum, true);
            AddEnergyShare(guideline, guideline.range.dMaximum, false);
            return;
        }
        std::vector<MipTerm> terms;
        for (std::size_t i = 0; i < m_choiceFigures.size(); ++i)
            if (const double dFigure = GetGuidelineFigure(guideline, m_choiceFigures[i]); dFigure != 0)
                terms.push_back({static_cast<int>(i), dFigure});
        const double dKept = GetGuidelineFigure(guideline, m_input.keptFigures);
        if (guideline.range.dMinimum > 0)
            AddGivingBound(guideline, terms, guideline.range.dMinimum - dKept, guideline.range.dMinimum,
                           true);
        if (guideline.range.dMaximum < MIP_INFINITY)
            AddGivingBound(guideline, terms, guideline.range.dMaximum - dKept, guideline.range.dMaximum,
                           false);
    }

    // The nutrient's energy less the share of the day's energy: at least 0 for a minimum share, at
    // most 0 for a maximum.
    void AddEnergyShare(const DayGuideline& guideline, double dShare, bool bMinimum)
    {
        if (bMinimum && dShare <= 0)
            return;
        const auto nutrient = static_cast<Nutrient>(guideline.nItem);
        const double dPerGram = GetKilocaloriesPerGram(nutrient);
        const auto excess = [&](const NutrientVector& nutrients)
        { return nutrients[nutrient] * dPerGram - dShare * nutrients[NUTRIENT_ENERGY]; };
        std::vector<MipTerm> terms;
        for (std::size_t i = 0; i < m_plan.choices.size(); ++i)
            terms.push_back({static_cast<int>(i), excess(m_plan.choices[i].pPortion->nutrients)});
        const double dMargin = SHARE_MARGIN * m_input.nCalories;
        const double dKept = excess(m_input.keptFigures.nutrients);
        AddSoftRow(guideline, std::move(terms), bMinimum ? dMargin - dKept : -dMargin - dKept, bMinimum,
                   m_input.nCalories);
    }

    void AddGivingBound(const DayGuideline& guideline, std::vector<MipTerm> terms, double dBound,
                        double dGuideline, bool bMinimum)
    {
        const double dMargin = GetModelMargin(guideline.guideline, dGuideline);
        AddSoftRow(guideline, std::move(terms), bMinimum ? dBound + dMargin : dBound - dMargin, bMinimum,
                   std::max(std::abs(dGuideline), 1.0));
    }

    // The terms at least (or at most) the bound, less (or plus) a slack that costs by the
    // guideline's step per scale.
    void AddSoftRow(const DayGuideline& guideline, std::vector<MipTerm> terms, double dBound, bool bMinimum,
                    double dScale)
    {
        const double dCost = RELAXATION_BASE_COST *
                             std::pow(RELAXATION_STEP_FACTOR, GetRelaxationStep(guideline.guideline)) /
                             dScale;
        const int nSlack = m_plan.programme.AddVariable({0, MIP_INFINITY, dCost, false});
        terms.push_back({nSlack, bMinimum ? 1.0 : -1.0});
        if (bMinimum)
            m_plan.programme.AddConstraint({std::move(terms), dBound, MIP_INFINITY});
        else
            m_plan.programme.AddConstraint({std::move(terms), -MIP_INFINITY, dBound});
    }

    const PlanModelInput& m_input;
    PlanModel m_plan;
    std::vector<BalanceFigures> m_choiceFigures;
};
} // namespace

PlanModel BuildPlanModel(const PlanModelInput& input)
{
    return CPlanModelBuilder(input).Build();
}

std::array<std::vector<CFood>, MEAL_COUNT> ReadPlannedMeals(const PlanModel& model,
                                                            const MipSolution& solution)
{
    std::array<std::vector<const PlanChoice*>, MEAL_COUNT> chosen;
    for (std::size_t i = 0; i < model.choices.size(); ++i)
        if (solution.values.at(i) > CHOSEN)
            chosen[static_cast<std::size_t>(model.choices[i].nMeal)].push_back(&model.choices[i]);
    std::array<std::vector<CFood>, MEAL_COUNT> meals;
    for (std::size_t m = 0; m < chosen.size(); ++m)
    {
        std::ranges::stable_sort(chosen[m], {},
                                 [](const PlanChoice* c) { return GetMenuPosition(c->pFood->food.role); });
        for (const PlanChoice* pChoice : chosen[m])
            meals[m].emplace_back(pChoice->pFood->food.id, pChoice->pPortion->nGrams);
    }
    return meals;
}
