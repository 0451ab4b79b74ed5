/*
 * Keeps a single process-wide state that every draw advances, so an extra or missing draw shifts
 * all later choices.
 */
#include "menugen/MenuRandom.h"

#include <cassert>

namespace
{
constexpr std::uint32_t MULTIPLIER = 214013;
constexpr std::uint32_t INCREMENT = 2531011;

std::uint32_t g_nMenuRandomState = 1;

int DrawNext()
{
    g_nMenuRandomState = g_nMenuRandomState * MULTIPLIER + INCREMENT;
    return static_cast<int>((g_nMenuRandomState >> 16) & 0x7FFF);
}
} // namespace

void SeedMenuRandom(std::uint16_t nSeed)
{
    g_nMenuRandomState = nSeed;
}

std::uint16_t ComputeStartSeed(std::uint32_t nTicks, std::int64_t nSeconds)
{
    return static_cast<std::uint16_t>((nTicks & 0xFFFF) + (static_cast<std::uint64_t>(nSeconds) & 0xFFFF));
}

int DrawMenuRandom(int nCount)
{
    assert(nCount >= 1);
    // From seed 1 the state becomes 2745024, whose upper bits give 41; among 7 elements that is
    // position 6.
    return DrawNext() % nCount;
}
