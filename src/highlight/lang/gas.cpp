#include "highlight/lang/gas.h"

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TGasTokenKind;
using enum TGasRange;

// The C preprocessor's directives, which stand after a '#' at the start of a line of a .S file.
constexpr std::string_view kPreprocessorWords[] = {
    "include", "define", "undef", "if",    "ifdef", "ifndef", "elif", "else",
    "endif",   "error",  "warning", "pragma", "line", "include_next",
};
constexpr TWordClass<TGasTokenKind> kWordClasses[] = {{tokPreprocessor, kPreprocessorWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TGasTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// Symbols are letters, digits, '_', '.' and '$' (not first).
constexpr TCharTable kSymbolChars = kIdentChars | CharsOf(".$");
constexpr TCharTable kNumberChars = kHexDigits | CharsOf("xXbB.");

constexpr THighlighterInfo kInfo{
    .LanguageName = "GNU assembler",
    .DefaultFilter = "GNU Assembler Files (*.s,*.S,*.sx)|*.s;*.S;*.sx",
    .SampleSource = "/* Writes a greeting and exits */\n"
                    "#include <sys/syscall.h>\n"
                    "        .section .rodata\n"
                    "msg:    .ascii \"Hello, world\\n\"\n"
                    "        .set len, . - msg\n"
                    "        .text\n"
                    "        .globl _start\n"
                    "_start: movq $SYS_write, %rax     # write(1, msg, len)\n"
                    "        movq $1, %rdi\n"
                    "        leaq msg(%rip), %rsi\n"
                    "        movq $len, %rdx\n"
                    "        syscall\n"
                    "1:      movl $60, %eax; xorl %edi, %edi  // exit(0)\n"
                    "        syscall\n"
                    "        jmp 1b\n",
    .Comments = {"#", "", ""},
};

}  // namespace

constexpr TGasHighlighter::TDispatchTable TGasHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TGasHighlighter::IdentProc, &TGasHighlighter::SymbolProc);
    auto& r = table.routines;
    r['.'] = &TGasHighlighter::IdentProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TGasHighlighter::NumberProc;
    r['#'] = &TGasHighlighter::HashProc;
    r['/'] = &TGasHighlighter::SlashProc;
    r['%'] = &TGasHighlighter::RegisterProc;
    r['$'] = &TGasHighlighter::ImmediateProc;
    r['"'] = &TGasHighlighter::StringProc;
    r['\''] = &TGasHighlighter::CharProc;
    r[';'] = &TGasHighlighter::SeparatorProc;
    return table;
}();

TGasHighlighter::TGasHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void TGasHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    statementStart_ = true;
    // A continued preprocessor line stays one until a line without a backslash at its end.
    inPreprocessor_ = range_ == rngPreprocessor;
    if (inPreprocessor_ && !line.ends_with('\\'))
        range_ = rngNormal;
    TCatalogueScanner::StartLine(line, lineIndex);
}

void TGasHighlighter::NextToken()
{
    tokenPos_ = run_;
    if (LineBreakProc())
        return;
    if (range_ == rngComment) {
        CommentProc();
        return;
    }
    if (inPreprocessor_ && Current() != '/') {
        PreprocessorProc();
        return;
    }
    Dispatch();
}

// --- Scanner routines -------------------------------------------------------------------------------

// '#' comments the rest of the line, except where it begins a line with a preprocessor
// directive (# include, #define, # 1 "file").
void TGasHighlighter::HashProc()
{
    if (FirstOnLine()) {
        std::int32_t word = run_ + 1;
        while (IsBlank(Char(word)))
            ++word;
        std::int32_t length = 0;
        const bool directive = kWords.FindRun(line_ + word, kIdentChars, TLetterCase::Exact, length) != nullptr;
        if (directive || kDigits[Char(word)]) {
            inPreprocessor_ = true;
            if (EndsWithBackslash())
                range_ = rngPreprocessor;
            PreprocessorProc();
            return;
        }
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// A preprocessor line up to a comment in it, which may go on over lines.
void TGasHighlighter::PreprocessorProc()
{
    tokenKind_ = tokPreprocessor;
    do
        ++run_;
    while (!IsLineBreakOrEnd(run_) && !(Current() == '/' && (Char(run_ + 1) == '*' || Char(run_ + 1) == '/')));
}

void TGasHighlighter::SlashProc()
{
    if (Char(run_ + 1) == '/') {
        tokenKind_ = tokComment;
        SkipToLineBreak();
    } else if (Char(run_ + 1) == '*') {
        run_ += 2;
        range_ = rngComment;
        CommentProc();
    } else if (inPreprocessor_) {
        PreprocessorProc();
    } else {
        SymbolProc();
    }
}

// The rest of a block comment; after it a continued preprocessor line goes on.
void TGasHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    if (SkipPast("*/"))
        range_ = inPreprocessor_ && EndsWithBackslash() ? rngPreprocessor : rngNormal;
}

// The first word of a statement is a directive (.text), a label (name:) or an instruction; the
// words after it are operands.
void TGasHighlighter::IdentProc()
{
    const std::int32_t start = run_;
    do
        ++run_;
    while (kSymbolChars[Current()]);
    if (Current() == ':') {
        tokenKind_ = tokLabel;
        ++run_;
        statementStart_ = true;
        return;
    }
    if (!statementStart_) {
        tokenKind_ = tokIdentifier;
        return;
    }
    statementStart_ = false;
    tokenKind_ = Char(start) == '.' ? tokDirective : tokKey;
}

// Numbers, and local labels (1:) and references to them (1b, 1f).
void TGasHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipChars(kNumberChars);
    if (Current() == ':' && statementStart_) {
        tokenKind_ = tokLabel;
        ++run_;
    } else if (kIdentChars[Current()]) {
        SkipChars(kIdentChars);
    }
}

// %eax, %rip, %xmm0, %st.
void TGasHighlighter::RegisterProc()
{
    tokenKind_ = tokRegister;
    ++run_;
    SkipChars(kIdentChars);
}

// $42, $-1, $0x1F, $symbol.
void TGasHighlighter::ImmediateProc()
{
    tokenKind_ = tokImmediate;
    ++run_;
    if (Current() == '-')
        ++run_;
    SkipChars(kSymbolChars);
}

void TGasHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeBackslash);
}

// 'c, '\n (and 'c' as some write it): a character.
void TGasHighlighter::CharProc()
{
    tokenKind_ = tokString;
    ++run_;
    if (Current() == '\\' && !IsLineBreakOrEnd(run_ + 1))
        run_ += 2;
    else if (!IsLineBreakOrEnd(run_))
        ++run_;
    if (Current() == '\'')
        ++run_;
}

// ';' ends a statement; the next word begins one.
void TGasHighlighter::SeparatorProc()
{
    statementStart_ = true;
    CharTokenProc(tokSymbol);
}

void TGasHighlighter::SymbolProc() { CharTokenProc(tokSymbol); }

}  // namespace vor
