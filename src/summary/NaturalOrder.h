#pragma once

#include <string_view>

// Compares names as people read them: runs of digits by their value ("day2" before "day10"),
// letters without regard to case. Names that differ only there fall back to their bytes, so the
// order is total. Returns < 0, 0 or > 0.
int CompareNaturally(std::string_view a, std::string_view b);

inline bool IsNaturallyBefore(std::string_view a, std::string_view b)
{
    return CompareNaturally(a, b) < 0;
}
