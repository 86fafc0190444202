#include "highlight/lang/cache.h"

#include <algorithm>

#include "highlight/keywords.h"

namespace vor {

namespace {

using enum TCacheTokenKind;
using enum TCacheRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Cache Object script",
    .DefaultFilter = "Cache Files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int",
    .SampleSource = "",
    .IdentifierChars = CharsOf("%^") | kDigits | kAsciiLetters | kAccentedLetters,
    .FilterStoredWhenChanged = true,
};

// Letters of either case alike; every other character 0, so that non-letters match each other.
constexpr const TLetterValues& kValues = kAnyCaseLetterValues;

// What names are made of, and the run the keyword test hashes.
constexpr TCharTable kNameChars = CharsOf("%^") | kDigits | kAsciiLetters;
constexpr TCharTable kKeywordRunChars = CharsOf("$&^") | kDigits | kAsciiLetters;

struct TKeyword {
    int hash;
    std::string_view word;
    // The section a word opens; the words that open none are reserved words.
    TCacheRange embeds = rngCacheNormal;
};

// By hash; within a hash in the order they are compared. The word "tcommint" is spelled so.
constexpr TKeyword kKeywords[] = {
    {1, "$a"}, {2, "b"}, {3, "$c"}, {3, "c"}, {4, "d"}, {4, "$d"}, {5, "$e"}, {5, "e"}, {6, "$f"}, {6, "f"},
    {7, "$g"}, {7, "^$g"}, {7, "g"}, {8, "$ec"}, {8, "h"}, {8, "$h"}, {9, "$i"}, {9, "i"}, {10, "^$j"},
    {10, "$j"}, {10, "j"}, {11, "k"}, {11, "$k"}, {12, "^$l"}, {12, "l"}, {12, "$l"}, {13, "m"}, {14, "$lb"},
    {14, "$n"}, {14, "n"}, {15, "$na"}, {15, "if"}, {15, "$o"}, {15, "o"}, {16, "$p"}, {16, "p"}, {16, "$ld"},
    {17, "$q"}, {17, "q"}, {18, "r"}, {18, "^$r"}, {18, "$r"}, {18, "$lf"}, {19, "$lg"}, {19, "$s"},
    {19, "s"}, {19, "do"}, {20, "$fn"}, {20, "$t"}, {21, "$li"}, {21, "u"}, {23, "w"}, {23, "tc"},
    {23, "$in"}, {23, "$re"}, {24, "$es"}, {24, "$ll"}, {24, "$io"}, {24, "x"}, {24, "$x"}, {25, "$et"},
    {25, "$y"}, {26, "$data"}, {27, "job"}, {27, "$za"}, {27, "$job"}, {27, "^$job"}, {28, "$zb"}, {28, "zb"},
    {28, "read"}, {29, "$ql"}, {29, "$zc"}, {30, "hang"}, {30, "$char"}, {31, "$vi"}, {31, "$ze"}, {31, "vi"},
    {32, "$get"}, {32, "$tl"}, {32, "$ecode"}, {32, "$zf"}, {33, "$find"}, {33, "$name"}, {34, "$zh"},
    {35, "$zi"}, {35, "zi"}, {36, "$qs"}, {37, "zk"}, {37, "break"}, {38, "$piece"}, {38, "zl"}, {38, "$tr"},
    {39, "$st"}, {39, "$zla"}, {39, "for"}, {39, "ts"}, {40, "zn"}, {40, "$zn"}, {41, "$key"}, {41, "else"},
    {41, "halt"}, {41, "$zo"}, {41, "^$lock"}, {41, "lock"}, {41, "$zlc"}, {41, "$ascii"}, {42, "zp"},
    {42, "$zp"}, {42, "new"}, {43, "zq"}, {44, "$zr"}, {44, "kill"}, {44, "set"}, {44, "zr"}, {45, "zs"},
    {45, "use"}, {45, "$zs"}, {46, "$zt"}, {47, "$zu"}, {48, "$zabs"}, {48, "merge"}, {48, "$zv"},
    {48, "$device"}, {48, "&sql", rngCacheSql}, {49, "^$global"}, {49, "$zw"}, {49, "zw"}, {50, "$zcrc"},
    {50, "$zio"}, {50, "$zwa"}, {50, "$zse"}, {50, "open"}, {51, "$zcsc"}, {51, "$zpi"}, {52, "$zz"},
    {52, "$zeof"}, {52, "$zwc"}, {52, "$zln"}, {53, "$zjob"}, {53, "tro"}, {53, "$zsec"},
    {53, "&html", rngCacheHtml}, {54, "$stack"}, {54, "$zis"}, {54, "$zth"}, {54, "close"}, {56, "$zdate"},
    {57, "goto"}, {57, "$zcyc"}, {58, "zload"}, {59, "view"}, {59, "$estack"}, {59, "$zname"}, {59, "$view"},
    {60, "$list"}, {60, "$etrap"}, {60, "$zlog"}, {60, "$order"}, {61, "$ztan"}, {62, "$zchild"},
    {63, "$next"}, {63, "zbreak"}, {63, "$zcos"}, {63, "$zhex"}, {63, "$zmode"}, {64, "$zzdec"},
    {64, "$test"}, {64, "$select"}, {64, "$zcot"}, {64, "$zdateh"}, {65, "$zts"}, {65, "$zwp"},
    {65, "$random"}, {66, "$length"}, {66, "$zseek"}, {67, "quit"}, {67, "$zerr"}, {67, "$quit"},
    {67, "$zwbp"}, {68, "$zsin"}, {68, "$zlchar"}, {69, "$text"}, {70, "zkill"}, {70, "$zincr"},
    {71, "$zexp"}, {71, "$zcvt"}, {73, "zsave"}, {73, "$ztime"}, {75, "write"}, {76, "$zbitand"},
    {76, "$tlevel"}, {76, "$zpos"}, {77, "print"}, {78, "xecute"}, {79, "$zlascii"}, {79, "$zwchar"},
    {79, "$fnumber"}, {80, "$zsqr"}, {80, "$zsearch"}, {80, "$zwpack"}, {81, "ztrap"}, {81, "$ztimeh"},
    {81, "$ztrap"}, {82, "$inumber"}, {82, "$zwbpack"}, {83, "$zarctan"}, {83, "$qlength"}, {84, "$znspace"},
    {84, "znspace"}, {85, "$storage"}, {85, "$zarccos"}, {86, "$zorder"}, {86, "$query"}, {86, "$listdata"},
    {87, "zsync"}, {88, "$zutil"}, {88, "$zbitlen"}, {89, "$zbitget"}, {89, "$znext"}, {89, "$zzhex"},
    {90, "$zboolean"}, {90, "$zbitor"}, {90, "$zarcsin"}, {90, "$zbitfind"}, {90, "$zwidth"},
    {90, "$zwascii"}, {90, "$horolog"}, {91, "$extract"}, {92, "$reverse"}, {92, "$listget"}, {93, "zquit"},
    {93, "$listfind"}, {94, "trollback"}, {95, "$ziswide"}, {98, "$zsort"}, {98, "tstart"},
    {98, "$principal"}, {100, "$zparent"}, {100, "$zerror"}, {100, "$zwunp"}, {101, "$zbitset"},
    {101, "zwrite"}, {101, "$increment"}, {102, "$zwbunp"}, {102, "^$routine"}, {103, "$zdatetime"},
    {103, "$zpower"}, {103, "zprint"}, {104, "zremove"}, {105, "$zreference"}, {106, "$zbitnot"},
    {106, "zzdump"}, {107, "tcommint"}, {108, "$zstrip"}, {108, "$listbuild"}, {110, "$translate"},
    {110, "$justify"}, {111, "$zstorage"}, {111, "zinsert"}, {111, "$zdatetimeh"}, {114, "$zbitxor"},
    {114, "$zbitstr"}, {115, "$zwunpack"}, {115, "$zzenkaku"}, {116, "$zhorolog"}, {117, "$zwbunpack"},
    {123, "$zconvert"}, {126, "$listlength"}, {127, "$zincrement"}, {128, "$zversion"}, {130, "$zbitcount"},
    {142, "$ztimestamp"}, {143, "$zposition"}, {144, "$qsubscript"}, {151, "$zprevious"},
};
static_assert(std::size(kKeywords) == 275);
static_assert(KeywordsHashedBy(kKeywords, kValues));

constexpr TKeywordTable<152, TKeyword> kKeywordTable(kKeywords);

// The longest word that opens an embedded section.
constexpr std::int32_t kLongestSectionWord = [] {
    std::size_t longest = 0;
    for (const TKeyword& keyword : kKeywords)
        if (keyword.embeds != rngCacheNormal)
            longest = std::max(longest, keyword.word.size());
    return static_cast<std::int32_t>(longest);
}();

// The state's layout: the range in the low byte, then the flags, then the bracket depth.
constexpr std::int32_t kRangeMask = 0xFF;
constexpr std::int32_t kCommandExpectedBit = 1 << 8;
constexpr std::int32_t kFirstBracketPendingBit = 1 << 9;
constexpr int kDepthShift = 10;
constexpr std::int32_t kMaxDepth = (std::int32_t{1} << (31 - kDepthShift)) - 1;

}  // namespace

