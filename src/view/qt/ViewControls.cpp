/*
 * Holds the key tests, the placing and the drop-down handling of a window's controls. A drop-down
 * list is filled before it is placed, because PlaceDropDown measures its first line to tell how
 * many fit.
 */
#include "view/qt/ViewControls.h"

#include "analysis/PixelRect.h"
#include "gui/qt/AppText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QSignalBlocker>

#include <algorithm>

namespace
{
// The application's style, except that drop-down lists open below their box and show no more
// lines than they are told to.
class CDropDownStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturnData) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, pOption, pWidget, pReturnData);
    }
};

Qt::KeyboardModifiers GetModifiers(const QKeyEvent& event)
{
    // Qt marks keys of the number pad with this modifier; left in, it would keep the pad's Enter
    // from counting as plain.
    return event.modifiers() & ~Qt::KeypadModifier;
}
} // namespace

bool IsPlainKey(const QKeyEvent& event, Qt::Key key)
{
    return event.key() == key && GetModifiers(event) == Qt::NoModifier;
}

bool IsEnterKey(const QKeyEvent& event)
{
    return IsPlainKey(event, Qt::Key_Return) || IsPlainKey(event, Qt::Key_Enter);
}

bool IsAltKey(const QKeyEvent& event, Qt::Key key)
{
    return event.key() == key && GetModifiers(event) == Qt::AltModifier;
}

QChar GetMnemonic(const QString& text)
{
    const qsizetype at = text.indexOf('&');
    // "&Search" gives S; a text that ends in its first & gives the null character.
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
}

void PlaceWidget(QWidget* pWidget, const PixelRect& rect)
{
    pWidget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void UseDropDownStyle(QWidget* pWindow, std::initializer_list<QComboBox*> lists)
{
    auto* pStyle = new CDropDownStyle;
    // setStyle does not take ownership, so the window is made the parent that deletes the style.
    pStyle->setParent(pWindow);
    for (QComboBox* pList : lists)
    {
        pList->setStyle(pStyle);
        pList->setMinimumContentsLength(1);
    }
}

void PlaceDropDown(QComboBox* pList, const PixelRect& rect)
{
    // Its closed height, which the minimum size hint gives without measuring every item's text.
    const int closedHeight = pList->minimumSizeHint().height();
    pList->setGeometry(rect.left, rect.top, rect.Width(), closedHeight);
    const auto* pContainer = qobject_cast<const QFrame*>(pList->view()->parentWidget());
    const int frames = pList->view()->frameWidth() + (pContainer ? pContainer->frameWidth() : 0);
    // A rectangle 200 high with a closed box of 24 and frames of 1 leaves 200 - 24 - 2 = 174,
    // which holds ten lines of 17.
    const int room = rect.Height() - closedHeight - 2 * frames;
    // The row height is -1 for an empty list, so the inner max keeps the divisor positive; the
    // outer one keeps a line visible in a rectangle too low for any.
    pList->setMaxVisibleItems(std::max(1, room / std::max(1, pList->view()->sizeHintForRow(0))));
}

void FillDropDown(QComboBox* pList, const std::vector<int>& ids)
{
    // Refilling sends no change signal, so the caller must act on the new first choice itself.
    const QSignalBlocker blocker(pList);
    pList->setUpdatesEnabled(false);
    pList->clear();
    for (const int id : ids)
        pList->addItem(LoadQString(id));
    pList->setCurrentIndex(0);
    pList->setUpdatesEnabled(true);
}
