#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A settings file's text parsed for reading, so that a key's value is found without a pass over
// the text. The first section of a name counts, and in it the first line of a key: the ones
// CSettingsText edits. Reading the text notes only where its sections are; a section's keys are
// gathered when the section is first asked for, so a huge file costs little more than the
// sections the program reads. The index points into the text it holds, so it stays in place.
class CSettingsIndex
{
public:
    explicit CSettingsIndex(std::string text);
    CSettingsIndex(const CSettingsIndex&) = delete;
    CSettingsIndex& operator=(const CSettingsIndex&) = delete;

    std::optional<std::string_view> FindValue(std::string_view section, std::string_view key);

private:
    // Hash and comparison of names as the settings syntax matches them.
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct NameEqual
    {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using KeyValues = std::unordered_map<std::string_view, std::string_view, NameHash, NameEqual>;

    struct Section
    {
        std::string_view name;
        std::string_view lines; // up to the next heading
    };

    // The keys of the first section of the name, or null when there is none.
    const KeyValues* FindSectionKeys(std::string_view section);

    std::string m_text;
    std::vector<Section> m_sections;
    // The sections asked for so far, by the name asked for; nothing for a section that is absent.
    std::unordered_map<std::string, std::optional<KeyValues>, NameHash, NameEqual> m_askedSections;
};
