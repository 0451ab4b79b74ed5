/*
 * Shows help pages in a text browser with a small navigation bar, and colours them from the
 * window's palette. The browser drives the rest of the window: its history signals enable Back and
 * Forward, and each new source sets the title. The style sheet has to be in place before a page is
 * loaded, so the constructor sets it first and a palette change sets it again and reloads. Showing
 * a page also records where the Contents button leads.
 */
#include "app/qt/CHelpWindow.h"

#include "gui/qt/AppText.h"
#include "gui/qt/Colours.h"
#include "strings/StringIds.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

#include <functional>

namespace
{
// The window's first size, as a share of the screen's free area.
constexpr double SCREEN_SHARE = 0.6;
// The program's red of the page's heading, made lighter where the page is dark.
const QColor HEADING_COLOUR(160, 0, 0);
// The colours of the page, by the palette's: heading, links, key caps (text, background), lines.
constexpr char PAGE_STYLE[] =
    "h1 { color: %1; } a { color: %2; } kbd { color: %3; background: %4; border: 1px "
    "solid %5; } h2 { border-bottom: 1px solid %5; } td, th { border: 1px solid %5; }";
} // namespace

CHelpWindow::CHelpWindow(QWidget* pParent)
    : QMainWindow(pParent, Qt::Window), m_pBrowser(new QTextBrowser(this))
{
    setObjectName("helpWindow");
    m_pBrowser->setObjectName("helpBrowser");
    m_pBrowser->setAccessibleName(LoadQString(IDS_HELP_PAGE_NAME));
    m_pBrowser->setOpenExternalLinks(true);
    setCentralWidget(m_pBrowser);

    QToolBar* pBar = addToolBar(QString());
    pBar->setObjectName("helpToolBar");
    pBar->setMovable(false);
    pBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Makes one toolbar button with its shortcuts. Capturing locals by reference works because the
    // lambda is called only within this constructor.
    const auto addButton = [&](const char* pszName, int nText, QStyle::StandardPixmap icon,
                               const QList<QKeySequence>& keys, const std::function<void()>& go)
    {
        QAction* pAction = pBar->addAction(style()->standardIcon(icon), LoadQString(nText));
        pAction->setObjectName(pszName);
        pAction->setShortcuts(keys);
        connect(pAction, &QAction::triggered, this, go);
        return pAction;
    };
    QAction* pBack =
        addButton("helpBack", IDS_HELP_BACK, QStyle::SP_ArrowBack,
                  QKeySequence::keyBindings(QKeySequence::Back), [this] { m_pBrowser->backward(); });
    QAction* pForward =
        addButton("helpForward", IDS_HELP_FORWARD, QStyle::SP_ArrowForward,
                  QKeySequence::keyBindings(QKeySequence::Forward), [this] { m_pBrowser->forward(); });
    // The top of the help page, wherever the reader has gone.
    addButton("helpContents", IDS_HELP_CONTENTS, QStyle::SP_DirHomeIcon,
              {QKeySequence(Qt::ALT | Qt::Key_Home)}, [this] { m_pBrowser->setSource(m_contents); });
    // There is no history yet, and the signals connected below report only later changes.
    pBack->setEnabled(false);
    pForward->setEnabled(false);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, pBack, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, pForward, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(m_pBrowser->documentTitle()); });

    // On a free area of 1920 by 1040 this gives 1152 by 624.
    resize(screen()->availableGeometry().size() * SCREEN_SHARE);
    ApplyPaletteToPage();
}

void CHelpWindow::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::PaletteChange)
    {
        ApplyPaletteToPage();
        // A document's default style sheet affects only content loaded after it is set, so the
        // page shown would otherwise keep its old colours.
        m_pBrowser->reload();
    }
}

void CHelpWindow::ApplyPaletteToPage()
{
    // The window's palette, which the browser takes after the window hears of a change.
    const QPalette& colours = palette();
    const QColor page = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    const QColor keyCap = colours.color(QPalette::AlternateBase);
    // The arguments fill %1 to %5 in order, so they must match the placeholders in PAGE_STYLE; %5,
    // the line colour, is used three times there.
    m_pBrowser->document()->setDefaultStyleSheet(
        QString(PAGE_STYLE)
            .arg(BlendUntilReadable(HEADING_COLOUR, text, page).name(),
                 BlendUntilReadable(colours.color(QPalette::Link), text, page).name(),
                 ChooseReadableColour({text}, keyCap).name(), keyCap.name(),
                 colours.color(QPalette::Mid).name()));
}

void CHelpWindow::ShowPage(const QUrl& page)
{
    // Contents returns to the top of the page even when a section was asked for: help.html#keys is
    // kept as help.html.
    m_contents = page.adjusted(QUrl::RemoveFragment);
    m_pBrowser->setSource(page);
    show();
    // Clears only the minimised flag, so a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}
