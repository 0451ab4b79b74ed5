#pragma once

// Gives Qt's accessibility the program's own controls as a screen reader is to read them: the
// tables that windows paint themselves and the spin button. Once, after the application object,
// so that Qt asks them before its own, and before the first window.
void InstallAccessibleInterfaces();
