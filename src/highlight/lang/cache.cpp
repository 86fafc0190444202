/*
 * Scans Cache Object script, where a word's meaning depends on its column and on the blanks before
 * it. Outside embedded sections, a dispatch table chooses a routine by first character; those
 * routines share range_, which remembers that a command word was just read, and commandExpected_,
 * which says whether the next word may be a command. BlankProc turns the first into the second. An
 * embedded SQL or HTML section bypasses the table and is read by counting brackets, across lines
 * if need be. RangeState packs these fields into one integer so that scanning can resume at any
 * line.
 */
#include "highlight/lang/cache.h"

#include <algorithm>

#include "highlight/wordclasses.h"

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
// '$', '&' and '^' are in the set so that words such as "$zh", "&sql" and "^$job" are hashed
// whole, with their leading signs.
constexpr TCharTable kKeywordRunChars = CharsOf("$&^") | kDigits | kAsciiLetters;

// "Reserved word" (273), in stored order. The word "tcommint" is spelled so.
constexpr std::string_view kReservedWords[] = {
    "$a", "b", "$c", "c", "d", "$d", "$e", "e", "$f", "f", "$g", "^$g", "g", "$ec", "h", "$h", "$i", "i", "^$j",
    "$j", "j", "k", "$k", "^$l", "l", "$l", "m", "$lb", "$n", "n", "$na", "if", "$o", "o", "$p", "p", "$ld", "$q",
    "q", "r", "^$r", "$r", "$lf", "$lg", "$s", "s", "do", "$fn", "$t", "$li", "u", "w", "tc", "$in", "$re", "$es",
    "$ll", "$io", "x", "$x", "$et", "$y", "$data", "job", "$za", "$job", "^$job", "$zb", "zb", "read", "$ql", "$zc",
    "hang", "$char", "$vi", "$ze", "vi", "$get", "$tl", "$ecode", "$zf", "$find", "$name", "$zh", "$zi", "zi",
    "$qs", "zk", "break", "$piece", "zl", "$tr", "$st", "$zla", "for", "ts", "zn", "$zn", "$key", "else", "halt",
    "$zo", "^$lock", "lock", "$zlc", "$ascii", "zp", "$zp", "new", "zq", "$zr", "kill", "set", "zr", "zs", "use",
    "$zs", "$zt", "$zu", "$zabs", "merge", "$zv", "$device", "^$global", "$zw", "zw", "$zcrc", "$zio", "$zwa",
    "$zse", "open", "$zcsc", "$zpi", "$zz", "$zeof", "$zwc", "$zln", "$zjob", "tro", "$zsec", "$stack", "$zis",
    "$zth", "close", "$zdate", "goto", "$zcyc", "zload", "view", "$estack", "$zname", "$view", "$list", "$etrap",
    "$zlog", "$order", "$ztan", "$zchild", "$next", "zbreak", "$zcos", "$zhex", "$zmode", "$zzdec", "$test",
    "$select", "$zcot", "$zdateh", "$zts", "$zwp", "$random", "$length", "$zseek", "quit", "$zerr", "$quit",
    "$zwbp", "$zsin", "$zlchar", "$text", "zkill", "$zincr", "$zexp", "$zcvt", "zsave", "$ztime", "write",
    "$zbitand", "$tlevel", "$zpos", "print", "xecute", "$zlascii", "$zwchar", "$fnumber", "$zsqr", "$zsearch",
    "$zwpack", "ztrap", "$ztimeh", "$ztrap", "$inumber", "$zwbpack", "$zarctan", "$qlength", "$znspace", "znspace",
    "$storage", "$zarccos", "$zorder", "$query", "$listdata", "zsync", "$zutil", "$zbitlen", "$zbitget", "$znext",
    "$zzhex", "$zboolean", "$zbitor", "$zarcsin", "$zbitfind", "$zwidth", "$zwascii", "$horolog", "$extract",
    "$reverse", "$listget", "zquit", "$listfind", "trollback", "$ziswide", "$zsort", "tstart", "$principal",
    "$zparent", "$zerror", "$zwunp", "$zbitset", "zwrite", "$increment", "$zwbunp", "^$routine", "$zdatetime",
    "$zpower", "zprint", "zremove", "$zreference", "$zbitnot", "zzdump", "tcommint", "$zstrip", "$listbuild",
    "$translate", "$justify", "$zstorage", "zinsert", "$zdatetimeh", "$zbitxor", "$zbitstr", "$zwunpack",
    "$zzenkaku", "$zhorolog", "$zwbunpack", "$zconvert", "$listlength", "$zincrement", "$zversion", "$zbitcount",
    "$ztimestamp", "$zposition", "$qsubscript", "$zprevious"
};

