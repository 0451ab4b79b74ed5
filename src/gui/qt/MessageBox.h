#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box of the program goes through here, so tests can answer them without a
// modal loop: queue an answer with SetNextAnswer and read what was shown with LastText.
namespace MessageBox
{
QMessageBox::StandardButton Show(QWidget* pParent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Widens a box so that a window manager's title bar shows the whole title beside its buttons,
// however short the message ("Meal is empty!").
void MakeRoomForTitle(QMessageBox& box);

// A message with an OK button.
void ShowMessage(QWidget* pParent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);

// Test seam: while set, Show returns the answer at once instead of opening a box.
void SetNextAnswer(QMessageBox::StandardButton answer);
void SetAutoAnswer(bool bEnabled, QMessageBox::StandardButton answer = QMessageBox::Ok);
QString LastText();
int ShownCount();
void ResetRecord();
} // namespace MessageBox
