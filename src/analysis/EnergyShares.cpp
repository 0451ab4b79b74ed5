#include "analysis/EnergyShares.h"

namespace
{
constexpr std::int32_t kFatKcalPerGramTimes100 = 930;
constexpr int kFullShare = 100;
constexpr int kHighestFatShare = 99;
} // namespace

int FatShare(const NutrientVector& nutrients)
{
    if (nutrients[NUTRIENT_TOTAL_FAT] == 0)
        return 0;
    if (nutrients[NUTRIENT_PROTEIN] == 0 && nutrients[NUTRIENT_CARBOHYDRATE] == 0)
        return kFullShare;
    if (nutrients[NUTRIENT_ENERGY] == 0)
        return kHighestFatShare;
    const std::int32_t share = nutrients[NUTRIENT_TOTAL_FAT] * kFatKcalPerGramTimes100 / nutrients[NUTRIENT_ENERGY];
    return share >= kFullShare ? kHighestFatShare : share;
}

int ProteinShare(const NutrientVector& nutrients)
{
    const std::int32_t protein = nutrients[NUTRIENT_PROTEIN];
    if (protein == 0)
        return 0;
    const std::int32_t rest = kFullShare - FatShare(nutrients);
    const std::int32_t carbohydrate = nutrients[NUTRIENT_CARBOHYDRATE];
    return carbohydrate == 0 ? rest : protein * rest / (protein + carbohydrate);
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
