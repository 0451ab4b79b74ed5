#pragma once

#include "app/qt/IOpenRequestModule.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QLocalSocket;

// Answers the open requests of later starts of the program: each connection of this user may send
// one line open("<absolute path>"); the path of a well-formed request goes to the handler, anything
// else is dropped.
class COpenRequestServer : public QObject, public IOpenRequestServer
{
    Q_OBJECT

public:
    using OpenHandler = IOpenRequestModule::OpenHandler;

    COpenRequestServer(const QString& name, OpenHandler openDay, QObject* pParent = nullptr);

    // Listens unless another server already answers at the name; a socket file that nobody answers
    // any more is removed first. False when not listening.
    bool Listen() override;
    bool IsListening() const override { return m_server.isListening(); }

private:
    void AcceptConnections();
    void TakeRequest(QLocalSocket* pSocket);

    QString m_name;
    OpenHandler m_openDay;
    QLocalServer m_server;
};
