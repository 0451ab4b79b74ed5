#pragma once

#include <QDialog>
#include <QFont>
#include <QStringList>

#include <optional>

class CSpinButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A rectangle in dialog units: a quarter of the dialog font's average character width across,
// an eighth of its height down.
struct DialogRect
{
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

// A modal dialog laid out from a template: every control is placed by its rectangle in dialog
// units, converted with the metrics of the dialog font, so the layout keeps its proportions with
// whatever font the system substitutes. The "OK" button calls OnOk; Escape and the close box
// reject the dialog.
class CTemplateDialog : public QDialog
{
    Q_OBJECT

protected:
    CTemplateDialog(QWidget* pParent, const QString& caption, int nWidth, int nHeight);

    QRect ToPixels(const DialogRect& rect) const;

    QLabel* AddLabel(const QString& text, const DialogRect& rect);
    // A one-line label as wide as its text.
    QLabel* AddLabel(const QString& text, int x, int y);
    QLabel* AddNumberText(const QString& name, const DialogRect& rect);
    QRadioButton* AddRadioButton(const QString& name, const QString& text, const DialogRect& rect);
    QGroupBox* AddGroupBox(const QString& text, const DialogRect& rect);
    // The spin button stepping the number that the label or field shows.
    CSpinButton* AddSpinButton(const QString& name, const DialogRect& rect, QWidget* pNumber);
    // The rectangle's height includes the dropped list, as in the template.
    QComboBox* AddDropDownList(const QString& name, const QStringList& items, const DialogRect& rect);
    QLineEdit* AddEdit(const QString& name, const DialogRect& rect);
    QPushButton* AddPushButton(const QString& name, const QString& text, const DialogRect& rect);
    QPushButton* AddOkButton(const DialogRect& rect);

    // The integer the edit field holds when it lies in nMin..nMax; otherwise tells the user what
    // to enter ("Please enter an integer." or the range) and selects the field for correction.
    std::optional<int> TakeIntegerField(QLineEdit* pEdit, int nMin, int nMax);

    virtual void OnOk();

private:
    QFont m_dialogFont;
    int m_nBaseUnitX;
    int m_nBaseUnitY;
};
