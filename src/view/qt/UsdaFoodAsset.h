#pragma once

#include "fooddb/UsdaFoodTable.h"

// The USDA SR24 table compiled into the program (compressed), read on its first use and kept
// for the rest of the run.
const CUsdaFoodTable& GetUsdaFoodTable();

// The table read anew from the program's data: what the first use costs.
CUsdaFoodTable ReadUsdaFoodTable();
