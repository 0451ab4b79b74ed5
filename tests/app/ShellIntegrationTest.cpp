#include "FrameTestSupport.h"

#include "app/DayFileTypeRegistration.h"
#include "app/OpenRequest.h"
#include "app/qt/COpenRequestServer.h"
#include "app/qt/CTallyApp.h"
#include "app/qt/OpenRequestChannel.h"
#include "app/qt/OpenRequestClient.h"
#include "app/qt/ShellRegistration.h"
#include "document/DayFile.h"
#include "settings/SettingsStore.h"
#include "support/ScopedVariable.h"

#include <QDialog>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMdiArea>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace
{
QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// A main frame whose days are opened by the open requests reaching a server of its own.
class OpenRequestTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        MessageBox::SetAutoAnswer(true);
        m_pServer = std::make_unique<COpenRequestServer>(m_name, [this](const std::string& path)
                                                         { Days().OpenDay(path); });
        ASSERT_TRUE(m_pServer->Listen());
    }
    void TearDown() override
    {
        m_pServer.reset();
        FrameTest::TearDown();
    }

    std::string WriteDay(const char* pszName, int nMeal)
    {
        CTallyDoc day;
        day.GetMeal(nMeal).Append(17, 50);
        return m_folder.Write(pszName, StoreDay(day));
    }

    // Sends the bytes as they stand and waits until the server has hung up or the client gave up.
    void SendRaw(const QByteArray& bytes, bool bDisconnect)
    {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        if (bDisconnect)
            socket.disconnectFromServer();
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 7000))
            << bytes.left(40).toStdString();
    }

    bool WaitForDays(int nCount)
    {
        return QTest::qWaitFor([&] { return Days().CountDays() == nCount; }, 3000);
    }

    QString m_name = ToQString(m_folder.PathOf("open-requests"));
    std::unique_ptr<COpenRequestServer> m_pServer;
};
} // namespace

TEST_F(OpenRequestTest, RequestOpensTheDayOrActivatesIt)
{
    const std::string friday = WriteDay("friday.dmy", 2);
    const std::string monday = WriteDay("monday.dmy", 4);

    EXPECT_TRUE(SendOpenRequest(m_name, friday));
    ASSERT_TRUE(WaitForDays(1));
    EXPECT_EQ(Caption(), "Lipotrak Counter - friday.dmy");
    EXPECT_EQ(Days().GetActiveDay()->GetMeal(2).Count(), 1);

    EXPECT_TRUE(SendOpenRequest(m_name, monday));
    ASSERT_TRUE(WaitForDays(2));
    EXPECT_EQ(Caption(), "Lipotrak Counter - monday.dmy");

    // An open day is brought forward, not opened twice.
    EXPECT_TRUE(SendOpenRequest(m_name, friday));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Caption() == "Lipotrak Counter - friday.dmy"; }, 3000));
    EXPECT_EQ(Days().CountDays(), 2);
    EXPECT_TRUE(MessageBox::LastText().isEmpty());

    // A request for a file that is gone fails as opening it by hand does.
    EXPECT_TRUE(SendOpenRequest(m_name, m_folder.PathOf("gone.dmy")));
    EXPECT_TRUE(
        QTest::qWaitFor([] { return MessageBox::LastText().contains("Cannot find this file."); }, 3000));
    EXPECT_EQ(Days().CountDays(), 2);
}

TEST_F(OpenRequestTest, MalformedRequestsOpenNothing)
{
    const QByteArray friday = QByteArray::fromStdString(WriteDay("friday.dmy", 2));
    const QByteArray request = "open(\"" + friday + "\")";
    SendRaw("[" + request + "]\n", false);
    SendRaw("OPEN(\"" + friday + "\")\n", false);
    SendRaw(request + "\r\n", false);
    SendRaw(request + " " + request + "\n", false);
    SendRaw("open(\"friday.dmy\")\n", false);
    SendRaw(request, true);           // no line end before the client hangs up
    SendRaw(request.left(10), false); // dropped when the server's patience ends
    // Longer than any request: the server stops reading and hangs up before the line end comes.
    SendRaw("open(\"/" + QByteArray(static_cast<qsizetype>(MAX_OPEN_REQUEST_BYTES), 'a') + request + "\")\n",
            false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Days().CountDays(), 0);
    EXPECT_TRUE(MessageBox::LastText().isEmpty());

    // The server still answers a good request afterwards.
    SendRaw(request + "\n", false);
    EXPECT_TRUE(WaitForDays(1));
}

