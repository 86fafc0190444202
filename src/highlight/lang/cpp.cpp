/*
 * Splits C and C++ lines into coloured tokens, one per NextToken call. The first character picks a
 * scanner routine from a table; the routine sets tokenKind_ and moves run_ past the token. What a
 * token leaves open (a comment, a string, a preprocessor line, an asm statement) is kept in
 * range_, which NextToken consults before the table, so a line is only coloured rightly when it
 * starts with the range the line before it ended in. ReportedKind then repaints tokens inside
 * assembler code. The last part imports colours from the settings of an installed C++Builder.
 */
#include "highlight/lang/cpp.h"

#include <array>
#include <string_view>

#include "highlight/ideimport.h"
#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TCppTokenKind;
using enum TCppRange;

// --- Reserved words ---------------------------------------------------------------------------------

constexpr const TLetterValues& kValues = kExactCaseLetterValues;

// "Reserved word" (94), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "do", "cdecl", "case", "_cdecl", "__cdecl", "char", "asm", "catch", "for", "break", "else", "new",
    "__int8", "__int16", "int", "__int32", "__int64", "false", "bool", "long", "void", "enum", "delete", "_pascal",
    "__pascal", "pascal", "class", "float", "this", "goto", "auto", "__thread", "while", "friend", "signed",
    "double", "__try", "try", "__dispid", "true", "public", "inline", "__rtti", "__classid", "__declspec", "using",
    "const", "default", "_stdcall", "union", "__stdcall", "static", "__except", "wchar_t", "mutable", "_fastcall",
    "__fastcall", "short", "typeid", "sizeof", "__finally", "namespace", "switch", "typedef", "throw", "extern",
    "__import", "_import", "private", "template", "__closure", "unsigned", "return", "volatile", "_export",
    "__export", "__published", "explicit", "typename", "struct", "register", "continue", "__automated", "virtual",
    "protected", "operator", "dynamic_cast", "const_cast", "static_cast", "__property", "reinterpret_cast", "_asm",
    "__asm"
};

constexpr TWordClass<TCppTokenKind> kWordClasses[] = {{tokKeyword, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
constexpr TWordTable<TCppTokenKind, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);

// The reserved words that open an assembler block.
bool OpensAsm(std::string_view word) { return word == "asm" || word == "_asm" || word == "__asm"; }

// --- Character classes --------------------------------------------------------------------------------

// What may follow a number's first character and be taken into it.
constexpr TCharTable kNumberChars = kHexDigits | CharsOf("+-.LlUuXx");
constexpr TCharTable kSignOrDigit = kDigits | CharsOf("+-");

// The second characters of the two-character operators, by first character: a table rather than
// a switch, so that an operator token costs no jump through a table of cases.
constexpr auto kOperatorFollowers = [] {
    // First characters not set below keep an empty list, so '(' or '~' is a token of one
    // character.
    std::array<std::string_view, 256> followers{};
    // '<' and '>' get only "=" here; their doubled forms may take a third character and are
    // handled in OperatorProc.
    for (const char first : std::string_view("!%*/<=>^"))
        followers[static_cast<unsigned char>(first)] = "=";
    followers['&'] = "&=";
    followers['+'] = "+=";
    followers['-'] = "-=>";
    followers[':'] = ":";
    followers['|'] = "|=";
    return followers;
}();

// The ranges in which NextToken goes on with a comment body. Each comment range also tells
// CloseComment which state to return to, so a new one has to be added here, in BlockCommentProc
// and in CloseComment.
constexpr bool IsCommentRange(TCppRange range) noexcept
{
    return range == rngCppComment || range == rngCppCommentAsm || range == rngCppCommentAsmBlock ||
           range == rngCppDirectiveComment;
}

constexpr std::string_view kIdeKey = "\\SOFTWARE\\Borland\\C++Builder";
// Ends in a backslash because the version is appended directly; kIdeKey has none, and
// ImportUserSettings adds it.
constexpr std::string_view kIdeUserKey = "\\Software\\Borland\\C++Builder\\";

constexpr THighlighterInfo kInfo{
    .LanguageName = "C++",
    .DefaultFilter = "C++ Files (*.c,*.cpp,*.h,*.hpp)|*.c;*.cpp;*.h;*.hpp",
    .SampleSource = "// Syntax highlighting\r\n"
                    "void __fastcall TForm1::Button1Click(TObject *Sender)\r\n"
                    "{\r\n"
                    "  int number = 123;\r\n"
                    "  char c = 'x';\r\n"
                    "  String s = \"Total: \" + IntToStr(number);\r\n"
                    "  for (int i = 0; i <= number; i++)\r\n"
                    "  {\r\n"
                    "    number += 0xff - 023 * 1.0;\r\n"
                    "    c = '\\t';\r\n"
                    "  }\r\n"
                    "  @ /* an illegal character,\r\n"
                    "       then a comment */\r\n"
                    "#ifdef USE_ASM\r\n"
                    "  asm\r\n"
                    "  {\r\n"
                    "    mov eax, number\r\n"
                    "    shl eax, 2\r\n"
                    "  }\r\n"
                    "#endif\r\n"
                    "}\r\n",
    .Capabilities = {THighlighterCapability::capUserSettings, THighlighterCapability::capRegistry},
    .Comments = {"//", "/*", "*/"},
};

}  // namespace

