#include "app/qt/LockKeyState.h"

#include <QGuiApplication>

#ifdef LIPOTRAK_HAVE_X11
#include <X11/XKBlib.h>
#endif

#include <optional>

namespace
{
#ifdef LIPOTRAK_HAVE_X11
bool IsIndicatorOn(Display* pDisplay, const char* pszName)
{
    const Atom indicator = XInternAtom(pDisplay, pszName, False);
    Bool bOn = False;
    return XkbGetNamedIndicator(pDisplay, indicator, nullptr, &bOn, nullptr, nullptr) && bOn;
}
#endif

// Only X11 lets a client ask for the keyboard's lock indicators. A Wayland compositor sends the
// locked modifiers in keyboard events that Qt keeps to itself; there, as on every platform without
// the query, the indicators follow the lock key presses the program has seen.
std::optional<LockKeys> QuerySystemLockKeys()
{
#ifdef LIPOTRAK_HAVE_X11
    const auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (Display* pDisplay = pX11 != nullptr ? pX11->display() : nullptr)
    {
        return LockKeys{IsIndicatorOn(pDisplay, "Caps Lock"), IsIndicatorOn(pDisplay, "Num Lock"),
                        IsIndicatorOn(pDisplay, "Scroll Lock")};
    }
#endif
    return std::nullopt;
}
} // namespace

void CLockKeyState::NoteKeyPress(int nKey)
{
    switch (nKey)
    {
    case Qt::Key_CapsLock:
        m_seen.bCapsLock = !m_seen.bCapsLock;
        break;
    case Qt::Key_NumLock:
        m_seen.bNumLock = !m_seen.bNumLock;
        break;
    case Qt::Key_ScrollLock:
        m_seen.bScrollLock = !m_seen.bScrollLock;
        break;
    default:
        break;
    }
}

LockKeys CLockKeyState::GetState() const
{
    return QuerySystemLockKeys().value_or(m_seen);
}
