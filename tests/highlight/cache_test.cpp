/*
 * Runs the Cache highlighter over single lines and compares the tokens, written as Kind[text],
 * with expected strings. Each scan takes a start state and can hand back an end state; passing
 * that on as the next start joins lines into a longer text. Much of what is checked depends on
 * position: the column, the number of blanks before a word, and the brackets still open in an
 * embedded section.
 */
#include "highlight/lang/cache.h"

#include <gtest/gtest.h>

#include "describe.h"

namespace vor {
namespace {

using enum TCacheRange;

// The names have no keys, so their order is what ties them to the token kinds; a new kind needs
// its name at the matching place.
constexpr const char* kKindNames[] = {"Class",   "Comment", "Function", "Identifier", "Keyword",  "Null",
                                      "Number",  "Directive", "Space",  "String",     "Symbol",   "Indirect",
                                      "Label",   "Macro",   "UserFunction", "Embedded", "EmbeddedText", "Unknown"};

// The range part of a state.
TCacheRange RangeOf(std::int32_t state) { return static_cast<TCacheRange>(state & 0xFF); }

// Lines each scanned from the reset state.
TEST(CacheHighlighter, WordsByColumnAndByTheBlanksBeforeThem)
{
    // A word in the first column is a label. After a command word, one blank leads to its argument
    // and two lead to the next command: in "  quit  write 1" both words are keywords, while in
    // "start set x=1" the x after the single blank is an identifier.
    const struct {
        const char* line;
        // The same characters change kind with their place. "^x" stands where a command is
        // expected and is a Keyword, but "^abc" after "set " is an Identifier. Likewise "#" is
        // part of a directive in the first column and a plain Symbol right after a label.
        const char* tokens;
    } cases[] = {
        {"start set x=1", "Label[start] Space[ ] Keyword[set] Space[ ] Identifier[x] Symbol[=] Number[1]"},
        {"  quit  write 1", "Space[  ] Keyword[quit] Space[  ] Keyword[write] Space[ ] Number[1]"},
        // A command word is followed by a blank, a postcondition or the end of the line.
        {"  set(a)=1", "Space[  ] Identifier[set] Symbol[(] Identifier[a] Symbol[)] Symbol[=] Number[1]"},
        {"  s:x>1 y=2", "Space[  ] Keyword[s] Symbol[:] Identifier[x] Symbol[>] Number[1] Space[ ] Identifier[y] "
                        "Symbol[=] Number[2]"},
        {"100 quit", "Label[100] Space[ ] Keyword[quit]"},
        {"%Init ^Glo", "Label[%Init] Space[ ] Identifier[^Glo]"},
        {"  WRITE $piece(a,1),$ZV,$zq", "Space[  ] Keyword[WRITE] Space[ ] Function[$piece] Symbol[(] Identifier[a] "
                                        "Symbol[,] Number[1] Symbol[)] Symbol[,] Function[$ZV] Symbol[,] "
                                        "Identifier[$zq]"},
        {" d $$myfunc() $$$Macro $$ $", "Space[ ] Keyword[d] Space[ ] UserFunction[$$myfunc] Symbol[(] Symbol[)] "
                                        "Space[ ] Macro[$$$Macro] Space[ ] UserFunction[$$] Space[ ] Identifier[$]"},
        {" s p=##class(Sample.Person)", "Space[ ] Keyword[s] Space[ ] Identifier[p] Symbol[=] Class[##class] "
                                        "Symbol[(] Identifier[Sample] Symbol[.] Identifier[Person] Symbol[)]"},
        {"#include x", "Directive[#include] Space[ ] Keyword[x]"},
        {"  # define", "Space[  ] Directive[#] Space[ ] Identifier[define]"},
        {"a#2", "Label[a] Symbol[#] Number[2]"},
        {"\t#if", "Space[\t] Symbol[#] Keyword[if]"},
        {"  ;; text", "Space[  ] EmbeddedText[;; text]"},
        {"  ; text", "Space[  ] Comment[; text]"},
        {"  ^x", "Space[  ] Keyword[^x]"},
        {"  set ^abc=1", "Space[  ] Keyword[set] Space[ ] Identifier[^abc] Symbol[=] Number[1]"},
        {"  %x y", "Space[  ] Identifier[%x] Space[ ] Identifier[y]"},
        {" x @cmd s @v=@(e)", "Space[ ] Keyword[x] Space[ ] Indirect[@cmd] Space[ ] Keyword[s] Space[ ] Indirect[@v] "
                              "Symbol[=] Indirect[@] Symbol[(] Identifier[e] Symbol[)]"},
        {" s x=1.5E3+1..2", "Space[ ] Keyword[s] Space[ ] Identifier[x] Symbol[=] Number[1.5E3] Symbol[+] Number[1] "
                            "Symbol[.] Symbol[.] Number[2]"},
        // A doubled quote ends one string token and starts the next.
        {" w \"a\"\"b\",\"\"\"q\",\"open", "Space[ ] Keyword[w] Space[ ] String[\"a\"] String[\"b\"] Symbol[,] "
                                         "String[\"\"\"q\"] Symbol[,] String[\"open]"},
        {" w {}`_\xE9", "Space[ ] Keyword[w] Space[ ] Unknown[{] Unknown[}] Unknown[`] Symbol[_] Unknown[\xE9]"},
        {" w &x,&s", "Space[ ] Keyword[w] Space[ ] Symbol[&] Identifier[x] Symbol[,] Symbol[&] Identifier[s]"},
    };
    // One highlighter serves all the cases, each starting from state 0, so anything carried over
    // from the line before would show up as a wrong token.
    TCacheHighlighter h;
    for (const auto& c : cases)
        EXPECT_EQ(testing::DescribeKinds(h, kKindNames, c.line, 0), c.tokens) << c.line;
}

TEST(CacheHighlighter, ACommandWordAtTheEndOfALineGovernsTheNextLinesBlanks)
{
    TCacheHighlighter h;
    std::int32_t end = 0;
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, "  quit", 0, &end), "Space[  ] Keyword[quit]");
    EXPECT_EQ(RangeOf(end), rngCacheCommand);
    // The line before ended right after "quit", so the blanks here are counted as if they followed
    // it: one blank leads to an argument, which makes "set" an identifier, and two lead to a new
    // command.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, " set", end), "Space[ ] Identifier[set]");
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, "  set", end), "Space[  ] Keyword[set]");
    // A label ends it: the blank after the label stands before a command.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, "L set", end), "Label[L] Space[ ] Keyword[set]");
    // A number in the first column is a label too and has the same effect as a name.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, "10 set", end), "Label[10] Space[ ] Keyword[set]");
}

