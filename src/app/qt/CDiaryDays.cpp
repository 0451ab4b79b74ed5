#include "app/qt/CDiaryDays.h"

#include "app/qt/CDayDocuments.h"
#include "diary/DiarySettings.h"
#include "diary/qt/CDiaryFolderDlg.h"
#include "document/CTallyDoc.h"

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

bool CDiaryDays::ChooseFolder()
{
    CDiaryFolderDlg dialog(GetDiary().GetToday(), m_pDialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_diary.reset();
    return true;
}
