#include "calculators/qt/CTemplateDialog.h"

#include "calculators/DialogInteger.h"
#include "calculators/qt/CSpinButton.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace
{
constexpr int DIALOG_FONT_POINTS = 8;
constexpr int DROP_DOWN_LINE_UNITS = 12;

QFont MakeDialogFont()
{
    QFont font;
    // The designed font first, then substitutes of about its width and line height.
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans Condensed", "Liberation Sans",
                      "Arial", "Nimbus Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(DIALOG_FONT_POINTS);
    return font;
}

// A substitute font or a wider radio indicator may need a little more room than the template gave;
// the control grows to the right rather than cut its text.
void KeepTextWhole(QWidget* pControl)
{
    pControl->resize(std::max(pControl->width(), pControl->sizeHint().width()), pControl->height());
}

// value x numerator / denominator, rounded to the nearest whole number.
int ScaleRounded(int value, int nNumerator, int nDenominator)
{
    return (value * nNumerator + nDenominator / 2) / nDenominator;
}
} // namespace

CTemplateDialog::CTemplateDialog(QWidget* pParent, const QString& caption, int nWidth, int nHeight)
    : QDialog(pParent), m_dialogFont(MakeDialogFont())
{
    const QFontMetrics metrics(m_dialogFont);
    // The average character width is measured over the letters, as dialog units are defined.
    const int nLettersWidth =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_nBaseUnitX = (nLettersWidth / 26 + 1) / 2;
    m_nBaseUnitY = metrics.height();

    setFont(m_dialogFont);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(ToPixels({0, 0, nWidth, nHeight}).size());
}

QRect CTemplateDialog::ToPixels(const DialogRect& rect) const
{
    return {ScaleRounded(rect.x, m_nBaseUnitX, 4), ScaleRounded(rect.y, m_nBaseUnitY, 8),
            ScaleRounded(rect.cx, m_nBaseUnitX, 4), ScaleRounded(rect.cy, m_nBaseUnitY, 8)};
}

QLabel* CTemplateDialog::AddLabel(const QString& text, const DialogRect& rect)
{
    auto* pLabel = new QLabel(text, this);
    pLabel->setGeometry(ToPixels(rect));
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KeepTextWhole(pLabel);
    return pLabel;
}

QLabel* CTemplateDialog::AddLabel(const QString& text, int x, int y)
{
    return AddLabel(text, DialogRect{x, y, 0, 8});
}

QLabel* CTemplateDialog::AddNumberText(const QString& name, const DialogRect& rect)
{
    QLabel* pText = AddLabel(QString(), rect);
    pText->setObjectName(name);
    pText->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return pText;
}

QRadioButton* CTemplateDialog::AddRadioButton(const QString& name, const QString& text,
                                              const DialogRect& rect)
{
    auto* pButton = new QRadioButton(text, this);
    pButton->setObjectName(name);
    pButton->setGeometry(ToPixels(rect));
    KeepTextWhole(pButton);
    return pButton;
}

QGroupBox* CTemplateDialog::AddGroupBox(const QString& text, const DialogRect& rect)
{
    auto* pBox = new QGroupBox(text, this);
    pBox->setGeometry(ToPixels(rect));
    pBox->lower();
    return pBox;
}

CSpinButton* CTemplateDialog::AddSpinButton(const QString& name, const DialogRect& rect, QWidget* pNumber)
{
    auto* pSpin = new CSpinButton(this);
    pSpin->setObjectName(name);
    pSpin->SetNumberControl(pNumber);
    pSpin->setGeometry(ToPixels(rect));
    return pSpin;
}

QComboBox* CTemplateDialog::AddDropDownList(const QString& name, const QStringList& items,
                                            const DialogRect& rect)
{
    auto* pList = new QComboBox(this);
    pList->setObjectName(name);
    pList->addItems(items);
    pList->setMaxVisibleItems(static_cast<int>(items.size()));
    const QRect closed = ToPixels({rect.x, rect.y, rect.cx, DROP_DOWN_LINE_UNITS});
    pList->setGeometry(closed.x(), closed.y(), closed.width(),
                       std::max(closed.height(), pList->sizeHint().height()));
    return pList;
}

QLineEdit* CTemplateDialog::AddEdit(const QString& name, const DialogRect& rect)
{
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(name);
    pEdit->setGeometry(ToPixels(rect));
    return pEdit;
}

QPushButton* CTemplateDialog::AddPushButton(const QString& name, const QString& text, const DialogRect& rect)
{
    auto* pButton = new QPushButton(text, this);
    pButton->setObjectName(name);
    pButton->setGeometry(ToPixels(rect));
    return pButton;
}

QPushButton* CTemplateDialog::AddOkButton(const DialogRect& rect)
{
    QPushButton* pButton = AddPushButton("okButton", QStringLiteral("OK"), rect);
    pButton->setDefault(true);
    connect(pButton, &QPushButton::clicked, this, &CTemplateDialog::OnOk);
    return pButton;
}

std::optional<int> CTemplateDialog::TakeIntegerField(QLineEdit* pEdit, int nMin, int nMax)
{
    const std::optional<std::int16_t> value = ParseDialogInteger(pEdit->text().toStdString());
    if (value && *value >= nMin && *value <= nMax)
        return *value;
    const std::string message =
        value ? FormatString(IDS_ENTER_INTEGER_BETWEEN, {std::to_string(nMin), std::to_string(nMax)})
              : LoadString(IDS_ENTER_INTEGER);
    MessageBox::ShowMessage(this, QString::fromStdString(message));
    // Without a window manager nothing hands the activation back once the box is gone.
    activateWindow();
    pEdit->setFocus();
    pEdit->selectAll();
    return std::nullopt;
}

void CTemplateDialog::OnOk()
{
    accept();
}
