#pragma once

// Registers the day file type with the user's desktop (see DayFileTypeRegistration.h) in the user's
// data folder, and starts the desktop's database updates for what changed without waiting for them.
void RegisterDayFileTypeForUser();
