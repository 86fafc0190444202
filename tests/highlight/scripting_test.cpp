// The scripting, configuration, markup and assembly highlighters: each one's telling rules.
#include <gtest/gtest.h>

#include "describe.h"
#include "highlight/lang/adsp21xx.h"
#include "highlight/lang/asm.h"
#include "highlight/lang/awk.h"
#include "highlight/lang/batch.h"
#include "highlight/lang/dfm.h"
#include "highlight/lang/galaxy.h"
#include "highlight/lang/gwscript.h"
#include "highlight/lang/hc11.h"
#include "highlight/lang/ini.h"
#include "highlight/lang/inno.h"
#include "highlight/lang/kix.h"
#include "highlight/lang/msg.h"
#include "highlight/lang/tcltk.h"
#include "highlight/lang/vbscript.h"

namespace vor {
namespace {

using testing::CheckLines;
using testing::Describe;
using testing::LineCase;

// Only the first '=' parts key from value: "1st=[x]=2" gives the key "1st" and the single text
// "[x]=2", so a bracket opens a section only as the first thing on the line after blanks. A key
// may hold blanks and start with a digit, and a line without '=' has no key at all.
TEST(IniHighlighter, PlaceInTheLineTellsSectionKeyAndValue)
{
    const LineCase cases[] = {
        {"[Main] x", "Section[[Main]] Space[ ] Text[x]"},
        {"  [open", "Space[  ] Section[[open]"},
        {"; note = 1", "Comment[; note = 1]"},
        {"Long Key = a;b \"q\" 12", "Key[Long Key] Space[ ] Symbol[=] Space[ ] Text[a;b] Space[ ] String[\"q\"] "
                                    "Space[ ] Number[12]"},
        {"1st=[x]=2", "Key[1st] Symbol[=] Text[[x]=2]"},
        {"=v", "Symbol[=] Text[v]"},
        {"no equals here", "Text[no] Space[ ] Text[equals] Space[ ] Text[here]"},
    };
    TIniHighlighter h;
    CheckLines(h, cases);
}

// REM makes a comment where a command stands, as after '@', but not as an argument of echo nor as
// the front of "remark". A label is one token at the start of the line, while after goto the colon
// comes apart from the name.
TEST(BatHighlighter, CommentsLabelsAndVariables)
{
    // In the row of percent signs each variable form ends by its own rule: "%1" after the digit,
    // "%%i" after the letter, "%PATH%" at its closing sign. The sign then left before the blank is
    // a Variable token by itself.
    const LineCase cases[] = {
        {"@REM x", "Identifier[@] Comment[REM x]"},
        {"echo rem x", "Key[echo] Space[ ] Identifier[rem] Space[ ] Identifier[x]"},
        {"remark", "Identifier[remark]"},
        {":: note", "Comment[:: note]"},
        {":end x", "Identifier[:end] Space[ ] Identifier[x]"},
        {"goto :end", "Key[goto] Space[ ] Identifier[:] Identifier[end]"},
        {"%1%~dp0%%i%PATH%% 5", "Variable[%1] Variable[%~dp0] Variable[%%i] Variable[%PATH%] Variable[%] Space[ ] "
                                "Number[5]"},
        {"IF ErrorLevel", "Key[IF] Space[ ] Key[ErrorLevel]"},
    };
    TBatHighlighter h;
    CheckLines(h, cases);
}

// Words are matched with regard to letter case, so "NR" and "length" are known but "nr" and
// "Length" are not. "next   file" is one token however many blanks lie inside, and falls back to
// "next" alone when the second word runs on, as in "filex".
TEST(AWKHighlighter, WordsStringsAndOperators)
{
    // A quote that is never closed is a token of one character, and scanning goes on right behind
    // it, so "open" is still a word. The '?' with a ':' after it is a Symbol, the one ending the
    // line an Identifier.
    const LineCase cases[] = {
        {"next   file;", "Reserved word[next   file] Symbol[;]"},
        {"next filex", "Reserved word[next] Space[ ] Identifier[filex]"},
        {"NR nr length Length", "System value[NR] Space[ ] Identifier[nr] Space[ ] Internal function[length] "
                                "Space[ ] Identifier[Length]"},
        {R"("a\"b" 'c' "open)", R"(String["a\"b"] Space[ ] String['c'] Space[ ] Identifier["] Identifier[open])"},
        {"$1 $NF a&&b|c", "Identifier[$1] Space[ ] Symbol[$] System value[NF] Space[ ] Identifier[a] Symbol[&&] "
                          "Identifier[b] Identifier[|] Identifier[c]"},
        {"a ? b : c ?", "Identifier[a] Space[ ] Symbol[?] Space[ ] Identifier[b] Space[ ] Symbol[:] Space[ ] "
                        "Identifier[c] Space[ ] Identifier[?]"},
        {"x += 2.5e-3 # c", "Identifier[x] Space[ ] Symbol[+=] Space[ ] Number[2.5e-3] Space[ ] Comment[# c]"},
    };
    TAWKHighlighter h;
    CheckLines(h, cases);
}

// State 1 means that a string is still open. It is entered by "puts \"a", survives an empty line,
// and is left at the first quote without a backslash, so the escaped quote in the next row does
// not end it. Outside a string a backslash and quote are one Symbol, and the x behind them is an
// ordinary word.
TEST(TclTkHighlighter, CommentsWhereCommandsBeginAndStringsOverLines)
{
    const LineCase cases[] = {
        {"# c", "Comment[# c]"},
        {"set a 1; # c", "Reserved word[set] Space[ ] Identifier[a] Space[ ] Number[1] Symbol[;] Space[ ] Comment[# c]"},
        {"set a#b", "Reserved word[set] Space[ ] Identifier[a] Symbol[#] Identifier[b]"},
        {"puts \"a", "Reserved word[puts] Space[ ] String[\"a]", 0, 1},
        {"b \\\" c\" x", "String[b \\\" c\"] Space[ ] Identifier[x]", 1, 0},
        {"", "", 1, 1},
        {"\\\"x", "Symbol[\\\"] Identifier[x]"},
        {"PUTS Tk_Dialog 0x1F", "Reserved word[PUTS] Space[ ] Reserved word[Tk_Dialog] Space[ ] Number[0x1F]"},
    };
    TTclTkHighlighter h;
    CheckLines(h, cases);
}

// Both word lists can be replaced on a live highlighter, and the next scan must already use the
// new ones. Matching ignores letter case in either list: "ONLY" is found through "only" and
// "MyProc" through "myproc".
TEST(TclTkHighlighter, KeywordListsCanBeChanged)
{
    TTclTkHighlighter h;
    // The size of the built-in first list is fixed here, so adding or removing a word there means
    // changing this number.
    EXPECT_EQ(h.KeyWords().size(), 147u);
    EXPECT_TRUE(h.IsKeywordText("while"));
    struct Counter {
        int calls = 0;
        void Changed(TObject*) { ++calls; }
    } editor;
    h.AddChangeHook(MakeNotifyMethod<&Counter::Changed>(&editor));
    h.SetSecondKeyWords({"myproc"});
    h.SetKeyWords({"only"});
    // One notice for each of the two setters, whichever list it replaces.
    EXPECT_EQ(editor.calls, 2);
    // The new list takes the place of the built-in words instead of adding to them, so "while" is
    // now a plain identifier.
    EXPECT_FALSE(h.IsKeywordText("while"));
    EXPECT_EQ(Describe(h, "ONLY MyProc while"),
              "Reserved word[ONLY] Space[ ] Second reserved word[MyProc] Space[ ] Identifier[while]");
}

// The highlighter starts without the order words, and the same text is scanned before and after
// they are set. The rows rely on that order, since they run on the instance that has just received
// the list.
TEST(GalaxyHighlighter, OrderWordsOnlyOnceGiven)
{
    TGalaxyHighlighter h;
    EXPECT_EQ(Describe(h, "#GALAXY send"), "Identifier[#GALAXY] Space[ ] Identifier[send]");
    h.SetKeyWords(GalaxyOrderWords());
    EXPECT_TRUE(h.IsKeywordText("war"));
    // An '@' at the start of a line switches the message state: from 0 it opens a message and the
    // whole line belongs to it, from 1 it closes the message and the rest of the line is scanned
    // as usual. Between the two even a ';' is message text.
    const LineCase cases[] = {
        {"#galaxy Send x 1 ; c", "Reserved word[#galaxy] Space[ ] Reserved word[Send] Space[ ] Reserved word[x] "
                                 "Space[ ] Symbol[1] Space[ ] Comment[; c]"},
        {"@ to all", "Message[@ to all]", 0, 1},
        {"; not a comment", "Message[; not a comment]", 1, 1},
        {"@ y", "Message[@] Space[ ] Reserved word[y]", 1, 0},
    };
    CheckLines(h, cases);
}

// Rem is only a reserved word here and the text after it is scanned normally; the apostrophe is
// what starts a comment. A doubled quote stays inside its string, and a date between '#' signs
// counts as a String.
TEST(VBScriptHighlighter, Tokens)
{
    const LineCase cases[] = {
        {"If x <> 1 Then ' c", "Reserved word[If] Space[ ] Identifier[x] Space[ ] Symbol[<>] Space[ ] Number[1] "
                               "Space[ ] Reserved word[Then] Space[ ] Comment[' c]"},
        {"Rem x", "Reserved word[Rem] Space[ ] Identifier[x]"},
        {"s = \"a\"\"b\" & #1/2/03#", "Identifier[s] Space[ ] Symbol[=] Space[ ] String[\"a\"\"b\"] Space[ ] "
                                      "Symbol[&] Space[ ] String[#1/2/03#]"},
        {"END if \\", "Reserved word[END] Space[ ] Reserved word[if] Space[ ] Identifier[\\]"},
    };
    TVBScriptHighlighter h;
    CheckLines(h, cases);
}

// A single '/' is a Symbol and a double one starts a comment, as ';' and '#' do. The comma comes
// out as an Identifier, and an unclosed quote takes the rest of the line.
TEST(AsmHighlighter, Tokens)
{
    const LineCase cases[] = {
        {"MOV ax, 0FFh ; c", "Reserved word[MOV] Space[ ] Identifier[ax] Identifier[,] Space[ ] Number[0FFh] Space[ ] "
                             "Comment[; c]"},
        {"Fld1 f2xm1 pfrcpit2", "Reserved word[Fld1] Space[ ] Reserved word[f2xm1] Space[ ] Reserved word[pfrcpit2]"},
        {"a/b // c", "Identifier[a] Symbol[/] Identifier[b] Space[ ] Comment[// c]"},
        {"# c", "Comment[# c]"},
        {"'a' \"b", "String['a'] Space[ ] String[\"b]"},
    };
    TAsmHighlighter h;
    CheckLines(h, cases);
}

// What follows a key decides how the rest is read. After '=' everything, the sign and any "{app}"
// included, is one String; after ':' the parameters are scanned word by word.
TEST(InnoHighlighter, Tokens)
{
    // The same word can change class within a line: in "ValueType: string; String: x" the first
    // "string" is a value and the second, with a colon behind it, a parameter name. A ';' makes a
    // comment only with nothing but blanks before it.
    const LineCase cases[] = {
        {"[Setup] ; x", "Section[[Setup]] Space[ ] Identifier[;] Space[ ] Identifier[x]"},
        {"  ; c", "Space[  ] Comment[; c]"},
        {"AppName=My {app}", "Reserved word[AppName] String[=My {app}]"},
        {"Root: HKCU; Flags: uninsdeletekey", "Reserved word[Root] Symbol[:] Space[ ] Preprocessor[HKCU] "
                                              "Identifier[;] Space[ ] Reserved word[Flags] Symbol[:] Space[ ] "
                                              "Preprocessor[uninsdeletekey]"},
        {"ValueType: string; String: x", "Reserved word[ValueType] Symbol[:] Space[ ] Preprocessor[string] "
                                         "Identifier[;] Space[ ] Reserved word[String] Symbol[:] Space[ ] Identifier[x]"},
        {"DestDir: \"{app}\" {sys} {x", "Reserved word[DestDir] Symbol[:] Space[ ] String[\"{app}\"] Space[ ] "
                                        "Directive[{sys}] Space[ ] Identifier[{] Identifier[x]"},
        {"MinVersion: 4,5", "Reserved word[MinVersion] Symbol[:] Space[ ] Number[4] Symbol[,] Number[5]"},
    };
    TInnoHighlighter h;
    CheckLines(h, cases);
}

// The fixed words need a word boundary, so "objects", "ended" and "inherited_" are identifiers
// while "End." is a key and a dot. Binary data runs over lines as Comment from the opening brace
// up to, but not including, the closing one.
TEST(DfmHighlighter, FixedWordsAndBinaryData)
{
    // The state outside binary data is 2, and 0 means inside it, so each row names both of its
    // states.
    constexpr std::int32_t kNone = 2;
    const LineCase cases[] = {
        {"OBJECT Form1: TForm1", "Key[OBJECT] Space[ ] Identifier[Form1] Identifier[:] Space[ ] Identifier[TForm1]",
         kNone, kNone},
        {"objects ended inherited_ End.", "Identifier[objects] Space[ ] Identifier[ended] Space[ ] "
                                          "Identifier[inherited_] Space[ ] Key[End] Symbol[.]", kNone, kNone},
        {"Caption = 'a''b'#13#$0A", "Identifier[Caption] Space[ ] Symbol[=] Space[ ] String['a''b'] String[#13] "
                                    "String[#$0A]", kNone, kNone},
        {"Data = {", "Identifier[Data] Space[ ] Symbol[=] Space[ ] Comment[{]", kNone, 0},
        {"  0A0B", "Comment[  0A0B]", 0, 0},
        {"", "", 0, 0},
        {"FF} end", "Comment[FF] Identifier[}] Space[ ] Key[end]", 0, kNone},
    };
    TDfmHighlighter h;
    CheckLines(h, cases);
}

// The meaning of '*' depends on where the scan stands in the line. After BRA an operand is still
// due, so the first '*' is that operand; after the operand of LDAA, or after NOP, which takes
// none, it begins a comment. Mnemonics count in capitals only, as "ldaa" shows.
TEST(HC11Highlighter, StarIsACommentOutsideTheOperand)
{
    const LineCase cases[] = {
        {"* note", "Comment[* note]"},
        {"  BRA * x", "Space[  ] Reserved word[BRA] Space[ ] Symbol[*] Space[ ] Identifier[x]"},
        {"  LDAA #$1F * c", "Space[  ] Reserved word[LDAA] Space[ ] Symbol[#] Number[$1F] Space[ ] Comment[* c]"},
        {"  NOP * c", "Space[  ] Reserved word[NOP] Space[ ] Comment[* c]"},
        {"  ldaa %101,X", "Space[  ] Identifier[ldaa] Space[ ] Number[%101] Symbol[,] Identifier[X]"},
        {"V EQU 'A'", "Identifier[V] Space[ ] Preprocessor[EQU] Space[ ] String['A']"},
    };
    THC11Highlighter h;
    CheckLines(h, cases);
}

TEST(ADSP21xxHighlighter, ClassesAndComments)
{
    const LineCase cases[] = {
        {"IF ne JUMP AX0 h", "Reserved word[IF] Space[ ] Condition[ne] Space[ ] Reserved word[JUMP] Space[ ] "
                             "Register[AX0] Space[ ] Number[h]"},
        {"ar = $1F ! c", "Register[ar] Space[ ] Symbol[=] Space[ ] Number[$1F] Space[ ] Comment[! c]"},
        {"{ a", "Comment[{ a]", 0, 1},
        {"b } x", "Comment[b }] Space[ ] Identifier[x]", 1, 0},
        {"/* a", "Comment[/* a]", 0, 2},
        {"} */x", "Comment[} */] Identifier[x]", 2, 0},
    };
    TADSP21xxHighlighter h;
    CheckLines(h, cases);
}

// Keywords are case-sensitive, operators are taken as long as possible ("<<=" is one Symbol), and
// each character outside the language is an Illegal char token of its own.
TEST(GWScriptHighlighter, Tokens)
{
    // Here 1 is the plain state and 0 the inside of a block comment, so a scan must not simply
    // start from 0.
    constexpr std::int32_t kNormal = 1;
    const LineCase cases[] = {
        {"if If", "Reserved word[if] Space[ ] Identifier[If]", kNormal, kNormal},
        {"a<<=b>>c", "Identifier[a] Symbol[<<=] Identifier[b] Symbol[>>] Identifier[c]", kNormal, kNormal},
        {"@$#", "Illegal char[@] Illegal char[$] Illegal char[#]", kNormal, kNormal},
        {"s = \"a\\\"b\" /* c", "Identifier[s] Space[ ] Symbol[=] Space[ ] String[\"a\\\"b\"] Space[ ] Comment[/* c]",
         kNormal, 0},
        {"*/ x // y", "Comment[*/] Space[ ] Identifier[x] Space[ ] Comment[// y]", 0, kNormal},
    };
    TGWScriptHighlighter h;
    // Resetting has to give the plain state; with 0 a fresh text would open inside a comment.
    h.ResetRangeState();
    EXPECT_EQ(h.RangeState(), kNormal);
    CheckLines(h, cases);
}

// The first character picks the class: '$' a Variable, '@' a Miscellaneous name, and '?' is itself
// a Key. Operators such as '+' and '=' come out as identifiers.
TEST(KixHighlighter, Tokens)
{
    const LineCase cases[] = {
        {"? \"Hi \" + @UserID ; c", "Key[?] Space[ ] String[\"Hi \"] Space[ ] Identifier[+] Space[ ] "
                                    "Miscellaneous[@UserID] Space[ ] Comment[; c]"},
        {"$x = 42 if Cookie1", "Variable[$x] Space[ ] Identifier[=] Space[ ] Number[42] Space[ ] Key[if] Space[ ] "
                               "Key[Cookie1]"},
    };
    TKixHighlighter h;
    CheckLines(h, cases);
}

// "|><|" is recognised as a whole, while a lone '|' is a Symbol. State 1 carries an open brace
// comment to the next line and state 2 an open single-quoted string.
TEST(MsgHighlighter, TerminatorsCommentsAndStrings)
{
    const LineCase cases[] = {
        {"|><| | x", "Terminator[|><|] Space[ ] Symbol[|] Space[ ] Identifier[x]"},
        {"keys Tokentypes", "Reserved word[keys] Space[ ] Reserved word[Tokentypes]"},
        {"{ a", "Comment[{ a]", 0, 1},
        {"} 'b", "Comment[}] Space[ ] String['b]", 1, 2},
        {"c' 1", "String[c'] Space[ ] Identifier[1]", 2, 0},
    };
    TMsgHighlighter h;
    CheckLines(h, cases);
}

}  // namespace
}  // namespace vor
