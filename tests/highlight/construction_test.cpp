// The construction every language highlighter is built on, through a small language of the same
// shape as the guide's example: keywords by hash, a line comment, symbols, and the family routines.
#include <gtest/gtest.h>

#include "highlight/keywords.h"
#include "highlight/catalogue.h"
#include "scan.h"

namespace vor {
namespace {

using namespace std::string_view_literals;

enum class TDemoKind : std::uint8_t { tokNull, tokSpace, tokIdentifier, tokKeyword, tokComment, tokSymbol };

struct TDemoKeyword {
    int hash;
    std::string_view word;
};
// The hashes are the letter sums: i+f = 9+6 = 15 and t+h+e+n = 20+8+5+14 = 47.
constexpr TDemoKeyword kDemoKeywords[] = {{15, "if"}, {47, "then"}};
// Stops the build if a hash typed above does not belong to its word, since such a keyword could
// never be found.
static_assert(KeywordsHashedBy(kDemoKeywords, kAnyCaseLetterValues));
// The 64 must agree with the one IdentProc passes to HashRun, and it has to stay above the largest
// hash, 47.
constexpr TKeywordTable<64, TDemoKeyword> kDemoTable(kDemoKeywords);

constexpr THighlighterInfo kDemoInfo{
    .LanguageName = "Demo", .DefaultFilter = "Demo (*.demo)|*.demo", .SampleSource = "if x then y\n"};

// The base receives this class as a template argument and takes the attribute rows from it. The
// dispatch table picks a routine by the character at run_, and that routine sets tokenKind_ and
// moves run_ past the token.
class TDemoHighlighter : public TCatalogueScanner<TDemoHighlighter, TDemoKind> {
public:
    using enum TDemoKind;
    // No row answers the identifier role; "Space" is published by no property.
    static constexpr TAttributeRow<TDemoKind> kAttributes[] = {
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Comment", "CommentAttri", {tokComment}, arComment},
        {"Identifier", "IdentifierAttri", {tokIdentifier}},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Space", "", {tokSpace}, arWhitespace, {}, clWindow, clYellow},
    };

    TDemoHighlighter() : TCatalogueScanner(kDemoInfo, kDispatch) {}

private:
    // Only declared here: the initialiser needs the complete class to take the addresses of its
    // routines, so the definition follows the class.
    static const TDispatchTable kDispatch;

    // One pass gives both hash and length, and the table then compares the text ignoring case.
    // "IF" hashes to 15 and is found, while "iff" hashes to 21 and stays an identifier.
    void IdentProc()
    {
        std::int32_t length = 0;
        const int hash = HashRun(line_ + run_, kIdentChars, kAnyCaseLetterValues, 64, length);
        const bool keyword = kDemoTable.Find(hash, line_ + run_, length, SameIgnoringCase) != nullptr;
        tokenKind_ = keyword ? TDemoKind::tokKeyword : TDemoKind::tokIdentifier;
        // Advances only after the lookup, which still reads the word from line_ + run_.
        run_ += length;
    }
    // Stops before the line break, which becomes a token of its own: "#c\rx" gives the comment
    // "#c", then the break, then "x".
    void CommentProc()
    {
        tokenKind_ = TDemoKind::tokComment;
        SkipToLineBreak();
    }
    void SymbolProc() { CharTokenProc(TDemoKind::tokSymbol); }
};

constexpr TDemoHighlighter::TDispatchTable TDemoHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TDemoHighlighter::IdentProc, &TDemoHighlighter::SymbolProc);
    // Must come after FamilyDispatch has filled the table, as it replaces the entry for '#'.
    table.routines['#'] = &TDemoHighlighter::CommentProc;
    return table;
}();

// Writes each token as two letters of its attribute's name and its text in brackets. Two letters
// are needed to tell "Symbol" from "Space".
std::string Dump(std::string_view line)
{
    TDemoHighlighter h;
    std::string dump;
    for (const auto& t : testing::ScanLine(h, line, 0).tokens)
        dump += t.attribute.substr(0, 2) + "[" + t.text + "]";
    return dump;
}

