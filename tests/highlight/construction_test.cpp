// The construction every language highlighter is built on, through a small language of the same
// shape as the guide's example: keywords by hash, a line comment, symbols, and the family routines.
#include <gtest/gtest.h>

#include "highlight/keywords.h"
#include "highlight/scanner.h"
#include "scan.h"

namespace vor {
namespace {

using namespace std::string_view_literals;

enum class TDemoKind : std::uint8_t { tokNull, tokSpace, tokIdentifier, tokKeyword, tokComment, tokSymbol };

struct TDemoKeyword {
    int hash;
    std::string_view word;
};
// The hashes are sums of the letters' places in the alphabet: 9 + 6 for "if" and 20 + 8 + 5 + 14
// for "then". The assertion below stops the build if a word is listed under the wrong hash.
constexpr TDemoKeyword kDemoKeywords[] = {{15, "if"}, {47, "then"}};
static_assert(KeywordsHashedBy(kDemoKeywords, kAnyCaseLetterValues));
// The size 64 must agree with the 64 that IdentProc passes to HashRun, or hashes and slots would
// no longer match.
constexpr TKeywordTable<64, TDemoKeyword> kDemoTable(kDemoKeywords);

constexpr THighlighterInfo kDemoInfo{.LanguageName = "Demo", .DefaultFilter = "Demo (*.demo)|*.demo"};

// The base class scans through the table given to its constructor, which names a member routine
// for a character. A routine sets tokenKind_ and moves run_ past the token.
class TDemoHighlighter : public TScanningHighlighter<TDemoHighlighter, TDemoKind> {
public:
    TDemoHighlighter() : TScanningHighlighter(kDemoInfo, kDispatch)
    {
        auto* comment = AddAttribute("Comment");
        auto* identifier = AddAttribute("Identifier");
        auto* keyword = AddAttribute("Reserved word");
        auto* space = AddAttribute("Space");
        auto* symbol = AddAttribute("Symbol");
        BindAttributeChanges();
        using enum TDemoKind;
        PaintKinds<TDemoKind>({{tokSpace, space}, {tokIdentifier, identifier}, {tokKeyword, keyword},
                               {tokComment, comment}, {tokSymbol, symbol}});
        // Identifier and Space are left out, so asking for the arIdentifier role gives null even
        // though the attribute exists.
        SetRoleAttributes({.Comment = comment, .Keyword = keyword, .Symbol = symbol});
    }

private:
    // Defined after the class because a constexpr member would need its initializer here, where
    // the class is still incomplete.
    static const TDispatchTable kDispatch;

    void IdentProc()
    {
        // HashRun measures the whole identifier while hashing it. Find compares the text at run_,
        // so run_ may move on only afterwards. "thenx" has length 5 and matches no keyword, so all
        // of it becomes one identifier.
        std::int32_t length = 0;
        const int hash = HashRun(line_ + run_, kIdentChars, kAnyCaseLetterValues, 64, length);
        const bool keyword = kDemoTable.Find(hash, line_ + run_, length, SameIgnoringCase) != nullptr;
        tokenKind_ = keyword ? TDemoKind::tokKeyword : TDemoKind::tokIdentifier;
        run_ += length;
    }
    void CommentProc()
    {
        tokenKind_ = TDemoKind::tokComment;
        SkipToLineBreak();
    }
    void SymbolProc() { CharTokenProc(TDemoKind::tokSymbol); }
};

constexpr TDemoHighlighter::TDispatchTable TDemoHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TDemoHighlighter::IdentProc, &TDemoHighlighter::SymbolProc);
    // Has to come after FamilyDispatch, which fills the table; this entry replaces the one given
    // there for "#".
    table.routines['#'] = &TDemoHighlighter::CommentProc;
    return table;
}();

std::string Dump(std::string_view line)
{
    // A fresh highlighter for each line keeps the cases independent. The first two letters are
    // enough to tell the five attribute names apart.
    TDemoHighlighter h;
    std::string dump;
    for (const auto& t : testing::ScanLine(h, line, 0).tokens)
        dump += t.attribute.substr(0, 2) + "[" + t.text + "]";
    return dump;
}