TEST(CacheHighlighter, EmbeddedSectionsCountTheirBrackets)
{
    TCacheHighlighter h;
    std::int32_t end = 0;
    // The inner "(1,2)" opens a second level, so its bracket does not end the section; the last
    // one does, and "q" is scanned as code again.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, "  &sql(select a from t where b in (1,2)) q", 0, &end),
              "Space[  ] Embedded[&sql] Embedded[(select a from t where b in (1,2))] Space[ ] Keyword[q]");
    EXPECT_EQ(RangeOf(end), rngCacheCommand);
    // For html the counted brackets are < and >. "<b>" is complete after three characters, so
    // "x</b>" is ordinary code.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, "  &html<b>x</b>", 0, &end),
              "Space[  ] Embedded[&html] Embedded[<b>] Identifier[x] Symbol[<] Symbol[/] Identifier[b] Symbol[>]");

    // Over lines, with a nested pair left open at a line's end.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, " &SQL(select a", 0, &end), "Space[ ] Embedded[&SQL] Embedded[(select a]");
    EXPECT_EQ(RangeOf(end), rngCacheSql);
    // This line opens a second bracket and leaves two open. The range is the same as with one
    // open, so RangeOf alone cannot tell the depths apart.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, " where c in (select d", end, &end),
              "Embedded[ where c in (select d]");
    EXPECT_EQ(RangeOf(end), rngCacheSql);
    // An empty line has no tokens but must pass the state on unchanged, or the open section would
    // be lost.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, "", end, &end), "");
    // Closes the inner bracket only; one is still open, so the section goes on.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, " from u)", end, &end), "Embedded[ from u)]");
    EXPECT_EQ(RangeOf(end), rngCacheSql);
    // Kept so that the closing line can be scanned again from this state after the highlighter has
    // been busy with other text.
    const std::int32_t beforeClose = end;
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, ") s x=1", end, &end), "Embedded[)] Space[ ] Keyword[s] Space[ ] Identifier[x] Symbol[=] Number[1]");
    EXPECT_EQ(RangeOf(end), rngCacheNormal);
    // The state alone decides: the same line from the same state scans alike after anything else.
    testing::ScanLine(h, "  &html<a <b <c", 0);
    // The html line in between left three brackets open. If the depth were kept in the highlighter
    // and not in the state, this single ")" would no longer end the section.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, ") s x=1", beforeClose), "Embedded[)] Space[ ] Keyword[s] Space[ ] Identifier[x] Symbol[=] Number[1]");

    // The opening bracket may come later; a word that only starts like a section word is no section.
    EXPECT_EQ(testing::DescribeKinds(h, kKindNames, " &sql (x) &sqlx(1)", 0), "Space[ ] Embedded[&sql] Embedded[ (x)] Space[ ] Symbol[&] Identifier[sqlx] Symbol[(] Number[1] Symbol[)]");
}

TEST(CacheHighlighter, StateAndDescription)
{
    TCacheHighlighter h;
    h.ResetRangeState();
    // The other tests pass 0 as their start state and rely on it being the reset state.
    EXPECT_EQ(h.RangeState(), 0);
    EXPECT_EQ(h.LanguageName(), "Cache Object script");
    EXPECT_EQ(h.DefaultFilter(), "Cache Files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int");
    EXPECT_EQ(h.SampleSource(), "");
    EXPECT_EQ(h.AttributeCount(), 16);
    // As the attribute tests show, an attribute is saved under a subkey of its name, so changing
    // one of these names would cut it off from values saved earlier.
    EXPECT_EQ(h.EmbededSQLandHTMLAttri()->Name(), "Embedded SQL");
    EXPECT_EQ(h.PreprocesorAttri()->Name(), "Direction");
    EXPECT_EQ(h.DefaultAttribute(arIdentifier), nullptr);
    EXPECT_EQ(h.DefaultAttribute(arString), nullptr);
    EXPECT_EQ(h.DefaultAttribute(arKeyword), h.KeyAttri());
    const TVorCharSet words = h.IdentifierChars();
    // "$" starts functions and macros and "_" is scanned as a symbol, yet neither belongs to the
    // identifier characters.
    EXPECT_TRUE(words['%'] && words['^'] && words['7'] && words[0xC0]);
    EXPECT_FALSE(words['_'] || words['$']);
}

}  // namespace
}  // namespace vor