TEST_F(OpenRequestTest, OneServerPerNameAndOnlyForItsUser)
{
    COpenRequestServer second(m_name, [](const std::string&) {});
    EXPECT_FALSE(second.Listen());
    EXPECT_FALSE(second.IsListening());

    const QFileInfo socketFile(m_name);
    EXPECT_EQ(socketFile.permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    // What the first server leaves behind when it dies without closing is taken over.
    m_pServer.reset();
    m_folder.Write("open-requests", "stale");
    COpenRequestServer third(m_name, [this](const std::string& path) { Days().OpenDay(path); });
    EXPECT_TRUE(third.Listen());
    EXPECT_TRUE(SendOpenRequest(m_name, WriteDay("friday.dmy", 2)));
    EXPECT_TRUE(WaitForDays(1));
}

TEST_F(OpenRequestTest, RequestOfAnotherUserIsDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    const std::string friday = WriteDay("friday.dmy", 2);
    const std::string request = *FormatOpenRequest(friday) + "\n";
    const std::string socketPath = m_name.toStdString();
    // Let everyone reach the socket, so only the server's own check stands in the way.
    ::chmod(m_folder.PathOf("").c_str(), 0755);
    ::chmod(socketPath.c_str(), 0777);

    const pid_t child = ::fork();
    if (child == 0)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
        const int nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bSent = ::setuid(65534) == 0 &&
                           ::connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                           ::send(nSocket, request.data(), request.size(), MSG_NOSIGNAL) ==
                               static_cast<ssize_t>(request.size());
        ::_exit(bSent ? 0 : 1);
    }
    int nStatus = 0;
    ASSERT_EQ(::waitpid(child, &nStatus, 0), child);
    ASSERT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << "the other user's request did not go out";

    // A later request of this user is taken; the earlier one of the other user was not.
    EXPECT_TRUE(SendOpenRequest(m_name, WriteDay("monday.dmy", 4)));
    EXPECT_TRUE(WaitForDays(1));
    ProcessEvents();
    EXPECT_EQ(Days().CountDays(), 1);
    EXPECT_EQ(Caption(), "Lipotrak Counter - monday.dmy");
}

