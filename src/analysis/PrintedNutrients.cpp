/*
 * Turns the stored selection string into the list of nutrient indices that become report columns.
 */
#include "analysis/PrintedNutrients.h"

#include "fooddb/FoodId.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

std::vector<int> ParsePrintedNutrients(std::string_view selection)
{
    std::vector<int> printed;
    // The length test comes first, so no character past the end is read. "10" leaves out only
    // nutrient 1.
    for (int nNutrient = 0; nNutrient < NUTRIENT_COUNT; ++nNutrient)
        if (static_cast<std::size_t>(nNutrient) >= selection.size() || selection[nNutrient] == '1')
            printed.push_back(nNutrient);
    return printed;
}

std::vector<int> ReadPrintedNutrients()
{
    return ParsePrintedNutrients(
        GetSettingString(LoadString(IDS_SECTION_OPTIONS), LoadString(IDS_KEY_PRINT_NUTRIENTS)));
}
