// tally-menu: writes generated menus as day files, the program's menu generator without a window,
// or balanced days from the planner.
#include "BalancedMenu.h"
#include "common/DecimalText.h"
#include "common/FileSizeLimit.h"
#include "document/DayFile.h"
#include "menugen/CDayMealEditor.h"
#include "menugen/CMenuGenerator.h"
#include "menugen/MenuRandom.h"
#include "planner/MipSolverModule.h"
#include "pyramid/FoodPyramid.h"
#include "pyramid/PyramidTip.h"
#include "shared/DiaryCommandLine.h"
#include "strings/ProgramVersion.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "summary/DaySummary.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace
{
// Goes to standard output for --help and to standard error when the options are unusable.
constexpr std::string_view kUsage =
    "usage: tally-menu [--balanced] [--calories N] [--seed S] [--days D] OUT\n"
    "       tally-menu [--balanced] [--calories N] [--seed S] [--days D] --diary [DIR] --from DATE "
    "[--replace]\n"
    "       tally-menu --version\n"
    "  writes OUT.dmy, or OUT-1.dmy .. OUT-D.dmy with --days\n"
    "  or the diary's days from DATE (YYYY-MM-DD) on, none of which may exist\n"
    "  yet unless --replace is given; DIR: the program's diary folder if left out\n"
    "  --balanced: days planned to the dietary guidelines, for the person of the settings\n"
    "  N: 800..3000 kcal (default: a random 1400..1599 per day; balanced: the recommended intake)\n"
    "  S: 0..65535 (default: from the clock, as the program seeds)\n"
    "  D: 1..366\n";
// The largest 16-bit value, so the cast to uint16_t in main does not change a seed given here.
constexpr int MAX_SEED = 65535;
constexpr int MAX_DAYS = 366;
constexpr std::string_view kDayExtension = ".dmy";
// Where the servings start after a group name; a longer name keeps one blank before them.
constexpr std::size_t kServingsColumn = 28;

// What the command line asked for. The optionals tell a missing option from a given one: --seed 0
// is a real seed, and --days 1 writes OUT-1.dmy where leaving out --days writes OUT.dmy.
struct Options
{
    bool bBalanced = false;
    // 0 means not given. PrepareMenu receives it as it is, while WriteBalancedMenus puts the
    // recommended intake in its place.
    int nCalories = 0;
    std::optional<int> seed;
    std::optional<int> days;
    std::string out;
    bool bDiary = false;     // --diary was given
    std::string diaryFolder; // empty: the program's diary folder
    std::optional<DiaryDate> from;
    bool bReplace = false;
};

// Both bounds are allowed. Text that is no number and a number out of range come back alike as
// nothing, so the caller needs one message for both.
std::optional<int> ParseNumber(std::string_view text, int nMin, int nMax)
{
    const std::optional<int> value = ParseNumberText<int>(text);
    return value && *value >= nMin && *value <= nMax ? value : std::nullopt;
}

// An option that takes a whole number, with its inclusive range and the function that stores it.
// ParseOptions finds it by name and checks the range, so a further option of this sort needs a row
// in kNumberOptions and a usage line, but no branch of its own.
struct NumberOption
{
    std::string_view name;
    int nMin;
    int nMax;
    void (*store)(Options&, int);
};
constexpr NumberOption kNumberOptions[] = {
    {"--calories", MIN_MENU_CALORIES, MAX_MENU_CALORIES, [](Options& o, int n) { o.nCalories = n; }},
    {"--seed", 0, MAX_SEED, [](Options& o, int n) { o.seed = n; }},
    {"--days", 1, MAX_DAYS, [](Options& o, int n) { o.days = n; }},
};

// Turns both "week.dmy" and "week" into "week", so that ListOutPaths can append the extension
// without doubling it. The match is case-sensitive and removes one extension at most.
std::string GetBaseName(std::string out)
{
    if (out.ends_with(kDayExtension))
        out.resize(out.size() - kDayExtension.size());
    return out;
}

// Why OUT cannot name the day files to write, or empty text when it can: it must end in a file
// name, and what it names already must be a plain file (not a folder, device, pipe or link).
std::string DescribeUnusableOut(const std::string& out)
{
    // Tested without the extension, because "menus/" and "menus/.dmy" both leave an empty file
    // name.
    if (std::filesystem::path(GetBaseName(out)).filename().empty())
        return out + " gives no name for the day file";
    std::error_code error;
    // symlink_status looks at a link itself, so a link is refused even when it leads to a plain
    // file. The overload with an error code does not throw, and a path that does not exist yet
    // passes.
    const std::filesystem::file_status status = std::filesystem::symlink_status(out, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return out + " exists and is not a regular file";
    return {};
}

// The options, or nothing (with the reason on standard error) when they are not usable.
std::optional<Options> ParseOptions(int argc, char* argv[])
{
    Options options;
    // A branch that takes a value moves i onto it, and the loop's increment then steps past it. A
    // repeated number option overwrites the earlier one: --days 2 --days 5 leaves 5.
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        const auto* pOption = std::find_if(std::begin(kNumberOptions), std::end(kNumberOptions),
                                           [&](const NumberOption& o) { return o.name == argument; });
        if (argument == "--balanced")
            options.bBalanced = true;
        else if (pOption != std::end(kNumberOptions))
        {
            // The next argument is taken as the value even if it starts with a dash, so "--seed
            // --days" fails here on "--days". An option in last place has no value and ends in the
            // same message.
            const std::optional<int> number =
                i + 1 < argc ? ParseNumber(argv[++i], pOption->nMin, pOption->nMax) : std::nullopt;
            if (!number)
            {
                std::cerr << "tally-menu: " << argument << " takes a whole number from " << pOption->nMin
                          << " to " << pOption->nMax << '\n';
                return std::nullopt;
            }
            pOption->store(options, *number);
        }
        else if (argument == "--diary")
        {
            options.bDiary = true;
            // The folder stays empty when no DIR follows, which is why bDiary records the option
            // separately.
            options.diaryFolder = TakeDiaryFolder(argc, argv, i);
        }
        else if (argument == "--from")
        {
            options.from = TakeDateValue(argc, argv, i);
            if (!options.from)
            {
                std::cerr << "tally-menu: --from takes a date YYYY-MM-DD\n";
                return std::nullopt;
            }
        }
        else if (argument == "--replace")
            options.bReplace = true;
        else if (argument.starts_with("-") || !options.out.empty())
        {
            // Reached by an unknown option and by a second OUT.
            std::cerr << "tally-menu: unexpected " << argument << '\n';
            return std::nullopt;
        }
        else
            options.out = argument;
    }
    // Comparing the two flags refuses --diary without --from as well as --from without --diary.
    if (options.bDiary != options.from.has_value() || (options.bDiary && !options.out.empty()) ||
        (options.bReplace && !options.bDiary))
    {
        std::cerr << "tally-menu: --diary takes --from DATE instead of OUT, and --replace goes with them\n";
        return std::nullopt;
    }
    // OUT is empty here, so its checks do not apply; ListDiaryPaths looks at the folder and its
    // days later.
    if (options.bDiary)
        return options;
    // No reason is printed for a missing OUT; main follows every failure of this function with the
    // usage text.
    if (options.out.empty())
        return std::nullopt;
    if (const std::string problem = DescribeUnusableOut(options.out); !problem.empty())
    {
        std::cerr << "tally-menu: " << problem << '\n';
        return std::nullopt;
    }
    return options;
}

std::uint16_t ComputeClockSeed()
{
    using namespace std::chrono;
    // Linux's steady clock counts from system start.
    const auto nTicks = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    const auto nSeconds = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // The cast keeps the low 32 bits of the milliseconds, which start again from 0 after about
    // 49.7 days.
    return ComputeStartSeed(static_cast<std::uint32_t>(nTicks), nSeconds);
}

// Works out energy and servings from the finished document, so the line shows what the day really
// holds beside the target it was made for.
void PrintDay(const std::string& path, std::int32_t nTarget, const CTallyDoc& day)
{
    const NutrientVector nutrients = ComputeDayNutrients(day);
    std::cout << path << ": " << nutrients[NUTRIENT_ENERGY] << " kcal (target " << nTarget << ")\n";
    const PyramidServings servings =
        CountFatAsSweets(ComputeDayPyramidServings(day), nutrients[NUTRIENT_TOTAL_FAT]);
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
    {
        const std::string name = LoadString(IDS_PYRAMID_GROUP_NAME + g);
        // The cap of 27 keeps the unsigned subtraction at 1 or more, where a long name would
        // otherwise wrap it to a huge count. A name of 10 bytes gets 28 - 10 = 18 blanks, one of
        // 40 gets 28 - 27 = 1.
        std::cout << "  " << name
                  << std::string(kServingsColumn - std::min(name.size(), kServingsColumn - 1), ' ')
                  << FormatServingTenths(servings[g]) << '\n';
    }
}

// OUT.dmy, or OUT-1.dmy .. OUT-D.dmy with --days.
std::vector<std::string> ListOutPaths(const Options& options)
{
    const std::string base = GetBaseName(options.out);
    if (!options.days)
        return {base + std::string(kDayExtension)};
    std::vector<std::string> paths;
    for (int nDay = 1; nDay <= *options.days; ++nDay)
        paths.push_back(base + "-" + std::to_string(nDay) + std::string(kDayExtension));
    return paths;
}

// The diary's days from --from on, in a folder made ready for them; nothing, with the reasons on
// standard error, when the folder cannot take them or one of them exists and --replace is not given.
std::optional<std::vector<std::string>> ListDiaryPaths(const Options& options)
{
    const CDiary diary = OpenCommandLineDiary(options.diaryFolder);
    std::vector<std::string> paths;
    bool bRefused = false;
    // Offsets start at 0, so the first day is the --from date itself; --from 2024-02-28 with
    // --days 3 gives 28 February, 29 February and 1 March. Without --days it is one day.
    for (int nDay = 0; nDay < options.days.value_or(1); ++nDay)
    {
        const DiaryDate date = AddDays(*options.from, nDay);
        if (!options.bReplace && diary.HasDay(date))
        {
            std::cerr << "tally-menu: " << diary.PathFor(date)
                      << " exists already; --replace writes over it\n";
            // The loop goes on after a refusal, so that one run names all the days that are in the
            // way.
            bRefused = true;
        }
        paths.push_back(diary.PathFor(date));
    }
    // Decided before PrepareFolder, so a refused run does not get as far as preparing the folder.
    if (bRefused)
        return std::nullopt;
    if (const std::string problem = diary.PrepareFolder(); !problem.empty())
    {
        std::cerr << problem << '\n';
        return std::nullopt;
    }
    return paths;
}

// Prints the reason for a failure itself, so its callers have only to return their exit status.
bool WriteDay(CTallyDoc& day, const std::string& path)
{
    if (const std::string error = WriteDayFile(day, path); !error.empty())
    {
        std::cerr << error << '\n';
        return false;
    }
    return true;
}

// Seeds once before the loop, so that the days draw on one random sequence; seeding inside it
// would start each day from the same point. The first file that cannot be written ends the run
// with 1, and the days written before it stay.
int WriteGeneratedMenus(const Options& options, const std::vector<std::string>& paths, std::uint16_t nSeed)
{
    SeedMenuRandom(nSeed);
    for (const std::string& path : paths)
    {
        // A new document for each path keeps one day's entries out of the next. The editor fills
        // this document, which is then written and printed.
        CTallyDoc day;
        CDayMealEditor editor(day);
        const std::int32_t nTarget = PrepareMenu(editor, options.nCalories);
        if (!WriteDay(day, path))
            return 1;
        PrintDay(path, nTarget, day);
    }
    return 0;
}

// Plans all days in one call, then applies, writes and prints them in turn. A missing nutrient
// table gives status 2; a solver that does not load, an unplanned day or a failed write gives 1.
// Days written before a failure stay on disk.
int WriteBalancedMenus(const Options& options, const std::vector<std::string>& paths, std::uint16_t nSeed)
{
    const std::optional<CFoodNutrients> foods = GetMenuFoodNutrients();
    if (!foods)
    {
        std::cerr << "tally-menu: this build has no USDA nutrient table\n";
        return 2;
    }
    std::string error;
    const IMipSolver* pSolver = GetMipSolver(error);
    if (pSolver == nullptr)
    {
        std::cerr << "tally-menu: the planner's solver cannot be loaded: " << error << '\n';
        return 1;
    }
    const SummaryIntake intake = ReadStoredSummaryIntake();
    const ReferenceIntakes reference = GetReferenceIntakes(intake.person.nAge, intake.person.nGroup);
    const CBalancedDayPlanner planner(*pSolver, *foods, reference);
    DayPlanRequest request;
    // This figure is also the target PrintDay shows, so without --calories the output names the
    // recommended intake.
    request.nCalories = options.nCalories > 0 ? options.nCalories : intake.recommended[NUTRIENT_ENERGY];
    request.nSeed = nSeed;
    const std::vector<DayPlan> plans = planner.PlanDays(static_cast<int>(paths.size()), request);
    for (std::size_t i = 0; i < plans.size(); ++i)
    {
        // Plan i belongs to path i, which relies on PlanDays returning no more plans than the
        // number of paths it was given.
        const std::string& path = paths[i];
        if (!plans[i].bPlanned)
        {
            std::cerr << "tally-menu: no balanced day for " << path << ": " << plans[i].problem << '\n';
            return 1;
        }
        CTallyDoc day;
        ApplyDayPlan(plans[i], day);
        if (!WriteDay(day, path))
            return 1;
        PrintDay(path, request.nCalories, day);
        // The figures are computed from the document after ApplyDayPlan, while the relaxations
        // come from the plan.
        PrintBalancedFigures(std::cout, plans[i], ComputeBalanceFigures(day, *foods));
    }
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    IgnoreFileSizeLimitSignal();
    // A pass of its own ahead of ParseOptions, so that --version and --help work in any position,
    // even beside arguments that would be refused. The first of them found wins.
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (argument == "--version")
        {
            std::cout << FormatVersionLine("tally-menu") << '\n';
            return 0;
        }
        if (argument == "--help" || argument == "-h")
        {
            std::cout << kUsage;
            return 0;
        }
    }
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options)
    {
        std::cerr << kUsage;
        return 2;
    }

    // The paths are settled before the seed is printed and any menu is made, so a refused diary
    // run writes no day.
    const std::optional<std::vector<std::string>> paths =
        options->bDiary ? ListDiaryPaths(*options) : ListOutPaths(*options);
    if (!paths)
        return 1;

    // Printing the seed lets a run that took it from the clock be repeated with --seed.
    const auto nSeed = static_cast<std::uint16_t>(options->seed.value_or(ComputeClockSeed()));
    std::cout << "seed " << nSeed << '\n';
    return options->bBalanced ? WriteBalancedMenus(*options, *paths, nSeed)
                              : WriteGeneratedMenus(*options, *paths, nSeed);
}
