#pragma once

#include <cstdint>

inline constexpr std::uint32_t BANNER_DISPLAY_MS = 2500;

// Whether the start-up banner shown at nShownMs has had its time at nNowMs (a millisecond
// clock that may wrap around).
inline bool IsBannerExpired(std::uint32_t nShownMs, std::uint32_t nNowMs)
{
    return static_cast<std::uint32_t>(nNowMs - nShownMs) > BANNER_DISPLAY_MS;
}
