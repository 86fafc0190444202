/*
 * Splits Object Pascal source into tokens and reads highlighting colours from the IDE's settings.
 * NextToken continues an open comment or dispatches on the current character, and range_ carries
 * the state from token to token and line to line: comment, asm block, property or exports clause.
 * IdentKind both reads and moves that state, since some words are reserved only in certain ranges
 * and others open or end one. ReportedKind then turns most tokens of an asm block into assembler.
 * The Delphi version and the package flag decide which words are reserved, and their setters keep
 * the two consistent.
 */
#include "highlight/lang/pascal.h"

#include <algorithm>
#include <utility>

#include "highlight/ideimport.h"
#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TPasTokenKind;
using enum TPasRange;

// The word table and the scan in IdentKind must use the same letter values. If one of them changed
// alone, hashes would differ and keywords would go unrecognised. Letter case makes no difference:
// "BEGIN" matches "Begin".
constexpr const TLetterValues& kLetterValues = kAnyCaseUnderscoreLetterValues;

// --- Reserved words -------------------------------------------------------------------------------

// Where a context word is reserved.
enum class TContext : std::uint8_t { ctxAny, ctxProperty, ctxExports, ctxPropertyOrExports };
// What a matching keyword does to the range.
enum class TEffect : std::uint8_t { effNone, effNormal, effAsm, effProperty, effExports };

// How a keyword is reserved: from which version, where, whether only in packages, and what it does
// to the range.
struct TKeywordRule {
    // The defaults describe the plainest keyword, reserved from Delphi 1 in any place and without
    // effect on the range, so a rule below names just what differs.
    TDelphiVersion since = TDelphiVersion::dvDelphi1;
    TContext context = TContext::ctxAny;
    bool package = false;
    TEffect effect = TEffect::effNone;
};

constexpr auto D2 = TDelphiVersion::dvDelphi2;
constexpr auto D3 = TDelphiVersion::dvDelphi3;
constexpr auto D4 = TDelphiVersion::dvDelphi4;
constexpr auto D6 = TDelphiVersion::dvDelphi6;
constexpr auto kProperty = TContext::ctxProperty;
constexpr auto kExports = TContext::ctxExports;

// The keywords by their rule; within one list by hash, as they were compared.
constexpr std::string_view kReservedWords[] = {
    "If", "Do", "And", "As", "Of", "In", "Far", "Is", "Case", "on", "Label", "Mod", "File", "Or", "Nil", "To",
    "Div", "Begin", "Near", "For", "Shl", "Packed", "Else", "Var", "Set", "Shr", "Then", "Not", "Pascal", "Raise",
    "Class", "Object", "Out", "Goto", "While", "Xor", "With", "Public", "Record", "Array", "Try", "Inline", "Unit",
    "Uses", "Repeat", "Type", "Default", "Dynamic", "Message", "Const", "Except", "Until", "Finally", "Interface",
    "Abstract", "Forward", "Library", "String", "Program", "Downto", "Private", "Inherited", "Assembler",
    "Absolute", "Published", "Override", "Export", "External", "Register", "Function", "Virtual", "Procedure",
    "Protected", "Destructor", "Constructor", "Implementation", "Initialization"
};
constexpr std::string_view kDelphi2Words[] = {"Cdecl", "Stdcall", "Finalization"};
constexpr std::string_view kDelphi3Words[] = {
    "Safecall", "Dispid", "Threadvar", "Automated", "Dispinterface", "Resourcestring", "Stringresource"
};
constexpr std::string_view kDelphi4Words[] = {"overload", "Reintroduce"};
constexpr std::string_view kDelphi6Words[] = {"deprecated", "platform"};
constexpr std::string_view kPropertyWords[] = {"Read", "Write", "Stored", "Nodefault"};
constexpr std::string_view kDelphi3PropertyWords[] = {"Readonly", "Writeonly"};
constexpr std::string_view kDelphi4PropertyWords[] = {"Implements"};
constexpr std::string_view kExportsWords[] = {"name"};
constexpr std::string_view kPropertyOrExportsWords[] = {"Index"};
constexpr std::string_view kPackageWords[] = {"package", "contains", "requires"};
constexpr std::string_view kEndsBlockWords[] = {"End"};
constexpr std::string_view kOpensAsmWords[] = {"Asm"};
constexpr std::string_view kOpensPropertyWords[] = {"Property"};
constexpr std::string_view kOpensExportsWords[] = {"Exports"};

