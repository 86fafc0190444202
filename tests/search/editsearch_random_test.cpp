// The engine against a plain find-based search on random texts over the whole byte range.
#include "search/editsearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/codepage.h"

namespace vor {
namespace {

bool IsWordByte(char c)
{
    return c == '_' || codepage::IsCharAlphaNumeric(static_cast<unsigned char>(c));
}

// Leftmost occurrences first; an accepted one is skipped as a whole, a rejected one by one byte.
std::vector<std::int32_t> Reference(std::string_view text, std::string_view pattern, bool caseSensitive,
                                    bool wholeWord)
{
    const std::string haystack = caseSensitive ? std::string(text) : codepage::AnsiLowerCase(text);
    const std::string needle = caseSensitive ? std::string(pattern) : codepage::AnsiLowerCase(pattern);
    std::vector<std::int32_t> result;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at)) {
        const std::size_t behind = at + needle.size();
        const bool bounded =
            (at == 0 || !IsWordByte(text[at - 1])) && (behind == text.size() || !IsWordByte(text[behind]));
        if (wholeWord && !bounded) {
            ++at;
            continue;
        }
        result.push_back(static_cast<std::int32_t>(at + 1));
        at = behind;
    }
    return result;
}

class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : rng_(seed) {}

    // A few bytes from anywhere in the range, with case partners, word and delimiter bytes
    // likely, so that hits, folds and word bounds all occur.
    std::string Alphabet()
    {
        std::string alphabet;
        const int size = Int(1, 6);
        for (int i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(Int(0, 255));
            alphabet += static_cast<char>(c);
            if (Int(0, 1) == 0)
                alphabet += static_cast<char>(codepage::CharUpper(c));
        }
        if (Int(0, 2) == 0)
            alphabet += Int(0, 1) == 0 ? ' ' : '_';
        return alphabet;
    }

    std::string Draw(const std::string& alphabet, int length)
    {
        std::string s;
        for (int i = 0; i < length; ++i)
            s += alphabet[static_cast<std::size_t>(Int(0, static_cast<int>(alphabet.size()) - 1))];
        return s;
    }

    // Copies of the pattern, some with their case changed, planted among random bytes.
    std::string Text(const std::string& alphabet, const std::string& pattern, int length)
    {
        std::string text = Draw(alphabet, length);
        for (int plants = Int(0, 4); plants > 0 && pattern.size() <= text.size(); --plants) {
            std::string copy = pattern;
            if (Int(0, 1) == 0)
                copy = codepage::AnsiUpperCase(copy);
            text.replace(static_cast<std::size_t>(Int(0, static_cast<int>(text.size() - copy.size()))),
                         copy.size(), copy);
        }
        return text;
    }

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

private:
    std::mt19937 rng_;
};

TEST(EditSearchRandom, AgreesWithPlainSearch)
{
    RandomTexts random(20240611);
    TVorEditSearch engine;
    for (int round = 0; round < 4000; ++round) {
        const std::string alphabet = random.Alphabet();
        const bool longPattern = round % 10 == 0;
        const std::string pattern =
            random.Draw(alphabet, longPattern ? random.Int(250, 400) : random.Int(1, 8));
        const std::string buffer = random.Text(alphabet, pattern, random.Int(0, longPattern ? 3000 : 300));
        // The searched text is a view: the byte after it must not count, as for a line in a file.
        const std::string_view text(buffer.data(), buffer.size() - (buffer.empty() ? 0 : random.Int(0, 1)));
        engine.SetPattern(pattern);
        engine.SetCaseSensitive(random.Int(0, 1) == 0);
        engine.SetWholeWordOnly(random.Int(0, 1) == 0);

        const auto expected = Reference(text, pattern, engine.CaseSensitive(), engine.WholeWordOnly());
        ASSERT_EQ(engine.FindAllInLine(text), static_cast<std::int32_t>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(engine.MatchAt(static_cast<std::int32_t>(i)), expected[i])
                << "round " << round << " match " << i;
    }
}

}  // namespace
}  // namespace vor
