#pragma once

// Sends a numbered command to the program's main frame, as a view does for the frame's status
// texts (ID_SHOW_CALORIC_EQUIVALENCE, ID_SHOW_MENU_GENERATION). Does nothing without a frame.
void SendCommandToMainFrame(int nCommand);