// "Embedded SQL" (2): the words that open an embedded section, each with the section it opens.
constexpr std::string_view kSqlSectionWords[] = {"&sql"};
constexpr std::string_view kHtmlSectionWords[] = {"&html"};

// Each word with the section it opens; the reserved words open none.
constexpr TWordClass<TCacheRange> kWordClasses[] = {
    {rngCacheNormal, kReservedWords}, {rngCacheSql, kSqlSectionWords}, {rngCacheHtml, kHtmlSectionWords}};
// The hash, its limit and the comparison in KeywordKind must all use kValues; if one used another
// table, words could be filed under one value and sought under another.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
constexpr TWordTable<TCacheRange, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);

// The longest word that opens an embedded section.
constexpr std::int32_t kLongestSectionWord =
    static_cast<std::int32_t>(std::max(kSqlSectionWords[0].size(), kHtmlSectionWords[0].size()));

// The state's layout: the range in the low byte, then the flags, then the bracket depth.
constexpr std::int32_t kRangeMask = 0xFF;
constexpr std::int32_t kCommandExpectedBit = 1 << 8;
constexpr std::int32_t kFirstBracketPendingBit = 1 << 9;
constexpr int kDepthShift = 10;
// The depth has bits 10 to 30, so the largest is 2^21 - 1 = 2097151 and the sign bit stays clear.
constexpr std::int32_t kMaxDepth = (std::int32_t{1} << (31 - kDepthShift)) - 1;

}  // namespace

// Order matters: the blank range covers 1 to 32 and so includes the line breaks, which are then
// given their own routines. '_' is set to a symbol because kNameChars does not hold it. Bytes from
// '{' upwards, accented letters among them, are unknown characters.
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

// An SQL section with its first bracket read, two brackets open and commandExpected_ set gives 1 +
// 256 + (2 << 10) = 2305. Outside a section the depth and the pending flag are left out, so
// leftovers from an earlier section cannot make equal states differ.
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
    // The mask drops the copies of the sign bit that the shift would bring in from a negative
    // value.
    bracketDepth_ = (value >> kDepthShift) & kMaxDepth;
}

// Zero stands for rngCacheNormal with no command expected and no open brackets.
void TCacheHighlighter::ResetRangeState() { SetRangeState(0); }

// --- Scanner ----------------------------------------------------------------------------------------

void TCacheHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // Marks the head as unmeasured; otherwise the first '#' of this line would be judged by the
    // line before.
    headEnd_ = -1;
    TScanningHighlighter::StartLine(line, lineIndex);
}

void TCacheHighlighter::NextToken()
{
    // Must be set before any routine runs, since BlankProc measures its run from here.
    tokenPos_ = run_;
    // At the end of the line an open section still goes to Dispatch, because EmbeddedProc would
    // have nothing left to read.
    if (InEmbeddedSection() && !IsEnd(run_))
        EmbeddedProc();
    else
        Dispatch();
}

// In " set a=1 set b=2" the blank after the first "set" is single and follows a command, so "a" is
// an argument. The number 1 has put range_ back to normal, so the next single blank makes the
// second "set" a command. This is why the other routines reset range_ after their token.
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

// Looks up the run at the position without moving it. The table stores a range for each word, and
// rngCacheNormal marks a plain reserved word. With no match embeds is left untouched, so callers
// set it first.
TCacheTokenKind TCacheHighlighter::KeywordKind(std::int32_t& length, TCacheRange& embeds) const
{
    const auto same = [](std::string_view word, const char* c) { return SameValues(word, c, kValues); };
    const auto* word = kWords.FindRunBy(line_ + run_, kKeywordRunChars, same, length);
    if (!word)
        return tokIdentifier;
    embeds = word->kind;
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
    // A '^' forces the keyword test even in an argument, so that "^$job" is recognised wherever it
    // stands.
    const bool global = Current() == '^';
    if (global)
        commandExpected_ = true;
    // Set before the early return, so that an argument word ends the command: in "do sub quit" the
    // blank after "sub" makes "quit" a command.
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
    // Moving past the run exposes the character that follows it. "set(" becomes an identifier,
    // while "^$job(" keeps its keyword kind because globals are exempt.
    run_ += length;
    // A command word is followed by a blank, a ':' postcondition or the end of the line.
    if (!IsLineBreakOrEnd(run_) && line_[run_] != ' ' && line_[run_] != ':' && !global)
        tokenKind_ = tokIdentifier;
    SkipChars(kNameChars);
}

