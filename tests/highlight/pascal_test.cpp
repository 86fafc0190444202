/*
 * Checks the Pascal highlighter line by line: which tokens a line yields, which range it leaves
 * for the next line, and how the dialect and the package option change the set of keywords. Scans
 * go through Describe, which starts each line from an explicit range. Further tests cover
 * double-byte characters, where a process-wide lead byte set has to be restored afterwards, as
 * well as attributes, descriptive answers and the sample source.
 */
#include "highlight/lang/pascal.h"

#include <gtest/gtest.h>

#include <set>

#include "base/codepage.h"
#include "scan.h"

namespace vor {
namespace {

using enum TPasRange;
using enum TDelphiVersion;

// The position is the integer value of the token kind, so the order must follow TPasTokenKind.
// Float, Hex, Directive and Char stand at the end and not in alphabetical order for that reason.
constexpr const char* kKindNames[] = {"Asm",    "Comment", "Identifier", "Keyword", "Null",
                                      "Number", "Space",   "String",     "Symbol",  "Unknown",
                                      "Float",  "Hex",     "Directive",  "Char"};

// Supplies this language's names and range type to the shared helper. Without an end pointer just
// the tokens are compared, which suits the tests of single lines.
std::string Describe(TPasHighlighter& h, std::string_view line, TPasRange range, TPasRange* end = nullptr)
{
    return testing::Describe(h, kKindNames, line, range, end);
}

// Plain C strings are enough here because no row contains a NUL; the test for that case has its
// own table with std::string.
struct LineCase {
    const char* line;
    const char* tokens;
};

TEST(PasHighlighter, TokensOfOneLine)
{
    // Rows to keep in mind when changing the number scanner: "1." is a Float, but "1..10" must
    // stop before the two dots so that a subrange gives 1, ".." and 10. A sign belongs to the
    // number only after an exponent letter, so "1e+5" is one token and "1+2" three. A lone "$" or
    // "#" keeps the kind it introduces.
    const LineCase cases[] = {
        {"x := 'It''s';", "Identifier[x] Space[ ] Symbol[:=] Space[ ] String['It''s'] Symbol[;]"},
        {"'' ''''", "String[''] Space[ ] String['''']"},
        {"{$R+} { x }", "Directive[{$R+}] Space[ ] Comment[{ x }]"},
        {"{ a (* b } c", "Comment[{ a (* b }] Space[ ] Identifier[c]"},
        {"(* { *)x", "Comment[(* { *)] Identifier[x]"},
        {"a // rest (* {", "Identifier[a] Space[ ] Comment[// rest (* {]"},
        {"a/b", "Identifier[a] Symbol[/] Identifier[b]"},
        {"1.5e-3 1e+5 1.2.3 1.", "Float[1.5e-3] Space[ ] Float[1e+5] Space[ ] Float[1.2.3] Space[ ] Float[1.]"},
        {"1..10 1+2", "Number[1] Symbol[..] Number[10] Space[ ] Number[1] Symbol[+] Number[2]"},
        {"$FF $ #$0D #13#10 #", "Hex[$FF] Space[ ] Hex[$] Space[ ] Char[#$0D] Space[ ] Char[#13] Char[#10] Space[ ] Char[#]"},
        {"(. .) .. (:= := >= <= <> @@ @ < >",
         "Symbol[(.] Space[ ] Symbol[.)] Space[ ] Symbol[..] Space[ ] Symbol[(] Symbol[:=] Space[ ] Symbol[:=] "
         "Space[ ] Symbol[>=] Space[ ] Symbol[<=] Space[ ] Symbol[<>] Space[ ] Symbol[@@] Space[ ] Symbol[@] "
         "Space[ ] Symbol[<] Space[ ] Symbol[>]"},
        {"BEGIN Begin begin", "Keyword[BEGIN] Space[ ] Keyword[Begin] Space[ ] Keyword[begin]"},
        {"Begin1 Begin_ _begin beginx", "Identifier[Begin1] Space[ ] Identifier[Begin_] Space[ ] Identifier[_begin] "
                                        "Space[ ] Identifier[beginx]"},
        {"asm mov ax, 1 end", "Keyword[asm] Space[ ] Asm[mov] Space[ ] Asm[ax] Asm[,] Space[ ] Asm[1] Space[ ] "
                              "Keyword[end]"},
        {"a|b~\x7F", "Identifier[a] Unknown[|] Identifier[b] Symbol[~] Unknown[\x7F]"},
        {"\xC0\xE9t\xE9", "Unknown[\xC0] Unknown[\xE9] Identifier[t] Unknown[\xE9]"},
        {"\t \x01x", "Space[\t \x01] Identifier[x]"},
        // Each identifier character is its own keyword test, so a keyword runs up to a non-letter.
        {"end\xE9", "Keyword[end] Unknown[\xE9]"},
    };
    TPasHighlighter h;
    // The highlighter is reused, and each line is started in rngNormal, so an asm block or comment
    // in one row can't reach the next.
    for (const LineCase& c : cases)
        EXPECT_EQ(Describe(h, c.line, rngNormal), c.tokens) << c.line;
}

TEST(PasHighlighter, NulInsideALineIsAnOrdinaryCharacter)
{
    using namespace std::string_literals;
    // The s suffix on the rows carries the length, so the characters after the NUL take part in
    // the scan. In strings and comments the NUL is content; between other tokens it becomes an
    // Unknown token of its own, as in "a\0b", which gives three tokens.
    const struct {
        std::string line;
        std::string tokens;
    } cases[] = {
        {"a\0b"s, "Identifier[a] Unknown[\0] Identifier[b]"s},
        {"'a\0b' c"s, "String['a\0b'] Space[ ] Identifier[c]"s},
        {"{ \0 } x"s, "Comment[{ \0 }] Space[ ] Identifier[x]"s},
        {"(*\0*)"s, "Comment[(*\0*)]"s},
        {"// \0 x"s, "Comment[// \0 x]"s},
        {"1\0"s, "Number[1] Unknown[\0]"s},
        {" \0 "s, "Space[ ] Unknown[\0] Space[ ]"s},
    };
    TPasHighlighter h;
    for (const auto& c : cases) {
        TPasRange end{};
        EXPECT_EQ(Describe(h, c.line, rngNormal, &end), c.tokens);
        // Ending in rngNormal shows that the closing brace or "*)" after the NUL was really found.
        EXPECT_EQ(end, rngNormal);
    }
}

TEST(PasHighlighter, RangesCarriedAcrossLines)
{
    // Comments inside an asm block have their own ranges, so the block is still known once they
    // close. "(* open" from rngAsm ends in rngAnsiCommentAsm, and "*) db" on the next line returns
    // to rngAsm with db as assembler. With the plain comment range, db would turn into an
    // identifier. Words such as read, index and name are keywords only while a property or exports
    // context is active; a semicolon ends that context, and in a property declaration so does a
    // keyword like end.
    const struct {
        TPasRange from;
        const char* line;
        const char* tokens;
        TPasRange to;
    } cases[] = {
        {rngNormal, "'abc", "String['abc]", rngNormal},
        {rngNormal, "(*)", "Comment[(*)]", rngAnsiComment},
        {rngNormal, "x (*", "Identifier[x] Space[ ] Comment[(*]", rngAnsiComment},
        {rngAnsiComment, "a * ) b", "Comment[a * ) b]", rngAnsiComment},
        {rngAnsiComment, "*)x", "Comment[*)] Identifier[x]", rngNormal},
        {rngNormal, "{ one", "Comment[{ one]", rngBraceComment},
        {rngNormal, "{$IFDEF X", "Directive[{$IFDEF X]", rngBraceComment},
        {rngBraceComment, "two", "Comment[two]", rngBraceComment},
        // A continuation line is a comment, even when it looks like a directive.
        {rngBraceComment, "{$R+} x", "Comment[{$R+}] Space[ ] Identifier[x]", rngNormal},
        {rngBraceComment, "}", "Comment[}]", rngNormal},
        // Asm blocks: everything but comments and blanks is assembler, up to `end`.
        {rngNormal, "asm", "Keyword[asm]", rngAsm},
        {rngAsm, "mov eax, 1; nop", "Asm[mov] Space[ ] Asm[eax] Asm[,] Space[ ] Asm[1] Asm[;] Space[ ] Asm[nop]", rngAsm},
        {rngAsm, "{ c } (* d *) // e", "Comment[{ c }] Space[ ] Comment[(* d *)] Space[ ] Comment[// e]", rngAsm},
        {rngAsm, "{ open", "Comment[{ open]", rngBraceCommentAsm},
        {rngBraceCommentAsm, "x } db", "Comment[x }] Space[ ] Asm[db]", rngAsm},
        {rngAsm, "(* open", "Comment[(* open]", rngAnsiCommentAsm},
        {rngAnsiCommentAsm, "*) db", "Comment[*)] Space[ ] Asm[db]", rngAsm},
        // A directive that closes inside the block counts as assembler like any non-comment token.
        {rngAsm, "{$R+}", "Asm[{$R+}]", rngAsm},
        {rngAsm, "'s' end;", "Asm['s'] Space[ ] Keyword[end] Symbol[;]", rngNormal},
        // Context words.
        {rngNormal, "property X: Integer read FX write SetX stored False default 0 nodefault;",
         "Keyword[property] Space[ ] Identifier[X] Symbol[:] Space[ ] Identifier[Integer] Space[ ] Keyword[read] "
         "Space[ ] Identifier[FX] Space[ ] Keyword[write] Space[ ] Identifier[SetX] Space[ ] Keyword[stored] Space[ ] "
         "Identifier[False] Space[ ] Keyword[default] Space[ ] Number[0] Space[ ] Keyword[nodefault] Symbol[;]",
         rngNormal},
        {rngNormal, "property P; read", "Keyword[property] Space[ ] Identifier[P] Symbol[;] Space[ ] Identifier[read]",
         rngNormal},
        {rngNormal, "property P", "Keyword[property] Space[ ] Identifier[P]", rngProperty},
        {rngProperty, "index 1 readonly writeonly implements name",
         "Keyword[index] Space[ ] Number[1] Space[ ] Keyword[readonly] Space[ ] Keyword[writeonly] Space[ ] "
         "Keyword[implements] Space[ ] Identifier[name]",
         rngProperty},
        // A comment closing in a property declaration leaves the context behind.
        {rngProperty, "{ c } read", "Comment[{ c }] Space[ ] Identifier[read]", rngNormal},
        {rngProperty, "end read", "Keyword[end] Space[ ] Identifier[read]", rngNormal},
        {rngNormal, "exports F name 'G' index 2, H;",
         "Keyword[exports] Space[ ] Identifier[F] Space[ ] Keyword[name] Space[ ] String['G'] Space[ ] Keyword[index] "
         "Space[ ] Number[2] Symbol[,] Space[ ] Identifier[H] Symbol[;]",
         rngNormal},
        {rngExports, "read name", "Identifier[read] Space[ ] Keyword[name]", rngExports},
        {rngNormal, "index name read write", "Identifier[index] Space[ ] Identifier[name] Space[ ] Identifier[read] "
                                             "Space[ ] Identifier[write]",
         rngNormal},
        {rngNormal, "package P requires contains",
         "Keyword[package] Space[ ] Identifier[P] Space[ ] Keyword[requires] Space[ ] Keyword[contains]", rngNormal},
    };
    TPasHighlighter h;
    for (const auto& c : cases) {
        TPasRange end{};
        // The scan fills end, so it must run before the range is compared.
        EXPECT_EQ(Describe(h, c.line, c.from, &end), c.tokens) << c.line;
        EXPECT_EQ(end, c.to) << c.line;
    }
}

TEST(PasHighlighter, EmptyLineEndsAtOnceInTheStateItBegan)
{
    TPasHighlighter h;
    // The comment, asm, property and exports ranges all have to survive a blank line, since each
    // can span several lines.
    for (const TPasRange range : {rngAnsiComment, rngAnsiCommentAsm, rngAsm, rngBraceComment, rngBraceCommentAsm,
                                  rngProperty, rngExports, rngNormal}) {
        // The range goes in before StartLine, because the scan of the line begins from it.
        h.SetRangeState(static_cast<std::int32_t>(range));
        h.StartLine("", 0);
        // No advance is needed: an empty line is at its end right after StartLine.
        EXPECT_TRUE(h.AtLineEnd());
        EXPECT_EQ(h.TokenStart(), 0);
        EXPECT_EQ(h.TokenText(), "");
        // At the end of a line there is no attribute, so a caller has to test AtLineEnd before
        // using the pointer.
        EXPECT_EQ(h.TokenAttribute(), nullptr);
        EXPECT_EQ(h.TokenKind(), static_cast<int>(TPasTokenKind::tokNull));
        EXPECT_EQ(h.RangeState(), static_cast<std::int32_t>(range));
    }
}

TEST(PasHighlighter, WordsDependOnDialectAndPackageSyntax)
{
    // A word can depend on three things at once. "readonly" is a keyword from dvDelphi3 on, but
    // only inside a property declaration; "requires" needs the package option; "platform" needs
    // dvDelphi6. The rows sit on both sides of such a boundary, so moving a word to another
    // version makes one of them fail. The dialect affects comments too: in dvDelphi1 "//" is two
    // slash symbols.
    const struct {
        TDelphiVersion version;
        bool package;
        TPasRange range;
        const char* line;
        const char* tokens;
    } cases[] = {
        {dvDelphi1, false, rngNormal, "//", "Symbol[/] Symbol[/]"},
        {dvDelphi1, false, rngNormal, "stdcall cdecl finalization package",
         "Identifier[stdcall] Space[ ] Identifier[cdecl] Space[ ] Identifier[finalization] Space[ ] Identifier[package]"},
        {dvDelphi2, false, rngNormal, "// x", "Comment[// x]"},
        {dvDelphi2, false, rngNormal, "stdcall safecall", "Keyword[stdcall] Space[ ] Identifier[safecall]"},
        {dvDelphi2, false, rngProperty, "readonly", "Identifier[readonly]"},
        {dvDelphi3, false, rngNormal, "safecall threadvar overload resourcestring",
         "Keyword[safecall] Space[ ] Keyword[threadvar] Space[ ] Identifier[overload] Space[ ] Keyword[resourcestring]"},
        {dvDelphi3, false, rngNormal, "readonly requires", "Identifier[readonly] Space[ ] Identifier[requires]"},
        {dvDelphi3, true, rngNormal, "requires", "Keyword[requires]"},
        {dvDelphi3, false, rngProperty, "readonly implements", "Keyword[readonly] Space[ ] Identifier[implements]"},
        {dvDelphi4, false, rngProperty, "implements", "Keyword[implements]"},
        {dvDelphi4, false, rngNormal, "overload reintroduce", "Keyword[overload] Space[ ] Keyword[reintroduce]"},
        {dvDelphi5, true, rngNormal, "platform deprecated", "Identifier[platform] Space[ ] Identifier[deprecated]"},
        {dvDelphi6, true, rngNormal, "platform deprecated", "Keyword[platform] Space[ ] Keyword[deprecated]"},
        {dvDelphi6, false, rngNormal, "package contains", "Identifier[package] Space[ ] Identifier[contains]"},
    };
    for (const auto& c : cases) {
        // Each row gets a fresh highlighter, as the two options influence each other and a
        // leftover value could change the outcome.
        TPasHighlighter h;
        h.SetDelphiVersion(c.version);
        // Set last, so that this value stands: choosing an early version can turn the package
        // option off, and the option is on by default.
        h.SetPackageSource(c.package);
        EXPECT_EQ(Describe(h, c.line, c.range), c.tokens) << static_cast<int>(c.version) << " " << c.line;
    }
}

TEST(PasHighlighter, VersionAndPackageOptionsKeepEachOtherConsistent)
{
    TPasHighlighter h;
    EXPECT_EQ(h.DelphiVersion(), dvDelphi6);
    EXPECT_TRUE(h.PackageSource());
    EXPECT_TRUE(h.D4syntax());

    // Packages need at least dvDelphi3 and the D4 syntax at least dvDelphi4, so going down to
    // dvDelphi2 switches both off.
    h.SetDelphiVersion(dvDelphi2);
    EXPECT_FALSE(h.PackageSource());
    EXPECT_FALSE(h.D4syntax());
    // A request that the current version can't support is ignored; it doesn't raise the version.
    h.SetD4syntax(true);
    EXPECT_FALSE(h.D4syntax());

    // Here the conflict is solved the other way round: asking for packages under dvDelphi2 lifts
    // the version to dvDelphi3, the lowest that has them.
    h.SetPackageSource(true);
    EXPECT_EQ(h.DelphiVersion(), dvDelphi3);
    EXPECT_FALSE(h.D4syntax());  // raised directly, without the version setter

    h.SetDelphiVersion(dvDelphi4);
    EXPECT_TRUE(h.D4syntax());
    // Stepping down from dvDelphi4 to dvDelphi3 keeps the package option, as that version still
    // supports it.
    h.SetDelphiVersion(dvDelphi3);
    EXPECT_TRUE(h.PackageSource());
}

TEST(PasHighlighter, LeadBytesKeepDoubleByteCharactersWhole)
{
    TVorCharSet lead;
    for (int c = 0x81; c <= 0xFE; ++c)
        lead.set(static_cast<std::size_t>(c));
    codepage::SetLeadBytes(lead);
    TPasHighlighter h;
    const std::string tokens = Describe(h, "\x81\x40x \x82", rngNormal);
    // The lead byte set is shared by the whole process. It is emptied before the comparison, since
    // other tests, such as the one that expects 0xC0 and 0xE9 as separate tokens, count on single
    // bytes.
    codepage::SetLeadBytes({});
    EXPECT_EQ(tokens, "Unknown[\x81\x40] Identifier[x] Space[ ] Unknown[\x82]");
}

TEST(PasHighlighter, AttributesAndDescriptiveAnswers)
{
    TPasHighlighter h;
    // The names are collected by index, so the check fixes the order of the attributes as well as
    // their number.
    std::vector<std::string> names;
    for (int i = 0; i < h.AttributeCount(); ++i)
        names.push_back(h.AttributeAt(i)->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Assembler", "Character", "Comment", "Float", "Hexadecimal",
                                               "Identifier", "Number", "Preprocessor", "Reserved word", "Space",
                                               "String", "Symbol"}));
    EXPECT_EQ(h.CommentAttri()->Style(), TFontStyles{TFontStyle::fsItalic});
    EXPECT_EQ(h.DirectiveAttri()->Style(), TFontStyles{TFontStyle::fsItalic});
    EXPECT_EQ(h.KeyAttri()->Style(), TFontStyles{TFontStyle::fsBold});
    EXPECT_EQ(h.AsmAttri()->Foreground(), clNone);

