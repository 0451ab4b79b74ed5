// append-personal-foods PATH LABEL COUNT: appends COUNT foods named "LABEL food 1" .. "LABEL food
// COUNT" to the personal food file one after another, as the program does, and prints the id each
// append reports, one a line. Two of them running at once show what concurrent writers do.
#include "fooddb/FoodId.h"
#include "fooddb/PersonalFoodWriter.h"
#include "support/NumberedFood.h"

#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 4)
    {
        std::cerr << "usage: append-personal-foods PATH LABEL COUNT\n";
        return 2;
    }
    const std::string path = argv[1];
    const std::string label = argv[2];
    const int nCount = std::stoi(argv[3]);
    for (int k = 1; k <= nCount; ++k)
    {
        const AppendResult result = AppendPersonalFood(path, MakeNumberedTestFood(label, k), false);
        if (result.fault != AppendFault::None)
        {
            std::cerr << DescribeAppendFault(result, path) << '\n';
            return 1;
        }
        std::cout << BUILTIN_FOOD_COUNT + result.nLine << std::endl;
    }
    return 0;
}
