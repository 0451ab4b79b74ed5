/*
 * Supplies the shared parts of the personal food dialogs and the path that OK takes. A derived
 * constructor creates the controls it wants, and calls AddButtons after adding its own rows
 * because the buttons go to the end of the layout. OK runs accept, which collects the food through
 * the derived class, adds it and closes the dialog only if that worked.
 */
#include "view/qt/CPersonalFoodDlg.h"

#include "gui/qt/AppText.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/qt/PersonalFoodAdding.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
constexpr int NAME_FIELD_CHARACTERS = 48;
} // namespace

CPersonalFoodDlg::CPersonalFoodDlg(QWidget* pParent, const QString& title)
    : QDialog(pParent), m_pLayout(new QVBoxLayout(this))
{
    setWindowTitle(title);
}

QLineEdit* CPersonalFoodDlg::CreateNameField()
{
    auto* pName = new QLineEdit(this);
    pName->setObjectName("foodName");
    pName->setMaxLength(static_cast<int>(MAX_PERSONAL_FOOD_NAME_LENGTH));
    pName->setMinimumWidth(pName->fontMetrics().averageCharWidth() * NAME_FIELD_CHARACTERS);
    return pName;
}

QComboBox* CPersonalFoodDlg::CreatePyramidGroupList()
{
    m_pGroupList = new QComboBox(this);
    m_pGroupList->setObjectName("pyramidGroup");
    // "No group" takes index 0, which moves each group one place down: group 0 is at index 1. The
    // list has to exist before SelectPyramidGroup or GetPyramidGroup is called.
    m_pGroupList->addItem(LoadQString(IDS_NO_PYRAMID_GROUP));
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        m_pGroupList->addItem(LoadQString(IDS_PYRAMID_GROUP_NAME + g));
    return m_pGroupList;
}

void CPersonalFoodDlg::AddButtons()
{
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CPersonalFoodDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CPersonalFoodDlg::reject);
    m_pLayout->addWidget(pButtons);
}

void CPersonalFoodDlg::SelectPyramidGroup(int nGroup)
{
    // Group 2 selects index 3, and -1 selects "no group". GetPyramidGroup subtracts the 1 again.
    m_pGroupList->setCurrentIndex(nGroup + 1);
}

int CPersonalFoodDlg::GetPyramidGroup() const
{
    return m_pGroupList->currentIndex() - 1;
}

void CPersonalFoodDlg::RefuseField(QWidget* pField, const QString& message)
{
    MessageBox::ShowMessage(this, message);
    pField->setFocus();
    // QWidget has no selectAll, so the two kinds of field that have one are tried in turn. Other
    // widgets just get the focus.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pField))
        pEdit->selectAll();
    else if (auto* pSpinBox = qobject_cast<QAbstractSpinBox*>(pField))
        pSpinBox->selectAll();
}

bool CPersonalFoodDlg::CheckFood(const PersonalFood& food, QWidget* pNameField,
                                 const std::function<QWidget*(int nValue)>& valueField)
{
    const PersonalFoodCheck check = CheckPersonalFood(food);
    if (check.IsValid())
        return true;
    // Only an out-of-range value points to a field of its own, and only if the dialog passed a
    // function to find it. Everything else is refused at the name field.
    const bool bValue = check.fault == PersonalFoodFault::ValueOutOfRange && valueField;
    RefuseField(bValue ? valueField(check.nValue) : pNameField,
                QString::fromStdString(DescribePersonalFoodFault(check)));
    return false;
}

void CPersonalFoodDlg::accept()
{
    const std::optional<PersonalFood> food = CollectFood();
    if (!food)
        return;
    // An empty result keeps the dialog open with its fields as they are, so the user can try
    // again.
    m_addedFood = AddPersonalFood(this, *food, CollectSource());
    if (m_addedFood)
        QDialog::accept();
}
