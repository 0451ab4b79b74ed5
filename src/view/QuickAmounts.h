#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The quick amounts a mouse button offers in the view's popup, per quick-input mode (Off,
// serving portion, ounce, gram), and the grams each of their commands sets.

// The largest amount an entry stores, in grams.
inline constexpr std::int32_t MAX_ENTRY_AMOUNT = 65535;

inline constexpr int ID_QUICK_SERVING_FIRST = 32795;
inline constexpr int ID_QUICK_SERVING_LAST = 32806;
inline constexpr int ID_QUICK_OUNCE_FIRST = 32815;
inline constexpr int ID_QUICK_OUNCE_LAST = 32822;
inline constexpr int ID_QUICK_GRAM_FIRST = 32825;
inline constexpr int ID_QUICK_GRAM_LAST = 32834;

struct QuickAmountItem
{
    std::string text;
    int nCommand; // 0: the item sends no command
};

// The popup's items for a mode, in order; none for "Off" or an unknown mode.
std::vector<QuickAmountItem> GetQuickAmountItems(int nMode);

bool IsQuickAmountCommand(int nCommand);
bool IsServingCommand(int nCommand);

// Grams the command chooses; serving commands scale the serving weight (0 becomes 1). Five
// servings of a large food can be more than an entry holds (MAX_ENTRY_AMOUNT).
std::optional<std::int32_t> GetQuickAmountGrams(int nCommand, std::int32_t nServingWeight);
