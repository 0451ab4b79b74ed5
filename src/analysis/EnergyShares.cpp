#include "analysis/EnergyShares.h"

#include <cstdint>

namespace
{
constexpr std::int64_t kFatKcalPerGramTimes100 = 930;
constexpr int kFullShare = 100;
constexpr int kHighestFatShare = 99;
} // namespace

// The shares are computed in 64 bits, so no product or sum of 32-bit values overflows; a total that
// has wrapped around (see NutrientVector) may still give a share outside 0..100, which then takes
// the default of its rule instead.

int FatShare(const NutrientVector& nutrients)
{
    if (nutrients[NUTRIENT_TOTAL_FAT] == 0)
        return 0;
    if (nutrients[NUTRIENT_PROTEIN] == 0 && nutrients[NUTRIENT_CARBOHYDRATE] == 0)
        return kFullShare;
    if (nutrients[NUTRIENT_ENERGY] == 0)
        return kHighestFatShare;
    const std::int64_t share =
        std::int64_t{nutrients[NUTRIENT_TOTAL_FAT]} * kFatKcalPerGramTimes100 / nutrients[NUTRIENT_ENERGY];
    if (share < 0)
        return 0;
    return share >= kFullShare ? kHighestFatShare : static_cast<int>(share);
}

int ProteinShare(const NutrientVector& nutrients)
{
    const std::int64_t protein = nutrients[NUTRIENT_PROTEIN];
    if (protein == 0)
        return 0;
    const int rest = kFullShare - FatShare(nutrients);
    const std::int64_t carbohydrate = nutrients[NUTRIENT_CARBOHYDRATE];
    if (carbohydrate == 0)
        return rest;
    if (protein + carbohydrate == 0)
        return 0;
    const std::int64_t share = protein * rest / (protein + carbohydrate);
    return share < 0 || share > rest ? 0 : static_cast<int>(share);
}

int CarbohydrateShare(const NutrientVector& nutrients)
{
    if (nutrients[NUTRIENT_CARBOHYDRATE] == 0)
        return 0;
    return kFullShare - ProteinShare(nutrients) - FatShare(nutrients);
}

bool IsFatFlagged(const NutrientVector& nutrients, int nFatWarningPercent)
{
    return FatShare(nutrients) > nFatWarningPercent;
}
