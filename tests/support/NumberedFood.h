#pragma once

#include "fooddb/PersonalFoodWriter.h"

#include <string>

// The k-th food a writer appends in the concurrent-writer test: its name tells the writer and k.
inline PersonalFood MakeNumberedTestFood(const std::string& label, int k)
{
    return {label + " food " + std::to_string(k), {{100, k, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP}};
}
