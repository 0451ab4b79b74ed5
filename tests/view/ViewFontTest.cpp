#include "view/qt/ViewFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace
{
int GetClearance(const QFont& font)
{
    const int nLineSpacing = QFontMetrics(font).lineSpacing();
    return nLineSpacing / 2 + 3 * nLineSpacing / 2;
}

QFont WithPixelSize(QFont font, int nPixelSize)
{
    font.setPixelSize(nPixelSize);
    return font;
}
} // namespace

// The font is the smallest, by whole pixels from the given one, whose lines as the window's fonts
// measure them hold the icon: the sizes passed on the way are measured otherwise.
TEST(ViewFont, IsTheSmallestSizeWhoseLinesHoldTheIcon)
{
    const QFont applicationFont = QApplication::font();
    for (const QFont& given :
         {applicationFont, WithPixelSize(applicationFont, 10), WithPixelSize(applicationFont, 21)})
        for (const int nIconHeight : {8, 16, 24, 32, 48, 64})
        {
            const int nGivenSize = QFontInfo(given).pixelSize();
            const QFont chosen = ChooseViewFont(given, nIconHeight);
            const int nChosenSize = QFontInfo(chosen).pixelSize();
            SCOPED_TRACE(testing::Message() << "font of " << nGivenSize << " px, icon " << nIconHeight);
            EXPECT_EQ(chosen.family(), given.family());
            EXPECT_GE(GetClearance(chosen), nIconHeight);
            if (nChosenSize == nGivenSize)
                EXPECT_EQ(chosen, given);
            else
                EXPECT_LT(GetClearance(WithPixelSize(given, nChosenSize - 1)), nIconHeight);
        }
}
