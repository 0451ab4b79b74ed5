// tally-report: prints the meals, entries and totals of day files, as text or JSON.
#include "DayReport.h"

#include "document/DayFile.h"
#include "fooddb/PersonalFoodDatabase.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace
{
constexpr std::string_view kUsage = "usage: tally-report [--json] FILE.dmy...\n";
}

int main(int argc, char* argv[])
{
    bool bJson = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (argument == "--json")
            bJson = true;
        else if (argument == "--help" || argument == "-h")
        {
            std::cout << kUsage;
            return 0;
        }
        else
            paths.emplace_back(argument);
    }
    if (paths.empty())
    {
        std::cerr << kUsage;
        return 2;
    }

    OpenPersonalFoodDatabase();
    int exitCode = 0;
    bool bFirstJson = true;
    if (bJson)
        std::cout << "[";
    for (const std::string& path : paths)
    {
        CTallyDoc day;
        if (const std::string error = ReadDayFile(day, path); !error.empty())
        {
            std::cerr << error << '\n';
            exitCode = 1;
            continue;
        }
        if (bJson)
        {
            std::cout << (bFirstJson ? "" : ",");
            WriteDayJson(std::cout, path, day);
            bFirstJson = false;
        }
        else
            WriteDayText(std::cout, path, day);
    }
    if (bJson)
        std::cout << "]\n";
    return exitCode;
}
