#include "app/qt/FrameToolbar.h"

#include "app/ToolbarLayout.h"
#include "gui/qt/AppImages.h"

#include <QAction>
#include <QPixmap>
#include <QToolBar>

void FillToolbar(QToolBar* pToolbar, int nScreenHeight,
                 const std::function<QAction*(int nCommand)>& actionFor)
{
    const ToolbarLayout layout = ChooseToolbarLayout(nScreenHeight);
    const QPixmap strip = LoadAppImage(TOOLBAR_STRIP_PATH);

    pToolbar->clear();
    pToolbar->setProperty("layoutName", QString(QChar(layout.chName)));
    pToolbar->setIconSize(QSize(TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT));
    // A separator is a blank gap between button groups, as on the classic toolbar.
    pToolbar->setStyleSheet(QString("QToolBar::separator { width: %1px; background: transparent; }")
                                .arg(TOOLBAR_SEPARATOR_WIDTH));
    const auto addButton = [&](const ToolbarPosition& position)
    {
        QAction* pAction = actionFor(position.nCommand);
        pAction->setIcon(QIcon(
            strip.copy(position.nImage * TOOLBAR_IMAGE_WIDTH, 0, TOOLBAR_IMAGE_WIDTH, TOOLBAR_IMAGE_HEIGHT)));
        pAction->setIconVisibleInMenu(false);
        pToolbar->addAction(pAction);
        pToolbar->widgetForAction(pAction)->setFixedSize(layout.nButtonWidth, layout.nButtonHeight);
    };
    for (const ToolbarPosition& position : *layout.pPositions)
    {
        if (position.IsSeparator())
            pToolbar->addSeparator();
        else
            addButton(position);
    }
    pToolbar->addSeparator();
    for (const ToolbarPosition& position : GetAddedToolbarButtons())
        addButton(position);
}