TEST(HighlighterConstruction, FamilyRoutinesAndKeywords)
{
    // The fields are string views so that the sv literals keep their full length: "a\0b"sv has
    // three characters, while a plain char pointer would end at the NUL.
    const struct {
        std::string_view line;
        std::string_view tokens;
    } cases[] = {
        {"", ""sv},
        {"IF x Then", "Re[IF]Sp[ ]Id[x]Sp[ ]Re[Then]"sv},
        {"iff if_ thenx", "Id[iff]Sp[ ]Id[if_]Sp[ ]Id[thenx]"sv},
        {" \t\x01x", "Sp[ \t\x01]Id[x]"sv},
        {"a\r\nb\rc\nd", "Id[a]Sp[\r\n]Id[b]Sp[\r]Id[c]Sp[\n]Id[d]"sv},
        {"#c\rx", "Co[#c]Sp[\r]Id[x]"sv},
        // A NUL inside the line is an ordinary character; it ends neither the line nor a comment.
        {"a\0b"sv, "Id[a]Sy[\0]Id[b]"sv},
        {"# c\0d"sv, "Co[# c\0d]"sv},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dump(c.line), c.tokens) << ::testing::PrintToString(std::string(c.line));
}

TEST(HighlighterConstruction, DescriptiveAnswersAndRoles)
{
    TDemoHighlighter h;
    EXPECT_EQ(h.LanguageName(), "Demo");
    EXPECT_EQ(h.DefaultFilter(), "Demo (*.demo)|*.demo");
    EXPECT_TRUE(h.IsFilterStored());
    // In Latin-1, 0xE9 is an accented letter, while 0xD7, the multiplication sign, sits among the
    // letters without being one.
    EXPECT_TRUE(h.IdentifierChars().test(0xE9));
    EXPECT_FALSE(h.IdentifierChars().test(0xD7));
    EXPECT_EQ(h.DefaultAttribute(arComment)->Name(), "Comment");
    EXPECT_EQ(h.DefaultAttribute(arIdentifier), nullptr);
    EXPECT_EQ(h.DefaultAttribute(6), nullptr);
}

TEST(HighlighterConstruction, WordListByName)
{
    const TWordList any(",,Alpha,, beta\ngamma,", TWordList::TCase::Any);
    const TWordList exact("Alpha beta", TWordList::TCase::Exact);
    // Commas, blanks and line breaks all separate words, and several in a row add no empty
    // entries.
    EXPECT_EQ(any.Count(), 3);
    EXPECT_TRUE(any.Contains("ALPHA"));
    EXPECT_TRUE(any.Contains("Gamma"));
    EXPECT_FALSE(any.Contains("alph"));
    EXPECT_TRUE(exact.Contains("Alpha"));
    EXPECT_FALSE(exact.Contains("alpha"));
}

TEST(HighlighterConstruction, HashListChainStopsAtLongerEntries)
{
    TVorHashEntryList list;
    // Both entries are filed under hash 3, so a lookup has to walk the chain and compare the text.
    list.AddEntry(3, std::make_unique<TVorHashEntry>("ab", 1));
    list.AddEntry(3, std::make_unique<TVorHashEntry>("AbC", 2));
    const char* line = "abcd";
    // With length 3 the shorter "ab" is passed over and "AbC" matches "abc" if case is ignored.
    // The exact comparison below finds nothing, and with length 2 "ab" is the match.
    EXPECT_EQ(FindInChain(list, 3, line, 3, SameIgnoringCase)->Kind(), 2);
    EXPECT_EQ(FindInChain(list, 3, line, 3, SameChars), nullptr);
    EXPECT_EQ(FindInChain(list, 3, line, 2, SameChars)->Kind(), 1);
    EXPECT_EQ(FindInChain(list, 9, line, 2, SameChars), nullptr);
}

}  // namespace
}  // namespace vor