// --- Construction -------------------------------------------------------------------------------------

constexpr TCppHighlighter::TDispatchTable TCppHighlighter::kDispatch = [] {
    // Characters without a routine of their own ($, backslash, backquote, 127..255) are illegal.
    TDispatchTable table = FamilyDispatch(&TCppHighlighter::IdentProc, &TCppHighlighter::UnknownProc);
    auto& r = table.routines;
    r['"'] = &TCppHighlighter::StringProc;
    r['\''] = &TCppHighlighter::CharProc;
    r['#'] = &TCppHighlighter::DirectiveProc;
    r['/'] = &TCppHighlighter::SlashProc;
    r['.'] = &TCppHighlighter::PointProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TCppHighlighter::NumberProc;
    // '/', '.', ';' and the braces are missing here because their own routines first look further
    // ahead or change range_ after the operator is scanned.
    for (const char c : std::string_view("!%&()*+,-:<=>?[]^|~"))
        r[static_cast<unsigned char>(c)] = &TCppHighlighter::OperatorProc;
    r[';'] = &TCppHighlighter::SemicolonProc;
    r['{'] = &TCppHighlighter::BraceOpenProc;
    r['}'] = &TCppHighlighter::BraceCloseProc;
    return table;
}();

TCppHighlighter::TCppHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngCppNormal) {}

// --- Token protocol -----------------------------------------------------------------------------------

void TCppHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    commentOpens_ = false;
    TScanningHighlighter::StartLine(line, lineIndex);
}

void TCppHighlighter::NextToken()
{
    // Cleared for each token, so that only the word or brace that sets it again is spared the
    // assembler colour.
    asmStart_ = false;
    tokenPos_ = run_;
    if (commentOpens_) {
        commentOpens_ = false;
        BlockCommentProc();
    } else if (IsCommentRange(range_)) {
        CommentProc();
    } else if (range_ == rngCppString) {
        StringContinuation();
    } else if (range_ == rngCppDirective) {
        DirectiveContinuation();
    } else {
        Dispatch();
    }
}

// In "asm { mov eax, 1 }" the word asm stays a keyword and '{' a symbol through asmStart_, and
// mov, eax, the comma and 1 become tokAsm. The '}' stays a symbol because BraceCloseProc has
// already set range_ back to normal.
TCppTokenKind TCppHighlighter::ReportedKind() const noexcept
{
    const bool inAsm = range_ == rngCppAsm || range_ == rngCppAsmBlock;
    if (inAsm && !asmStart_ && tokenKind_ != tokComment && tokenKind_ != tokNull && tokenKind_ != tokSpace)
        return tokAsm;
    return tokenKind_;
}

// --- Scanner routines ---------------------------------------------------------------------------------

void TCppHighlighter::IdentProc()
{
    // The match is by exact case, so "If" is an identifier. A null result means that the word is
    // not in the table.
    const auto* keyword = ScanWord(kWords, kIdentChars, TLetterCase::Exact);
    if (!keyword) {
        tokenKind_ = tokIdentifier;
        return;
    }
    tokenKind_ = tokKeyword;
    if (OpensAsm(keyword->word)) {
        range_ = rngCppAsm;
        asmStart_ = true;
    }
}

void TCppHighlighter::UnknownProc() { CharTokenProc(tokUnknown); }

void TCppHighlighter::OperatorProc()
{
    tokenKind_ = tokSymbol;
    const char first = line_[run_++];
    // << and >> may take a third character, <<= and >>=.
    if ((first == '<' || first == '>') && line_[run_] == first) {
        ++run_;
        if (line_[run_] == '=')
            ++run_;
        return;
    }
    // At most one more character is taken: "->*" gives "->" and then "*".
    if (IsAmong(line_[run_], kOperatorFollowers[static_cast<unsigned char>(first)]))
        ++run_;
}