// The conditions of a rule add up: "Readonly" is a keyword only from Delphi 3 on and only inside a
// property, while "Read" needs the property alone. Elsewhere such words are ordinary identifiers.
// A new word belongs in the list whose rule fits it.
constexpr TWordClass<TKeywordRule> kWordClasses[] = {
    {{}, kReservedWords},
    {{.since = D2}, kDelphi2Words},
    {{.since = D3}, kDelphi3Words},
    {{.since = D4}, kDelphi4Words},
    {{.since = D6}, kDelphi6Words},
    {{.context = kProperty}, kPropertyWords},
    {{.since = D3, .context = kProperty}, kDelphi3PropertyWords},
    {{.since = D4, .context = kProperty}, kDelphi4PropertyWords},
    {{.context = kExports}, kExportsWords},
    {{.context = TContext::ctxPropertyOrExports}, kPropertyOrExportsWords},
    {{.package = true}, kPackageWords},
    {{.effect = TEffect::effNormal}, kEndsBlockWords},
    {{.effect = TEffect::effAsm}, kOpensAsmWords},
    {{.effect = TEffect::effProperty}, kOpensPropertyWords},
    {{.effect = TEffect::effExports}, kOpensExportsWords},
};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kLetterValues>(kWordClasses);
constexpr TWordTable<TKeywordRule, HashLimit<kLetterValues>(kWordClasses), kLetterValues> kWords(kHashedWords.items);
// Stops the build when a word is lost or added by accident; change the number along with the
// lists.
static_assert(WordCount(kWordClasses) == 107);

bool ContextHolds(TContext context, TPasRange range) noexcept
{
    switch (context) {
    case TContext::ctxAny:
        return true;
    case TContext::ctxProperty:
        return range == rngProperty;
    case TContext::ctxExports:
        return range == rngExports;
    case TContext::ctxPropertyOrExports:
        return range == rngProperty || range == rngExports;
    }
    return false;
}

// --- Colours of the outside IDE -------------------------------------------------------------------

constexpr std::string_view kIdeVersionsKey = "\\SOFTWARE\\Borland\\Delphi";
// Ends in a backslash because the version is appended to it directly.
constexpr std::string_view kIdeUserKey = "\\Software\\Borland\\Delphi\\";

void CopyLook(THighlighterAttributes& to, const THighlighterAttributes& from)
{
    to.SetColorsAndStyle(from.Background(), from.Foreground(), from.Style());
}

constexpr THighlighterInfo kInfo{
    .LanguageName = "ObjectPascal",
    .DefaultFilter = "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc",
    .SampleSource = "{ Adds up a column of prices }\n"
                     "procedure TPriceForm.SumButtonClick(Sender: TObject);\n"
                     "var\n"
                     "  Row, Count: Integer;\n"
                     "  Total: Double;\n"
                     "begin\n"
                     "  Count := PriceGrid.RowCount - 1;\n"
                     "  Total := 0.0;\n"
                     "  for Row := 1 to Count do\n"
                     "    Total := Total + StrToFloat(PriceGrid.Cells[1, Row]) * 1.25;\n"
                     "  StatusLabel.Caption := 'Sum:' + #32 + FloatToStr(Total);\n"
                     "  {$R+}\n"
                     "  Flags := Flags or $0F;\n"
                     "  asm\n"
                     "    mov eax, Count\n"
                     "    shl eax, 2\n"
                     "  end;\n"
                     "  {$R-}\n"
                     "end;\n",
    .Capabilities = {THighlighterCapability::capUserSettings, THighlighterCapability::capRegistry},
    .FilterStoredWhenChanged = true,
    .Comments = {"//", "{", "}"},
};

}  // namespace

// --- Dispatch ---------------------------------------------------------------------------------------


