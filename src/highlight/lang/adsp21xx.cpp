#include "highlight/lang/adsp21xx.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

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

constexpr const TLetterValues& kValues = kAnyCaseUnderscoreLetterValues;
constexpr int kKeywordHashes = 146;

struct TKeyword {
    int hash;
    std::string_view word;
    TADSP21xxTokenKind kind;
};

constexpr auto N = tokNumber;
constexpr auto G = tokRegister;
constexpr auto C = tokCondition;
constexpr auto R = tokKey;

// By hash: number letters (N), registers (G), conditions (C) and reserved words (R).
constexpr TKeyword kKeywords[] = {
    {2, "b", N}, {4, "ac", G}, {7, "af", G}, {8, "h", N}, {8, "ce", C}, {9, "i0", G}, {9, "i1", G},
    {9, "i2", G}, {9, "i3", G}, {9, "i4", G}, {9, "i5", G}, {9, "i6", G}, {9, "i7", G}, {12, "l0", G},
    {12, "l1", G}, {12, "l2", G}, {12, "l3", G}, {12, "l4", G}, {12, "l5", G}, {12, "l6", G}, {12, "l7", G},
    {12, "ge", C}, {13, "m0", G}, {13, "m1", G}, {13, "m2", G}, {13, "m3", G}, {13, "m4", G}, {13, "m5", G},
    {13, "m6", G}, {13, "m7", G}, {15, "bm", G}, {15, "If", R}, {17, "dm", G}, {17, "hi", G}, {17, "le", C},
    {18, "ifc", G}, {18, "fl0", G}, {18, "fl1", G}, {18, "fl2", G}, {19, "pc", G}, {19, "ar", G},
    {19, "ne", C}, {19, "mf", C}, {19, "Do", R}, {19, "and", R}, {20, "ena", R}, {20, "cache", R},
    {21, "sb", G}, {21, "Of", R}, {22, "abs", G}, {22, "eq", C}, {23, "av", G}, {23, "In", R}, {24, "io", G},
    {25, "ax0", G}, {25, "ax1", G}, {26, "ay0", G}, {26, "ay1", G}, {26, "neg", R}, {27, "lo", G},
    {27, "gt", C}, {27, "by", R}, {28, "si", G}, {28, "call", R}, {29, "pm", G}, {30, "idle", R},
    {30, "ifdef", R}, {31, "seg", G}, {31, "mr", G}, {31, "mr0", G}, {31, "mr1", G}, {31, "mr2", G},
    {32, "ram", G}, {32, "lt", C}, {32, "dis", R}, {33, "circ", G}, {33, "Or", R}, {33, "name", R},
    {33, "clr", R}, {35, "mv", C}, {36, "rnd", R}, {37, "mx0", G}, {37, "mx1", G}, {37, "sr", G},
    {37, "sr0", G}, {37, "sr1", G}, {38, "my0", G}, {38, "my1", G}, {38, "ss", C}, {38, "endif", R},
    {39, "for", R}, {39, "shl", R}, {39, "clear", R}, {40, "su", G}, {40, "us", C}, {40, "sat", R},
    {41, "var", R}, {41, "else", R}, {42, "emode", G}, {42, "rx0", G}, {42, "rx1", G}, {42, "uu", C},
    {43, "local", R}, {43, "define", R}, {44, "tx0", G}, {44, "tx1", G}, {44, "set", R}, {44, "ifndef", R},
    {45, "exp", G}, {45, "Shr", R}, {45, "nop", R}, {46, "rom", R}, {46, "aux", R}, {47, "rti", R},
    {47, "pop", R}, {49, "not", C}, {49, "cntl", R}, {49, "global", R}, {50, "macro", R}, {50, "undef", R},
    {52, "divq", G}, {52, "init", R}, {52, "boot", R}, {53, "imask", G}, {54, "divs", G}, {55, "cntr", G},
    {55, "endmod", R}, {55, "pass", R}, {55, "trap", R}, {57, "xor", R}, {57, "rts", R}, {58, "icntl", G},
    {58, "loop", R}, {58, "regbank", R}, {58, "sts", R}, {60, "jump", R}, {60, "expadj", R}, {60, "norm", R},
    {61, "astat", R}, {62, "shift", R}, {63, "ashift", R}, {64, "push", R}, {64, "test", R}, {64, "true", R},
    {64, "clrbit", R}, {65, "timer", G}, {66, "toggle", R}, {67, "reset", R}, {68, "include", R},
    {69, "port", R}, {70, "module", R}, {70, "tglbit", R}, {71, "const", R}, {71, "newpage", R},
    {72, "static", R}, {72, "modify", R}, {73, "mstat", G}, {73, "endmacro", R}, {74, "lshift", R},
    {75, "setbit", R}, {76, "Until", R}, {79, "sstat", R}, {80, "flag_in", G}, {81, "m_mode", R},
    {82, "entry", R}, {83, "segment", G}, {84, "abstract", R}, {88, "sec_reg", G}, {89, "forever", C},
    {90, "ar_sat", R}, {90, "go_mode", R}, {92, "DMOVLAY", G}, {94, "alt_reg", R}, {95, "testbit", R},
    {98, "av_latch", R}, {99, "external", R}, {107, "bit_rev", R}, {113, "flag_out", G},
    {145, "topofpcstack", G},
};

static_assert(std::size(kKeywords) == 2 + 80 + 14 + 83);
static_assert(KeywordsHashedBy(kKeywords, kValues), "a keyword is listed under the wrong hash");

constexpr TKeywordTable<kKeywordHashes, TKeyword> kKeywordTable(kKeywords);

}  // namespace

constexpr TADSP21xxHighlighter::TDispatchTable TADSP21xxHighlighter::kDispatch = [] {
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
    std::int32_t length = 0;
    const int hash = HashRun(line_ + run_, kIdentChars, kValues, kKeywordHashes, length);
    const TKeyword* keyword = kKeywordTable.Find(hash, line_ + run_, length, SameIgnoringCase);
    tokenKind_ = keyword ? keyword->kind : tokIdentifier;
    run_ += length;
}

}  // namespace vor
