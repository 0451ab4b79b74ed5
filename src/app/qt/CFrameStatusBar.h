#pragma once

#include <QStatusBar>

class QLabel;
struct LockKeys;

// The main frame's status bar: a stretching message pane, the date of the active diary day and the
// CAP, NUM and SCRL indicators.
class CFrameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit CFrameStatusBar(QWidget* pParent);

    QString GetMessageText() const;
    void SetMessageText(const QString& text);
    // A highlighted item's prompt, or the idle text "For Help, press F1" for an empty prompt.
    void ShowPrompt(const QString& prompt);
    // A note that stands in for the idle text until another text is shown.
    void ShowNote(const QString& note);
    void ShowLockKeys(const LockKeys& keys);
    // The weekday and date of the active diary day ("Sunday, 14 March 2027"); no pane for none.
    void ShowDayDate(const QString& date);
    QString GetDayDateText() const;

private:
    QLabel* AddIndicator(int nStringId, const char* pszName);
    void ShowMessage(const QString& text);

    QLabel* m_pMessage;
    QString m_note;
    QLabel* m_pDayDate;
    QLabel* m_pCapsLock;
    QLabel* m_pNumLock;
    QLabel* m_pScrollLock;
};
