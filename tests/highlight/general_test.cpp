/*
 * Checks the configurable general highlighter: its scanning under different comment styles, string
 * delimiters and keyword lists, its change notifications, and the saving of its keywords. A local
 * Describe turns a scanned line into "Kind[text]" text and hands back the end state as an enum
 * value, which the scanning tests compare with tables or single strings. Settings made on a
 * highlighter stay in force for the later steps of the same test, so the order of calls within a
 * test matters.
 */
#include "highlight/lang/general.h"

#include <gtest/gtest.h>

#include "describe.h"
#include "support/scratchregistry.h"

namespace vor {
namespace {

using enum TGeneralRange;
using enum TCommentStyle;

// Indexed by token kind, so the order must follow the highlighter's kind values; a wrong order
// still compiles but misnames tokens. With ten kinds and only eight attributes, attribute names
// alone could not tell all kinds apart.
constexpr const char* kKindNames[] = {"Comment", "Identifier", "Keyword", "Null",   "Number",
                                      "Preprocessor", "Space", "String",  "Symbol", "Unknown"};

// Wraps DescribeKinds so that the tests can pass and receive TGeneralRange instead of raw
// integers. `to` may be null when the end state is of no interest.
std::string Describe(TRadUvieralHighlighter& h, std::string_view line, TGeneralRange from = rngGenNormal,
                     TGeneralRange* to = nullptr)
{
    std::int32_t end = 0;
    std::string tokens = testing::DescribeKinds(h, kKindNames, line, static_cast<std::int32_t>(from), &end);
    if (to)
        *to = static_cast<TGeneralRange>(end);
    return tokens;
}

TEST(GeneralHighlighter, WithoutCommentStylesOnlyTwoSlashesComment)
{
    TRadUvieralHighlighter h;
    // A number takes in a lower-case x but not an upper-case one: 12x is one token, 3X gives 3 and
    // the identifier X. Two dots in a row end a number before the first of them, so 1..5 gives 1,
    // two unknown dots and 5.
    const struct {
        const char* line;
        const char* tokens;
    } cases[] = {
        {"{a} (*b*) /*c*/ ;d", "Symbol[{] Identifier[a] Unknown[}] Space[ ] Symbol[(] Unknown[*] Identifier[b] "
                               "Unknown[*] Unknown[)] Space[ ] Symbol[/] Unknown[*] Identifier[c] Unknown[*] "
                               "Symbol[/] Space[ ] Symbol[;] Identifier[d]"},
        {"x // {(*", "Identifier[x] Space[ ] Comment[// {(*]"},
        {"'it''s' '''' 'open", "String['it'] String['s'] Space[ ] String[''''] Space[ ] String['open]"},
        {"\"dq\"", "Unknown[\"] Identifier[dq] Unknown[\"]"},
        {"#13#10 # $FF $", "String[#13] String[#10] Space[ ] String[#] Space[ ] Number[$FF] Space[ ] Number[$]"},
        {"0x1F 1..5 1.5e3 12x 3X", "Number[0x1F] Space[ ] Number[1] Unknown[.] Unknown[.] Number[5] Space[ ] "
                                   "Number[1.5e3] Space[ ] Number[12x] Space[ ] Number[3] Identifier[X]"},
        {"(. a_1 caf\xE9", "Symbol[(] Unknown[.] Space[ ] Identifier[a_1] Space[ ] Identifier[caf] Unknown[\xE9]"},
    };
    for (const auto& c : cases) {
        TGeneralRange end{};
        EXPECT_EQ(Describe(h, c.line, rngGenNormal, &end), c.tokens) << c.line;
        // With no comment style set, nothing in these rows may carry over to the next line, not
        // even the unclosed string.
        EXPECT_EQ(end, rngGenNormal) << c.line;
    }
}

TEST(GeneralHighlighter, CommentStylesOpenAndCloseOverLines)
{
    TRadUvieralHighlighter h;
    // The styles are enabled together so that the rows can show each opener being closed only by
    // its own closer.
    h.SetComments({csAnsiStyle, csPasStyle, csCStyle, csAsmStyle});
    const struct {
        TGeneralRange from;
        const char* line;
        const char* tokens;
        TGeneralRange to;
    } cases[] = {
        {rngGenNormal, "(*) a", "Comment[(*) a]", rngGenAnsi},
        {rngGenAnsi, "b *) c", "Comment[b *)] Space[ ] Identifier[c]", rngGenNormal},
        {rngGenNormal, "(. x", "Symbol[(.] Space[ ] Identifier[x]", rngGenNormal},
        {rngGenNormal, "{ a", "Comment[{ a]", rngGenBrace},
        {rngGenBrace, "", "", rngGenBrace},
        {rngGenBrace, "*/ } x", "Comment[*/ }] Space[ ] Identifier[x]", rngGenNormal},
        {rngGenNormal, "/*/ x", "Comment[/*/] Space[ ] Identifier[x]", rngGenNormal},
        {rngGenNormal, "/* a *) }", "Comment[/* a *) }]", rngGenC},
        {rngGenC, "*/", "Comment[*/]", rngGenNormal},
        {rngGenNormal, "a ; b { c", "Identifier[a] Space[ ] Comment[; b { c]", rngGenNormal},
        {rngGenNormal, "#define", "String[#] Identifier[define]", rngGenNormal},
    };
    for (const auto& c : cases) {
        TGeneralRange end{};
        EXPECT_EQ(Describe(h, c.line, c.from, &end), c.tokens) << c.line;
        EXPECT_EQ(end, c.to) << c.line;
    }
    h.SetComments({csBasStyle});
    EXPECT_EQ(Describe(h, "; b"), "Comment[; b]");
    // A comment carried over closes even when its style has been switched off since.
    EXPECT_EQ(Describe(h, "x *)", rngGenAnsi), "Comment[x *)]");
    // SetComments replaced the earlier set instead of adding to it, so the brace is an ordinary
    // symbol again.
    EXPECT_EQ(Describe(h, "{ x"), "Symbol[{] Space[ ] Identifier[x]");
}

TEST(GeneralHighlighter, PreprocessorLinesAndTheStringDelimiter)
{
    TRadUvieralHighlighter h;
    // With detection on, # claims the rest of the line: "#13 x" becomes one Preprocessor token,
    // whereas #13 is a String token when detection is off.
    h.SetDetectPreprocessor(true);
    h.SetStringDelim(TStringDelim::sdDoubleQuote);
    EXPECT_EQ(h.StringDelim(), TStringDelim::sdDoubleQuote);
    EXPECT_EQ(Describe(h, "#13 x"), "Preprocessor[#13 x]");
    // Only the chosen delimiter opens a string. With the double quote set, 'no' falls apart into
    // two Unknown quotes around an identifier.
    EXPECT_EQ(Describe(h, "a = \"s\" + 'no'"), "Identifier[a] Space[ ] Unknown[=] Space[ ] String[\"s\"] Space[ ] "
                                              "Unknown[+] Space[ ] Unknown['] Identifier[no] Unknown[']");
    h.SetStringDelim(TStringDelim::sdSingleQuote);
    EXPECT_EQ(Describe(h, "'s'"), "String['s']");
}

TEST(GeneralHighlighter, KeywordsMatchInAnyLetterCase)
{
    TRadUvieralHighlighter h;
    testing::ChangeCounter counter;
    // The hook keeps the address of `counter`, and the counter is not reset, so the expected
    // values below are running totals.
    h.AddChangeHook(MakeNotifyMethod<&testing::ChangeCounter::Changed>(&counter));

    std::vector<std::string> words{"begin", "END", "Begin"};
    // The list is passed as a named variable because the call changes it in place. Setting three
    // words sends one notification, not one per word.
    h.SetKeyWords(words);
    EXPECT_EQ(counter.calls, 1);
    // The caller's list is upper-cased too; duplicates are dropped.
    EXPECT_EQ(words, (std::vector<std::string>{"BEGIN", "END", "BEGIN"}));
    EXPECT_EQ(h.KeyWords(), (std::vector<std::string>{"BEGIN", "END"}));
    EXPECT_EQ(Describe(h, "Begin BEGIN end ends"), "Keyword[Begin] Space[ ] Keyword[BEGIN] Space[ ] Keyword[end] "
                                                   "Space[ ] Identifier[ends]");
    // The whole word has to match: "en" is only the start of a keyword and is refused.
    EXPECT_TRUE(h.IsKeywordText("eNd"));
    EXPECT_FALSE(h.IsKeywordText("en"));

    // Comment styles and preprocessor detection let attached editors repaint; the delimiter and
    // the word characters do not.
    h.SetComments({csCStyle});
    h.SetDetectPreprocessor(true);
    // Repeating the present value sends nothing. The total of 3 is one call each for the keywords,
    // the comment styles and the first switch of detection.
    h.SetDetectPreprocessor(true);
    EXPECT_EQ(counter.calls, 3);
    h.SetStringDelim(TStringDelim::sdDoubleQuote);
    h.SetIdentifierChars("abc");
    EXPECT_EQ(counter.calls, 3);
}

TEST(GeneralHighlighter, IdentifierCharsOnlyChangeWordCharacters)
{
    TRadUvieralHighlighter h;
    std::string all;
    // The counter is an int because an unsigned char can never exceed 255, and the loop would not
    // end.
    for (int c = 33; c <= 255; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(h.IdentifierCharsText(), all);
    h.SetIdentifierChars("zya");
    // The text is rebuilt from the set in character order, so "zya" comes back as "ayz".
    EXPECT_EQ(h.IdentifierCharsText(), "ayz");
    EXPECT_TRUE(h.IdentifierChars()['y']);
    EXPECT_FALSE(h.IdentifierChars()['b']);
    // Scanning does not consult this set: b, c, _ and 1 are not in it, yet "abc_1" remains one
    // identifier.
    EXPECT_EQ(Describe(h, "abc_1"), "Identifier[abc_1]");
}

TEST(GeneralHighlighter, Description)
{
    // The other tests build on these starting values: no comment styles, no preprocessor detection
    // and the single quote as delimiter.
    TRadUvieralHighlighter h;
    EXPECT_EQ(h.LanguageName(), "General");
    EXPECT_EQ(h.DefaultFilter(), "");
    EXPECT_EQ(h.SampleSource(), "");
    EXPECT_TRUE(h.Comments().Empty());
    EXPECT_FALSE(h.DetectPreprocessor());
    EXPECT_EQ(h.StringDelim(), TStringDelim::sdSingleQuote);
    EXPECT_EQ(h.AttributeCount(), 8);
    // The pointers are compared, not the looks: the role lookup must return the very object that
    // the named accessor returns.
    EXPECT_EQ(h.DefaultAttribute(arIdentifier), h.IdentifierAttri());
    EXPECT_EQ(h.DefaultAttribute(arString), h.StringAttri());
    h.ResetRangeState();
    EXPECT_EQ(h.RangeState(), 4);
}

class GeneralHighlighterRegistry : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so this registry lives for exactly one
    // test.
    testing::ScratchRegistry scratch_;
};

TEST_F(GeneralHighlighterRegistry, KeywordsAreStoredBesideTheAttributes)
{
    TRadUvieralHighlighter saved;
    std::vector<std::string> words{"alpha", "beta"};
    saved.SetKeyWords(words);
    saved.KeyAttri()->SetForeground(clRed);
    ASSERT_TRUE(saved.SaveSettingsToRegistry(HKEY_CURRENT_USER, "\\Software\\Vormelin\\General"));

    TRadUvieralHighlighter loaded;
    // A missing key is reported through the return value, and the same object can still load from
    // a valid key afterwards.
    EXPECT_FALSE(loaded.LoadSettingsFromRegistry(HKEY_CURRENT_USER, "\\Software\\Vormelin\\Missing"));
    ASSERT_TRUE(loaded.LoadSettingsFromRegistry(HKEY_CURRENT_USER, "\\Software\\Vormelin\\General"));
    // The words were upper-cased by SetKeyWords before saving, hence ALPHA and BETA rather than
    // the spelling given above.
    EXPECT_EQ(loaded.KeyWords(), (std::vector<std::string>{"ALPHA", "BETA"}));
    EXPECT_EQ(loaded.KeyAttri()->Foreground(), clRed);
    // Scanning proves that the loaded words reach the keyword lookup and not just the stored list.
    EXPECT_EQ(Describe(loaded, "Alpha"), "Keyword[Alpha]");

    // Loaded entries are taken as they are stored.
    loaded.SetKeyWordsText("gamma\r\ndelta\nGAMMA\r");
    EXPECT_EQ(loaded.KeyWords(), (std::vector<std::string>{"delta", "gamma"}));
    // On the way out each entry, the last one included, is ended with CR LF whatever break it came
    // in with.
    EXPECT_EQ(loaded.KeyWordsText(), "delta\r\ngamma\r\n");
}

}  // namespace
}  // namespace vor