// Ends only the statement form of asm. Inside a block range_ is rngCppAsmBlock, so a ';' there
// leaves the block open.
void TCppHighlighter::SemicolonProc()
{
    OperatorProc();
    if (range_ == rngCppAsm)
        range_ = rngCppNormal;
}

// Turns an asm statement into a block. As range_ outlives the line, the brace may stand on a later
// line than the word asm.
void TCppHighlighter::BraceOpenProc()
{
    OperatorProc();
    if (range_ == rngCppAsm) {
        range_ = rngCppAsmBlock;
        asmStart_ = true;
    }
}

// Levels are not counted: a '{' inside the block leaves range_ as it is, and the first '}' ends
// the block.
void TCppHighlighter::BraceCloseProc()
{
    OperatorProc();
    if (range_ == rngCppAsmBlock)
        range_ = rngCppNormal;
}

void TCppHighlighter::PointProc()
{
    // The third character is read only when the second is a point, so the look ahead does not run
    // on beyond the character after the last one.
    if (line_[run_ + 1] == '.' && line_[run_ + 2] == '.') {
        tokenKind_ = tokSymbol;
        run_ += 3;
    } else if (kDigits[Char(run_ + 1)]) {
        NumberProc();
    } else {
        tokenKind_ = tokSymbol;
        ++run_;
    }
}

void TCppHighlighter::SlashProc()
{
    switch (line_[run_ + 1]) {
    case '/':
        // range_ is left alone, so an asm statement goes on in the line after such a comment.
        tokenKind_ = tokComment;
        SkipToLineBreak();
        break;
    case '*':
        BlockCommentProc();
        break;
    default:
        OperatorProc();  // / and /=
    }
}

// --- Comments -----------------------------------------------------------------------------------------

void TCppHighlighter::BlockCommentProc()
{
    tokenKind_ = tokComment;
    // The state to come back to is stored in the choice of comment range. For a preprocessor line
    // ScanDirectiveBody has already set it.
    switch (range_) {
    case rngCppAsm:
        range_ = rngCppCommentAsm;
        break;
    case rngCppAsmBlock:
        range_ = rngCppCommentAsmBlock;
        break;
    case rngCppDirectiveComment:
        break;
    default:
        range_ = rngCppComment;
    }
    run_ += 2;
    // A line break in it ends the token; a comment begun on a preprocessor line then goes on as a
    // plain one.
    if (!ScanCommentBody() && !IsEnd(run_) && range_ == rngCppDirectiveComment)
        range_ = rngCppComment;
}

void TCppHighlighter::CommentProc()
{
    // When LineBreakProc has made the token, no body is scanned and the comment range stands,
    // which carries the comment over empty lines too.
    if (LineBreakProc())
        return;
    tokenKind_ = tokComment;
    ScanCommentBody();
}

bool TCppHighlighter::ScanCommentBody()
{
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        if (line_[run_] == '*' && line_[run_ + 1] == '/') {
            // The position moves past the close first, because CloseComment tests whether anything
            // is left after it.
            run_ += 2;
            CloseComment();
            return true;
        }
    }
    return false;
}

void TCppHighlighter::CloseComment()
{
    switch (range_) {
    case rngCppCommentAsm:
        range_ = rngCppAsm;
        break;
    case rngCppCommentAsmBlock:
        range_ = rngCppAsmBlock;
        break;
    case rngCppDirectiveComment:
        range_ = IsEnd(run_) ? rngCppNormal : rngCppDirective;
        break;
    default:
        range_ = rngCppNormal;
    }
}

// --- Preprocessor lines ---------------------------------------------------------------------------------

void TCppHighlighter::DirectiveProc()
{
    // Only a line whose first visible character is this '#' is a preprocessor line.
    std::int32_t first = 0;
    // Blanks and control characters, codes up to 32, may precede the '#'. In "a #" the loop stops
    // at 0, short of run_, and the '#' becomes an illegal character of its own.
    while (first < run_ && Char(first) <= 32)
        ++first;
    if (first < run_) {
        tokenKind_ = tokUnknown;
        ++run_;
        return;
    }
    tokenKind_ = tokDirective;
    ScanDirectiveBody();
}

void TCppHighlighter::DirectiveContinuation()
{
    // An empty line keeps the directive open.
    if (LineBreakProc())
        return;
    tokenKind_ = tokDirective;
    // Reset before the scan, which sets a range only at some of its stops. Otherwise one trailing
    // backslash would turn all following lines into preprocessor text.
    range_ = rngCppNormal;
    ScanDirectiveBody();
}

