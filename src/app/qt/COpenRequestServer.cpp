/*
 * Listens on a local socket and turns each accepted connection into at most one call of the day
 * handler. Listen claims the name, AcceptConnections checks and wires up each new socket, and
 * TakeRequest reads its line once complete. A connection ends through DropConnection whether its
 * request was good, malformed, too long or late.
 */
#include "app/qt/COpenRequestServer.h"

#include "app/OpenRequest.h"
#include "app/qt/OpenRequestChannel.h"

#include <QLocalSocket>
#include <QTimer>

namespace
{
constexpr int PROBE_TIMEOUT_MS = 1000;
// A connection that has sent no complete request by then is dropped.
constexpr int REQUEST_TIMEOUT_MS = 5000;

void DropConnection(QLocalSocket* pSocket)
{
    pSocket->abort();
    pSocket->deleteLater();
}
} // namespace

COpenRequestServer::COpenRequestServer(const QString& name, OpenHandler openDay, QObject* pParent)
    : QObject(pParent), m_name(name), m_openDay(std::move(openDay))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &COpenRequestServer::AcceptConnections);
}

bool COpenRequestServer::Listen()
{
    if (m_name.isEmpty())
        return false;
    // The probe must come before removeServer: removing the name first would cut off a server that
    // still answers there.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(PROBE_TIMEOUT_MS))
        return false;
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void COpenRequestServer::AcceptConnections()
{
    while (QLocalSocket* pSocket = m_server.nextPendingConnection())
    {
        if (!IsPeerSameUser(pSocket->socketDescriptor()))
        {
            DropConnection(pSocket);
            continue;
        }
        // Qt stops reading once a request and its line end could no longer fit.
        pSocket->setReadBufferSize(static_cast<qint64>(MAX_OPEN_REQUEST_BYTES) + 1);
        connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] { TakeRequest(pSocket); });
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        // With the socket as context the timer dies with it, so a connection already deleted is
        // not dropped again.
        QTimer::singleShot(REQUEST_TIMEOUT_MS, pSocket, [pSocket] { DropConnection(pSocket); });
    }
}

void COpenRequestServer::TakeRequest(QLocalSocket* pSocket)
{
    if (!pSocket->canReadLine())
    {
        // More bytes than the limit without a line end cannot become a valid request; fewer may
        // still be completed by a later readyRead.
        if (pSocket->bytesAvailable() > static_cast<qint64>(MAX_OPEN_REQUEST_BYTES))
            DropConnection(pSocket);
        return;
    }
    // The line is copied out first because abort discards what the socket has buffered.
    QByteArray line = pSocket->readLine();
    DropConnection(pSocket);
    line.chop(1);
    const std::optional<std::string> path = ParseOpenRequest(std::string_view(line.constData(), line.size()));
    if (path)
        m_openDay(*path);
}
