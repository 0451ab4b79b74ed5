#include "app/qt/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

namespace
{
class CFirstPaintWatcher : public QObject
{
public:
    CFirstPaintWatcher(QObject& watched, const QString& objectName, std::function<void()> action,
                       int nPriority)
        : QObject(&watched), m_objectName(objectName), m_action(std::move(action)), m_nPriority(nPriority)
    {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        // The paint happens after the filter, and the window system has the painted pixels
        // before the event loop delivers the posted event.
        if (pEvent->type() == QEvent::Paint && pObject->objectName() == m_objectName)
        {
            parent()->removeEventFilter(this);
            QCoreApplication::postEvent(this, new QEvent(PAINTED_EVENT), m_nPriority);
        }
        return false;
    }

    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() != PAINTED_EVENT)
            return QObject::event(pEvent);
        // The action may end the watched object, and this watcher with it.
        const std::function<void()> action = std::move(m_action);
        deleteLater();
        action();
        return true;
    }

private:
    static constexpr QEvent::Type PAINTED_EVENT = QEvent::User;

    QString m_objectName;
    std::function<void()> m_action;
    int m_nPriority;
};
} // namespace

void RunAfterFirstPaint(QObject& watched, const QString& objectName, std::function<void()> action,
                        int nPriority)
{
    new CFirstPaintWatcher(watched, objectName, std::move(action), nPriority);
}

void ExitAfterFirstPaintWhenAsked(const QString& objectName)
{
    if (qEnvironmentVariable(EXIT_AFTER_FIRST_PAINT_VARIABLE) == "1")
        RunAfterFirstPaint(
            *QCoreApplication::instance(), objectName, [] { std::_Exit(EXIT_SUCCESS); },
            Qt::HighEventPriority);
}