void TCppHighlighter::ScanDirectiveBody()
{
    // Running to the end of the line without a stop leaves range_ as the caller had it, so
    // "#endif" inside an asm block does not end the block.
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        const char c = line_[run_];
        // Both comment forms end the token before the slash, so that the comment becomes a token
        // with its own colour.
        if (c == '/' && line_[run_ + 1] == '/') {
            range_ = rngCppNormal;
            return;
        }
        if (c == '/' && line_[run_ + 1] == '*') {
            range_ = rngCppDirectiveComment;
            commentOpens_ = true;
            return;
        }
        // Only a backslash that is the very last character continues the line: in a line of 12
        // characters it has to stand at index 11. One followed by a blank is ordinary text.
        if (c == '\\' && run_ + 1 == lineLength_) {
            ++run_;
            range_ = rngCppDirective;
            return;
        }
    }
}

// --- Strings and characters ---------------------------------------------------------------------------

void TCppHighlighter::StringProc()
{
    tokenKind_ = tokString;
    ++run_;
    ScanQuoted('"', true);
}

void TCppHighlighter::StringContinuation()
{
    if (LineBreakProc())
        return;
    tokenKind_ = tokString;
    // Set back first; ScanQuoted opens the string range again only if this line too ends in a
    // backslash.
    range_ = rngCppNormal;
    ScanQuoted('"', true);
}

void TCppHighlighter::CharProc()
{
    tokenKind_ = tokChar;
    ++run_;
    // Character literals are not continued: a backslash at the end of the line is taken and range_
    // stays unchanged.
    ScanQuoted('\'', false);
}

void TCppHighlighter::ScanQuoted(char quote, bool mayContinue)
{
    while (!IsLineBreakOrEnd(run_) && line_[run_] != quote) {
        if (line_[run_] == '\\') {
            // A backslash at the line's end carries a string into the next line.
            if (mayContinue && IsEnd(run_ + 1)) {
                ++run_;
                range_ = rngCppString;
                return;
            }
            // An escaped quote or backslash is stepped over as a pair. So "a\"b" goes on past the
            // inner quote, while "a\\" closes at its last one. Other escapes need no care, as
            // their second character can't end the literal.
            if (line_[run_ + 1] == quote || line_[run_ + 1] == '\\')
                ++run_;
        }
        ++run_;
    }
    // An unclosed literal stops at the line break or the end, which must not be taken into the
    // token.
    if (line_[run_] == quote)
        ++run_;
}

// --- Numbers -----------------------------------------------------------------------------------------

