#pragma once

#include "document/CTallyDoc.h"

// Personal foods whose totals pass the 32-bit range: food 643 has 32767 g of protein and of
// carbohydrate in each gram, food 644 one gram of each.
inline constexpr char kWrappingPersonalFoods[] = "\"Protein and starch, pure\",1,0,32767,32767\n"
                                                 "\"Trace of both\",1,0,1,1\n";

// A breakfast of 65535 g and 3 g of food 643 and 2 g of food 644: 2^31 g of protein and of
// carbohydrate, one more than a signed 32-bit total holds, so both wrap to -2^31 and their sum to 0.
inline void AppendWrappingBreakfast(CTallyDoc& day)
{
    day.GetMeal(0).Append(643, 65535);
    day.GetMeal(0).Append(643, 3);
    day.GetMeal(0).Append(644, 2);
}