TEST(HighlighterConstruction, FamilyRoutinesAndKeywords)
{
    // Both fields are views because some cases contain a NUL; the sv suffix keeps the full length,
    // where a plain literal would be cut at the NUL.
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

// Asks whether the call compiles, so a missing accessor yields false instead of a build error.
template <class T>
concept HasSpaceAttri = requires(const T& h) { h.SpaceAttri(); };
template <class T>
concept HasStringAttri = requires(const T& h) { h.StringAttri(); };

TEST(HighlighterConstruction, TheAttributeTableMakesTheAttributes)
{
    TDemoHighlighter h;
    // Registered under their names, sorted, whatever the table's order.
    std::vector<std::string> names;
    for (int i = 0; i < h.AttributeCount(); ++i)
        names.push_back(h.AttributeAt(i)->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Comment", "Identifier", "Reserved word", "Space", "Symbol"}));
    // The seven usual accessors exist for the rows that publish them, and give those rows.
    EXPECT_EQ(h.KeyAttri()->Name(), "Reserved word");
    EXPECT_EQ(h.SymbolAttri()->Name(), "Symbol");
    // The "Space" row has an empty property name and no row is for strings, so neither accessor
    // may exist.
    static_assert(!HasSpaceAttri<TDemoHighlighter> && !HasStringAttri<TDemoHighlighter>);
    // The looks are the defaults: nothing to store until they change, and a change is heard.
    const THighlighterAttributes& space = *h.DefaultAttribute(arWhitespace);
    EXPECT_EQ(space.Foreground(), clWindow);
    EXPECT_EQ(space.Background(), clYellow);
    EXPECT_EQ(h.KeyAttri()->Style(), kBold);
    EXPECT_FALSE(space.IsForegroundStored() || space.IsBackgroundStored() || h.KeyAttri()->IsStyleStored());
    struct Counter {
        int changes = 0;
        void Changed(TObject*) { ++changes; }
    } counter;
    h.AddChangeHook(MakeNotifyMethod<&Counter::Changed>(&counter));
    // The default style is bold, so clearing it is a real change: the hook fires once and the
    // style now needs storing.
    h.KeyAttri()->SetStyle({});
    EXPECT_EQ(counter.changes, 1);
    EXPECT_TRUE(h.KeyAttri()->IsStyleStored());
    // Each kind is painted with its row's attribute.
    const auto tokens = testing::ScanLine(h, "if x # c", 0).tokens;
    // The tokens are "if", a blank, "x", a blank and "# c"; the indexes below rely on exactly
    // these five.
    ASSERT_EQ(tokens.size(), 5U);
    EXPECT_EQ(tokens[0].attribute, "Reserved word");
    EXPECT_EQ(tokens[2].attribute, "Identifier");
    EXPECT_EQ(tokens[4].attribute, "Comment");
}

TEST(HighlighterConstruction, DescriptiveAnswersAndRoles)
{
    TDemoHighlighter h;
    EXPECT_EQ(h.LanguageName(), "Demo");
    EXPECT_EQ(h.DefaultFilter(), "Demo (*.demo)|*.demo");
    EXPECT_TRUE(h.IsFilterStored());
    // In Latin-1, 0xE9 is an accented letter and 0xD7 the multiplication sign, so only the first
    // belongs in identifiers.
    EXPECT_TRUE(h.IdentifierChars().test(0xE9));
    EXPECT_FALSE(h.IdentifierChars().test(0xD7));
    EXPECT_EQ(h.DefaultAttribute(arComment)->Name(), "Comment");
    // The table has an "Identifier" row, but it names no role, so asking by role finds nothing.
    EXPECT_EQ(h.DefaultAttribute(arIdentifier), nullptr);
    EXPECT_EQ(h.DefaultAttribute(6), nullptr);
}

TEST(HighlighterConstruction, WordListByName)
{
    // Commas, blanks and line breaks all separate words, and the empty pieces between them are
    // dropped, which leaves three.
    const TWordList any(",,Alpha,, beta\ngamma,", TWordList::TCase::Any);
    const TWordList exact("Alpha beta", TWordList::TCase::Exact);
    EXPECT_EQ(any.Count(), 3);
    EXPECT_TRUE(any.Contains("ALPHA"));
    EXPECT_TRUE(any.Contains("Gamma"));
    EXPECT_FALSE(any.Contains("alph"));
    EXPECT_TRUE(exact.Contains("Alpha"));
    EXPECT_FALSE(exact.Contains("alpha"));
}

// Words at the ends of the byte range, of every length class and added one by one are all found,
// and nothing else is.
TEST(HighlighterConstruction, WordListFindsEveryWordItHolds)
{
    const std::string longWord(70, 'q');
    const std::vector<std::string> words = {"\x01x", "a", "ab", "abc", "b", "\xE9t\xE9", "\xFF", "\xFFz", longWord};
    TWordList list(TWordList::TCase::Any);
    EXPECT_FALSE(list.Contains(""));
    for (const std::string& word : words)
        list.Add(word);
    for (const std::string& word : words)
        EXPECT_TRUE(list.Contains(word)) << word;
    // Near misses: prefixes of held words, a neighbouring first byte, and words of a held length
    // with other letters.
    for (const char* other : {"", "A B", "abcd", "c", "\x01", "\xFE", "\xFFy", "bb", "qq"})
        EXPECT_FALSE(list.Contains(other)) << other;
    EXPECT_FALSE(list.Contains(std::string(71, 'q')));
    EXPECT_TRUE(list.Contains("ABC"));
    // The empty word is found only once it has been added, and adding it must not disturb the
    // others.
    list.Add("");
    EXPECT_TRUE(list.Contains(""));
    EXPECT_TRUE(list.Contains("\x01X"));
    list.Clear();
    EXPECT_FALSE(list.Contains("a"));
}

// Both entries are filed under key 3 and so share a chain. For three characters of "abcd" the
// shorter "ab" is passed over, and "AbC" matches only when case is ignored; for two characters
// "ab" matches exactly. Key 9 has no chain and gives null.
TEST(HighlighterConstruction, HashListChainStopsAtLongerEntries)
{
    TVorHashEntryList list;
    list.AddEntry(3, std::make_unique<TVorHashEntry>("ab", 1));
    list.AddEntry(3, std::make_unique<TVorHashEntry>("AbC", 2));
    const char* line = "abcd";
    EXPECT_EQ(FindInChain(list, 3, line, 3, SameIgnoringCase)->Kind(), 2);
    EXPECT_EQ(FindInChain(list, 3, line, 3, SameChars), nullptr);
    EXPECT_EQ(FindInChain(list, 3, line, 2, SameChars)->Kind(), 1);
    EXPECT_EQ(FindInChain(list, 9, line, 2, SameChars), nullptr);
}

}  // namespace
}  // namespace vor
