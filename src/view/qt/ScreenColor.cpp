/*
 * Stores a colour in the settings as two 16-bit numbers, reads it back, and lets the user choose a
 * new one. Reading and writing must agree on the byte order.
 */
#include "view/qt/ScreenColor.h"

#include "settings/SettingsStore.h"

#include <QColorDialog>

namespace
{
constexpr char COLOR_SECTION[] = "Color";
constexpr char LOW_KEY[] = "View LW";
constexpr char HIGH_KEY[] = "View HW";
constexpr int DEFAULT_LOW = 49344; // red and green 192
constexpr int DEFAULT_HIGH = 192;  // blue 192
constexpr unsigned HALF_MASK = 0xFFFF;
constexpr int CUSTOM_COLOUR_COUNT = 16;
} // namespace

QColor ReadScreenColor()
{
    // The mask keeps 16 bits, so a half stored as a negative number still reads right: -16192
    // becomes 49344.
    const unsigned low =
        static_cast<unsigned>(GetSettingInt(COLOR_SECTION, LOW_KEY, DEFAULT_LOW)) & HALF_MASK;
    const unsigned high =
        static_cast<unsigned>(GetSettingInt(COLOR_SECTION, HIGH_KEY, DEFAULT_HIGH)) & HALF_MASK;
    // The defaults give 192 << 16 | 49344 = 0xC0C0C0, so each channel is 192.
    const unsigned value = high << 16 | low;
    return {static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
            static_cast<int>(value >> 16 & 0xFF)};
}

void WriteScreenColor(const QColor& colour)
{
    const auto value = static_cast<unsigned>(colour.red()) | static_cast<unsigned>(colour.green()) << 8 |
                       static_cast<unsigned>(colour.blue()) << 16;
    WriteSettingValues(COLOR_SECTION, {{HIGH_KEY, FormatSettingInt(static_cast<int>(value >> 16))},
                                       {LOW_KEY, FormatSettingInt(static_cast<int>(value & HALF_MASK))}});
}

bool ChooseAndStoreScreenColor(QWidget* pParent)
{
    // Qt keeps the custom colours for the whole program, so they are whitened before each dialog.
    for (int i = 0; i < CUSTOM_COLOUR_COUNT; ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(pParent);
    dialog.setObjectName("screenColorDialog");
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    WriteScreenColor(dialog.selectedColor());
    return true;
}
