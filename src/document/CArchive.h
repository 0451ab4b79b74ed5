#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class CObject;

// Thrown when a stream breaks the archive format or ends early, or when storing would pass
// the largest object index.
struct ArchiveFormatError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Little-endian stream of 16-bit words and object records sharing one object table: every
// class description and every object takes the next index from 1 upward, in stream order.
class CArchive
{
public:
    static constexpr std::uint16_t NEW_CLASS_TAG = 0xFFFF;
    static constexpr std::uint16_t CLASS_REFERENCE_TAG = 0x8000;
    static constexpr std::uint32_t MAX_OBJECT_INDEX = 32765;
    static constexpr std::size_t MAX_CLASS_NAME_LENGTH = 63;

    // An archive that stores into an internal buffer.
    CArchive();
    // An archive that loads from the bytes (which must outlive it).
    explicit CArchive(std::string_view bytes);

    bool IsStoring() const { return m_bStoring; }
    const std::string& StoredBytes() const { return m_stored; }
    std::size_t RemainingBytes() const { return m_loading.size(); }

    void WriteWord(std::uint16_t word);
    std::uint16_t ReadWord();

    void WriteObject(CObject& object);
    // Reads one object record of the object's class into the object.
    void ReadObject(CObject& object);

private:
    std::uint32_t TakeIndex();
    void ReadClassDescription(const CObject& object);

    bool m_bStoring;
    std::string m_stored;
    std::string_view m_loading;
    std::uint32_t m_nNextIndex = 1;
    std::vector<std::pair<std::string, std::uint32_t>> m_classIndices;
};

// Root of the classes that live in day files: a class name, a schema number and one Transfer
// operation that stores or loads the object's fields.
class CObject
{
public:
    virtual ~CObject() = default;
    virtual std::string_view GetClassName() const = 0;
    virtual std::uint16_t GetSchema() const = 0;
    virtual void Transfer(CArchive& archive) = 0;
};
