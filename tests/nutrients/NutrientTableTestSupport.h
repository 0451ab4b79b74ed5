#pragma once

#include "nutrients/NutrientTable.h"
#include "support/TemporaryFolder.h"

#include <string>

// The table the program compiles in, read from the repository's copy.
inline const CNutrientTable& GetRepositoryNutrientTable()
{
    static const CNutrientTable table = []
    {
        CNutrientTable loaded;
        loaded.Load(ReadFileBytes(NUTRIENT_TABLE_FILE));
        return loaded;
    }();
    return table;
}
