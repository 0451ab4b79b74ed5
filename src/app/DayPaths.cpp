#include "app/DayPaths.h"

#include "app/DocumentType.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::string MakeFullPath(std::string_view path)
{
    std::error_code ignored;
    return std::filesystem::absolute(std::filesystem::path(path), ignored).lexically_normal().string();
}

bool IsSameDayPath(std::string_view first, std::string_view second)
{
    return std::ranges::equal(
        first, second, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string AddDefaultDayExtension(std::string_view name)
{
    std::string result(name);
    if (!std::filesystem::path(result).has_extension())
        result += GetDocumentTypeField(DocumentTypeField::Extension);
    return result;
}
