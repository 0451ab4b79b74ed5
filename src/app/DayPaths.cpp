/*
 * Turns names and paths of day files into the forms that the program compares, saves and prints
 * to.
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

std::string ProposeReportPdfPath(std::string_view dayPath, std::string_view title)
{
    std::filesystem::path path(MakeFullPath(dayPath.empty() ? title : dayPath));
    // A saved day "/d/mon.dmy" gives "/d/mon.pdf".
    return path.replace_extension(".pdf").string();
}

std::string AddDefaultDayExtension(std::string_view name)
{
    std::string result(name);
    // "monday" becomes "monday.dmy", while "monday.txt" has an extension already and stays as
    // typed.
    if (!std::filesystem::path(result).has_extension())
        result += GetDocumentTypeField(DocumentTypeField::Extension);
    return result;
}
