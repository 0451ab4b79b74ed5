/*
 * Looks up texts by id in a map parsed once from the compiled-in asset and fills in their
 * arguments.
 */
#include "strings/StringTable.h"

#include "common/TextFormat.h"
#include "strings/StringTableParser.h"

extern const char g_szStringAsset[];

namespace
{
const std::map<int, std::string>& GetStrings()
{
    // Parsed at the first lookup; if parsing throws, the next lookup tries again.
    static const std::map<int, std::string> strings = ParseStringTable(g_szStringAsset);
    return strings;
}
} // namespace

std::string LoadString(int id)
{
    const auto found = GetStrings().find(id);
    return found == GetStrings().end() ? std::string() : found->second;
}

bool HasString(int id)
{
    return GetStrings().contains(id);
}

std::string FormatString(int id, std::initializer_list<std::string_view> arguments)
{
    return FormatMessage(LoadString(id), arguments);
}
