/*
 * Picks one field, by its position, out of the newline-separated day document type string.
 */
#include "document/DocumentType.h"

#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace
{
constexpr char FIELD_SEPARATOR = '\n';
} // namespace

std::string GetDocumentTypeField(DocumentTypeField field)
{
    const std::string text = LoadString(IDS_DAY_DOCUMENT_TYPE);
    std::size_t start = 0;
    for (int nField = 0; nField < static_cast<int>(field); ++nField)
    {
        start = text.find(FIELD_SEPARATOR, start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    // For the last field find returns npos, and npos - start still reaches the end, so substr
    // takes the rest.
    return text.substr(start, text.find(FIELD_SEPARATOR, start) - start);
}
