/*
 * Builds the form for a food typed in by hand and turns its fields into a PersonalFood. The
 * constructor makes one field per nutrient, stored under the nutrient's number, and CollectFood
 * reads them back by the same number. The base class calls CollectFood when OK is pressed; an
 * empty result means the user has been told and the dialog stays open.
 */
#include "view/qt/CNewPersonalFoodDlg.h"

#include "fooddb/FoodId.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace
{
constexpr int VALUE_FIELD_CHARACTERS = 7;

QString Trimmed(const QLineEdit* pField)
{
    return pField->text().trimmed();
}

// The field's whole number, held to the 32-bit range so that a huge one reads as out of range.
std::optional<std::int32_t> ReadInteger(const QLineEdit* pField)
{
    bool bNumber = false;
    // The conversion fails for an empty field, for "1.5" and for numbers beyond 64 bits; the
    // caller then asks for a whole number.
    const qlonglong value = Trimmed(pField).toLongLong(&bNumber);
    if (!bNumber)
        return std::nullopt;
    // 3000000000 becomes 2147483647 here, where a plain cast would give -1294967296.
    return static_cast<std::int32_t>(std::clamp<qlonglong>(value, INT32_MIN, INT32_MAX));
}
} // namespace

CNewPersonalFoodDlg::CNewPersonalFoodDlg(QWidget* pParent)
    : CPersonalFoodDlg(pParent, LoadQString(IDS_NEW_PERSONAL_FOOD_TITLE)), m_pNameField(CreateNameField()),
      m_pServingField(new QLineEdit(this))
{
    m_pNameField->setPlaceholderText(LoadQString(IDS_PERSONAL_FOOD_NAME_EXAMPLE));
    m_pServingField->setObjectName("foodServing");
    m_pServingField->setPlaceholderText(LoadQString(IDS_SERVING_EXAMPLE));
    m_pServingField->setToolTip(LoadQString(IDS_SERVING_TIP));

    auto* pForm = new QFormLayout;
    pForm->addRow(LoadQString(IDS_NAME_LABEL), m_pNameField);
    pForm->addRow(LoadQString(IDS_SERVING_LABEL), m_pServingField);
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        // A reference to the array's slot, so that creating the field also stores it under its
        // nutrient number.
        QLineEdit*& pField = m_valueFields[static_cast<std::size_t>(i)];
        // Each field starts with a whole number, so one left untouched still reads as a value: 100
        // for the weight, 0 for the others.
        pField = new QLineEdit(i == NUTRIENT_WEIGHT ? "100" : "0", this);
        pField->setObjectName(QStringLiteral("value%1").arg(i));
        pField->setAlignment(Qt::AlignRight);
        pField->setFixedWidth(pField->fontMetrics().horizontalAdvance(QString(VALUE_FIELD_CHARACTERS, '0')));
        auto* pRow = new QHBoxLayout;
        pRow->addWidget(pField);
        pRow->addWidget(new QLabel(LoadQString(IDS_NUTRIENT_UNIT_SYMBOL + i), this));
        // The stretch takes up the spare width and keeps the unit next to its field.
        pRow->addStretch();
        // A row that holds a layout gets no buddy of its own: the label names the field.
        auto* pLabel = new QLabel(
            i == NUTRIENT_WEIGHT
                ? LoadQString(IDS_SERVING_WEIGHT_LABEL)
                : LoadQString(IDS_NUTRIENT_OF_SERVING_LABEL).arg(LoadQString(IDS_NUTRIENT_NAME + i)),
            this);
        pLabel->setBuddy(pField);
        pForm->addRow(pLabel, pRow);
    }
    pForm->addRow(LoadQString(IDS_PYRAMID_GROUP_LABEL), CreatePyramidGroupList());
    GetLayout()->addLayout(pForm);
    AddButtons();
    m_pNameField->setFocus();
}

std::optional<PersonalFood> CNewPersonalFoodDlg::CollectFood()
{
    PersonalFood food;
    // "Rye bread" with the serving "1 slice" becomes "Rye bread [1 slice]"; without a serving
    // there are no brackets. An empty name is passed on for CheckFood to judge.
    const QString name = Trimmed(m_pNameField);
    const QString serving = Trimmed(m_pServingField);
    // A serving without a name still leaves the name empty.
    if (!name.isEmpty())
        food.name = (serving.isEmpty() ? name : name + " [" + serving + "]").toStdString();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        QLineEdit* pField = m_valueFields[static_cast<std::size_t>(i)];
        const std::optional<std::int32_t> value = ReadInteger(pField);
        if (!value)
        {
            // The first field that fails ends the collection, so the user gets one message at a
            // time.
            RefuseField(pField, LoadQString(IDS_ENTER_INTEGER));
            return std::nullopt;
        }
        food.record.values[static_cast<std::size_t>(i)] = *value;
    }
    food.record.nPyramidGroup = GetPyramidGroup();
    // Runs last, on the complete record. The value number that CheckFood reports leads straight
    // back to the field it was read from.
    if (!CheckFood(food, m_pNameField,
                   [this](int nValue) { return m_valueFields[static_cast<std::size_t>(nValue)]; }))
        return std::nullopt;
    return food;
}
