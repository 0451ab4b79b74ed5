#include "document/CArchive.h"

#include <algorithm>

CArchive::CArchive() : m_bStoring(true) {}

CArchive::CArchive(std::string_view bytes) : m_bStoring(false), m_loading(bytes) {}

void CArchive::WriteWord(std::uint16_t word)
{
    m_stored += static_cast<char>(word & 0xFF);
    m_stored += static_cast<char>(word >> 8);
}

std::uint16_t CArchive::ReadWord()
{
    if (m_loading.size() < 2)
        throw ArchiveFormatError("the file ends early");
    const auto low = static_cast<unsigned char>(m_loading[0]);
    const auto high = static_cast<unsigned char>(m_loading[1]);
    m_loading.remove_prefix(2);
    return static_cast<std::uint16_t>(low | high << 8);
}

std::uint32_t CArchive::TakeIndex()
{
    if (m_nNextIndex > MAX_OBJECT_INDEX)
        throw ArchiveFormatError("too many objects");
    return m_nNextIndex++;
}

void CArchive::WriteObject(CObject& object)
{
    const std::string_view name = object.GetClassName();
    const auto known = std::ranges::find(m_classIndices, name, &std::pair<std::string, std::uint32_t>::first);
    if (known == m_classIndices.end())
    {
        // The description takes its index before the object. Without nested objects, the first
        // record uses 1 and 2, and a second of the same class is tagged 0x8001 and takes 3.
        const std::uint32_t classIndex = TakeIndex();
        WriteWord(NEW_CLASS_TAG);
        WriteWord(object.GetSchema());
        WriteWord(static_cast<std::uint16_t>(name.size()));
        m_stored += name;
        m_classIndices.emplace_back(name, classIndex);
    }
    else
        WriteWord(static_cast<std::uint16_t>(CLASS_REFERENCE_TAG | known->second));
    // Taken before Transfer, so objects nested in the fields get higher indices; ReadObject keeps
    // the same order.
    TakeIndex();
    object.Transfer(*this);
}

void CArchive::ReadClassDescription(const CObject& object)
{
    const std::uint16_t schema = ReadWord();
    const std::uint16_t length = ReadWord();
    // Checked before the cut, since substr would quietly return a shorter name.
    if (length > MAX_CLASS_NAME_LENGTH || m_loading.size() < length)
        throw ArchiveFormatError("bad class name");
    const std::string_view name = m_loading.substr(0, length);
    m_loading.remove_prefix(length);
    if (name != object.GetClassName() || schema != object.GetSchema())
        throw ArchiveFormatError("unexpected class");
    m_classIndices.emplace_back(name, TakeIndex());
}

void CArchive::ReadObject(CObject& object)
{
    const std::uint16_t tag = ReadWord();
    if (tag == NEW_CLASS_TAG)
        ReadClassDescription(object);
    else
    {
        const std::uint32_t classIndex = tag & ~CLASS_REFERENCE_TAG;
        const bool bKnownClass = std::ranges::any_of(
            m_classIndices, [&](const auto& entry)
            { return entry.first == object.GetClassName() && entry.second == classIndex; });
        if ((tag & CLASS_REFERENCE_TAG) == 0 || !bKnownClass)
            throw ArchiveFormatError("bad object tag");
    }
    TakeIndex();
    object.Transfer(*this);
}
