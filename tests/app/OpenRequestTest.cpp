/*
 * Checks the text form open("path") that carries the path of a day file, and the choice of the
 * folder used for open requests. Parsing runs over a table of accepted and refused texts,
 * formatting must refuse paths that would not parse back, and a round trip at the size limit joins
 * the two. The folder test works on one temporary home, and its steps depend on their order, since
 * each starts from the private folder the step before left.
 */
#include "app/OpenRequest.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(OpenRequest, OnlyTheExactFormCarriesAPath)
{
    // The form puts 8 bytes around the path, six before it and two after, so a slash and
    // MAX_OPEN_REQUEST_BYTES - 9 letters give a request of exactly the limit. One more letter
    // makes it too long.
    const std::string longPath = "/" + std::string(MAX_OPEN_REQUEST_BYTES - 9, 'a');
    struct Case
    {
        std::string request;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {R"(open("/home/ann/monday.dmy"))", "/home/ann/monday.dmy"},
        {R"(open("/home/ann/my days/(1) monday.dmy"))", "/home/ann/my days/(1) monday.dmy"},
        {"open(\"/home/ann/d\xC3\xBC\xC3\xA4t.dmy\")", "/home/ann/d\xC3\xBC\xC3\xA4t.dmy"},
        {"open(\"" + longPath + "\")", longPath}, // the longest request accepted
        {"open(\"" + longPath + "a\")", std::nullopt},
        {R"(open("relative/monday.dmy"))", std::nullopt},
        {R"(open(""))", std::nullopt},
        {R"(open("))", std::nullopt},
        {R"(open("/a"b.dmy"))", std::nullopt},
        {"open(\"/a\nb.dmy\")", std::nullopt},
        {"open(\"/a\tb.dmy\")", std::nullopt},
        {R"([open("/a.dmy")])", std::nullopt},
        {R"(OPEN("/a.dmy"))", std::nullopt},
        {R"( open("/a.dmy"))", std::nullopt},
        {"open(\"/a.dmy\")\r", std::nullopt},
        {R"(open("/a.dmy") )", std::nullopt},
        {R"(open(/a.dmy))", std::nullopt},
        {R"(print("/a.dmy"))", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseOpenRequest(c.request), c.path) << c.request.substr(0, 60);
}

TEST(OpenRequest, FormatRefusesWhatCouldNotBeParsed)
{
    EXPECT_EQ(FormatOpenRequest("/home/ann/my days/monday.dmy"), R"(open("/home/ann/my days/monday.dmy"))");
    for (const std::string path : {"/home/ann/say \"hi\".dmy", "monday.dmy", "", "/a\nb.dmy"})
        EXPECT_EQ(FormatOpenRequest(path), std::nullopt) << path;
    const std::string longest = "/" + std::string(MAX_OPEN_REQUEST_BYTES - 9, 'a');
    EXPECT_EQ(ParseOpenRequest(FormatOpenRequest(longest).value()), longest);
    EXPECT_EQ(FormatOpenRequest(longest + "a"), std::nullopt);
}

TEST(OpenRequestFolder, TheRuntimeFolderOrAPrivateOneOfTheUser)
{
    TemporaryFolder folder;
    const std::string home = folder.PathOf("home");
    const std::string privateFolder = home + "/.cache/lipotrak-counter-runtime";
    EXPECT_EQ(FindOpenRequestFolder("/run/user/1000", "", home), "/run/user/1000");

    // Without a runtime folder (or with a relative one), a folder of the user's own, mode 0700.
    EXPECT_EQ(FindOpenRequestFolder("", "", home), privateFolder);
    // lstat does not follow links, so the mode read is that of the folder itself; the mask drops
    // the file type bits.
    struct stat status = {};
    ASSERT_EQ(::lstat(privateFolder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(FindOpenRequestFolder("run/user", "", home), privateFolder);
    // An absolute cache folder, the second argument, goes before .cache in the home folder.
    EXPECT_EQ(FindOpenRequestFolder("", folder.PathOf("cache"), home),
              folder.PathOf("cache/lipotrak-counter-runtime"));
    EXPECT_EQ(FindOpenRequestFolder("", "", "relative/home"), std::nullopt);

    // A folder that others may enter, or a link planted in its place, is refused.
    ::chmod(privateFolder.c_str(), 0755);
    EXPECT_EQ(FindOpenRequestFolder("", "", home), std::nullopt);
    std::filesystem::remove(privateFolder);
    std::filesystem::create_directories(folder.PathOf("elsewhere"));
    ::chmod(folder.PathOf("elsewhere").c_str(), 0700);
    // The target belongs to the same user and has mode 0700, so the link alone is the reason for
    // the refusal.
    std::filesystem::create_directory_symlink(folder.PathOf("elsewhere"), privateFolder);
    EXPECT_EQ(FindOpenRequestFolder("", "", home), std::nullopt);

    // So is one another user made first.
    std::filesystem::remove(privateFolder);
    std::filesystem::create_directory(privateFolder);
    ::chmod(privateFolder.c_str(), 0700);
    // Giving a folder away takes root, so for other users this step is left out. The mode is still
    // 0700, which leaves the owner as the only difference.
    if (::geteuid() == 0 && ::chown(privateFolder.c_str(), 65534, 65534) == 0)
    {
        EXPECT_EQ(FindOpenRequestFolder("", "", home), std::nullopt);
    }
}
