#include "app/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>

namespace
{
class CFirstPaintWatcher : public QObject
{
public:
    CFirstPaintWatcher(const QString& objectName, QObject* pParent)
        : QObject(pParent), m_objectName(objectName)
    {
    }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // The paint happens after the filter; the window system gets the painted pixels before the
        // event loop next runs queued calls.
        if (pEvent->type() == QEvent::Paint && pWatched->objectName() == m_objectName)
            QTimer::singleShot(0, [] { std::_Exit(EXIT_SUCCESS); });
        return false;
    }

private:
    QString m_objectName;
};
} // namespace

void ExitAfterFirstPaintWhenAsked(const QString& objectName)
{
    if (qEnvironmentVariable(EXIT_AFTER_FIRST_PAINT_VARIABLE) != "1")
        return;
    QCoreApplication* pApplication = QCoreApplication::instance();
    pApplication->installEventFilter(new CFirstPaintWatcher(objectName, pApplication));
}
