/*
 * Checks the report of tracked nutrients, as text and in the summary's JSON, for days that mix
 * known and unknown values. Milk has a nutrient table row and the typed cookie has none, so a day
 * of both is partly known, a day of the cookie alone not at all, and an empty day has no energy to
 * take a share of. The settings supply the age and sex that select the reference intakes.
 */
#include "TallyReportRun.h"

#include "document/DayFile.h"
#include "nutrients/TrackedNutrients.h"

#include <gtest/gtest.h>

namespace
{
constexpr FoodId kMilk = 0;
// Personal foods are numbered after the built-in ones, so the first line of userfood.txt gets this
// id.
constexpr FoodId kTypedCookie = BUILTIN_FOOD_COUNT;

// A woman of 25, with a cookie typed into userfood.txt by hand.
class TallyReportNutrientsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The cookie's first two numbers are its 18 g and 80 kcal. Eaten whole, it adds those 80
        // to the milk's 149, which makes the day's 229.
        m_folder.Write("userfood.txt", "\"Oatmeal cookie [1 cookie]\",18,80,1,12,3,1,5,60,6\n");
        WriteDay("day.dmy", {{kMilk, 244}, {kTypedCookie, 18}});
        WriteDay("cookie.dmy", {{kTypedCookie, 18}});
        WriteDay("empty.dmy", {});
    }

    void WriteDay(const std::string& name, const std::vector<std::pair<FoodId, std::uint16_t>>& breakfast)
    {
        CTallyDoc day;
        for (const auto& [id, amount] : breakfast)
            day.GetMeal(0).Append(id, amount);
        // An empty text means the file was written. ASSERT leaves only this helper, which must
        // return void for it.
        ASSERT_EQ(WriteDayFile(day, m_folder.PathOf(name)), "");
    }

    ScopedSettingsFile m_settings{"[Caloric Need]\nAge=25\nIdeal Weight=130\nActivity=3\nSex=1\n"};
    TemporaryFolder m_folder;
};

void ExpectInOrder(const std::string& out, std::initializer_list<std::string> expected)
{
    std::size_t position = 0;
    for (const std::string& text : expected)
    {
        // Starts behind the previous match, so the texts must follow one another without
        // overlapping, though others may stand between. A newline that ends one text is used up
        // and cannot also begin the next.
        const std::size_t found = out.find(text, position);
        ASSERT_NE(found, std::string::npos) << text << "\nafter " << position << " in\n" << out;
        position = found + text.size();
    }
}
} // namespace

// Milk's USDA row gives 113 mg of calcium and 0.03 mg of iron per 100 g, and no starch; the cookie's
// tracked nutrients are not known. The milk's 149 kcal are 65 % of the day's 229.
TEST_F(TallyReportNutrientsTest, PrintsEveryTrackedNutrientOfTheDay)
{
    const RunResult result = RunTallyReport(m_folder, "--nutrients day.dmy");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string out = Squeezed(result.out);
    // 244 g of milk give 2.44 x 113 = 275.7 mg of calcium, printed as 276 and 28 % of 1000. Iron
    // is 2.44 x 0.03 = 0.07 mg, under half a percent of 18 and so 0. Starch is NA, not 0, because
    // its amount is unknown.
    ExpectInOrder(out, {"Nutrients of day.dmy against the reference intakes of Females, 19-30 years\n",
                        "Known for foods giving 65 % of the day's energy\n",
                        "Nutrient Amount Unit % of reference Reference Upper level\n", "Carbohydrates\n",
                        " Starch NA g\n", "Minerals\n", " Calcium 276 mg 28 1000 RDA 2500\n",
                        " Iron 0.07 mg 0 18 RDA 45\n", "Vitamins\n", " Vitamin A ", " µg RAE ", "Other\n"});
    // Goes through the program's own list, so a nutrient added there is expected in the report
    // without a change here.
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        EXPECT_NE(out.find("\n " + GetTrackedNutrientName(info.nutrient) + " "), std::string::npos)
            << info.key;
}

TEST_F(TallyReportNutrientsTest, SaysWhatIsNotKnown)
{
    const RunResult cookie = RunTallyReport(m_folder, "--nutrients cookie.dmy empty.dmy");
    EXPECT_EQ(cookie.exitCode, 0) << cookie.err;
    // The cookie gives energy but nothing known, hence 0 %. The empty day has no energy to divide
    // by and gets a sentence instead. The reference of 25 is printed even where the amount is NA.
    ExpectInOrder(Squeezed(cookie.out),
                  {"Nutrients of cookie.dmy", "Known for foods giving 0 % of the day's energy\n",
                   " Fibre NA g NA 25 AI\n", "\nNutrients of empty.dmy", "No food of the day gives energy\n",
                   " Fibre NA g NA 25 AI\n"});
}

TEST_F(TallyReportNutrientsTest, TakesNoOtherOutputOption)
{
    // --summary is tried on both sides of --nutrients, since the refusal must not depend on which
    // comes first.
    for (const char* options : {"--nutrients --json", "--nutrients --csv", "--nutrients --summary",
                                "--summary --nutrients", "--nutrients --pdf out.pdf"})
    {
        const RunResult result = RunTallyReport(m_folder, std::string(options) + " day.dmy");
        EXPECT_EQ(result.exitCode, 2) << options;
        EXPECT_TRUE(result.out.empty()) << options;
        EXPECT_NE(result.err.find("tally-report --nutrients FILE.dmy..."), std::string::npos) << options;
    }
}

// The summary's JSON carries the tracked nutrients of each day and statistic after its figures,
// and the reference intakes last.
TEST_F(TallyReportNutrientsTest, SummaryJsonCarriesTheTrackedNutrients)
{
    const RunResult result = RunTallyReport(m_folder, "--summary --json day.dmy cookie.dmy");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // cookie.dmy comes first although it was named last. The average calcium stays 276: the
    // cookie's unknown amount is left out, where counting it as 0 would give 138. The known share
    // does average over both days, (65 + 0) / 2, printed as 33.
    ExpectInOrder(result.out,
                  {"\"name\":\"cookie.dmy\"", "\"pyramidServings\":[",
                   "],\"trackedNutrients\":{\"fibre\":{\"amount\":null,\"percentOfReference\":null},",
                   "\"knownEnergyPercent\":0}}", "\"name\":\"day.dmy\"",
                   "\"calcium\":{\"amount\":276,\"percentOfReference\":28}", "\"knownEnergyPercent\":65}}",
                   "\"average\":{", "\"calcium\":{\"amount\":276,", "\"knownEnergyPercent\":33}}",
                   "\"minimum\":{", "\"maximum\":{",
                   "\"unreadable\":[],\"referenceIntakes\":{\"lifeStage\":\"Females, 19-30 years\","
                   "\"nutrients\":{\"fibre\":{\"intake\":25,\"kind\":\"AI\",\"upperLimit\":null},",
                   "\"calcium\":{\"intake\":1000,\"kind\":\"RDA\",\"upperLimit\":2500}", "}}}\n"});
}
