// Searching UTF-8 text: Latin-1 letters fold only as the second byte of their own sequences, and
// every byte of a non-ASCII character belongs to a word.
#include "search/editsearch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace vor {
namespace {

using V = std::vector<std::int32_t>;

// Reports one-based positions counted in bytes, not characters: an accented Latin-1 letter takes
// two, so in "CAFÉ café Café" the words start at 1, 7 and 13.
V FindAll(std::string_view pattern, std::string_view text, bool caseSensitive, bool wholeWord,
          TTextEncoding encoding = TTextEncoding::Utf8)
{
    TVorEditSearch engine;
    engine.SetEncoding(encoding);
    engine.SetPattern(pattern);
    engine.SetCaseSensitive(caseSensitive);
    engine.SetWholeWordOnly(wholeWord);
    const std::int32_t count = engine.FindAllInLine(text);
    V result;
    for (std::int32_t i = 0; i < count; ++i)
        result.push_back(engine.MatchAt(i));
    return result;
}

TEST(EditSearchUtf8, FoldsAsciiAndLatin1LettersAndBoundsWordsByCharacters)
{
    // Several cases pair bytes that lie 0x20 apart without being case partners. After the lead C3,
    // 97 and B7 are two signs, and 9F and BF are two unrelated letters; under the lead C4, 80 and
    // A0 must not fold at all. In the whole-word cases a hit beside any byte of a multi-byte
    // character is refused, so "na" is found at 8 and not at 1.
    struct Case {
        const char* name;
        std::string pattern;
        std::string text;
        bool caseSensitive;
        bool wholeWord;
        V expected;
    } cases[] = {
        {"ascii folds", "ABC", "abc aBc", false, false, {1, 5}},
        {"latin-1 letters fold both ways", "caf\xC3\xA9", "CAF\xC3\x89 caf\xC3\xA9 Caf\xC3\x89", false, false,
         {1, 7, 13}},
        {"upper-case pattern finds lower case", "\xC3\x80\xC3\x9E", "\xC3\xA0\xC3\xBE", false, false, {1}},
        {"case kept", "caf\xC3\xA9", "CAF\xC3\x89 caf\xC3\xA9", true, false, {7}},
        {"multiplication and division signs stay apart", "\xC3\x97", "\xC3\xB7\xC3\x97", false, false, {3}},
        {"same trail byte under another lead does not fold", "\xC4\xA0", "\xC4\x80\xC4\xA0", false, false, {3}},
        {"code-page fold of lead bytes stays off", "\xC3\x81", "\xE3\x81\x82", false, false, {}},
        {"sharp s has no partner", "\xC3\x9F", "\xC3\xBF\xC3\x9F", false, false, {3}},
        {"whole word of ascii beside a letter with accent", "na", "na\xC3\xAFve na", false, true, {8}},
        {"word end after a non-ascii character", "ve", "na\xC3\xAFve", false, true, {}},
        {"wide characters are word characters", "\xE8\xAA\x9E", "\xE6\x97\xA5\xE8\xAA\x9E \xE8\xAA\x9E", false, true,
         {8}},
        {"punctuation still bounds words", "foo", "(foo) foo_", false, true, {2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindAll(c.pattern, c.text, c.caseSensitive, c.wholeWord), c.expected) << c.name;
}

// Both searches find nothing in the UTF-8 table above, so it is the encoding setting, not the
// bytes, that selects the folding and word rules.
TEST(EditSearchUtf8, CodePageTextKeepsItsOwnRules)
{
    // The same bytes as code-page text: Ã folds to ã, and ¯ bounds a word.
    EXPECT_EQ(FindAll("\xC3\x81", "\xE3\x81\x82", false, false, TTextEncoding::Windows1252), (V{1}));
    EXPECT_EQ(FindAll("ve", "na\xC3\xAFve", false, true, TTextEncoding::Windows1252), (V{5}));
}

// The plain reading of the rule: position i of the pattern compares through the Latin-1 fold when
// the pattern's byte before it is the lead 0xC3, through the ASCII fold otherwise.
unsigned char Fold(unsigned char c, bool afterC3)
{
    // ASCII letters fold wherever they stand, even right behind a stray C3, which the random text
    // can produce.
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    // É is C3 89 and é is C3 A9, so adding 32 to the second byte gives the lower case. 97 and 9F
    // stay out because B7 and BF are not their lower-case forms.
    if (afterC3 && c >= 0x80 && c <= 0x9E && c != 0x97)
        return static_cast<unsigned char>(c + 32);
    return c;
}

// Bytes from 0x80 up are answered before isalnum is asked, so the locale has no say in them. The
// unsigned parameter keeps the argument of isalnum in its permitted range.
bool IsWordByte(unsigned char c) { return c >= 0x80 || c == '_' || std::isalnum(c) != 0; }

// Tries each start in turn and compares byte by byte, with no tables, so it shares no shortcut
// with the engine. The pattern must not be empty: behind would equal start, and the loop could
// stand still.
V Reference(std::string_view text, std::string_view pattern, bool caseSensitive, bool wholeWord)
{
    V result;
    // Plain char may be signed, and then a comparison with 0xC3 would never be true.
    const auto at = [](std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Written as a sum, the condition is simply false when the pattern is longer than the text; a
    // subtraction of the unsigned sizes would wrap around.
    for (std::size_t start = 0; start + pattern.size() <= text.size();) {
        bool equal = true;
        for (std::size_t i = 0; i < pattern.size() && equal; ++i) {
            // The first pattern byte has nothing before it, so a pattern that starts with 89 does
            // not fold there, even where the text has C3 in front. Further on, looking at the
            // pattern alone is enough: C3 folds to itself only, so the text has the same lead once
            // the previous byte compared equal.
            const bool afterC3 = i > 0 && at(pattern, i - 1) == 0xC3;
            equal = caseSensitive ? at(text, start + i) == at(pattern, i)
                                  : Fold(at(text, start + i), afterC3) == Fold(at(pattern, i), afterC3);
        }
        const std::size_t behind = start + pattern.size();
        // The tests for the start and end of the text come first and keep the reads at start - 1
        // and behind inside it.
        const bool bounded = (start == 0 || !IsWordByte(at(text, start - 1))) &&
                             (behind == text.size() || !IsWordByte(at(text, behind)));
        if (equal && (!wholeWord || bounded)) {
            result.push_back(static_cast<std::int32_t>(start + 1));
            // An accepted hit is skipped whole, since occurrences may not overlap; a refused one
            // moves the start by a single byte.
            start = behind;
        } else {
            ++start;
        }
    }
    return result;
}

TEST(EditSearchUtf8, AgreesWithThePlainRuleOnRandomText)
{
    // Characters with case partners, signs, letters whose second byte folds under 0xC3 only, and
    // bytes of no valid sequence.
    const std::string pieces[] = {"a",        "A",        "\xC3\xA9", "\xC3\x89", "\xC3\x97", "\xC3\xB7",
                                  "\xC4\x80", "\xC4\xA0", "\xE3\x81\x82", "\xC3\x81", " ",  "_",
                                  "\xC3",     "\x89",     "\xF0\x9F\x98\x80"};
    // A fixed seed repeats the same rounds on each run with the same standard library, so a
    // reported round can be found again.
    std::mt19937 rng(20261215);
    // Both bounds are included, which is why draw subtracts one from the number of pieces.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const auto draw = [&](int count) {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += pieces[pick(0, static_cast<int>(std::size(pieces)) - 1)];
        return s;
    };
    // One engine serves all rounds, so anything left over from an earlier pattern or option would
    // show up as a difference.
    TVorEditSearch engine;
    engine.SetEncoding(TTextEncoding::Utf8);
    for (int round = 0; round < 3000; ++round) {
        // Every tenth round takes a long pattern of 20 to 40 pieces. At least one piece is always
        // drawn, as Reference needs.
        const std::string pattern = draw(round % 10 == 0 ? pick(20, 40) : pick(1, 4));
        std::string text = draw(pick(0, 80));
        // Long patterns would hardly ever occur by chance, so up to three copies are planted. They
        // go in at any byte offset, the end included, and may cut a character or an earlier copy
        // in two.
        for (int plants = pick(0, 3); plants > 0; --plants)
            text.insert(static_cast<std::size_t>(pick(0, static_cast<int>(text.size()))), pattern);
        engine.SetPattern(pattern);
        engine.SetCaseSensitive(pick(0, 2) == 0);
        engine.SetWholeWordOnly(pick(0, 1) == 0);
        // The options are read back from the engine, so both sides search under the same settings.
        const V expected = Reference(text, pattern, engine.CaseSensitive(), engine.WholeWordOnly());
        const std::int32_t count = engine.FindAllInLine(text);
        V found;
        for (std::int32_t i = 0; i < count; ++i)
            found.push_back(engine.MatchAt(i));
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace vor
