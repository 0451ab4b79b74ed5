#include "app/qt/CStartupBanner.h"

#include "app/BannerTiming.h"
#include "app/qt/CIconButton.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <chrono>

namespace
{
// Place and size in dialog units: a quarter of the average character width across, an eighth
// of the character height down.
constexpr int BANNER_LEFT_DU = 80;
constexpr int BANNER_TOP_DU = 40;
constexpr int BANNER_WIDTH_DU = 237;
constexpr int BANNER_HEIGHT_DU = 92;
constexpr int HORIZONTAL_DU_PER_CHAR = 4;
constexpr int VERTICAL_DU_PER_CHAR = 8;
constexpr int FRAME_WIDTH = 3;

std::uint32_t GetMillisecondClock()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
} // namespace

CStartupBanner::CStartupBanner(QWidget* pFrame) : QWidget(pFrame, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName("startupBanner");
    setAttribute(Qt::WA_DeleteOnClose);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(new CIconButton(this));
    auto* pProduct = new QLabel(LoadQString(IDS_PRODUCT_LINE), this);
    pProduct->setObjectName("productLine");
    pLayout->addWidget(pProduct, 1, Qt::AlignCenter);

    const QFontMetrics metrics = fontMetrics();
    const auto toPixelsX = [&](int nUnits)
    { return nUnits * metrics.averageCharWidth() / HORIZONTAL_DU_PER_CHAR; };
    const auto toPixelsY = [&](int nUnits) { return nUnits * metrics.height() / VERTICAL_DU_PER_CHAR; };
    // A Wayland compositor places windows itself and takes no position from a client: there the
    // banner goes where the compositor puts a window of the frame (weston centres it on the frame).
    const QPoint origin = pFrame->mapToGlobal(QPoint(toPixelsX(BANNER_LEFT_DU), toPixelsY(BANNER_TOP_DU)));
    setGeometry(
        QRect(origin, QSize(toPixelsX(BANNER_WIDTH_DU), toPixelsY(BANNER_HEIGHT_DU)).expandedTo(sizeHint())));
}

CStartupBanner::~CStartupBanner()
{
    qApp->removeEventFilter(this);
}

void CStartupBanner::ShowBanner()
{
    show();
    repaint();
    m_nShownMs = GetMillisecondClock();
    qApp->installEventFilter(this);
    QTimer::singleShot(BANNER_DISPLAY_MS + 1, this, &CStartupBanner::OnIdle);
}

void CStartupBanner::RemoveBanner()
{
    if (m_bRemoved)
        return;
    m_bRemoved = true;
    qApp->removeEventFilter(this);
    QWidget* pFrame = parentWidget();
    close();
    if (pFrame != nullptr)
        pFrame->update();
}

void CStartupBanner::OnIdle()
{
    const std::uint32_t nNowMs = GetMillisecondClock();
    if (IsBannerExpired(m_nShownMs, nNowMs))
        RemoveBanner();
    else
        QTimer::singleShot(static_cast<int>(BANNER_DISPLAY_MS + 1 - (nNowMs - m_nShownMs)), this,
                           &CStartupBanner::OnIdle);
}

bool CStartupBanner::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        // The input itself goes on to where it was sent.
        RemoveBanner();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CStartupBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(QPen(palette().color(QPalette::Dark), FRAME_WIDTH));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
