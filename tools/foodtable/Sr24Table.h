#pragma once

#include "Diagnostics.h"
#include "fooddb/Sr24Csv.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// One USDA SR24 food and its CSV line as it stands.
struct Sr24Food : Sr24Row
{
    std::string line;
};

// The USDA SR24 food table read from its CSV file (ndb, description, seven nutrients, measures).
class CSr24Table
{
public:
    // Reads the file; reports every malformed line. False when the file cannot be used.
    bool Load(const std::string& path, CDiagnostics& diagnostics);

    const Sr24Food* Find(std::string_view ndb) const;

    // Writes the header and the lines of the given foods, in file order, as they stand.
    bool WriteSubset(const std::string& path, const std::set<std::string>& ndbs) const;

private:
    std::string m_header;
    std::vector<Sr24Food> m_foods;
    std::map<std::string, std::size_t, std::less<>> m_indexByNdb;
};

// Grams of one `unit` of the food ("cup", "tbsp"): from the measure named exactly so, else from the
// first measure whose name starts with the unit and a space, comma or parenthesis ("cup, chopped").
// "tbsp" also finds "tablespoon".
std::optional<double> FindGramsPerUnit(const Sr24Food& food, std::string_view unit);
