#include "app/qt/MissingDisplay.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace
{
// How the platform plugins begin their messages that the display cannot be reached (X11, Wayland).
constexpr QLatin1StringView kUnreachableDisplayMessages[] = {
    QLatin1StringView("could not connect to display"), QLatin1StringView("Failed to create wl_display")};
// How Qt's message begins when no platform plugin could be started.
constexpr QLatin1StringView
    kNoPlatformPluginMessage("This application failed to start because no Qt platform plugin");

constexpr char kMissingDisplayText[] =
    "%s needs a display for its window, and none could be reached.\n"
    "Start it in a desktop session (X11 or Wayland), over SSH with \"ssh -X\",\n"
    "or on a virtual display:\n"
    "    Xvfb :1 & DISPLAY=:1 %s\n";

const char* g_pszProgramPath = "";
QtMessageHandler g_pPreviousMessageHandler = nullptr;
bool g_bDisplayUnreachable = false;

bool IsUnreachableDisplayMessage(const QString& message)
{
    for (const QLatin1StringView warning : kUnreachableDisplayMessages)
        if (message.startsWith(warning))
            return true;
    return false;
}

void ExplainNoPlatformPlugin(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && IsUnreachableDisplayMessage(message))
        g_bDisplayUnreachable = true;
    if (type == QtFatalMsg && g_bDisplayUnreachable && message.startsWith(kNoPlatformPluginMessage))
    {
        std::fprintf(stderr, kMissingDisplayText, g_pszProgramPath, g_pszProgramPath);
        // The application object is half made: nothing may be cleaned up.
        std::_Exit(EXIT_FAILURE);
    }
    g_pPreviousMessageHandler(type, context, message);
}
} // namespace

void ExplainMissingDisplay(const char* pszProgramPath)
{
    g_pszProgramPath = pszProgramPath;
    g_pPreviousMessageHandler = qInstallMessageHandler(ExplainNoPlatformPlugin);
}
