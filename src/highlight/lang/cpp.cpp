#include "highlight/lang/cpp.h"

#include <string_view>

#include "highlight/ideimport.h"
#include "highlight/keywords.h"

namespace vor {

namespace {

using enum TCppTokenKind;
using enum TCppRange;

// --- Reserved words ---------------------------------------------------------------------------------

struct TKeyword {
    int hash;
    std::string_view word;
    bool opensAsm = false;
};

constexpr int kKeywordHashes = 207;

// By hash; within a hash in the order they are compared.
constexpr TKeyword kKeywords[] = {
    {17, "if"},
    {21, "do"},
    {32, "cdecl"},
    {32, "case"},
    {32, "_cdecl"},
    {32, "__cdecl"},
    {34, "char"},
    {.hash = 36, .word = "asm", .opensAsm = true},
    {.hash = 36, .word = "_asm", .opensAsm = true},
    {.hash = 36, .word = "__asm", .opensAsm = true},
    {40, "catch"},
    {42, "for"},
    {42, "break"},
    {45, "else"},
    {45, "new"},
    {46, "__int8"},
    {46, "__int16"},
    {46, "int"},
    {46, "__int32"},
    {46, "__int64"},
    {48, "false"},
    {48, "bool"},
    {52, "long"},
    {54, "void"},
    {57, "enum"},
    {57, "delete"},
    {58, "_pascal"},
    {58, "__pascal"},
    {58, "pascal"},
    {59, "class"},
    {59, "float"},
    {60, "this"},
    {61, "goto"},
    {61, "auto"},
    {62, "__thread"},
    {62, "while"},
    {62, "friend"},
    {64, "signed"},
    {65, "double"},
    {66, "__try"},
    {66, "try"},
    {67, "__dispid"},
    {68, "true"},
    {69, "public"},
    {69, "inline"},
    {71, "__rtti"},
    {74, "__classid"},
    {75, "__declspec"},
    {75, "using"},
    {76, "const"},
    {76, "default"},
    {78, "_stdcall"},
    {78, "union"},
    {78, "__stdcall"},
    {78, "static"},
    {79, "__except"},
    {79, "wchar_t"},
    {81, "mutable"},
    {82, "_fastcall"},
    {82, "__fastcall"},
    {85, "short"},
    {85, "typeid"},
    {86, "sizeof"},
    {86, "__finally"},
    {86, "namespace"},
    {88, "switch"},
    {88, "typedef"},
    {89, "throw"},
    {92, "extern"},
    {97, "__import"},
    {97, "_import"},
    {98, "private"},
    {100, "template"},
    {100, "__closure"},
    {101, "unsigned"},
    {102, "return"},
    {104, "volatile"},
    {104, "_export"},
    {104, "__export"},
    {105, "__published"},
    {106, "explicit"},
    {107, "typename"},
    {107, "struct"},
    {109, "register"},
    {109, "continue"},
    {109, "__automated"},
    {110, "virtual"},
    {115, "protected"},
    {116, "operator"},
    {123, "dynamic_cast"},
    {123, "const_cast"},
    {125, "static_cast"},
    {141, "__property"},
    {206, "reinterpret_cast"},
};

static_assert(std::size(kKeywords) == 94);
static_assert(KeywordsHashedBy(kKeywords, kExactCaseLetterValues), "a keyword is listed under the wrong hash");

constexpr TKeywordTable<kKeywordHashes, TKeyword> kKeywordTable(kKeywords);

// --- Character classes --------------------------------------------------------------------------------

// What may follow a number's first character and be taken into it.
constexpr TCharTable kNumberChars = kHexDigits | CharsOf("+-.LlUuXx");
constexpr TCharTable kSignOrDigit = kDigits | CharsOf("+-");

// The second characters of the two-character operators, by first character.
constexpr std::string_view OperatorFollowers(char first) noexcept
{
    switch (first) {
    case '!':
    case '%':
    case '*':
    case '/':
    case '<':
    case '=':
    case '>':
    case '^':
        return "=";
    case '&':
        return "&=";
    case '+':
        return "+=";
    case '-':
        return "-=>";
    case ':':
        return ":";
    case '|':
        return "|=";
    default:
        return {};
    }
}

constexpr bool IsCommentRange(TCppRange range) noexcept
{
    return range == rngCppComment || range == rngCppCommentAsm || range == rngCppCommentAsmBlock ||
           range == rngCppDirectiveComment;
}

constexpr std::string_view kIdeKey = "\\SOFTWARE\\Borland\\C++Builder";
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
    std::int32_t length = 0;
    const int hash = HashRun(line_ + run_, kIdentChars, kExactCaseLetterValues, kKeywordHashes, length);
    const TKeyword* keyword = kKeywordTable.Find(hash, line_ + run_, length, SameChars);
    run_ += length;
    if (!keyword) {
        tokenKind_ = tokIdentifier;
        return;
    }
    tokenKind_ = tokKeyword;
    if (keyword->opensAsm) {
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
    if (OperatorFollowers(first).find(line_[run_]) != std::string_view::npos)
        ++run_;
}

void TCppHighlighter::SemicolonProc()
{
    OperatorProc();
    if (range_ == rngCppAsm)
        range_ = rngCppNormal;
}

void TCppHighlighter::BraceOpenProc()
{
    OperatorProc();
    if (range_ == rngCppAsm) {
        range_ = rngCppAsmBlock;
        asmStart_ = true;
    }
}

void TCppHighlighter::BraceCloseProc()
{
    OperatorProc();
    if (range_ == rngCppAsmBlock)
        range_ = rngCppNormal;
}

void TCppHighlighter::PointProc()
{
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
    if (LineBreakProc())
        return;
    tokenKind_ = tokComment;
    ScanCommentBody();
}

bool TCppHighlighter::ScanCommentBody()
{
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        if (line_[run_] == '*' && line_[run_ + 1] == '/') {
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
    range_ = rngCppNormal;
    ScanDirectiveBody();
}

void TCppHighlighter::ScanDirectiveBody()
{
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        const char c = line_[run_];
        if (c == '/' && line_[run_ + 1] == '/') {
            range_ = rngCppNormal;
            return;
        }
        if (c == '/' && line_[run_ + 1] == '*') {
            range_ = rngCppDirectiveComment;
            commentOpens_ = true;
            return;
        }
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
    range_ = rngCppNormal;
    ScanQuoted('"', true);
}

void TCppHighlighter::CharProc()
{
    tokenKind_ = tokChar;
    ++run_;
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
            if (line_[run_ + 1] == quote || line_[run_ + 1] == '\\')
                ++run_;
        }
        ++run_;
    }
    if (line_[run_] == quote)
        ++run_;
}

// --- Numbers -----------------------------------------------------------------------------------------

void TCppHighlighter::NumberProc()
{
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
    const auto illegal = [&] { tokenKind_ = tokUnknown; };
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
            if (tokenKind_ == tokFloat && (previous == 'E' || previous == 'e')) {
                if (kSignOrDigit[next])
                    continue;
                ++run_;
                return illegal();
            }
            return;
        case 'A': case 'B': case 'C': case 'D':
        case 'a': case 'b': case 'c': case 'd':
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
            if (tokenKind_ == tokFloat)
                break;
            if (earlier('U', 'u'))
                return illegal();
            continue;
        case 'X':
        case 'x':
            if (run_ == first + 1 && line_[first] == '0' && kHexDigits[next]) {
                tokenKind_ = tokHex;
                continue;
            }
            if (!kIdentChars[next] && (line_[first + 1] == 'X' || line_[first + 1] == 'x')) {
                ++run_;
                illegal();
            }
            break;
        default:  // digits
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
    if (index < 0 || index >= static_cast<int>(versions.size()))
        return false;
    const std::string& version = versions[static_cast<std::size_t>(index)];
    const bool oldFormat = version.starts_with('1');
    const std::string key = oldFormat ? std::string(kIdeKey) + "\\" + version + "\\Highlight"
                                      : std::string(kIdeUserKey) + version + "\\Editor\\Highlight";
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
