/*
 * Exposes the sending and the serving side of open requests through one stateless object, reached
 * by a C entry point.
 */
#include "app/qt/COpenRequestServer.h"
#include "app/qt/IOpenRequestModule.h"
#include "app/qt/OpenRequestClient.h"

namespace
{
class COpenRequestModule : public IOpenRequestModule
{
public:
    bool SendOpenRequest(const QString& serverName, const std::string& path) const override
    {
        // The leading :: picks the free function; without it the method would call itself without
        // end.
        return ::SendOpenRequest(serverName, path);
    }

    std::unique_ptr<IOpenRequestServer> CreateServer(const QString& name, OpenHandler openDay) const override
    {
        return std::make_unique<COpenRequestServer>(name, std::move(openDay));
    }
};
} // namespace

// The module's interface, for the program's module loader (ProgramModules.h).
extern "C" Q_DECL_EXPORT const void* GetLipotrakOpenRequestModule()
{
    static const COpenRequestModule module;
    // Cast to the interface first, since the loader turns the void pointer back into exactly that
    // type.
    return static_cast<const IOpenRequestModule*>(&module);
}
