#pragma once

#include <QString>
#include <QtGlobal>

// The local socket over which a later start of the program hands a day file to the running one.

// Per user and program: "<program name>-system-<user id>", in the folder FindOpenRequestFolder
// gives; empty when there is no such folder, and then no requests are exchanged.
QString GetOpenRequestServerName();

// Whether the other end of the connected local socket runs as this program's user.
bool IsPeerSameUser(qintptr nSocketDescriptor);
