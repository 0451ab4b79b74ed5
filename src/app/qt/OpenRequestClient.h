#pragma once

#include <QString>

#include <string>

// Sends the open request for the absolute path to the server of a running program (the local socket
// of OpenRequestChannel.h); false when no server of this user answered or the path cannot be sent.
bool SendOpenRequest(const QString& serverName, const std::string& path);
