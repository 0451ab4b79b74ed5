/*
 * Checks how day file paths are compared, completed, made absolute and turned into the proposed
 * name of a PDF, all on strings, with no day file created. The locale test also covers the glob
 * search and the MIME type, which must give the same answers whatever character type locale is
 * set.
 */
#include "app/DayPaths.h"
#include "app/DayFileTypeRegistration.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

TEST(DayPaths, SamePathIgnoresCaseOnly)
{
    EXPECT_TRUE(IsSameDayPath("/home/Ann/Monday.DMY", "/home/ann/monday.dmy"));
    EXPECT_FALSE(IsSameDayPath("/home/ann/monday.dmy", "/home/ann/monday.dmy2"));
    EXPECT_FALSE(IsSameDayPath("/home/ann/monday.dmy", "/home/ann/tuesday.dmy"));
    EXPECT_FALSE(IsSameDayPath("", "/home/ann/monday.dmy"));
}

TEST(DayPaths, CaseFoldsAlikeInEveryLocale)
{
    // A Turkish locale lowers "I" to the dotless "ı" (or leaves it) and the Latin-5 "İ" to "i";
    // the checks run in the C locale and in every Turkish one the system has.
    const struct
    {
        const char* first;
        const char* second;
        bool bSame;
    } cases[] = {
        {"/home/ILKER/MILK.DMY", "/home/ilker/milk.dmy", true},
        {"/home/\xDDlker/milk.dmy", "/home/ilker/milk.dmy", false},
    };
    // Copied into a string, since a later setlocale call may overwrite the text it points to.
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    for (const char* pszLocale : {"C", "tr_TR.UTF-8", "tr_TR.ISO-8859-9", "tr_TR"})
    {
        // A null result means the system lacks this locale; the setting is then unchanged and the
        // name is skipped.
        if (!std::setlocale(LC_CTYPE, pszLocale))
            continue;
        for (const auto& c : cases)
            EXPECT_EQ(IsSameDayPath(c.first, c.second), c.bSame) << pszLocale << ": " << c.first;
        // The pattern contains an I, so folding by the rules of a Turkish locale would miss the
        // match.
        EXPECT_EQ(FindGlobOwner("50:application/x-milk:*.MILK\n", "*.milk"), "application/x-milk")
            << pszLocale;
        EXPECT_EQ(GetDayMimeType(), "application/x-dwdmy") << pszLocale;
    }
    // The locale belongs to the whole process, so tests that run later would inherit the last one
    // set.
    std::setlocale(LC_CTYPE, previous.c_str());
}

TEST(DayPaths, DefaultExtensionOnlyForNamesWithout)
{
    EXPECT_EQ(AddDefaultDayExtension("monday"), "monday.dmy");
    EXPECT_EQ(AddDefaultDayExtension("/tmp/days/monday"), "/tmp/days/monday.dmy");
    // The dot in the folder name is no extension; only the last part of the path counts.
    EXPECT_EQ(AddDefaultDayExtension("/tmp/my.days/monday"), "/tmp/my.days/monday.dmy");
    EXPECT_EQ(AddDefaultDayExtension("monday.dmy"), "monday.dmy");
    EXPECT_EQ(AddDefaultDayExtension("monday.txt"), "monday.txt");
}

TEST(DayPaths, FullPathIsAbsoluteAndNormal)
{
    const std::string current = std::filesystem::current_path().string();
    EXPECT_EQ(MakeFullPath("monday.dmy"), current + "/monday.dmy");
    // The a/.. pair and the single dot drop out, which leaves /tmp/b.
    EXPECT_EQ(MakeFullPath("/tmp/a/../b/./monday.dmy"), "/tmp/b/monday.dmy");
}

TEST(DayPaths, TheReportPdfGoesBesideTheDayUnderItsName)
{
    const std::string current = std::filesystem::current_path().string();
    const struct
    {
        const char* path;
        const char* title;
        // A string rather than a pointer, because the last row is put together from the current
        // folder at run time.
        std::string proposed;
    } cases[] = {
        {"/home/ann/days/monday.dmy", "monday.dmy", "/home/ann/days/monday.pdf"},
        {"/home/ann/my.days/week.2.DMY", "week.2.DMY", "/home/ann/my.days/week.2.pdf"},
        {"/home/ann/days/monday", "monday", "/home/ann/days/monday.pdf"},
        {"", "DW2", current + "/DW2.pdf"},
    };
    // Only the last extension gives way, so week.2.DMY becomes week.2.pdf. A day without a path
    // takes its title and the current folder.
    for (const auto& c : cases)
        EXPECT_EQ(ProposeReportPdfPath(c.path, c.title), c.proposed) << c.path << " " << c.title;
}
