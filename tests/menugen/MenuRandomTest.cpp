#include "menugen/MenuRandom.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MenuRandom, StartSeedIsASixteenBitSum)
{
    struct Case
    {
        std::uint32_t nTicks;
        std::int64_t nSeconds;
        std::uint16_t nSeed;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1000, 25, 1025},
        {0x0001'FFFF, 0, 0xFFFF},             // only the low 16 bits of the ticks count
        {0, 0x65A0'1234, 0x1234},             // and of the seconds
        {0xFFFF, 1, 0},                       // the sum wraps around
        {0xABCD'8000, 0x7'0000'9000, 0x1000}, // seconds beyond 32 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeStartSeed(c.nTicks, c.nSeconds), c.nSeed) << c.nTicks << " + " << c.nSeconds;
}

TEST(MenuRandom, SeedFixesTheSequence)
{
    const auto draw = [](std::uint16_t nSeed, int nCount, int nDraws)
    {
        SeedMenuRandom(nSeed);
        std::vector<int> draws;
        for (int i = 0; i < nDraws; ++i)
            draws.push_back(DrawMenuRandom(nCount));
        return draws;
    };
    // The sequences of the familiar C library generator with the same constants.
    EXPECT_EQ(draw(1, 32768, 10),
              (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}));
    EXPECT_EQ(draw(0, 32768, 5), (std::vector<int>{38, 7719, 21238, 2437, 8855}));
    // A count takes the draw modulo the count; seeding again starts over.
    EXPECT_EQ(draw(1, 200, 4), (std::vector<int>{41, 67, 134, 100}));
    EXPECT_EQ(draw(1, 3, 4), (std::vector<int>{2, 2, 1, 1}));
    EXPECT_EQ(draw(1, 1, 3), (std::vector<int>{0, 0, 0}));
}
