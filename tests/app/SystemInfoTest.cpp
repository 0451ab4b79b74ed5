/*
 * Checks the parsing and wording of the system facts, two real disk queries and the expiry of the
 * banner. A missing fact travels as an empty optional and ends as "Unavailable", which keeps it
 * apart from a real zero or false.
 */
#include "app/SystemInfo.h"
#include "app/BannerTiming.h"

#include <gtest/gtest.h>

TEST(SystemInfo, ParsesMeminfoAndCpuinfo)
{
    EXPECT_EQ(
        ParseAvailableMemoryKb("MemTotal:       16314672 kB\nMemFree:  812 kB\nMemAvailable:   9123456 kB\n"),
        9123456u);
    EXPECT_EQ(ParseAvailableMemoryKb("MemTotal: 100 kB\n"), std::nullopt);
    EXPECT_EQ(ParseAvailableMemoryKb(""), std::nullopt);

    EXPECT_EQ(ParseFloatingPointUnitPresent("processor\t: 0\nflags\t\t: fpu vme de pse tsc\n"), true);
    // The flag has to match as a whole word: "fpu_exception" does not count as "fpu".
    EXPECT_EQ(ParseFloatingPointUnitPresent("processor\t: 0\nflags\t\t: vme de pse fpu_exception\n"), false);
    EXPECT_EQ(ParseFloatingPointUnitPresent("processor\t: 0\nFeatures\t: fp asimd evtstrm\n"), true);
    EXPECT_EQ(ParseFloatingPointUnitPresent("processor\t: 0\nmodel name\t: x\n"), std::nullopt);
}

TEST(SystemInfo, ValueTexts)
{
    EXPECT_EQ(FormatFreeKilobytes(19, 123456u), "123456 KB Free");
    EXPECT_EQ(FormatFreeKilobytes(22, 0u), "0 KB Free");
    EXPECT_EQ(FormatFreeKilobytes(19, std::nullopt), "Unavailable");
    EXPECT_EQ(FormatFloatingPointUnit(true), "Present");
    EXPECT_EQ(FormatFloatingPointUnit(false), "Not present");
    EXPECT_EQ(FormatFloatingPointUnit(std::nullopt), "Unavailable");
}

TEST(SystemInfo, ReadsTheRunningSystem)
{
    // value_or(0) lets an unreadable folder fail the comparison as well.
    EXPECT_GT(ReadFreeDiskSpaceKb(".").value_or(0), 0u);
    EXPECT_EQ(ReadFreeDiskSpaceKb("/no/such/folder/anywhere"), std::nullopt);
}

TEST(BannerTiming, ExpiresAfterTwoAndAHalfSeconds)
{
    EXPECT_FALSE(IsBannerExpired(1000, 1000));
    EXPECT_FALSE(IsBannerExpired(1000, 3500));
    EXPECT_TRUE(IsBannerExpired(1000, 3501));
    // The millisecond clock wraps around.
    EXPECT_FALSE(IsBannerExpired(0xFFFFFF00u, 100));
    // The start lies 256 ms before the wrap, so 2400 means 2656 ms have passed, while 100 means
    // 356.
    EXPECT_TRUE(IsBannerExpired(0xFFFFFF00u, 2400));
}