constexpr TPasHighlighter::TDispatchTable TPasHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TPasHighlighter::IdentProc, &TPasHighlighter::SymbolProc);
    auto& r = table.routines;
    r['#'] = &TPasHighlighter::CharCodeProc;
    r['$'] = &TPasHighlighter::HexProc;
    r['\''] = &TPasHighlighter::StringProc;
    r['('] = &TPasHighlighter::RoundOpenProc;
    r['.'] = &TPasHighlighter::PointProc;
    r['/'] = &TPasHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TPasHighlighter::NumberProc;
    r[':'] = &TPasHighlighter::ColonOrGreaterProc;
    r['>'] = &TPasHighlighter::ColonOrGreaterProc;
    r[';'] = &TPasHighlighter::SemicolonProc;
    r['<'] = &TPasHighlighter::LowerProc;
    r['@'] = &TPasHighlighter::AddressOpProc;
    r['{'] = &TPasHighlighter::BraceOpenProc;
    r['|'] = &TPasHighlighter::UnknownProc;
    for (int c = 127; c < 256; ++c)
        r[c] = &TPasHighlighter::UnknownProc;
    table.innerNul = &TPasHighlighter::UnknownProc;
    return table;
}();

TPasHighlighter::TPasHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// --- Token protocol ---------------------------------------------------------------------------------

void TPasHighlighter::NextToken()
{
    // Cleared for each token, so that the flag holds just for the word "asm" itself, which
    // IdentKind marks.
    asmStart_ = false;
    tokenPos_ = run_;
    switch (range_) {
    case rngAnsiComment:
    case rngAnsiCommentAsm:
        AnsiCommentProc();
        break;
    case rngBraceComment:
    case rngBraceCommentAsm:
        BraceCommentProc(false);
        break;
    default:
        Dispatch();
    }
}

// Works from the range as the token left it. The word "asm" has already set rngAsm, so asmStart_
// is needed to keep it a keyword. The closing "end" has already put rngNormal back and needs no
// such exception. Between them, in "mov eax, Count", the words and the comma are reported as
// tokAsm and the spaces stay spaces.
TPasTokenKind TPasHighlighter::ReportedKind() const noexcept
{
    // Inside an asm block everything but comments and white space is assembler.
    if (range_ == rngAsm && !asmStart_ && tokenKind_ != tokComment && tokenKind_ != tokNull &&
        tokenKind_ != tokSpace)
        return tokAsm;
    return tokenKind_;
}

// --- Scanner routines -------------------------------------------------------------------------------

void TPasHighlighter::CharCodeProc()
{
    tokenKind_ = tokChar;
    // The loop steps over the '#' before it tests anything, so a lone '#' still makes a token and
    // the scan moves on. "#32" and "#$0D" are one token each.
    do
        ++run_;
    while (line_[run_] == '$' || kHexDigits[Current()]);
}

void TPasHighlighter::HexProc()
{
    tokenKind_ = tokHex;
    do
        ++run_;
    while (kHexDigits[Current()]);
}

void TPasHighlighter::StringProc()
{
    tokenKind_ = tokString;
    ++run_;
    // An unterminated string ends with the line; the range stays as it was.
    while (!IsLineBreakOrEnd(run_)) {
        // A doubled quote stands for one quote inside the string. In 'a''b' the first inner quote
        // moves the position to the second; as that is a quote too, the step at the end of the
        // loop passes it and the string goes on to b. After the last quote something else follows,
        // and the token ends there.
        if (line_[run_] == '\'') {
            ++run_;
            if (line_[run_] != '\'')
                return;
        }
        ++run_;
    }
}

void TPasHighlighter::RoundOpenProc()
{
    ++run_;
    if (line_[run_] == '*') {
        ++run_;
        // The range remembers whether the comment began in an asm block, so that its close can
        // return to rngAsm.
        range_ = range_ == rngAsm ? rngAnsiCommentAsm : rngAnsiComment;
        tokenKind_ = tokComment;
        // When the line ends right after "(*", those two characters are the whole token.
        // AnsiCommentProc starts with LineBreakProc, which is for a token that begins at the
        // break. The '*' is already passed here, so "(*)" does not close itself.
        if (!IsLineBreakOrEnd(run_))
            AnsiCommentProc();
        return;
    }
    if (line_[run_] == '.')
        ++run_;
    tokenKind_ = tokSymbol;
}

