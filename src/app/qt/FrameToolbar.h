#pragma once

#include <functional>

class QAction;
class QToolBar;

// Fills the toolbar for a screen of that height: the layout's buttons with their images of the
// strip, at the layout's button size, and 6-pixel separators; then, after one more separator, the
// buttons of our own. actionFor gives each command's action.
void FillToolbar(QToolBar* pToolbar, int nScreenHeight,
                 const std::function<QAction*(int nCommand)>& actionFor);
