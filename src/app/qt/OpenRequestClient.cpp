/*
 * Hands one path to a running program as a single line of text, after checking that the server
 * belongs to the same user.
 */
#include "app/qt/OpenRequestClient.h"

#include "app/OpenRequest.h"
#include "app/qt/OpenRequestChannel.h"

#include <QLocalSocket>

namespace
{
constexpr int SEND_TIMEOUT_MS = 3000;
} // namespace

bool SendOpenRequest(const QString& serverName, const std::string& path)
{
    const std::optional<std::string> request = FormatOpenRequest(path);
    if (!request || serverName.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(SEND_TIMEOUT_MS) || !IsPeerSameUser(socket.socketDescriptor()))
        return false;
    socket.write(QByteArray::fromStdString(*request + '\n'));
    // The wait also gives false when nothing is left to write, so an empty buffer counts as sent.
    const bool bSent = socket.waitForBytesWritten(SEND_TIMEOUT_MS) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(SEND_TIMEOUT_MS);
    return bSent;
}