    // Laid out by role value, so the entry at index i must be the answer for role i, from
    // arComment to arSymbol.
    const THighlighterAttributes* roles[] = {h.CommentAttri(), h.IdentifierAttri(), h.KeyAttri(),
                                             h.StringAttri(),  h.SpaceAttri(),      h.SymbolAttri()};
    for (int role = arComment; role <= arSymbol; ++role)
        EXPECT_EQ(h.DefaultAttribute(role), roles[role]);
    // Roles just outside the range on either side must give null and not read beyond a table.
    EXPECT_EQ(h.DefaultAttribute(6), nullptr);
    EXPECT_EQ(h.DefaultAttribute(-1), nullptr);

    EXPECT_EQ(h.LanguageName(), "ObjectPascal");
    EXPECT_EQ(h.Capabilities(),
              (THighlighterCapabilities{THighlighterCapability::capUserSettings, THighlighterCapability::capRegistry}));
    EXPECT_EQ(h.DefaultFilter(), "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc");
    // The filter needs storing only once it differs from the built-in text, which setting another
    // one brings about.
    EXPECT_FALSE(h.IsFilterStored());
    h.SetDefaultFilter("Pascal|*.pas");
    EXPECT_TRUE(h.IsFilterStored());

    const TVorCharSet ident = h.IdentifierChars();
    // 63 is the 52 letters, ten digits and the underscore. 62 is the 64 codes from 192 to 255
    // without 215 and 247, which are tested as absent below.
    EXPECT_EQ(ident.count(), 63U + 62U);
    EXPECT_TRUE(ident.test('_') && ident.test('9') && ident.test(192) && ident.test(255));
    EXPECT_FALSE(ident.test(215) || ident.test(247) || ident.test(191) || ident.test('$'));
}

