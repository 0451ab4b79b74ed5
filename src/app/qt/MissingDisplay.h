#pragma once

// Qt ends the program when no platform plugin can start and suggests reinstalling it, which is no
// help when the cause is that no display could be reached. From this call on, the program says
// then that it needs a display and how to get one, and exits with status 1. Every other message,
// Qt's own about the display among them, goes on as before.
void ExplainMissingDisplay(const char* pszProgramPath);
