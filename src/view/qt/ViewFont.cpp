#include "view/qt/ViewFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>

namespace
{
int GetClearance(int nLineSpacing)
{
    return nLineSpacing / 2 + 3 * nLineSpacing / 2;
}

// The line spacing QFontMetrics gives a font: its leading, ascent and descent, each rounded.
int GetLineSpacing(const QRawFont& face)
{
    return qRound(face.leading()) + qRound(face.ascent()) + qRound(face.descent());
}
} // namespace

QFont ChooseViewFont(QFont font, int nIconHeight)
{
    // The sizes passed on the way are measured on the font's face scaled to them, which keeps the
    // font's rendering settings: a font of each size would be matched through fontconfig once more
    // and never drawn. A font without a scalable face is measured as it is.
    QRawFont face = QRawFont::fromFont(font);
    const auto lineSpacing = [&]
    { return face.isValid() ? GetLineSpacing(face) : QFontMetrics(font).lineSpacing(); };
    for (int nPixelSize = QFontInfo(font).pixelSize(); GetClearance(lineSpacing()) < nIconHeight;)
    {
        font.setPixelSize(++nPixelSize);
        face.setPixelSize(nPixelSize);
    }
    return font;
}