void TPasHighlighter::AnsiCommentProc()
{
    if (LineBreakProc())
        return;
    tokenKind_ = tokComment;
    for (;;) {
        if (line_[run_] == '*' && line_[run_ + 1] == ')') {
            run_ += 2;
            range_ = range_ == rngAnsiCommentAsm ? rngAsm : rngNormal;
            return;
        }
        // The character here is not the line's end, as LineBreakProc and the test below have ruled
        // that out, so stepping first stays inside the line. When the end comes first, the range
        // stays and the next line continues the comment.
        ++run_;
        if (IsLineBreakOrEnd(run_))
            return;
    }
}

void TPasHighlighter::BraceOpenProc()
{
    // The position stays on the brace, because BraceCommentProc looks one character ahead of it
    // for the '$' that makes "{$R+}" a directive.
    range_ = range_ == rngAsm ? rngBraceCommentAsm : rngBraceComment;
    BraceCommentProc(true);
}

void TPasHighlighter::BraceCommentProc(bool opening)
{
    if (LineBreakProc())
        return;
    // Only a brace that opens on this line can make a directive.
    tokenKind_ = opening && line_[run_ + 1] == '$' ? tokDirective : tokComment;
    for (;;) {
        if (line_[run_] == '}') {
            ++run_;
            range_ = range_ == rngBraceCommentAsm ? rngAsm : rngNormal;
            return;
        }
        ++run_;
        if (IsLineBreakOrEnd(run_))
            return;
    }
}

// Takes one character, and a second one if it is among the followers, never more: "..." gives ".."
// and then ".". With no followers it is the plain one-character symbol that SymbolProc needs.
void TPasHighlighter::SymbolPairProc(std::string_view followers)
{
    tokenKind_ = tokSymbol;
    ++run_;
    if (IsAmong(line_[run_], followers))
        ++run_;
}

void TPasHighlighter::PointProc() { SymbolPairProc(")."); }  // .) and ..

void TPasHighlighter::SlashProc()
{
    ++run_;
    // Delphi 1 has no line comments, so there "//" comes out as two symbols and the rest of the
    // line is scanned as code.
    if (line_[run_] == '/' && delphiVersion_ >= TDelphiVersion::dvDelphi2) {
        tokenKind_ = tokComment;
        SkipToLineBreak();
        return;
    }
    tokenKind_ = tokSymbol;
}

void TPasHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    ++run_;
    // The token turns from tokNumber to tokFloat at the first point or E, and a sign is accepted
    // only straight after an E of such a float. "1.5e-3" is thus one token, while "1+2" stops
    // before the '+'. In "1..2" the first point has another behind it, so the number ends as the
    // integer 1.
    for (;; ++run_) {
        const char c = line_[run_];
        if (kDigits[static_cast<unsigned char>(c)])
            continue;
        if (c == '.') {
            // "1..2" is a number followed by the range symbol.
            if (line_[run_ + 1] == '.')
                return;
            tokenKind_ = tokFloat;
        } else if (c == 'E' || c == 'e') {
            tokenKind_ = tokFloat;
        } else if (!((c == '+' || c == '-') && tokenKind_ == tokFloat &&
                     (line_[run_ - 1] == 'E' || line_[run_ - 1] == 'e'))) {
            return;
        }
    }
}

void TPasHighlighter::ColonOrGreaterProc() { SymbolPairProc("="); }  // := and >=

void TPasHighlighter::SemicolonProc()
{
    SymbolProc();
    // The semicolon ends the clause, so words such as "Read" or "name" are identifiers again after
    // it. An asm block is left alone and lasts until "end".
    if (range_ == rngProperty || range_ == rngExports)
        range_ = rngNormal;
}

void TPasHighlighter::LowerProc() { SymbolPairProc("=>"); }  // <= and <>

void TPasHighlighter::AddressOpProc() { SymbolPairProc("@"); }  // @@

void TPasHighlighter::IdentProc()
{
    std::int32_t scanned = 0;
    // IdentKind looks at the text from run_ without moving it, so the position may advance only
    // afterwards. It reports what it has examined, and SkipChars takes the rest: for "Begin12" the
    // first 6 characters are examined and the 2 is skipped.
    tokenKind_ = IdentKind(scanned);
    run_ += scanned;
    SkipChars(kIdentChars);
}

void TPasHighlighter::UnknownProc() { CharTokenProc(tokUnknown); }

void TPasHighlighter::SymbolProc() { SymbolPairProc({}); }

// --- Keyword test -----------------------------------------------------------------------------------

