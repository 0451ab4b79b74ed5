/*
 * Shows message boxes through one function, Show, which notes each request and then returns a
 * preset answer or opens a modal box. The presets and the notes share one static record, so they
 * outlast a call until ResetRecord replaces them all.
 */
#include "gui/MessageBox.h"

#include "gui/AppText.h"
#include "strings/StringTable.h"

namespace
{
struct Record
{
    bool bHasNextAnswer = false;
    QMessageBox::StandardButton nextAnswer = QMessageBox::NoButton;
    bool bAutoAnswer = false;
    QMessageBox::StandardButton autoAnswer = QMessageBox::Ok;
    QString lastText;
    int nShown = 0;
};

Record& GetRecord()
{
    static Record record;
    return record;
}
} // namespace

namespace MessageBox
{
QMessageBox::StandardButton Show(QWidget* pParent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton)
{
    // The request is noted before any answer is chosen, so LastText and ShownCount also cover
    // boxes that never opened.
    Record& record = GetRecord();
    record.lastText = text;
    ++record.nShown;
    // A queued answer serves one call and goes before the standing one: with Yes queued and Ok
    // standing, two calls return Yes, then Ok.
    if (record.bHasNextAnswer)
    {
        record.bHasNextAnswer = false;
        return record.nextAnswer;
    }
    if (record.bAutoAnswer)
        return record.autoAnswer;

    QMessageBox box(icon, LoadQString(IDS_PROGRAM_TITLE), text, buttons, pParent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowMessage(QWidget* pParent, const QString& text, QMessageBox::Icon icon)
{
    Show(pParent, icon, text, QMessageBox::Ok);
}

void SetNextAnswer(QMessageBox::StandardButton answer)
{
    GetRecord().bHasNextAnswer = true;
    GetRecord().nextAnswer = answer;
}

void SetAutoAnswer(bool bEnabled, QMessageBox::StandardButton answer)
{
    GetRecord().bAutoAnswer = bEnabled;
    GetRecord().autoAnswer = answer;
}

QString LastText()
{
    return GetRecord().lastText;
}
int ShownCount()
{
    return GetRecord().nShown;
}
void ResetRecord()
{
    GetRecord() = Record();
}
} // namespace MessageBox
