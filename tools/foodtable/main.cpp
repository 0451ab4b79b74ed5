// make-food-asset: builds resources/foods.tsv and tools/foodtable/provenance.tsv from the curated
// food files, the USDA SR24 subset and the fixed rows; or, with --extract-sr24, copies the USDA rows
// the curated files use into tools/foodtable/sr24-subset.csv.

#include "CuratedFile.h"
#include "Diagnostics.h"
#include "FoodAsset.h"
#include "Sr24Table.h"

#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr std::string_view kUsage =
    "usage: make-food-asset [--root DIR] [--output FILE] [--provenance FILE] [--partial]\n"
    "       make-food-asset [--root DIR] [--partial] --extract-sr24 SR24_FOODS_CSV\n"
    "  --root DIR         source tree holding tools/foodtable (default: this build's source tree)\n"
    "  --output FILE      food asset to write (default: DIR/resources/foods.tsv)\n"
    "  --provenance FILE  id-to-NDB table to write (default: DIR/tools/foodtable/provenance.tsv)\n"
    "  --partial          skip groups without a curated file; writes only to files named explicitly\n"
    "  --extract-sr24     write DIR/tools/foodtable/sr24-subset.csv with the NDBs the curated files use\n";

// An empty optional means the option was not on the command line. That differs from a default
// path, because --partial writes only the files that were named.
struct Options
{
    std::string root = FOODTABLE_DEFAULT_ROOT;
    std::optional<std::string> output;
    std::optional<std::string> provenance;
    std::optional<std::string> extractFrom;
    bool partial = false;
};

// Returns nothing for an unknown argument and also for an option whose value is missing: a final
// "--root" fails its hasValue test and falls through to the last branch. The argument after a
// value option is taken as it stands, even if it begins with dashes. When an option is repeated,
// the last value wins.
std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--partial")
            options.partial = true;
        else if (arg == "--root" && hasValue)
            options.root = argv[++i];
        else if (arg == "--output" && hasValue)
            options.output = argv[++i];
        else if (arg == "--provenance" && hasValue)
            options.provenance = argv[++i];
        else if (arg == "--extract-sr24" && hasValue)
            options.extractFrom = argv[++i];
        else
            return std::nullopt;
    }
    return options;
}

std::string FoodTableDirectory(const Options& options)
{
    return options.root + "/tools/foodtable";
}

// The foods come out in group order, and within a group in the order ReadCuratedFile gave them. A
// group without a result does not end the loop, so one run names every missing group. With
// --partial that is only a note on standard error and does not count as an error; without it, the
// report makes main stop before anything is written.
std::vector<CuratedFood> ReadCuratedFoods(const Options& options, CDiagnostics& diagnostics)
{
    std::vector<CuratedFood> foods;
    for (int group = 0; group < FOOD_GROUP_COUNT; ++group)
    {
        const std::string path = GetCuratedFilePath(FoodTableDirectory(options) + "/curated", group);
        auto groupFoods = ReadCuratedFile(path, group, diagnostics);
        if (!groupFoods)
        {
            if (options.partial)
                std::cerr << path << ": note: no file, group " << group << " skipped\n";
            else
                diagnostics.Report(path, "cannot open the curated file of group " + std::to_string(group));
            continue;
        }
        foods.insert(foods.end(), groupFoods->begin(), groupFoods->end());
    }
    return foods;
}

// Loads the full USDA table named on the command line and writes only the rows that the curated
// foods refer to. Every NDB is checked before the file is opened for writing, so an unknown one
// leaves an existing subset untouched.
int ExtractSr24Subset(const Options& options, const std::vector<CuratedFood>& foods,
                      CDiagnostics& diagnostics)
{
    CSr24Table usda;
    if (!usda.Load(*options.extractFrom, diagnostics))
        return 1;
    // A set, because several foods may share one USDA row: two foods with the same NDB give one
    // line in the subset and count once in the closing message.
    std::set<std::string> ndbs;
    for (const CuratedFood& food : foods)
    {
        if (!usda.Find(food.ndb))
            diagnostics.Report(food.location, "NDB " + food.ndb + " is not in " + *options.extractFrom);
        ndbs.insert(food.ndb);
    }
    if (diagnostics.HasErrors())
        return 1;
    // This is the same path GenerateFoodAsset loads, so a curated file that names a new NDB needs
    // an extraction before the asset can be built.
    const std::string path = FoodTableDirectory(options) + "/sr24-subset.csv";
    if (!usda.WriteSubset(path, ndbs))
    {
        diagnostics.Report(path, "cannot write the USDA SR24 subset");
        return 1;
    }
    std::cerr << path << ": " << ndbs.size() << " USDA foods written\n";
    return 0;
}

// Joins each curated food with the USDA subset and writes the asset and its provenance from the
// same rows. A food that yields no row does not stop the loop, so the problems of all foods are
// reported in one run. Both files are left alone if there was any error up to that point.
int GenerateFoodAsset(const Options& options, const std::vector<CuratedFood>& foods,
                      CDiagnostics& diagnostics)
{
    CSr24Table usda;
    if (!usda.Load(FoodTableDirectory(options) + "/sr24-subset.csv", diagnostics))
        return 1;
    std::vector<FoodAssetRow> rows;
    for (const CuratedFood& food : foods)
        if (auto row = BuildFoodAssetRow(food, usda, diagnostics))
            rows.push_back(std::move(*row));
    if (diagnostics.HasErrors())
        return 1;

    // With --partial an unnamed file stays empty here and is skipped below; otherwise it gets its
    // default under the root. So "--partial --output x.tsv" writes x.tsv and no provenance, while
    // a run without options writes both default files.
    const auto output =
        options.partial ? options.output : options.output.value_or(options.root + "/resources/foods.tsv");
    const auto provenance =
        options.partial ? options.provenance
                        : options.provenance.value_or(FoodTableDirectory(options) + "/provenance.tsv");
    if (output && !WriteFoodAsset(rows, *output))
        diagnostics.Report(*output, "cannot write the food asset");
    // Tried even when the asset could not be written, so both failures can show up in one run.
    if (provenance && !WriteFoodProvenance(rows, *provenance))
        diagnostics.Report(*provenance, "cannot write the food provenance");
    return diagnostics.HasErrors() ? 1 : 0;
}
} // namespace

// Exits with 2 for an unusable command line, 1 for any reported error and 0 otherwise. The curated
// files are read first because both modes need their foods, and errors in them end the run before
// the USDA table is opened.
int main(int argc, char** argv)
{
    const auto options = ParseOptions(argc, argv);
    if (!options)
    {
        std::cerr << kUsage;
        return 2;
    }
    CDiagnostics diagnostics;
    const std::vector<CuratedFood> foods = ReadCuratedFoods(*options, diagnostics);
    if (diagnostics.HasErrors())
    {
        std::cerr << "make-food-asset: " << diagnostics.ErrorCount() << " error(s) in the curated files\n";
        return 1;
    }
    // In extraction mode --output and --provenance have no effect, since the subset path depends
    // on the root alone.
    const int result = options->extractFrom ? ExtractSr24Subset(*options, foods, diagnostics)
                                            : GenerateFoodAsset(*options, foods, diagnostics);
    if (diagnostics.HasErrors())
        std::cerr << "make-food-asset: " << diagnostics.ErrorCount() << " error(s)\n";
    return result;
}
