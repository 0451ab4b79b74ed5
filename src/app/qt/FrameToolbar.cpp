/*
 * Rebuilds a toolbar from the layout chosen for the screen height. The layout's positions become
 * buttons or separators in their order, and the added buttons follow behind one more separator.
 * Buttons are the caller's actions, given their icons here; separators draw through a style kept
 * as a child of the toolbar.
 */
#include "app/qt/FrameToolbar.h"

#include "app/ToolbarLayout.h"
#include "gui/qt/AppImages.h"

#include <QAction>
#include <QPixmap>
#include <QProxyStyle>
#include <QToolBar>

namespace
{
constexpr char SEPARATOR_STYLE_NAME[] = "toolbarSeparatorStyle";

// The style of the toolbar's separators: the application's, except that a separator is a blank gap
// of its own width, as between the button groups of the classic toolbar. (A style sheet would say
// so too, at the cost of styling every button through it.)
class CToolbarStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* pOption, const QWidget* pWidget) const override
    {
        return metric == PM_ToolBarSeparatorExtent ? TOOLBAR_SEPARATOR_WIDTH
                                                   : QProxyStyle::pixelMetric(metric, pOption, pWidget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget) const override
    {
        // Drawing nothing for the separator leaves the gap blank; other elements go to the base
        // style.
        if (element != PE_IndicatorToolBarSeparator)
            QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
    }
};
} // namespace

void FillToolbar(QToolBar* pToolbar, int nScreenHeight,
                 const std::function<QAction*(int nCommand)>& actionFor)
{
    const ToolbarLayout layout = ChooseToolbarLayout(nScreenHeight);
    const QPixmap strip = LoadAppImage(TOOLBAR_STRIP_PATH);

    pToolbar->clear();
    pToolbar->setProperty("layoutName", QString(QChar(layout.chName)));
    pToolbar->setIconSize(QSize(TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT));
    // Found by name, so that filling the toolbar again reuses the style instead of adding another.
    auto* pSeparatorStyle =
        pToolbar->findChild<QProxyStyle*>(SEPARATOR_STYLE_NAME, Qt::FindDirectChildrenOnly);
    if (pSeparatorStyle == nullptr)
    {
        pSeparatorStyle = new CToolbarStyle;
        pSeparatorStyle->setObjectName(SEPARATOR_STYLE_NAME);
        // A widget does not own the style set on it, so the toolbar is made its parent and deletes
        // it.
        pSeparatorStyle->setParent(pToolbar);
    }
    // The style is set on the separator's widget alone; the buttons keep the application's.
    const auto addSeparator = [&]
    { pToolbar->widgetForAction(pToolbar->addSeparator())->setStyle(pSeparatorStyle); };
    const auto addButton = [&](const ToolbarPosition& position)
    {
        QAction* pAction = actionFor(position.nCommand);
        // Images lie side by side in the strip: image 2 starts two image widths from its left
        // edge.
        pAction->setIcon(QIcon(
            strip.copy(position.nImage * TOOLBAR_IMAGE_WIDTH, 0, TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT)));
        pAction->setIconVisibleInMenu(false);
        pToolbar->addAction(pAction);
        // The button widget exists only once the action has been added, so its size is set last.
        pToolbar->widgetForAction(pAction)->setFixedSize(layout.nButtonWidth, layout.nButtonHeight);
    };
    for (const ToolbarPosition& position : *layout.pPositions)
    {
        if (position.IsSeparator())
            addSeparator();
        else
            addButton(position);
    }
    addSeparator();
    for (const ToolbarPosition& position : GetAddedToolbarButtons())
        addButton(position);
}
