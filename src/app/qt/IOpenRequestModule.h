#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

// A server of open requests (COpenRequestServer.h).
class IOpenRequestServer
{
public:
    virtual ~IOpenRequestServer() = default;

    virtual bool Listen() = 0;
    virtual bool IsListening() const = 0;
};

// The open requests between starts of the program over a local socket, in a module of their own
// (ProgramModules.h): they need Qt Network.
class IOpenRequestModule
{
public:
    // The path comes as the bytes that were sent.
    using OpenHandler = std::function<void(const std::string& path)>;

    // SendOpenRequest of OpenRequestClient.h.
    virtual bool SendOpenRequest(const QString& serverName, const std::string& path) const = 0;
    // A server at the name, not listening yet.
    virtual std::unique_ptr<IOpenRequestServer> CreateServer(const QString& name,
                                                             OpenHandler openDay) const = 0;

protected:
    ~IOpenRequestModule() = default;
};

inline constexpr char OPEN_REQUEST_MODULE_LIBRARY[] = "liblipotrak-open-requests.so";
inline constexpr char OPEN_REQUEST_MODULE_ENTRY[] = "GetLipotrakOpenRequestModule";
