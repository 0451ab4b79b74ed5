#include "analysis/PrinterFont.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
constexpr int DEFAULT_HEIGHT = 167;

class PrinterFontTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FontLoadPending = true;
        FontChosenThisRun = false;
    }
};
} // namespace

TEST_F(PrinterFontTest, TheFirstJobReadsTheSettingsWithTheirDefaults)
{
    const struct
    {
        const char* settings;
        PrinterFontDescription font;
    } cases[] = {
        {"", {DEFAULT_HEIGHT, 400, false, 32, "Arial"}},
        {"[Printer Font]\nHeight=0\nWeight=700\n", {DEFAULT_HEIGHT, 700, false, 32, "Arial"}},
        {"[Printer Font]\nHeight=240\nPitchAndFamily=305\nFaceName=DejaVu Serif\n",
         {240, 400, false, 305 & 0xFF, "DejaVu Serif"}},
        {"[Printer Font]\nFaceName=An extremely long face name beyond the field\n",
         {DEFAULT_HEIGHT, 400, false, 32, "An extremely long face name bey"}},
    };
    for (const auto& c : cases)
    {
        ScopedSettingsFile settings(c.settings);
        FontLoadPending = true;
        PreparePrinterFont(DEFAULT_HEIGHT);
        EXPECT_EQ(g_printerFont, c.font) << c.settings;
        EXPECT_FALSE(FontLoadPending);
    }
}

TEST_F(PrinterFontTest, SettingsAreReadOnceAndAChosenFontWins)
{
    ScopedSettingsFile settings("[Printer Font]\nHeight=200\n");
    PreparePrinterFont(DEFAULT_HEIGHT);
    ASSERT_EQ(g_printerFont.nHeight, 200);

    // Later jobs of the run keep the font, whatever the settings say now.
    std::ofstream(settings.Path()) << "[Printer Font]\nHeight=300\n";
    PreparePrinterFont(DEFAULT_HEIGHT);
    EXPECT_EQ(g_printerFont.nHeight, 200);

    // A chosen font is kept in the settings (four keys) and, as they keep it, is the font of the
    // next job, also when it is the run's first: an italic the font dialog picked is not.
    FontLoadPending = true;
    SetChosenPrinterFont({250, 700, true, 0x122, "DejaVu Sans Mono"});
    PreparePrinterFont(DEFAULT_HEIGHT);
    EXPECT_EQ(g_printerFont, (PrinterFontDescription{250, 700, false, 0x22, "DejaVu Sans Mono"}));
    EXPECT_TRUE(FontChosenThisRun);
    EXPECT_EQ(settings.Text(),
              "[Printer Font]\nHeight=250\nWeight=700\nPitchAndFamily=34\nFaceName=DejaVu Sans Mono\n");
}

TEST(PrinterFontHeight, ScreenPixelsBecomePrinterPixelsRounded)
{
    // 19 * 1200 / 96 = 237.5, and the half rounds up.
    EXPECT_EQ(ConvertFontHeight(19, 96, 1200), 238); // 237.5
    EXPECT_EQ(ConvertFontHeight(16, 96, 600), 100);
    EXPECT_EQ(ConvertFontHeight(13, 96, 300), 41);       // 40.6
    EXPECT_EQ(GetPrinterDefaultFont(1200).nHeight, 167); // 10 points
    EXPECT_EQ(GetPrinterDefaultFont(1200).faceName, "Arial");
}