TEST(ShellIntegration, StartRegistersAndLaterStartsHandOverTheirDay)
{
    TemporaryFolder folder;
    ScopedSettingsFile settings;
    ScopedVariable integration("LIPOTRAK_NO_REGISTER", std::nullopt);
    ScopedVariable dataHome("XDG_DATA_HOME", folder.PathOf("data"));
    ScopedVariable dataFolders("XDG_DATA_DIRS", folder.PathOf("system"));
    ScopedVariable runtime("XDG_RUNTIME_DIR", folder.PathOf(""));
    // No desktop database tools are found, so none runs on the temporary folder.
    ScopedVariable path("PATH", folder.PathOf("bin"));
    MessageBox::ResetRecord();
    SetDayViewFactory([](CTallyDoc*, QWidget* pParent) { return new QWidget(pParent); });

    CTallyDoc day;
    const std::string friday = folder.Write("friday.dmy", StoreDay(day));
    EXPECT_FALSE(CTallyApp::HandToRunningInstance({friday}));

    auto pApp = std::make_unique<CTallyApp>();
    pApp->InitInstance({"-e"});
    // The desktop files are written once the frame is on screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pApp->IsStartupFinished(); }, 3000));
    const std::string entry = ReadFileBytes(GetDayDesktopEntryPath(folder.PathOf("data")).string());
    EXPECT_NE(entry.find("\nExec=\"" + QCoreApplication::applicationFilePath().toStdString() + "\" %f\n"),
              std::string::npos)
        << entry;
    EXPECT_EQ(ReadFileBytes(GetDayMimePackagePath(folder.PathOf("data")).string()),
              MakeGeneratedDayMimePackageText());
    EXPECT_FALSE(ReadFileBytes(GetProgramIconPath(folder.PathOf("data")).string()).empty());
    // The server listens in the user's runtime folder under a name with the user's id.
    const QString serverName = GetOpenRequestServerName();
    EXPECT_TRUE(serverName.startsWith(ToQString(folder.PathOf(""))) &&
                serverName.endsWith("-system-" + QString::number(::getuid())))
        << serverName.toStdString();
    EXPECT_TRUE(QFileInfo::exists(serverName));

    // Only a day file on the command line is handed over; the running program opens it.
    EXPECT_FALSE(CTallyApp::HandToRunningInstance({}));
    EXPECT_FALSE(CTallyApp::HandToRunningInstance({"-e"}));
    EXPECT_TRUE(CTallyApp::HandToRunningInstance({friday}));
    CDayDocuments& days = pApp->GetMainFrame()->GetDocuments();
    EXPECT_TRUE(QTest::qWaitFor([&] { return days.CountDays() == 1; }, 3000));
    EXPECT_EQ(pApp->GetMainFrame()->windowTitle(), "Lipotrak Counter - friday.dmy");

    // While a modal dialog runs, a requested day waits for it to close.
    const std::string monday = folder.Write("monday.dmy", StoreDay(day));
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    EXPECT_TRUE(CTallyApp::HandToRunningInstance({monday}));
    QTest::qWait(500);
    EXPECT_EQ(days.CountDays(), 1);
    dialog.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return days.CountDays() == 2; }, 3000));
    EXPECT_EQ(pApp->GetMainFrame()->windowTitle(), "Lipotrak Counter - monday.dmy");

    pApp.reset();
    EXPECT_FALSE(CTallyApp::HandToRunningInstance({friday}));
    SetDayViewFactory({});
}

TEST(ShellIntegration, RegistrationIgnoresARelativeDataFolderAndEndsTheToolsOptions)
{
    TemporaryFolder folder;
    const std::string home = folder.PathOf("home");
    ScopedVariable dataHome("XDG_DATA_HOME", "--relative-data");
    ScopedVariable homeVariable("HOME", home);
    ScopedVariable dataFolders("XDG_DATA_DIRS", folder.PathOf("system"));
    ScopedVariable path("PATH", folder.PathOf("bin"));
    // Stand-ins for the desktop's database tools that write down their arguments.
    std::filesystem::create_directory(folder.PathOf("bin"));
    for (const char* pszTool : {"update-mime-database", "update-desktop-database"})
    {
        const std::string script =
            folder.Write(std::string("bin/") + pszTool, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
        ::chmod(script.c_str(), 0755);
    }

    RegisterDayFileTypeForUser();
    const std::string data = home + "/.local/share";
    EXPECT_TRUE(std::filesystem::exists(GetDayDesktopEntryPath(data)));
    EXPECT_TRUE(std::filesystem::exists(GetDayMimePackagePath(data)));
    EXPECT_FALSE(std::filesystem::exists("--relative-data"));
    const std::string mimeArguments = folder.PathOf("bin/update-mime-database.args");
    const std::string desktopArguments = folder.PathOf("bin/update-desktop-database.args");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadFileBytes(mimeArguments).empty(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadFileBytes(desktopArguments).empty(); }, 5000));
    EXPECT_EQ(ReadFileBytes(mimeArguments), "--\n" + data + "/mime\n");
    EXPECT_EQ(ReadFileBytes(desktopArguments), "--\n" + data + "/applications\n");
}
