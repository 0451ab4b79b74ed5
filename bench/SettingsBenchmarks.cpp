#include "calculators/IntakePreferenceStore.h"
#include "settings/SettingsStore.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr char kUserSettings[] = "[Options]\nFat Warning Percent=30\nCulino calories=1800\n"
                                 "[Mouse Option]\nLeft=1\nRight=2\n"
                                 "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
                                 "[NIP]\nF1=1800\nT1=2400\nF2=40\nT2=80\nF3=200\nT3=400\nF4=40\nT4=70\n"
                                 "F5=10\nT5=25\nF6=100\nT6=300\nF7=1000\nT7=2400\n"
                                 "[CalExp]\nFavorite Activity=3\nCurrent Weight=150\n"
                                 "[Recent File List]\nFile1=/home/ann/days/monday.dmy\n";

// A user's settings after many megabytes of other sections (left by another tool, say) ahead of
// the one read.
std::string MakeSettingsText(std::size_t nBytes)
{
    std::string text;
    for (int n = 0; text.size() < nBytes; ++n)
        text += "[Imported " + std::to_string(n) + "]\nPath=/home/ann/old/days/file" + std::to_string(n) +
                ".dmy\nOpened=1\n";
    return text + kUserSettings;
}

// One integer read, as the status texts and dialogs make them, from a file that does not change;
// the first read of the file is shown apart.
void ReadSettingInt(benchmark::State& state)
{
    const auto nFillerBytes = static_cast<std::size_t>(state.range(0));
    ScopedSettingsFile settings(nFillerBytes == 0 ? std::string(kUserSettings)
                                                  : MakeSettingsText(nFillerBytes));
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(GetSettingInt("CalExp", "Current Weight", -1));
    const std::chrono::duration<double, std::milli> firstRead = std::chrono::steady_clock::now() - start;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetSettingInt("CalExp", "Current Weight", -1));
    state.counters["file MB"] = static_cast<double>(settings.Text().size()) / 1e6;
    state.counters["first read ms"] = firstRead.count();
}
BENCHMARK(ReadSettingInt)->Arg(0)->Arg(50'000'000)->Unit(benchmark::kMicrosecond);

// Confirming the intake preference: the fourteen bounds of one section reach the file.
void StoreIntakePreferenceRange(benchmark::State& state)
{
    ScopedSettingsFile settings(kUserSettings);
    IntakeRange range;
    range.low.values = {0, 1800, 40, 200, 40, 10, 100, 1000};
    range.high.values = {0, 2400, 80, 400, 70, 25, 300, 2400};
    for (auto _ : state)
        StoreIntakePreference(range);
}
BENCHMARK(StoreIntakePreferenceRange)->Unit(benchmark::kMillisecond);
} // namespace
