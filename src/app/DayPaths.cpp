/*
 * Path helpers that work on the text of a path, so links are not resolved.
 */
#include "app/DayPaths.h"

#include "common/AsciiText.h"
#include "document/DocumentType.h"

#include <filesystem>

std::string MakeFullPath(std::string_view path)
{
    std::error_code ignored;
    return std::filesystem::absolute(std::filesystem::path(path), ignored).lexically_normal().string();
}

bool IsSameDayPath(std::string_view first, std::string_view second)
{
    return IsSameIgnoringAsciiCase(first, second);
}

std::string AddDefaultDayExtension(std::string_view name)
{
    std::string result(name);
    // Any extension counts, so "day.5" stays as typed while "lunch" gets the default one.
    if (!std::filesystem::path(result).has_extension())
        result += GetDocumentTypeField(DocumentTypeField::Extension);
    return result;
}
