// A day of one serving of each of ten everyday foods, read by tally-report: its day totals must be
// those computed by hand from the USDA SR24 per-100-g figures of the foods' NDBs.

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace
{
// tests/data/ten-foods.dmy, one serving of each food:
//   breakfast  food 1 milk 2% 244 g (NDB 01079), 46 egg, hard-boiled 50 g (01129), 337 bread, whole wheat
//              28 g (18075), 579 butter, whipped 9 g (01002), 473 orange juice 248 g (09206);
//   morning snack 450 banana 118 g (09040); afternoon snack 444 apple 138 g (09003);
//   dinner 89 chicken breast, roasted 86 g (05064), 422 rice, white, cooked 158 g (20045),
//          514 broccoli, cooked 78 g (11091).
// Each term is USDA's value per 100 g x grams / 100, in the foods' order above; every entry is truncated
// toward zero before the sum, as the program's arithmetic does (the untruncated sums are 996 kcal,
// 54.2 g, 145.7 g, 23.3 g, 10.7 g, 298.8 mg and 485.5 mg).
//   weight  244 + 50 + 28 + 9 + 248 + 118 + 138 + 86 + 158 + 78 = 1157 g
//   energy  50x244=122 + 155x50=77.5 + 247x28=69.16 + 717x9=64.53 + 45x248=111.6 + 89x118=105.02 +
//           52x138=71.76 + 165x86=141.9 + 130x158=205.4 + 35x78=27.3 -> 122+77+69+64+111+105+71+141+205+27 =
//           992
//   protein 3.3x244=8.05 + 12.58x50=6.29 + 12.95x28=3.63 + 0.85x9=0.08 + 0.7x248=1.74 + 1.09x118=1.29 +
//           0.26x138=0.36 + 31.02x86=26.68 + 2.69x158=4.25 + 2.38x78=1.86 -> 8+6+3+0+1+1+0+26+4+1 = 50
//   carbohydrate 4.8x244=11.71 + 1.12x50=0.56 + 41.29x28=11.56 + 0.06x9=0.01 + 10.4x248=25.79 +
//           22.84x118=26.95 + 13.81x138=19.06 + 0x86=0 + 28.17x158=44.51 + 7.18x78=5.60
//           -> 11+0+11+0+25+26+19+0+44+5 = 141
//   fat     1.98x244=4.83 + 10.61x50=5.31 + 3.35x28=0.94 + 81.11x9=7.30 + 0.2x248=0.50 + 0.33x118=0.39 +
//           0.17x138=0.23 + 3.57x86=3.07 + 0.28x158=0.44 + 0.41x78=0.32 -> 4+5+0+7+0+0+0+3+0+0 = 19
//   saturated fat 1.257x244=3.07 + 3.267x50=1.63 + 0.747x28=0.21 + 50.489x9=4.54 + 0.024x248=0.06 +
//           0.112x118=0.13 + 0.028x138=0.04 + 1.01x86=0.87 + 0.077x158=0.12 + 0.079x78=0.06
//           -> 3+1+0+4+0+0+0+0+0+0 = 8
//   cholesterol 8x244=19.52 + 373x50=186.5 + 219x9=19.71 + 85x86=73.1 (the others 0) -> 19+186+19+73 = 297
//   sodium  47x244=114.68 + 124x50=62 + 472x28=132.16 + 827x9=74.43 + 1x248=2.48 + 1x118=1.18 + 1x138=1.38 +
//           74x86=63.64 + 1x158=1.58 + 41x78=31.98 -> 114+62+132+74+2+1+1+63+1+31 = 481
constexpr std::array<int, 8> kExpectedDayTotal = {1157, 992, 50, 141, 19, 8, 297, 481};

// The last "total" of tally-report's JSON, which is the day's.
std::array<int, 8> ParseDayTotal(const std::string& json)
{
    const std::string key = "\"total\":[";
    const std::size_t start = json.rfind(key);
    std::array<int, 8> total{};
    if (start == std::string::npos)
        return total;
    std::istringstream values(json.substr(start + key.size()));
    char comma = 0;
    for (int& value : total)
        values >> value >> comma;
    return total;
}
} // namespace

TEST(TenFoodsDay, TallyReportTotalsMatchTheUsdaFigures)
{
    TemporaryFolder folder;
    const std::string command = "cd '" + folder.PathOf("") + "' && '" LIPOTRAK_TALLY_REPORT "' --json '" +
                                LIPOTRAK_TEST_DATA + "/ten-foods.dmy' >out.json";
    ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
    const std::array<int, 8> total = ParseDayTotal(ReadFileBytes(folder.PathOf("out.json")));
    for (std::size_t i = 0; i < total.size(); ++i)
        EXPECT_LE(std::abs(total[i] - kExpectedDayTotal[i]), kExpectedDayTotal[i] / 100) << "nutrient " << i;
}
