#pragma once

#include <cstdint>

// The one random generator of the process, from which the menu generator draws its choices.
// Each draw advances a 32-bit state as state * 214013 + 2531011 (modulo 2^32) and takes bits 16..30
// of the new state (0..32767), so a seed always gives the same sequence.

// Restarts the sequence from the seed.
void SeedMenuRandom(std::uint16_t nSeed);

// The start-up seed: the low 16 bits of the milliseconds since system start plus the low 16 bits of
// the seconds since 1970, summed in 16 bits.
std::uint16_t ComputeStartSeed(std::uint32_t nTicks, std::int64_t nSeconds);

// The next draw modulo nCount (nCount from 1): the position of a choice among nCount elements.
int DrawMenuRandom(int nCount);
