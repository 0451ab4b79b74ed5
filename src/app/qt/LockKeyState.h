#pragma once

// The state of the three lock keys. On X11 it is read from the keyboard's indicators; elsewhere
// it follows the lock key presses the program has seen.
struct LockKeys
{
    bool bCapsLock = false;
    bool bNumLock = false;
    bool bScrollLock = false;
};

class CLockKeyState
{
public:
    // Notes a key press, so a lock key toggles the state where the system cannot be asked.
    void NoteKeyPress(int nKey);
    LockKeys GetState() const;

private:
    LockKeys m_seen;
};
