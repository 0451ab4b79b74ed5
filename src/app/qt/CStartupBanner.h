#pragma once

#include <QWidget>

#include <cstdint>

// The start-up banner: a captionless framed window over the main frame with the program icon
// and the product line. It goes away at the first key or mouse button press anywhere in the
// program, or once the program has been idle for more than 2.5 seconds since it was shown.
class CStartupBanner : public QWidget
{
    Q_OBJECT

public:
    explicit CStartupBanner(QWidget* pFrame);
    ~CStartupBanner() override;

    // Shows the banner and notes the time.
    void ShowBanner();
    void RemoveBanner();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void OnIdle();

    std::uint32_t m_nShownMs = 0;
    bool m_bRemoved = false;
};
