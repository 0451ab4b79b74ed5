#include "app/qt/CDiaryDays.h"

#include "app/qt/CDayDocuments.h"
#include "app/qt/CDayWindow.h"
#include "diary/DiarySettings.h"
#include "diary/IDiaryDayWindow.h"
#include "diary/qt/CDiaryFolderDlg.h"
#include "document/CTallyDoc.h"
#include "gui/qt/MessageBox.h"

#include <QTimer>

namespace
{
// Hears of the edits of one view's day and saves the day once the command that made them is
// through, when the event loop runs again: a command may make several edits, and undo and redo
// set the day's modified flag only after their edit. A child of the view, it goes with it.
class CDaySaver : public QObject, public IDayObserver
{
public:
    using Save = std::function<std::string()>;

    CDaySaver(QWidget* pView, Save save) : QObject(pView), m_save(std::move(save)) {}

    void OnDayChanged(const DayChange&) override
    {
        if (!std::exchange(m_bSavePending, true))
            QTimer::singleShot(0, this, &CDaySaver::SaveNow);
    }

private:
    void SaveNow()
    {
        m_bSavePending = false;
        const std::string problem = m_save();
        // A day that cannot be saved says so once, not after every edit, until it is saved again.
        if (!problem.empty() && !std::exchange(m_bProblemShown, true))
            MessageBox::ShowMessage(qobject_cast<QWidget*>(parent()), QString::fromStdString(problem));
        if (problem.empty())
            m_bProblemShown = false;
    }

    Save m_save;
    bool m_bSavePending = false;
    bool m_bProblemShown = false;
};
} // namespace

CDiaryDays::CDiaryDays(CDayDocuments& documents, QWidget* pDialogParent)
    : m_documents(documents), m_pDialogParent(pDialogParent), m_clock(std::chrono::system_clock::now)
{
    m_documents.SetFolderPreparer(
        [this](const std::string& path)
        { return GetDiary().DateOf(path) ? GetDiary().PrepareFolder() : std::string(); });
}

void CDiaryDays::SetClock(DiaryClock clock)
{
    m_clock = std::move(clock);
    m_diary.reset();
}

const CDiary& CDiaryDays::GetDiary() const
{
    if (!m_diary)
        m_diary.emplace(ReadDiaryFolder(), m_clock);
    return *m_diary;
}

std::optional<DiaryDate> CDiaryDays::GetDateOf(const CTallyDoc* pDay) const
{
    // A day never saved is no diary day: the settings need not be read for it.
    if (pDay == nullptr || pDay->GetPath().empty())
        return std::nullopt;
    return GetDiary().DateOf(pDay->GetPath());
}

CTallyDoc* CDiaryDays::OpenDate(DiaryDate date)
{
    return m_documents.OpenOrStartDay(GetDiary().PathFor(date));
}

CTallyDoc* CDiaryDays::OpenToday()
{
    return OpenDate(GetDiary().GetToday());
}

CTallyDoc* CDiaryDays::StepDate(CDayWindow* pWindow, int nDays)
{
    const std::optional<DiaryDate> date = pWindow != nullptr ? GetDateOf(pWindow->GetDay()) : std::nullopt;
    if (!date)
        return nullptr;
    // A change not saved yet is saved first; where that fails, the save question asks.
    SaveAutomatically(pWindow->GetDay());
    return m_documents.ShowOtherDay(pWindow, GetDiary().PathFor(AddDays(*date, nDays)));
}

bool CDiaryDays::ChooseFolder()
{
    CDiaryFolderDlg dialog(GetDiary().GetToday(), m_pDialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_diary.reset();
    return true;
}

bool CDiaryDays::SavesAutomatically() const
{
    return ReadDiarySavesAutomatically();
}

void CDiaryDays::SetSavesAutomatically(bool bAutomatically)
{
    WriteDiarySavesAutomatically(bAutomatically);
}

void CDiaryDays::SaveAfterEachChange(CDayWindow* pWindow)
{
    auto* pView = dynamic_cast<IDiaryDayWindow*>(pWindow->GetView());
    if (pView == nullptr)
        return;
    CTallyDoc* pDay = pWindow->GetDay();
    pView->AddDayObserver(
        *new CDaySaver(pWindow->GetView(), [this, pDay] { return SaveAutomatically(pDay); }));
}

std::string CDiaryDays::SaveAutomatically(CTallyDoc* pDay)
{
    if (!pDay->IsModified() || !GetDateOf(pDay) || !SavesAutomatically())
        return {};
    return m_documents.SaveDayInPlace(pDay);
}