TPasTokenKind TPasHighlighter::IdentKind(std::int32_t& scanned)
{
    std::int32_t length = 0;
    const int hash = HashRun(line_ + run_, kAsciiLetters, kLetterValues, kWords.kHashes, length);
    // A following digit or '_' takes part, so that "Begin1" matches no keyword.
    if (kDigits[Char(run_ + length)] || Char(run_ + length) == '_')
        ++length;
    scanned = length;
    // Different words can share a hash, so length and letters are both compared. With the extra
    // character counted, "Begin1" has length 6 and fails against the 5 letters of "Begin".
    for (const auto& [hashOfWord, word, rule] : kWords.Bucket(hash)) {
        if (static_cast<std::int32_t>(word.size()) != length || !SameValues(word, line_ + run_, kLetterValues))
            continue;
        // A word whose rule does not hold here is passed over and ends up as an identifier. This
        // test must come before the effects below, so that a word that is not reserved cannot
        // change the range.
        if (delphiVersion_ < rule.since || (rule.package && !packageSource_) || !ContextHolds(rule.context, range_))
            continue;
        switch (rule.effect) {
        case TEffect::effNone:
            break;
        case TEffect::effNormal:
            range_ = rngNormal;
            break;
        case TEffect::effAsm:
            range_ = rngAsm;
            asmStart_ = true;
            break;
        case TEffect::effProperty:
            range_ = rngProperty;
            break;
        case TEffect::effExports:
            range_ = rngExports;
            break;
        }
        return tokKeyword;
    }
    return tokIdentifier;
}

// --- Options ----------------------------------------------------------------------------------------

void TPasHighlighter::SetDelphiVersion(TDelphiVersion value)
{
    delphiVersion_ = value;
    d4syntax_ = value >= TDelphiVersion::dvDelphi4;
    // Packages need Delphi 3, so choosing an older version turns the package flag off.
    // SetPackageSource keeps the same rule from the other side by raising the version.
    if (value < TDelphiVersion::dvDelphi3 && packageSource_)
        packageSource_ = false;
}

void TPasHighlighter::SetPackageSource(bool value)
{
    packageSource_ = value;
    // Assigning the version directly leaves d4syntax_ correct: a version below Delphi 3 becomes
    // Delphi 3, which is below Delphi 4 both before and after.
    if (value && delphiVersion_ < TDelphiVersion::dvDelphi3)
        delphiVersion_ = TDelphiVersion::dvDelphi3;
}

// --- Colours of the outside IDE ---------------------------------------------------------------------

void TPasHighlighter::ListUserSettings(std::vector<std::string>& settings)
{
    ListIdeVersions(kIdeVersionsKey, settings);
}

bool TPasHighlighter::ImportUserSettings(int index)
{
    std::vector<std::string> versions;
    ListUserSettings(versions);
    // The index refers to the list ListUserSettings gives, which is read afresh here. A negative
    // index or one past its end, as with an empty list, changes no attribute.
    if (index < 0 || index >= static_cast<int>(versions.size()))
        return false;
    const std::string& version = versions[static_cast<std::size_t>(index)];
    // Versions 2 and 3 keep their colours under another subkey: "3.0" leads to "3.0\Highlight",
    // "5.0" to "5.0\Editor\Highlight". The flag also goes to ImportIdeSettings along with the key.
    const bool oldFormat = version.starts_with('2') || version.starts_with('3');
    const std::string key = std::string(kIdeUserKey) + version + (oldFormat ? "\\Highlight" : "\\Editor\\Highlight");

    const TIdeSetting settings[] = {
        {AsmAttri(), "Assembler"},     {CommentAttri(), "Comment"}, {IdentifierAttri(), "Identifier"},
        {KeyAttri(), "Reserved word"}, {NumberAttri(), "Number"},   {SpaceAttri(), "Whitespace"},
        {StringAttri(), "string"},     {SymbolAttri(), "Symbol"},
    };
    if (ImportIdeSettings(settings, key, oldFormat))
        return true;
    // The attributes the IDE has no colours for take those of their kin.
    CopyLook(*CharAttri(), *StringAttri());
    CopyLook(*FloatAttri(), *NumberAttri());
    CopyLook(*HexAttri(), *NumberAttri());
    CopyLook(*DirectiveAttri(), *CommentAttri());
    return false;
}

}  // namespace vor
