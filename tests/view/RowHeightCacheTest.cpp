/*
 * Checks a cache that takes a row's height from its text, measuring a text only when its height is
 * not yet known, and that keeps the heights with their rows as rows come and go. The list below
 * measures a text by its length and counts the calls, so a remembered height can be told from a
 * measured one.
 */
#include "view/RowHeightCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A list of texts whose heights are their lengths, counting how often one is measured.
struct MeasuredList
{
    int Height(int nRow)
    {
        return cache.GetRowHeight(nRow, texts.at(static_cast<std::size_t>(nRow)), measure);
    }

    std::vector<std::string> texts;
    CRowHeightCache cache;
    int nMeasured = 0;
    // The function holds a pointer to this object, so a list must stay where it was created: a
    // copy would count in the original.
    CRowHeightCache::Measure measure = [this](std::string_view text)
    {
        ++nMeasured;
        return static_cast<int>(text.size());
    };
};
} // namespace

TEST(RowHeightCache, MeasuresEachTextOnceUntilCleared)
{
    MeasuredList list;
    list.texts = {"milk", "cheeseburger", "milk"};
    list.cache.ResetRows(3);
    EXPECT_EQ(list.cache.CountUnmeasuredRows(), 3);
    EXPECT_EQ(list.Height(0), 4);
    EXPECT_EQ(list.Height(1), 12);
    EXPECT_EQ(list.Height(2), 4);
    // Three rows but two measurements, as both "milk" rows share one.
    EXPECT_EQ(list.nMeasured, 2);
    EXPECT_EQ(list.cache.CountUnmeasuredRows(), 0);

    // New lines of known texts need no measuring; a cleared cache measures again.
    list.cache.ResetRows(3);
    list.Height(0);
    list.Height(1);
    EXPECT_EQ(list.nMeasured, 2);
    // Unlike ResetRows, Clear forgets the known texts too.
    list.cache.Clear(3);
    EXPECT_FALSE(list.cache.FindRowHeight(1));
    list.Height(1);
    EXPECT_EQ(list.nMeasured, 3);
}

TEST(RowHeightCache, LinesKeepTheirHeightsAsOthersComeAndGo)
{
    MeasuredList list;
    list.texts = {"a", "bb", "ccc"};
    list.cache.ResetRows(3);
    for (int i = 0; i < 3; ++i)
        list.Height(i);
    // Two unmeasured rows go in before row 1, moving "bb" and "ccc" to rows 3 and 4.
    list.cache.InsertRows(1, 2);
    EXPECT_EQ(list.cache.FindRowHeight(0), 1);
    EXPECT_FALSE(list.cache.FindRowHeight(1));
    EXPECT_FALSE(list.cache.FindRowHeight(2));
    EXPECT_EQ(list.cache.FindRowHeight(3), 2);
    EXPECT_EQ(list.cache.FindRowHeight(4), 3);
    EXPECT_EQ(list.cache.CountUnmeasuredRows(), 2);

    // Takes out "a" and the first new row. The second new row, still unmeasured, becomes row 0.
    list.cache.RemoveRows(0, 2);
    EXPECT_EQ(list.cache.CountRows(), 3);
    EXPECT_FALSE(list.cache.FindRowHeight(0));
    EXPECT_EQ(list.cache.FindRowHeight(1), 2);
    EXPECT_EQ(list.cache.CountUnmeasuredRows(), 1);

    // A line whose text changed is measured again.
    list.cache.ForgetRows(1, 2);
    EXPECT_FALSE(list.cache.FindRowHeight(2));
    EXPECT_EQ(list.cache.CountUnmeasuredRows(), 3);
}
