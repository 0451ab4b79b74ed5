/*
 * Builds the dialog that settles which days are summarised and turns the choice into a date range.
 * Each radio button is registered in the button group under its enum value, and that one number
 * gives its grid row, the checked choice and the case that yields the range. The two date fields
 * count only for the last choice, and editing either one selects it. The OK button follows both
 * the choice and the dates, so a range taken after OK is in order.
 */
#include "app/qt/CDaySummaryDlg.h"

#include "diary/qt/DiaryQtDate.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
constexpr int WEEK_DAYS = 7;
constexpr int MONTH_OF_DAYS = 30;

QDateEdit* CreateDateField(DiaryDate date, const char* pszName)
{
    // The field starts without a parent; the group box takes it over when the grid places it.
    auto* pField = new QDateEdit(ToQDate(date));
    pField->setObjectName(pszName);
    pField->setCalendarPopup(true);
    return pField;
}
} // namespace

CDaySummaryDlg::CDaySummaryDlg(DiaryDate today, QWidget* pParent)
    : QDialog(pParent), m_today(today), m_pChoices(new QButtonGroup(this)),
      m_pFromField(CreateDateField(GetLastDays(today, WEEK_DAYS).first, "fromField")),
      m_pToField(CreateDateField(today, "toField"))
{
    setObjectName("daySummaryDialog");
    setWindowTitle(LoadQString(IDS_SUMMARY_DIALOG_TITLE));

    auto* pDiaryDays = new QGroupBox(LoadQString(IDS_DIARY_DAYS));
    auto* pGrid = new QGridLayout(pDiaryDays);
    AddChoice(LAST_7_DAYS, IDS_LAST_7_DAYS, "last7DaysChoice");
    AddChoice(LAST_30_DAYS, IDS_LAST_30_DAYS, "last30DaysChoice");
    AddChoice(THIS_MONTH, IDS_THIS_MONTH, "thisMonthChoice");
    AddChoice(LAST_MONTH, IDS_LAST_MONTH, "lastMonthChoice");
    // The From ... to ... fields first show the last week.
    AddChoice(FROM_TO, IDS_FROM_DATE, "fromToChoice");
    // The id is the row: 0 to 3 for the fixed ranges, each spanning the four columns that the last
    // choice fills in row 4 with its button, first date, label and second date. A new fixed range
    // belongs before FROM_TO in the enum.
    for (int nChoice = LAST_7_DAYS; nChoice < FROM_TO; ++nChoice)
        pGrid->addWidget(m_pChoices->button(nChoice), nChoice, 0, 1, 4);
    pGrid->addWidget(m_pChoices->button(FROM_TO), FROM_TO, 0);
    pGrid->addWidget(m_pFromField, FROM_TO, 1);
    pGrid->addWidget(new QLabel(LoadQString(IDS_TO_DATE)), FROM_TO, 2);
    pGrid->addWidget(m_pToField, FROM_TO, 3);
    m_pChoices->button(LAST_7_DAYS)->setChecked(true);

    // Changing a date chooses the range of the two dates.
    for (QDateEdit* pField : {m_pFromField, m_pToField})
        connect(pField, &QDateEdit::dateChanged, this,
                [this]
                {
                    // When this choice is already checked, no toggle signal follows, so the
                    // explicit update below is what reacts to the new date.
                    m_pChoices->button(FROM_TO)->setChecked(true);
                    UpdateOkButton();
                });
    connect(m_pChoices, &QButtonGroup::idToggled, this, &CDaySummaryDlg::UpdateOkButton);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_pOkButton = pButtons->button(QDialogButtonBox::Ok);
    QPushButton* pFiles = pButtons->addButton(LoadQString(IDS_CHOOSE_FILES), QDialogButtonBox::ActionRole);
    pFiles->setObjectName("chooseFilesButton");
    // An action button triggers neither accepted nor rejected, so it ends the dialog itself, with
    // a result distinct from Accepted (1) and Rejected (0).
    connect(pFiles, &QPushButton::clicked, this, [this] { done(FILES_CHOSEN); });
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pDiaryDays);
    pLayout->addWidget(pButtons);
}

void CDaySummaryDlg::AddChoice(Choice choice, int nTextId, const char* pszName)
{
    auto* pButton = new QRadioButton(LoadQString(nTextId));
    pButton->setObjectName(pszName);
    m_pChoices->addButton(pButton, choice);
}

// The range is worked out at the time of the call. The two dates are returned as they stand,
// without ordering them.
DateRange CDaySummaryDlg::GetRange() const
{
    switch (m_pChoices->checkedId())
    {
    case LAST_30_DAYS:
        return GetLastDays(m_today, MONTH_OF_DAYS);
    case THIS_MONTH:
        return GetMonthSoFar(m_today);
    case LAST_MONTH:
        return GetLastMonth(m_today);
    case FROM_TO:
        return {ToDiaryDate(m_pFromField->date()), ToDiaryDate(m_pToField->date())};
    default: // one of the choices is always checked, the last week first
        return GetLastDays(m_today, WEEK_DAYS);
    }
}

void CDaySummaryDlg::UpdateOkButton()
{
    // The fields matter only for FROM_TO: 10 March to 9 March disables OK, 10 March to 10 March is
    // a range of one day, and a fixed range keeps OK enabled whatever the fields hold.
    if (m_pOkButton != nullptr)
        m_pOkButton->setEnabled(m_pChoices->checkedId() != FROM_TO ||
                                m_pFromField->date() <= m_pToField->date());
}
