/*
 * Shared diary argument handling for the command-line tools. The Take functions move the caller's
 * index onto the value they use, so the caller's loop increment lands on the next argument.
 * Opening a diary joins a folder with a clock that an environment variable can hold still.
 */
#include "DiaryCommandLine.h"

#include "diary/DiarySettings.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

namespace
{
// The program's clock, or one that stands at noon of the date TALLY_TODAY names.
DiaryClock MakeCommandLineClock()
{
    const char* pszToday = std::getenv("TALLY_TODAY");
    const std::optional<DiaryDate> today = pszToday ? ParseDiaryDate(pszToday) : std::nullopt;
    // An unset or unparsable TALLY_TODAY gives the running clock, without a message.
    if (!today)
        return [] { return std::chrono::system_clock::now(); };
    std::tm noon{};
    noon.tm_year = static_cast<int>(today->year()) - 1900;
    noon.tm_mon = static_cast<int>(static_cast<unsigned>(today->month())) - 1;
    noon.tm_mday = static_cast<int>(static_cast<unsigned>(today->day()));
    noon.tm_hour = 12;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    noon.tm_isdst = -1;
    const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&noon));
    return [moment] { return moment; };
}
} // namespace

std::string TakeDiaryFolder(int argc, char* argv[], int& i)
{
    if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("-"))
        return argv[++i];
    return {};
}

std::optional<DiaryDate> TakeDateValue(int argc, char* argv[], int& i)
{
    return i + 1 < argc ? ParseDiaryDate(argv[++i]) : std::nullopt;
}

CDiary OpenCommandLineDiary(const std::string& folder)
{
    return CDiary(folder.empty() ? ReadDiaryFolder() : folder, MakeCommandLineClock());
}
