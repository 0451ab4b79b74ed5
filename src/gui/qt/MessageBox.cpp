/*
 * Shows the program's message boxes and keeps a process-wide record of them that can also answer
 * in place of the user. ShowMessage goes through Show, which writes the record first and then
 * either returns a prepared answer or opens a modal box. Prepared answers stay in force across
 * calls, so code that sets them calls ResetRecord to get real boxes again.
 */
#include "gui/qt/MessageBox.h"

#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace
{
struct Record
{
    // Holds for one call of Show, which clears it; bAutoAnswer holds until it is changed or reset.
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

// Room a window manager's title bar takes beside the title for the window's icon and buttons,
// in lines of the box's font.
constexpr int TITLE_BAR_BUTTONS_ROOM_IN_LINES = 6;
} // namespace

namespace MessageBox
{
QMessageBox::StandardButton Show(QWidget* pParent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton)
{
    Record& record = GetRecord();
    // Recorded before any return, so that LastText and ShownCount cover answered boxes as well as
    // opened ones.
    record.lastText = text;
    ++record.nShown;
    // The single answer goes before the automatic one: with Yes set as next and Ok as automatic,
    // two calls return Yes, then Ok.
    if (record.bHasNextAnswer)
    {
        record.bHasNextAnswer = false;
        return record.nextAnswer;
    }
    if (record.bAutoAnswer)
        return record.autoAnswer;

    QMessageBox box(icon, LoadQString(IDS_PROGRAM_TITLE), text, buttons, pParent);
    MakeRoomForTitle(box);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MakeRoomForTitle(QMessageBox& box)
{
    auto* pLayout = qobject_cast<QGridLayout*>(box.layout());
    if (pLayout == nullptr)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // The title is measured in bold, in case the title bar draws it so. A title 150 pixels wide
    // and a line height of 16 give 150 + 6 * 16 = 246 pixels.
    const int nTitleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) +
                            TITLE_BAR_BUTTONS_ROOM_IN_LINES * QFontMetrics(box.font()).height();
    // A row of its own across the box, of no height, as wide as the title bar needs.
    pLayout->addItem(new QSpacerItem(nTitleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                     pLayout->rowCount(), 0, 1, pLayout->columnCount());
}

void ShowMessage(QWidget* pParent, const QString& text, QMessageBox::Icon icon)
{
    Show(pParent, icon, text, QMessageBox::Ok);
}

void SetNextAnswer(QMessageBox::StandardButton answer)
{
    // There is one slot, not a list: a second call before Show replaces the first answer.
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