constexpr TCacheHighlighter::TDispatchTable TCacheHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TCacheHighlighter::WordProc, &TCacheHighlighter::SymbolProc);
    auto& r = table.routines;
    for (std::size_t c = 1; c <= 32; ++c)
        r[c] = &TCacheHighlighter::BlankProc;
    r['\n'] = &TCacheHighlighter::CacheLineFeedProc;
    r['\r'] = &TCacheHighlighter::CacheCarriageReturnProc;
    r['_'] = &TCacheHighlighter::SymbolProc;
    r['%'] = &TCacheHighlighter::WordProc;
    r['^'] = &TCacheHighlighter::WordProc;
    r['"'] = &TCacheHighlighter::StringProc;
    r['#'] = &TCacheHighlighter::HashProc;
    r['$'] = &TCacheHighlighter::DollarProc;
    r['&'] = &TCacheHighlighter::AmpersandProc;
    for (std::size_t c = '0'; c <= '9'; ++c)
        r[c] = &TCacheHighlighter::NumberProc;
    r[';'] = &TCacheHighlighter::CommentProc;
    r['@'] = &TCacheHighlighter::IndirectionProc;
    r['`'] = &TCacheHighlighter::UnknownProc;
    for (std::size_t c = '{'; c < 256; ++c)
        r[c] = &TCacheHighlighter::UnknownProc;
    table.innerNul = &TCacheHighlighter::UnknownProc;
    return table;
}();

