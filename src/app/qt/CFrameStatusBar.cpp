/*
 * Decides which text the message pane shows and when the date and lock key panes appear. Prompts
 * and messages replace each other and drop any stored note, while an empty prompt falls back to
 * the note or, without one, to the idle text. All of these end in one method that sets the label
 * and paints it.
 */
#include "app/qt/CFrameStatusBar.h"

#include "app/qt/LockKeyState.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QLabel>

namespace
{
constexpr int INDICATOR_MARGIN = 4;

void ShowIndicator(QLabel* pIndicator, bool bOn)
{
    // An indicator keeps its width and shows its text only while its key is on.
    pIndicator->setText(bOn ? pIndicator->property("indicatorText").toString() : QString());
}
} // namespace

CFrameStatusBar::CFrameStatusBar(QWidget* pParent)
    : QStatusBar(pParent), m_pMessage(new QLabel(this)), m_pDayDate(new QLabel(this)),
      m_pCapsLock(AddIndicator(IDS_INDICATOR_CAPS, "capsIndicator")),
      m_pNumLock(AddIndicator(IDS_INDICATOR_NUM, "numIndicator")),
      m_pScrollLock(AddIndicator(IDS_INDICATOR_SCROLL, "scrollIndicator"))
{
    setObjectName("statusBar");
    m_pMessage->setObjectName("messagePane");
    addWidget(m_pMessage, 1);
    m_pDayDate->setObjectName("dayDatePane");
    m_pDayDate->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pDayDate->hide();
    addPermanentWidget(m_pDayDate);
    for (QLabel* pIndicator : {m_pCapsLock, m_pNumLock, m_pScrollLock})
        addPermanentWidget(pIndicator);
    // No note is stored yet, so this shows the idle text.
    ShowPrompt({});
}

QLabel* CFrameStatusBar::AddIndicator(int nStringId, const char* pszName)
{
    const QString text = LoadQString(nStringId);
    auto* pIndicator = new QLabel(this);
    pIndicator->setObjectName(pszName);
    pIndicator->setProperty("indicatorText", text);
    pIndicator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pIndicator->setAlignment(Qt::AlignCenter);
    // Measured from the full text although the label starts empty: a text 30 pixels wide reserves
    // 38.
    pIndicator->setMinimumWidth(pIndicator->fontMetrics().horizontalAdvance(text) + 2 * INDICATOR_MARGIN);
    return pIndicator;
}

QString CFrameStatusBar::GetMessageText() const
{
    return m_pMessage->text();
}

void CFrameStatusBar::SetMessageText(const QString& text)
{
    m_note.clear();
    ShowMessage(text);
}

void CFrameStatusBar::ShowPrompt(const QString& prompt)
{
    // The note is shown without clearing it, so it survives repeated empty prompts. After a real
    // prompt has cleared it, the next empty one brings the idle text.
    if (prompt.isEmpty())
        ShowMessage(m_note.isEmpty() ? LoadQString(IDS_IDLE_MESSAGE) : m_note);
    else
        SetMessageText(prompt);
}

void CFrameStatusBar::ShowNote(const QString& note)
{
    ShowMessage(note);
    m_note = note;
}

void CFrameStatusBar::ShowMessage(const QString& text)
{
    m_pMessage->setText(text);
    // Paints at once, so the text is seen even if the caller goes on working before the event loop
    // runs.
    m_pMessage->repaint();
}

void CFrameStatusBar::ShowLockKeys(const LockKeys& keys)
{
    ShowIndicator(m_pCapsLock, keys.bCapsLock);
    ShowIndicator(m_pNumLock, keys.bNumLock);
    ShowIndicator(m_pScrollLock, keys.bScrollLock);
}

void CFrameStatusBar::ShowDayDate(const QString& date)
{
    m_pDayDate->setText(date);
    m_pDayDate->setVisible(!date.isEmpty());
}

QString CFrameStatusBar::GetDayDateText() const
{
    return m_pDayDate->text();
}
