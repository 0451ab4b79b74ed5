/*
 * Names the local socket by the user's id and checks a connected peer against that same id, so the
 * two functions keep one user's requests apart from another's.
 */
#include "app/qt/OpenRequestChannel.h"

#include "app/OpenRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/socket.h>
#include <unistd.h>

QString GetOpenRequestServerName()
{
    const std::optional<std::string> folder =
        FindOpenRequestFolder(qgetenv("XDG_RUNTIME_DIR").toStdString(),
                              qgetenv("XDG_CACHE_HOME").toStdString(), qgetenv("HOME").toStdString());
    // Without a folder the name stays empty, which SendOpenRequest takes as a reason not to
    // connect.
    if (!folder)
        return {};
    const QString name = QCoreApplication::applicationName() + "-system-" +
                         QString::number(static_cast<qulonglong>(::getuid()));
    return QDir(QFile::decodeName(QByteArray::fromStdString(*folder))).filePath(name);
}

bool IsPeerSameUser(qintptr nSocketDescriptor)
{
#ifdef Q_OS_LINUX
    ucred peer{};
    socklen_t nSize = sizeof(peer);
    // The kernel supplies the peer's user id; a query that fails counts as a different user.
    if (::getsockopt(static_cast<int>(nSocketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &nSize) != 0)
        return false;
    return peer.uid == ::getuid();
#else
    // Elsewhere the server's user-only access option is the check.
    Q_UNUSED(nSocketDescriptor);
    return true;
#endif
}
