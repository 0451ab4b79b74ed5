#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Plays a scripted user against the modal dialogs that open while it lives: each dialog that
// becomes the active modal widget gets the next action, and its class name is recorded. A dialog
// beyond the script is recorded as well and confirmed, so that a sequence repeating until
// confirmation cannot hang the test.
class CDialogScript
{
public:
    using Action = std::function<void(QDialog&)>;

    explicit CDialogScript(std::deque<Action> actions) : m_actions(std::move(actions))
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ActOnActiveDialog(); });
        m_timer.start();
    }

    const std::vector<std::string>& Shown() const { return m_shown; }
    bool IsFinished() const { return m_actions.empty(); }

private:
    void ActOnActiveDialog()
    {
        auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pDialog || pDialog->property("scripted").toBool())
            return;
        pDialog->setProperty("scripted", true);
        m_shown.push_back(pDialog->metaObject()->className());
        if (m_actions.empty())
        {
            m_shown.back() += " (unexpected)";
            pDialog->accept();
            return;
        }
        const Action action = std::move(m_actions.front());
        m_actions.pop_front();
        action(*pDialog);
    }

    std::deque<Action> m_actions;
    std::vector<std::string> m_shown;
    QTimer m_timer;
};
