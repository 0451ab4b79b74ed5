#pragma once

#include "SpreadDay.h"

#include "diary/CDiary.h"
#include "document/DayFile.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <unistd.h>

// The diaries of the benchmarks: an empty one and one of ten years of days, made once per run.

inline constexpr int kTenYearsOfDays = 3650;
inline constexpr int kEntriesPerDiaryDay = 20;
inline constexpr int kEntriesOfABigDay = 100;
inline constexpr DiaryDate kFirstDiaryDay{std::chrono::year(2017), std::chrono::January, std::chrono::day(1)};

// A folder with nDays diary days from 2017 on (ten years of them at most), written as plain files so
// that making it costs no sweep of the folder. Today is the last of them.
class CDiaryFolder
{
public:
    static constexpr DiaryDate kLastDay{std::chrono::year(2026), std::chrono::December,
                                        std::chrono::day(29)}; // the 3650th day

    explicit CDiaryFolder(int nDays)
        : m_diary(m_folder.PathOf(""),
                  [] { return std::chrono::sys_days(kLastDay) + std::chrono::hours(12); })
    {
        for (int d = 0; d < nDays; ++d)
        {
            CTallyDoc day = MakeSpreadDay(kEntriesPerDiaryDay, d);
            std::ofstream(m_diary.PathFor(AddDays(kFirstDiaryDay, d)), std::ios::binary) << StoreDay(day);
        }
        // The files reach the disk now rather than while a benchmark waits for its own to get there.
        ::sync();
    }

    const CDiary& GetDiary() const { return m_diary; }

private:
    TemporaryFolder m_folder;
    CDiary m_diary;
};

inline const CDiaryFolder& GetDiaryFolder(int nDays)
{
    if (nDays == 0)
    {
        static const CDiaryFolder empty(0);
        return empty;
    }
    static const CDiaryFolder tenYears(kTenYearsOfDays);
    return tenYears;
}
