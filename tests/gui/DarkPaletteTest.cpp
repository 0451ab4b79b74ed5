#include "app/qt/CHelpWindow.h"
#include "calculators/qt/CCaloricNeedDlg.h"
#include "gui/qt/Colours.h"
#include "summary/DaySummaryTestSupport.h"
#include "summary/qt/CSummaryView.h"
#include "view/qt/ScreenColor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <filesystem>

// Under a dark desktop theme (Qt's Fusion style with a dark palette) the dialogs, the help window
// and the summary of days follow the palette, and their texts read on what they are drawn on.

namespace
{
const QColor DEFAULT_SCREEN_COLOUR(192, 192, 192);
const QColor DARK_SCREEN_COLOUR(40, 90, 160);

// A dark palette as dark desktop themes give it.
QPalette MakeDarkPalette()
{
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return palette;
}

// The program under the Fusion style with the palette, for the lifetime of the object.
class ScopedPalette
{
public:
    explicit ScopedPalette(const QPalette& palette)
        : m_styleName(QApplication::style()->name()), m_saved(QApplication::palette())
    {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(palette);
    }
    ~ScopedPalette()
    {
        QApplication::setStyle(QStyleFactory::create(m_styleName));
        QApplication::setPalette(m_saved);
    }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QString m_styleName;
    QPalette m_saved;
};

// A text the window draws and where: its widget or chart item, and its area in the window.
struct DrawnText
{
    QString description;
    QRect area;
};

// How a text reads in the window's image, against the image of the window with the text left out:
// the pixels the text changes are compared with what they are without it, and the text reads as
// well as its most contrasting pixel, the core of its strokes.
struct TextReading
{
    int nChangedPixels = 0;
    double contrast = 1;
};

TextReading ReadText(const QImage& withText, const QImage& withoutText, const QRect& area)
{
    TextReading reading;
    const QRect inside = area.intersected(withText.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
        {
            const QColor drawn = withText.pixelColor(x, y);
            const QColor under = withoutText.pixelColor(x, y);
            if (drawn == under)
                continue;
            ++reading.nChangedPixels;
            reading.contrast = std::max(reading.contrast, ComputeContrastRatio(drawn, under));
        }
    return reading;
}

// Every text of the widgets that draw one in the window: they are measured in its image, then
// drawn in transparent colours for the image without them (nothing moves).
std::vector<DrawnText> HideWidgetTexts(QWidget& window)
{
    std::vector<DrawnText> texts;
    const auto add = [&](QWidget* pWidget, const QString& text)
    {
        if (!pWidget->isVisible() || text.isEmpty())
            return;
        texts.push_back({pWidget->metaObject()->className() + QString(" ") + text,
                         QRect(pWidget->mapTo(&window, QPoint(0, 0)), pWidget->size())});
        QPalette hidden = pWidget->palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            hidden.setColor(role, Qt::transparent);
        pWidget->setPalette(hidden);
    };
    for (QLabel* pLabel : window.findChildren<QLabel*>())
        add(pLabel, pLabel->text());
    for (QAbstractButton* pButton : window.findChildren<QAbstractButton*>())
        add(pButton, pButton->text());
    for (QLineEdit* pEdit : window.findChildren<QLineEdit*>())
        if (pEdit->parentWidget() == nullptr || qobject_cast<QComboBox*>(pEdit->parentWidget()) == nullptr)
            add(pEdit, pEdit->text());
    for (QComboBox* pList : window.findChildren<QComboBox*>())
        add(pList, pList->currentText());
    return texts;
}

// Every text the window's charts draw (titles, axis labels, legends), hidden the same way.
std::vector<DrawnText> HideChartTexts(QWidget& window)
{
    std::vector<DrawnText> texts;
    for (QChartView* pView : window.findChildren<QChartView*>())
        for (QGraphicsItem* pItem : pView->scene()->items())
            if (auto* pText = qgraphicsitem_cast<QGraphicsTextItem*>(pItem);
                pText != nullptr && pText->isVisible() && !pText->toPlainText().isEmpty())
            {
                const QRect inView = pView->mapFromScene(pText->sceneBoundingRect()).boundingRect();
                texts.push_back({pView->objectName() + " " + pText->toPlainText(),
                                 inView.translated(pView->mapTo(&window, QPoint(0, 0)))});
                pText->setOpacity(0);
            }
    return texts;
}

// Each text reads at READABLE_TEXT_CONTRAST or more; returns how many were measured.
std::size_t ExpectTextsRead(QWidget& window, const std::string& where)
{
    const QImage withText = window.grab().toImage();
    std::vector<DrawnText> texts = HideWidgetTexts(window);
    for (DrawnText& text : HideChartTexts(window))
        texts.push_back(std::move(text));
    const QImage withoutText = window.grab().toImage();
    for (const DrawnText& text : texts)
    {
        const TextReading reading = ReadText(withText, withoutText, text.area);
        EXPECT_GT(reading.nChangedPixels, 0)
            << where << ": " << text.description.toStdString() << " is not drawn";
        EXPECT_GE(reading.contrast, READABLE_TEXT_CONTRAST)
            << where << ": " << text.description.toStdString() << " reads at " << reading.contrast << ":1";
    }
    return texts.size();
}

class DarkPaletteSummaryTest : public DayFilesTest
{
protected:
    ScopedSettingsFile m_settings;
};
} // namespace

TEST(ContrastRatio, MeasuresAsTheAccessibilityGuidelines)
{
    EXPECT_DOUBLE_EQ(ComputeContrastRatio(Qt::black, Qt::white), 21);
    EXPECT_DOUBLE_EQ(ComputeContrastRatio(Qt::white, Qt::black), 21);
    EXPECT_DOUBLE_EQ(ComputeContrastRatio(DEFAULT_SCREEN_COLOUR, DEFAULT_SCREEN_COLOUR), 1);
    EXPECT_NEAR(ComputeContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
    EXPECT_EQ(ChooseReadableColour({Qt::white, QColor(53, 53, 53)}, DEFAULT_SCREEN_COLOUR),
              QColor(53, 53, 53));
    EXPECT_EQ(ChooseReadableColour({Qt::white, QColor(53, 53, 53)}, DARK_SCREEN_COLOUR), QColor(Qt::white));
    EXPECT_EQ(ChooseReadableColour({QColor(90, 90, 90)}, QColor(100, 100, 100)), QColor(Qt::white));
}

TEST_F(DarkPaletteSummaryTest, ChartsAndLabelsReadOnTheScreenColourUnderEitherPalette)
{
    const std::vector<std::string> paths = {WriteDay("day1.dmy", kMonday), WriteDay("day2.dmy", kTuesday),
                                            m_folder.Write("day3.dmy", std::string(11, '\0'))};
    const struct
    {
        const char* pszPalette;
        QPalette palette;
    } palettes[] = {{"light", QApplication::style()->standardPalette()}, {"dark", MakeDarkPalette()}};
    for (const auto& palette : palettes)
        for (const QColor& screenColour : {DEFAULT_SCREEN_COLOUR, DARK_SCREEN_COLOUR})
        {
            const ScopedPalette scoped(palette.palette);
            WriteScreenColor(screenColour);
            CSummaryView view(SummariseDayFiles(paths, MakeIntake()));
            view.resize(900, 700);
            view.show();
            QTest::qWait(50); // the charts lay their labels out from the event loop
            const std::string where =
                std::string(palette.pszPalette) + " palette on " + screenColour.name().toStdString();
            // The titles, axes and legends of both charts, and the days above range and unread.
            EXPECT_GT(ExpectTextsRead(view, where), 20U) << where;
        }
}

TEST_F(DarkPaletteSummaryTest, TextsTakeTheNewPaletteWhenTheDesktopChangesIt)
{
    WriteScreenColor(DARK_SCREEN_COLOUR);
    CSummaryView view(SummariseDayFiles({WriteDay("day1.dmy", kMonday)}, MakeIntake()));
    view.show();
    const QPalette dark = MakeDarkPalette();
    const ScopedPalette scoped(dark);
    QCoreApplication::processEvents(); // the change of palette reaches the windows as posted events
    // The dark palette's own text colour reads on the dark screen colour, so the texts take it.
    const QColor text = dark.color(QPalette::WindowText);
    EXPECT_EQ(view.findChild<QLabel*>("preferredRangeCounts")->palette().color(QPalette::WindowText), text);
    for (const QChartView* pChart : view.findChildren<QChartView*>())
    {
        EXPECT_EQ(pChart->chart()->titleBrush().color(), text) << pChart->objectName().toStdString();
        EXPECT_EQ(pChart->chart()->legend()->labelColor(), text) << pChart->objectName().toStdString();
    }
}

TEST(DarkPalette, DialogFollowsThePaletteAndItsTextsRead)
{
    const ScopedSettingsFile settings;
    const QPalette dark = MakeDarkPalette();
    const ScopedPalette scoped(dark);
    CCaloricNeedDlg dialog;
    dialog.show();
    const QImage image = dialog.grab().toImage();
    EXPECT_EQ(image.pixelColor(1, image.height() - 2), dark.color(QPalette::Window));
    EXPECT_GT(ExpectTextsRead(dialog, "caloric need"), 10U);
}

TEST(DarkPalette, HelpPageTextsReadOnTheirBackgroundOnceTheDesktopTurnsDark)
{
    CHelpWindow window(nullptr);
    window.ShowPage(QUrl::fromLocalFile(LIPOTRAK_HELP_PAGE));
    const QPalette dark = MakeDarkPalette();
    const ScopedPalette scoped(dark);
    QCoreApplication::processEvents(); // the change of palette reaches the windows as posted events
    const QTextBrowser* pBrowser = window.findChild<QTextBrowser*>("helpBrowser");
    ASSERT_NE(pBrowser, nullptr);
    int nFragments = 0;
    for (QTextBlock block = pBrowser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextCharFormat format = it.fragment().charFormat();
            const QColor text = format.foreground().style() == Qt::NoBrush ? dark.color(QPalette::Text)
                                                                           : format.foreground().color();
            const QColor background = format.background().style() != Qt::NoBrush ? format.background().color()
                                      : block.blockFormat().background().style() != Qt::NoBrush
                                          ? block.blockFormat().background().color()
                                          : dark.color(QPalette::Base);
            EXPECT_GE(ComputeContrastRatio(text, background), READABLE_TEXT_CONTRAST)
                << it.fragment().text().toStdString() << ": " << text.name().toStdString() << " on "
                << background.name().toStdString();
            ++nFragments;
        }
    EXPECT_GT(nFragments, 100);
}
