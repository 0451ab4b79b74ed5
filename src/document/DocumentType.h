#pragma once

#include <string>

// The fields of the day document type (string 4), in their order there.
enum class DocumentTypeField
{
    WindowTitle,
    BaseName, // "DW": new days are "DW1", "DW2", ...
    FileNewName,
    FilterName, // "Dietora (*.dmy)"
    Extension,  // ".dmy"
    FileTypeId,
    FileTypeName,
};

std::string GetDocumentTypeField(DocumentTypeField field);