TCacheHighlighter::TCacheHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngCacheNormal) {}

// --- State ------------------------------------------------------------------------------------------

bool TCacheHighlighter::InEmbeddedSection() const noexcept
{
    return range_ == rngCacheSql || range_ == rngCacheHtml;
}

std::int32_t TCacheHighlighter::RangeState() const
{
    std::int32_t state = static_cast<std::int32_t>(range_) & kRangeMask;
    if (commandExpected_)
        state |= kCommandExpectedBit;
    // The brackets only count inside a section; any section begins by setting them.
    if (InEmbeddedSection()) {
        if (firstBracketPending_)
            state |= kFirstBracketPendingBit;
        state |= std::min(bracketDepth_, kMaxDepth) << kDepthShift;
    }
    return state;
}

void TCacheHighlighter::SetRangeState(std::int32_t value)
{
    range_ = static_cast<TCacheRange>(value & kRangeMask);
    commandExpected_ = (value & kCommandExpectedBit) != 0;
    firstBracketPending_ = (value & kFirstBracketPendingBit) != 0;
    bracketDepth_ = (value >> kDepthShift) & kMaxDepth;
}

void TCacheHighlighter::ResetRangeState() { SetRangeState(0); }

// --- Scanner ----------------------------------------------------------------------------------------

void TCacheHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    headEnd_ = 0;
    while (headEnd_ < static_cast<std::int32_t>(line.size()) && (line[headEnd_] == ' ' || line[headEnd_] == '#'))
        ++headEnd_;
    TScanningHighlighter::StartLine(line, lineIndex);
}

void TCacheHighlighter::NextToken()
{
    tokenPos_ = run_;
    if (InEmbeddedSection() && !IsEnd(run_))
        EmbeddedProc();
    else
        Dispatch();
}

void TCacheHighlighter::BlankProc()
{
    tokenKind_ = tokSpace;
    do
        ++run_;
    while (IsBlank(Current()));
    // After a command word one blank is its argument's separator; two or more stand for an
    // argumentless command, and a command follows.
    commandExpected_ = range_ != rngCacheCommand || run_ - tokenPos_ >= 2;
}

void TCacheHighlighter::CacheLineFeedProc()
{
    tokenKind_ = tokSpace;
    ++run_;
    commandExpected_ = true;
}

void TCacheHighlighter::CacheCarriageReturnProc()
{
    tokenKind_ = tokSpace;
    ++run_;
    if (line_[run_] == '\n')
        ++run_;
    range_ = rngCacheNormal;
}

TCacheTokenKind TCacheHighlighter::KeywordKind(std::int32_t& length, TCacheRange& embeds) const
{
    const TKeyword* keyword = kKeywordTable.FindRun(line_ + run_, kKeywordRunChars, kValues, length);
    if (!keyword)
        return tokIdentifier;
    embeds = keyword->embeds;
    return embeds == rngCacheNormal ? tokKeyword : tokEmbedded;
}

void TCacheHighlighter::LabelProc()
{
    tokenKind_ = tokLabel;
    SkipChars(kNameChars);
    // A label is no command word: the blank after it does not stand for an argument.
    range_ = rngCacheNormal;
}

