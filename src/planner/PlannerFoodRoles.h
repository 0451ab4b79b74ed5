#pragma once

#include "fooddb/FoodId.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The part each food can play in a planned day (resources/planner-food-roles.tsv, made by hand
// from the foods' groups and names). Foods without a role are never planned.
enum class FoodRole
{
    Main,           // the main dish of lunch or dinner
    BreakfastMain,  // the main dish of breakfast
    Drink,          // the drink of a main meal
    Starch,         // a starch side: rice, pasta, potatoes, grains
    Bread,          // sliced bread, at any meal
    BreakfastBread, // bread for breakfast only: bagels, muffins, croissants
    DinnerBread,    // bread for lunch and dinner only: rolls, biscuits, tortillas, pita, cornbread
    Vegetable,      // a vegetable side
    Soup,
    Fruit,
    Dairy, // yogurt, cheese, cottage cheese
    Snack, // for the snacks only: nuts, crackers, popcorn
    Dessert,
};

struct PlannerFood
{
    FoodId id = 0;
    FoodRole role = FoodRole::Main;
    bool bOnBread = false;  // a main on or of bread: a bun, a tortilla, a crust, a pancake or a waffle
    bool bStarchy = false;  // a main or a soup with its own rice, pasta, noodles or potatoes
    bool bCereal = false;   // a breakfast cereal, served with milk or yogurt
    bool bMilk = false;     // milk or yogurt, for a cereal
    bool bSnack = false;    // also served as a snack
    bool bEveryday = false; // milk, water, coffee and tea: as often as wanted
    std::string name;       // the food text without its id, as the table's reader saw it

    bool IsMain() const { return role == FoodRole::Main || role == FoodRole::BreakfastMain; }
    bool IsSnack() const { return bSnack || role == FoodRole::Snack; }
};

// The table's rows: "id TAB role TAB flags TAB name" (flags "bun", "starchy", "cereal", "milk",
// "snack" and "everyday" separated by commas, or "-"), after '#' comments and the header line. Nothing when a
// row is malformed or names an unknown role or flag.
std::optional<std::vector<PlannerFood>> ParsePlannerFoods(std::string_view text);

// The built-in foods of the program's table, in id order.
const std::vector<PlannerFood>& GetPlannerFoods();

// The role a personal food takes from its pyramid group (0..5), if any: milk foods are dairy, meat
// a main, vegetables, fruit and bread sides; fats and sweets and foods of no group are not planned.
std::optional<FoodRole> GetPersonalFoodRole(int nPyramidGroup);
