/*
 * Splits lines of ADSP21xx assembly into tokens for highlighting. A table indexed by character
 * picks the routine for the next token, which sets tokenKind_ and moves run_ past the text it
 * took. Words are looked up in a hash table built at compile time from four lists, and the list
 * that holds a word decides its kind. Brace and slash-star comments may run over lines: range_
 * remembers the open one, and NextToken returns to CommentProc until its closing mark is found.
 */
#include "highlight/lang/adsp21xx.h"

#include "highlight/tokenshapes.h"
#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TADSP21xxTokenKind;
using enum TADSP21xxRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "ADSP21xx",
    .DefaultFilter = "DSP Files (*.dsp,*.inc)|*.DSP;*.INC",
    .SampleSource = "{ Sums a buffer of samples }\n"
                    ".module/ram sum;\n"
                    ".var/dm buffer[16];\n"
                    "        i0 = ^buffer;  m1 = 1;  l0 = 0;\n"
                    "        ar = 0;\n"
                    "        cntr = 16;\n"
                    "        do add until ce;\n"
                    "add:        ay0 = dm(i0, m1);\n"
                    "            ar = ar + ay0;   ! running sum\n"
                    "        if av jump overflow;  /* saturated */\n"
                    "        rts;\n"
                    ".endmod;\n",
    .Capabilities = {THighlighterCapability::capUserSettings, THighlighterCapability::capRegistry},
};

// The hashing of the lists, the table's limit and the table itself must all use these same letter
// values; otherwise a listed word would be searched for under a different hash than it was stored
// by.
constexpr const TLetterValues& kValues = kAnyCaseUnderscoreLetterValues;

// "Number" (2), in stored order.
constexpr std::string_view kNumberWords[] = {"b", "h"};

// "Register" (80), in stored order.
constexpr std::string_view kRegisterWords[] = {
    "ac", "af", "i0", "i1", "i2", "i3", "i4", "i5", "i6", "i7", "l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7",
    "m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "bm", "dm", "hi", "ifc", "fl0", "fl1", "fl2", "pc", "ar", "sb",
    "abs", "av", "io", "ax0", "ax1", "ay0", "ay1", "lo", "si", "pm", "seg", "mr", "mr0", "mr1", "mr2", "ram",
    "circ", "mx0", "mx1", "sr", "sr0", "sr1", "my0", "my1", "su", "emode", "rx0", "rx1", "tx0", "tx1", "exp",
    "divq", "imask", "divs", "cntr", "icntl", "timer", "mstat", "flag_in", "segment", "sec_reg", "DMOVLAY",
    "flag_out", "topofpcstack"
};

// "Condition" (14), in stored order.
constexpr std::string_view kConditionWords[] = {
    "ce", "ge", "le", "ne", "mf", "eq", "gt", "lt", "mv", "ss", "us", "uu", "not", "forever"
};

// "Reserved word" (83), in stored order.
constexpr std::string_view kReservedWords[] = {
    "If", "Do", "and", "ena", "cache", "Of", "In", "neg", "by", "call", "idle", "ifdef", "dis", "Or", "name", "clr",
    "rnd", "endif", "for", "shl", "clear", "sat", "var", "else", "local", "define", "set", "ifndef", "Shr", "nop",
    "rom", "aux", "rti", "pop", "cntl", "global", "macro", "undef", "init", "boot", "endmod", "pass", "trap", "xor",
    "rts", "loop", "regbank", "sts", "jump", "expadj", "norm", "astat", "shift", "ashift", "push", "test", "true",
    "clrbit", "toggle", "reset", "include", "port", "module", "tglbit", "const", "newpage", "static", "modify",
    "endmacro", "lshift", "setbit", "Until", "sstat", "m_mode", "entry", "abstract", "ar_sat", "go_mode", "alt_reg",
    "testbit", "av_latch", "external", "bit_rev"
};

// The kind paired with a list is what IdentProc gives its words, so a lone "b" or "h" comes out as
// a number although it is scanned as a word.
constexpr TWordClass<TADSP21xxTokenKind> kWordClasses[] = {{tokNumber, kNumberWords},
                                                           {tokRegister, kRegisterWords},
                                                           {tokCondition, kConditionWords},
                                                           {tokKey, kReservedWords}};
// WordCount supplies the size, here 2 + 80 + 14 + 83 = 179, so a list can grow without a change to
// this line.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
constexpr TWordTable<TADSP21xxTokenKind, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);

}  // namespace

constexpr TADSP21xxHighlighter::TDispatchTable TADSP21xxHighlighter::kDispatch = [] {
    // The family's defaults come first because the assignments below overwrite single entries of
    // them.
    TDispatchTable table = FamilyDispatch(&TADSP21xxHighlighter::IdentProc, &TADSP21xxHighlighter::SymbolProc);
    auto& r = table.routines;
    r['!'] = &TADSP21xxHighlighter::LineCommentProc;
    r['$'] = &TADSP21xxHighlighter::HexProc;
    r['\''] = &TADSP21xxHighlighter::StringProc;
    r['/'] = &TADSP21xxHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TADSP21xxHighlighter::NumberProc;
    r['>'] = &TADSP21xxHighlighter::GreaterProc;
    r['{'] = &TADSP21xxHighlighter::BraceProc;
    return table;
}();

TADSP21xxHighlighter::TADSP21xxHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// While a comment is open, the first character of a line must not choose the routine: a line
// starting with "rts" would otherwise yield a reserved word in the middle of the comment.
void TADSP21xxHighlighter::NextToken() { ContinueOrDispatch(range_ != rngNormal, &TADSP21xxHighlighter::CommentProc); }

// --- Scanner routines -------------------------------------------------------------------------------

void TADSP21xxHighlighter::LineCommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TADSP21xxHighlighter::HexProc()
{
    tokenKind_ = tokNumber;
    // Steps over the '$', which is no hexadecimal digit and would stop SkipChars at once. "$3FFF"
    // is one token.
    ++run_;
    SkipChars(kHexDigits);
}

// Without escapes; a string ends with its line.
void TADSP21xxHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeNone);
}

void TADSP21xxHighlighter::SlashProc()
{
    if (Char(run_ + 1) != '*') {
        SymbolProc();
        return;
    }
    // Set before the call, because CommentProc chooses the closing mark by range_.
    range_ = rngSlashComment;
    run_ += 2;
    CommentProc();
}

void TADSP21xxHighlighter::BraceProc()
{
    range_ = rngBraceComment;
    ++run_;
    CommentProc();
}

void TADSP21xxHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    // Without a closing mark on this line range_ keeps its value, and the next line goes on as a
    // comment. Comments do not nest: the first closing mark ends them.
    if (SkipPast(range_ == rngBraceComment ? "}" : "*/"))
        range_ = rngNormal;
}

// Decimal, floating and 0x hexadecimal numbers.
void TADSP21xxHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    run_ = CNumberEnd(line_, run_);
}

void TADSP21xxHighlighter::GreaterProc()
{
    tokenKind_ = tokSymbol;
    run_ = OperatorEnd(line_, lineLength_, run_, "=");
}

void TADSP21xxHighlighter::IdentProc()
{
    // The result is null for a word in none of the lists.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

}  // namespace vor
