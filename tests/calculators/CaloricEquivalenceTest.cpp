/*
 * Checks the sentence that expresses the energy of the selected entry as minutes of an exercise.
 * The first test goes through the global energy and the settings file, the second passes energy,
 * activity and weight directly.
 */
#include "calculators/CaloricEquivalence.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST(CaloricEquivalence, FollowsTheCalExpSettings)
{
    // The energy is a global that outlives the test, so it is set before each group of checks and
    // put back to -1, no selection, at the end.
    g_nSelectedEntryEnergy = 100;
    {
        ScopedSettingsFile settings;
        EXPECT_EQ(BuildCaloricEquivalenceText(), "");
    }
    {
        ScopedSettingsFile settings("[CalExp]\nFavorite Activity=0\nCurrent Weight=150\n");
        EXPECT_EQ(BuildCaloricEquivalenceText(), "Caloric equivalence: 10 minutes of jogging");
        g_nSelectedEntryEnergy = -1;
        EXPECT_EQ(BuildCaloricEquivalenceText(), "");
    }
    {
        ScopedSettingsFile settings("[CalExp]\nCurrent Weight=150\n");
        g_nSelectedEntryEnergy = 100;
        EXPECT_EQ(BuildCaloricEquivalenceText(),
                  "Please select your favorite exercise from Caloric Expenditure Dialog.");
    }
    g_nSelectedEntryEnergy = -1;
}

TEST(CaloricEquivalence, CasesOfEnergyActivityAndWeight)
{
    const std::string pleaseSelect = "Please select your favorite exercise from Caloric Expenditure Dialog.";
    struct Case
    {
        int nEnergy, nActivity, nWeight;
        std::string expected;
    };
    // The order of the checks shows in the rows: energy -1 or an unusable weight gives an empty
    // text, and an activity outside 0 to 9 asks for a choice. For running, 221 * 148 = 32708 still
    // fits below 32767, but 222 * 148 = 32856 does not and gives no text. In the last row 3000000
    // * 1100 exceeds a 32-bit int, so the product needs a wider type.
    const Case cases[] = {
        {100, 0, 150, "Caloric equivalence: 10 minutes of jogging"},
        // 500 * 1100 / (120 * 148) = 30.97: truncated.
        {500, 3, 120, "Caloric equivalence: 30 minutes of running"},
        {250, 9, 150, "Caloric equivalence: 45 minutes of gardening"},
        {0, 8, 150, "Caloric equivalence: 0 minutes of housework"},
        // A negative energy gives no number, the rest of the text stays.
        {-50, 0, 150, "Caloric equivalence:  minutes of jogging"},
        {-1, 0, 150, ""},
        {100, 0, -1, ""},
        {-1, -1, -1, ""},
        {100, -1, 150, pleaseSelect},
        {100, 10, 150, pleaseSelect},
        {100, -7, 150, pleaseSelect},
        // No division by zero, and no product beyond the positive 16-bit range.
        {100, 0, 0, ""},
        {100, 0, -20, ""},
        {100, 3, 222, ""},
        {100, 3, 221, "Caloric equivalence: 3 minutes of running"},
        // Large energies do not overflow the multiplication.
        {3000000, 7, 100, "Caloric equivalence: 1571428 minutes of bowling"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCaloricEquivalence(c.nEnergy, c.nActivity, c.nWeight), c.expected)
            << c.nEnergy << " kcal, activity " << c.nActivity << ", weight " << c.nWeight;
}
