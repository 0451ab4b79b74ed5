#pragma once

#include "fooddb/PersonalFoodWriter.h"
#include "nutrients/PersonalFoodSources.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QVBoxLayout;

// What the dialogs that make a personal food share: a name field, the pyramid group list, OK and
// Cancel. OK collects the food from the fields, checks it and appends it to userfood.txt; on any
// problem the user is told and the dialog stays open with the focus on the field to mend.
class CPersonalFoodDlg : public QDialog
{
    Q_OBJECT

public:
    // The food OK added, with its id.
    const std::optional<AddedPersonalFood>& GetAddedFood() const { return m_addedFood; }

    void accept() override;

protected:
    CPersonalFoodDlg(QWidget* pParent, const QString& title);

    // The food the fields describe, or nothing after telling the user what is wrong.
    virtual std::optional<PersonalFood> CollectFood() = 0;
    // What the food is made of, where the dialog knows it.
    virtual std::optional<PersonalFoodSource> CollectSource() const { return std::nullopt; }

    QVBoxLayout* GetLayout() const { return m_pLayout; }
    QLineEdit* CreateNameField();
    QComboBox* CreatePyramidGroupList();
    void AddButtons();

    void SelectPyramidGroup(int nGroup);
    int GetPyramidGroup() const;

    // Shows the message, then puts the focus on the field with its text selected.
    void RefuseField(QWidget* pField, const QString& message);
    // Whether the food can be written; otherwise refuses the name field or the value's field.
    bool CheckFood(const PersonalFood& food, QWidget* pNameField,
                   const std::function<QWidget*(int nValue)>& valueField = {});

private:
    QVBoxLayout* m_pLayout;
    QComboBox* m_pGroupList = nullptr;
    std::optional<AddedPersonalFood> m_addedFood;
};