void TCppHighlighter::NumberProc()
{
    // Kept for the tests on the leading 0 and for the search for repeated suffixes.
    const std::int32_t first = run_;
    tokenKind_ = line_[run_] == '.' ? tokFloat : tokNumber;
    ++run_;
    // Whether one of the two characters stands in the number before the position.
    const auto earlier = [&](char upper, char lower) {
        for (std::int32_t p = first; p < run_; ++p)
            if (line_[p] == upper || line_[p] == lower)
                return true;
        return false;
    };
    // Changes only the kind, not the position, so scanning may go on and a later character may set
    // another kind.
    const auto illegal = [&] { tokenKind_ = tokUnknown; };
    // The kind is refined as characters are read. In the switch, continue takes the character,
    // break ends the number before it and goes on to the letter check after the loop, and return
    // ends it without that check.
    for (; kNumberChars[Current()]; ++run_) {
        const char c = line_[run_];
        const char previous = line_[run_ - 1];
        const unsigned char next = Char(run_ + 1);
        switch (c) {
        case '.':
            if (next == '.')
                break;  // a range: the number ends here
            if (tokenKind_ == tokHex)
                return illegal();
            tokenKind_ = tokFloat;
            continue;
        case '+':
        case '-':
            // A sign belongs to the number only right after an exponent letter: "1.0e-5" is one
            // float, but "1-2" ends at the minus, and so does "0xE-1", where the E is a hex digit.
            if (tokenKind_ == tokFloat && (previous == 'E' || previous == 'e')) {
                if (kSignOrDigit[next])
                    continue;
                ++run_;
                return illegal();
            }
            return;
        case 'A': case 'B': case 'C': case 'D':
        case 'a': case 'b': case 'c': case 'd':
            // Outside a hex number these letters end it, and the check after the loop makes it
            // illegal: "12ab" gives an illegal "12" and the identifier "ab".
            if (tokenKind_ == tokHex)
                continue;
            break;
        case 'E':
        case 'e':
            if (tokenKind_ == tokHex)
                continue;
            if (!kDigits[static_cast<unsigned char>(previous)])
                break;
            if (earlier('E', 'e'))
                return illegal();
            if (!kSignOrDigit[next])
                break;
            tokenKind_ = tokFloat;
            continue;
        case 'F':
        case 'f':
            if (tokenKind_ == tokHex)
                continue;
            if (earlier('F', 'f'))
                return illegal();
            // F and L exclude each other on a float: in "1.0Lf" the f ends the number and the
            // letter check makes it illegal.
            if (tokenKind_ == tokFloat && (previous == 'L' || previous == 'l'))
                break;
            tokenKind_ = tokFloat;
            continue;
        case 'L':
        case 'l':
            if (earlier('L', 'l'))
                return illegal();
            if (tokenKind_ == tokFloat && (previous == 'F' || previous == 'f'))
                break;
            continue;
        case 'U':
        case 'u':
            // Whole numbers take U and L in either order, as in "10UL" and "10LU"; a float takes
            // no U.
            if (tokenKind_ == tokFloat)
                break;
            if (earlier('U', 'u'))
                return illegal();
            continue;
        case 'X':
        case 'x':
            // The prefix counts only as the second character, after a 0 and before a hex digit.
            // From here on A to F are read as digits.
            if (run_ == first + 1 && line_[first] == '0' && kHexDigits[next]) {
                tokenKind_ = tokHex;
                continue;
            }
            // A bare "0x", as in "0x;", takes the x into the illegal token instead of leaving it
            // as an identifier.
            if (!kIdentChars[next] && (line_[first + 1] == 'X' || line_[first + 1] == 'x')) {
                ++run_;
                illegal();
            }
            break;
        default:  // digits
            // In "018" the 1 makes the number octal and the 8 makes it illegal, yet the token runs
            // on. In "018.5" the point then turns it into a float, which is why floats are exempt
            // from the test on 8 and 9.
            if (c <= '7' && run_ == first + 1 && line_[first] == '0')
                tokenKind_ = tokOctal;
            else if (c >= '8' && line_[first] == '0' && tokenKind_ != tokHex && tokenKind_ != tokFloat)
                illegal();
            continue;
        }
        break;
    }
    // A letter right after a number makes it illegal; the letters form the next token.
    if (kAsciiLetters[Current()] || Current() == '_')
        illegal();
}

// --- Colours of the outside IDE -----------------------------------------------------------------------

void TCppHighlighter::ListUserSettings(std::vector<std::string>& settings) { ListIdeVersions(kIdeKey, settings); }

bool TCppHighlighter::ImportUserSettings(int index)
{
    std::vector<std::string> versions;
    ListUserSettings(versions);
    // The list is read afresh, so the index counts into the versions found now, in the order
    // ListUserSettings gives them.
    if (index < 0 || index >= static_cast<int>(versions.size()))
        return false;
    const std::string& version = versions[static_cast<std::size_t>(index)];
    const bool oldFormat = version.starts_with('1');
    // Version "1.0" leads to \SOFTWARE\Borland\C++Builder\1.0\Highlight, version "5.0" to
    // \Software\Borland\C++Builder\5.0\Editor\Highlight.
    const std::string key = oldFormat ? std::string(kIdeKey) + "\\" + version + "\\Highlight"
                                      : std::string(kIdeUserKey) + version + "\\Editor\\Highlight";
    // The texts are the names looked up in the IDE's settings and differ from those in kAttributes
    // ("Integer" for "Number", "Hex" for "Hexadecimal"), so the two lists must not be aligned.
    const TIdeSetting settings[] = {
        {AsmAttri(), oldFormat ? "Plain text" : "Assembler"},
        {CommentAttri(), "Comment"},
        {IdentifierAttri(), "Identifier"},
        {InvalidAttri(), "Illegal Char"},
        {KeyAttri(), "Reserved word"},
        {NumberAttri(), "Integer"},
        {FloatAttri(), "Float"},
        {HexAttri(), "Hex"},
        {OctalAttri(), "Octal"},
        {SpaceAttri(), "Whitespace"},
        {StringAttri(), "String"},
        {CharAttri(), "Character"},
        {SymbolAttri(), "Symbol"},
        {DirecAttri(), "Preprocessor"},
    };
    return ImportIdeSettings(settings, key, oldFormat);
}

}  // namespace vor
