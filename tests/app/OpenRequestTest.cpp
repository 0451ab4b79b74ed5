#include "app/OpenRequest.h"

#include <gtest/gtest.h>

TEST(OpenRequest, OnlyTheExactFormCarriesAPath)
{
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