TEST(PasHighlighter, SampleSourceShowsTheTokenKinds)
{
    TPasHighlighter h;
    std::vector<std::string> lines;
    std::string sample = h.SampleSource();
    // Works on a copy of the sample, taking one line from the front each time. A last line without
    // a newline would be left out, so the sample has to end in one.
    for (std::size_t end; (end = sample.find('\n')) != std::string::npos; sample.erase(0, end + 1))
        lines.push_back(sample.substr(0, end));
    // Just the distinct kinds matter here; the sample's wording can change freely as long as each
    // expected kind still occurs somewhere.
    std::set<int> kinds;
    for (const auto& line : testing::ScanLines(h, lines))
        for (const auto& t : line.tokens)
            kinds.insert(t.kind);
    using enum TPasTokenKind;
    // Null and Unknown are not in the list: the first marks a line end, and the second is for
    // characters that proper source has no need to show.
    for (const TPasTokenKind kind : {tokAsm, tokComment, tokDirective, tokFloat, tokHex, tokChar, tokString,
                                     tokNumber, tokKeyword, tokIdentifier, tokSymbol, tokSpace})
        EXPECT_TRUE(kinds.count(static_cast<int>(kind))) << kKindNames[static_cast<int>(kind)];
}

}  // namespace
}  // namespace vor