void TCacheHighlighter::WordProc()
{
    if (run_ == 0) {
        LabelProc();
        return;
    }
    const bool global = Current() == '^';
    if (global)
        commandExpected_ = true;
    range_ = rngCacheNormal;
    if (!commandExpected_) {
        tokenKind_ = tokIdentifier;
        SkipChars(kNameChars);
        return;
    }
    std::int32_t length = 0;
    TCacheRange embeds = rngCacheNormal;
    tokenKind_ = KeywordKind(length, embeds);
    range_ = rngCacheCommand;
    run_ += length;
    // A command word is followed by a blank, a ':' postcondition or the end of the line.
    if (!IsLineBreakOrEnd(run_) && line_[run_] != ' ' && line_[run_] != ':' && !global)
        tokenKind_ = tokIdentifier;
    SkipChars(kNameChars);
}

void TCacheHighlighter::NumberProc()
{
    if (run_ == 0) {
        LabelProc();
        commandExpected_ = false;
        return;
    }
    tokenKind_ = tokNumber;
    ++run_;
    for (;; ++run_) {
        const unsigned char c = Current();
        if (!(kDigits[c] || c == 'E' || c == 'e' || c == '.') || (c == '.' && line_[run_ + 1] == '.'))
            break;
    }
    range_ = rngCacheNormal;
}

void TCacheHighlighter::DollarProc()
{
    if (line_[run_ + 1] == '$') {
        tokenKind_ = line_[run_ + 2] == '$' ? tokMacro : tokUserFunction;
    } else {
        std::int32_t length = 0;
        TCacheRange embeds = rngCacheNormal;
        tokenKind_ = KeywordKind(length, embeds);
        if (tokenKind_ == tokKeyword)
            tokenKind_ = tokFunction;
        run_ += length;
    }
    while (kNameChars[Current()] || Current() == '$')
        ++run_;
    range_ = rngCacheNormal;
}

void TCacheHighlighter::HashProc()
{
    if (line_[run_ + 1] == '#') {
        tokenKind_ = tokClass;  // ##class
    } else if (OnlyBlanksOrHashesBefore(run_)) {
        tokenKind_ = tokDirective;  // a tab before it does not count
    } else {
        tokenKind_ = tokSymbol;
        ++run_;
        return;
    }
    ++run_;
    while (kNameChars[Current()] || Current() == '#')
        ++run_;
    range_ = rngCacheNormal;
}

void TCacheHighlighter::StringProc()
{
    tokenKind_ = tokString;
    if (line_[run_ + 1] == '"' && line_[run_ + 2] == '"')
        run_ += 2;
    // A doubled quote ends one string token and starts the next; an unclosed string ends with the line.
    do
        ++run_;
    while (line_[run_] != '"' && !IsLineBreakOrEnd(run_));
    if (!IsEnd(run_))
        ++run_;
    range_ = rngCacheNormal;
}

void TCacheHighlighter::CommentProc()
{
    tokenKind_ = line_[run_ + 1] == ';' ? tokEmbeddedText : tokComment;
    SkipToLineBreak();
}

void TCacheHighlighter::IndirectionProc()
{
    tokenKind_ = tokIndirect;
    ++run_;
    SkipChars(kNameChars);
    range_ = rngCacheNormal;
}

void TCacheHighlighter::UnknownProc() { CharTokenProc(tokUnknown); }

void TCacheHighlighter::SymbolProc()
{
    tokenKind_ = tokSymbol;
    ++run_;
    range_ = rngCacheNormal;
}

void TCacheHighlighter::AmpersandProc()
{
    // A run longer than the section words is no section word; not hashing it keeps a run of '&'
    // from being hashed once per character.
    std::int32_t runLength = 0;
    while (runLength <= kLongestSectionWord && kKeywordRunChars[Char(run_ + runLength)])
        ++runLength;
    std::int32_t length = 0;
    TCacheRange embeds = rngCacheNormal;
    if (runLength > kLongestSectionWord || KeywordKind(length, embeds) != tokEmbedded) {
        tokenKind_ = tokSymbol;
        ++run_;
        return;
    }
    // "&sql" or "&html": the section begins with the next token, at its opening bracket.
    tokenKind_ = tokEmbedded;
    range_ = embeds;
    bracketDepth_ = 1;
    firstBracketPending_ = true;
    run_ += length;
}

void TCacheHighlighter::EmbeddedProc()
{
    tokenKind_ = tokEmbedded;
    const char open = range_ == rngCacheSql ? '(' : '<';
    const char close = range_ == rngCacheSql ? ')' : '>';
    for (; !IsEnd(run_) && bracketDepth_ != 0; ++run_) {
        if (line_[run_] == open) {
            if (firstBracketPending_)
                firstBracketPending_ = false;
            else if (bracketDepth_ < kMaxDepth)
                ++bracketDepth_;
        } else if (line_[run_] == close) {
            --bracketDepth_;
        }
    }
    if (bracketDepth_ == 0)
        range_ = rngCacheNormal;
}

}  // namespace vor