void TCacheHighlighter::NumberProc()
{
    // A label may be made of digits, so a number in column 0 is not a number token.
    if (run_ == 0) {
        LabelProc();
        commandExpected_ = false;
        return;
    }
    tokenKind_ = tokNumber;
    ++run_;
    for (;; ++run_) {
        const unsigned char c = Current();
        // "1.5E3" is one token, but a point followed by another point stops it, so "1..2" begins
        // with the number "1". Signs are not taken: "1E-3" splits at the '-'.
        if (!(kDigits[c] || c == 'E' || c == 'e' || c == '.') || (c == '.' && line_[run_ + 1] == '.'))
            break;
    }
    range_ = rngCacheNormal;
}

void TCacheHighlighter::DollarProc()
{
    // Three signs make a macro, two a user function. A single '$' is a function only if the word
    // is reserved; otherwise it stays an identifier.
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
    // Takes the signs as well as the name, and moves at least past the first '$' even when no run
    // was matched.
    while (kNameChars[Current()] || Current() == '$')
        ++run_;
    range_ = rngCacheNormal;
}

bool TCacheHighlighter::OnlyBlanksOrHashesBefore(std::int32_t pos) noexcept
{
    if (headEnd_ < 0) {
        headEnd_ = 0;
        while (headEnd_ < lineLength_ && (line_[headEnd_] == ' ' || line_[headEnd_] == '#'))
            ++headEnd_;
    }
    // In " #define" the head ends at 2, so the '#' at 1 passes. In "set x=#" the head ends at 0
    // and the '#' at 6 fails.
    return pos <= headEnd_;
}

void TCacheHighlighter::HashProc()
{
    // Tested before the directive case, so a doubled '#' at the head of a line is still a class
    // reference.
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
    // Steps over a doubled quote right after the opening one, so that "\"\"\"abc\"" is one token
    // instead of ending at its second quote.
    if (line_[run_ + 1] == '"' && line_[run_ + 2] == '"')
        run_ += 2;
    // A doubled quote ends one string token and starts the next; an unclosed string ends with the line.
    do
        ++run_;
    while (line_[run_] != '"' && !IsLineBreakOrEnd(run_));
    // At the end of the line there is no closing quote to step over.
    if (!IsEnd(run_))
        ++run_;
    range_ = rngCacheNormal;
}

void TCacheHighlighter::CommentProc()
{
    // Two semicolons open embedded text, one a comment; both run to the line break.
    tokenKind_ = line_[run_ + 1] == ';' ? tokEmbeddedText : tokComment;
    SkipToLineBreak();
}

void TCacheHighlighter::IndirectionProc()
{
    // The name directly after '@' belongs to the token; before a bracket the '@' stands alone.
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
    // The longest section word has 5 characters, so counting stops at 6, enough to show that a run
    // such as "&htmlx" is too long.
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
    // The depth starts at 1 as if the opening bracket had been read, because EmbeddedProc takes 0
    // as closed. The pending flag then keeps the real opening bracket from being counted twice.
    bracketDepth_ = 1;
    firstBracketPending_ = true;
    run_ += length;
}

void TCacheHighlighter::EmbeddedProc()
{
    tokenKind_ = tokEmbedded;
    const char open = range_ == rngCacheSql ? '(' : '<';
    const char close = range_ == rngCacheSql ? ')' : '>';
    // For "(a(b)c)" after "&sql" the first bracket clears the flag, the inner pair takes the depth
    // to 2 and back to 1, and the last bracket brings it to 0. The step after that includes the
    // closing bracket in the token. If the line ends first, the range stays and the next line goes
    // on counting.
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
    // Ordinary scanning resumes with the next token only once the brackets balance.
    if (bracketDepth_ == 0)
        range_ = rngCacheNormal;
}

}  // namespace vor
