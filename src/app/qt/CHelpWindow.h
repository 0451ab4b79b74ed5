#pragma once

#include <QMainWindow>
#include <QUrl>

class QTextBrowser;

// The program's help page in a window of its own, with back, forward and contents, so that help
// needs no web browser. Links within the page and to other local pages open here; links to the
// web go to the desktop's browser.
class CHelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget* pParent);

    // Shows the page (a local file, with the section to show as its fragment, if any) and brings
    // the window to the front.
    void ShowPage(const QUrl& page);

    QTextBrowser* GetBrowser() const { return m_pBrowser; }

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    // The page's colours come from the palette (the page itself gives none), so that it reads on
    // a dark desktop as on a light one.
    void ApplyPaletteToPage();

    QTextBrowser* m_pBrowser;
    QUrl m_contents; // the page last asked for, at its top
};
