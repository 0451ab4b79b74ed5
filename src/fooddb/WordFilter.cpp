/*
 * Searches texts held as one folded string. Assign joins the texts and records where each starts;
 * Filter splits the query, adds up the score of every word's best match in a text and sorts the
 * texts that hold all the words. Query and texts are folded alike, so matching is a plain byte
 * search that needs no case handling.
 */
#include "fooddb/WordFilter.h"

#include "common/AsciiText.h"
#include "common/TextCase.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace
{
// The score of a match, by where it stands in the text.
constexpr int kInsideWord = 1;
constexpr int kWordStart = 2;
constexpr int kWholeWord = 3;
constexpr int kTextStartBonus = 1;
// No occurrence scores above 3 + 1 = 4, which lets FindBestMatch stop early.
constexpr int kBestScore = kWholeWord + kTextStartBonus;

// Letters, digits and every byte of a UTF-8 sequence belong to words.
bool IsWordCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Capital A to Z needs no test, as the text is folded before it gets here.
    return (c >= 'a' && c <= 'z') || IsAsciiDigit(c) || byte >= 0x80;
}

// The query's words, folded as the texts are. Separators are ASCII, so folding the query whole
// keeps them and every word's UTF-8 sequences intact.
std::vector<std::string> SplitQuery(std::string_view query)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : FoldTextCase(query))
    {
        if (c == ' ' || c == '\t' || c == ',')
        {
            if (!word.empty())
                words.push_back(std::exchange(word, {}));
        }
        else
            word += c;
    }
    // The last word has no separator after it to push it.
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

struct Match
{
    int score = 0; // 0: the word does not occur
    std::size_t position = 0;
};

// The word's best-scoring occurrence in the text, the earliest of equal ones.
Match FindBestMatch(std::string_view text, std::string_view word)
{
    Match best;
    // An empty word would match everywhere, but SplitQuery yields none. Later occurrences can beat
    // the first: "egg" in "veggie, egg" scores 1 at position 1, then 3 at position 8.
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
    {
        const std::size_t end = at + word.size();
        const bool bStartsWord = at == 0 || !IsWordCharacter(text[at - 1]);
        const bool bEndsWord = end == text.size() || !IsWordCharacter(text[end]);
        const int score = (bStartsWord ? (bEndsWord ? kWholeWord : kWordStart) : kInsideWord) +
                          (at == 0 ? kTextStartBonus : 0);
        if (score > best.score)
            best = {score, at};
        if (score == kBestScore)
            break;
    }
    return best;
}

struct Ranked
{
    int score;
    std::size_t positions;
    std::size_t length;
    int index;

    bool operator<(const Ranked& other) const
    {
        if (score != other.score)
            return score > other.score;
        if (positions != other.positions)
            return positions < other.positions;
        if (length != other.length)
            return length < other.length;
        // std::sort may reorder equal entries, so the index makes the order definite.
        return index < other.index;
    }
};
} // namespace

void CWordFilter::Assign(const std::vector<std::string_view>& texts)
{
    m_folded.clear();
    // The leading 0 stays even without texts, as Count takes one off the number of entries.
    m_starts.assign(1, 0);
    for (const std::string_view text : texts)
    {
        AppendFoldedText(m_folded, text);
        // Texts of 5 and 3 bytes give the starts 0, 5, 8, so Text(1) is the 3 bytes from 5.
        m_starts.push_back(static_cast<std::uint32_t>(m_folded.size()));
    }
}

std::string_view CWordFilter::Text(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    return std::string_view(m_folded).substr(m_starts[i], m_starts[i + 1] - m_starts[i]);
}

std::vector<int> CWordFilter::Filter(std::string_view query) const
{
    const std::vector<std::string> words = SplitQuery(query);
    std::vector<int> indices;
    // A query of nothing but separators ends up here too.
    if (words.empty())
    {
        indices.resize(static_cast<std::size_t>(Count()));
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }

    std::vector<Ranked> ranked;
    for (int index = 0; index < Count(); ++index)
    {
        const std::string_view text = Text(index);
        Ranked entry{0, 0, text.size(), index};
        for (const std::string& word : words)
        {
            const Match match = FindBestMatch(text, word);
            if (match.score == 0)
            {
                // One absent word rejects the text, whatever the words before it scored.
                entry.score = 0;
                break;
            }
            // For "milk whole" in "milk, whole", the first word adds 4 at position 0 and the
            // second 3 at position 6: score 7, positions 6.
            entry.score += match.score;
            entry.positions += match.position;
        }
        if (entry.score > 0)
            ranked.push_back(entry);
    }
    std::sort(ranked.begin(), ranked.end());
    indices.reserve(ranked.size());
    for (const Ranked& entry : ranked)
        indices.push_back(entry.index);
    return indices;
}
