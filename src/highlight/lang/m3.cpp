#include "highlight/lang/m3.h"

#include <memory>
#include <string_view>

#include "highlight/keywords.h"
#include "highlight/packedrange.h"

namespace vor {

namespace {

using enum TM3TokenKind;
using enum TM3Range;

// a..z and A..Z → 1..26, '_' → 27, digits → 28..37.
constexpr TLetterValues kHashValues = [] {
    TLetterValues values{};
    for (int c = 0; c < 26; ++c) {
        values[static_cast<std::size_t>('a' + c)] = static_cast<std::uint8_t>(c + 1);
        values[static_cast<std::size_t>('A' + c)] = static_cast<std::uint8_t>(c + 1);
    }
    values['_'] = 27;
    for (int c = 0; c < 10; ++c)
        values[static_cast<std::size_t>('0' + c)] = static_cast<std::uint8_t>(c + 28);
    return values;
}();

constexpr std::string_view kKeywords =
    "AS,AND,ANY,ARRAY,BEGIN,BITS,BRANDED,BY,CASE,CONST,DIV,DO,ELSE,ELSIF,END,EVAL,EXCEPT,EXCEPTION,EXIT,"
    "EXPORTS,FINALLY,FOR,FROM,GENERIC,IF,IMPORT,IN,INTERFACE,LOCK,LOOP,METHODS,MOD,MODULE,NOT,OBJECT,OF,OR,"
    "OVERRIDES,PROCEDURE,RAISE,RAISES,READONLY,RECORD,REF,REPEAT,RETURN,REVEAL,ROOT,SET,THEN,TO,TRY,TYPE,"
    "TYPECASE,UNSAFE,UNTIL,UNTRACED,VALUE,VAR,WHILE,WITH";
constexpr std::string_view kReservedWords =
    "ABS,ADDRESS,ADR,ADRSIZE,BITSIZE,BOOLEAN,BYTESIZE,CARDINAL,CEILING,CHAR,DEC,DISPOSE,FALSE,FIRST,FLOAT,"
    "FLOOR,INC,INTEGER,ISTYPE,LAST,LONGFLOAT,LONGREAL,LOOPHOLE,MAX,MIN,MUTEX,NARROW,NEW,NIL,NULL,NUMBER,ORD,"
    "REAL,REFANY,ROUND,SUBARRAY,TEXT,TRUE,TRUNC,TYPECODE,VAL";

// The hash of the identifier at `p`, and its length.
int KeywordHash(const char* p, std::int32_t& length) noexcept
{
    // Each step keeps the hash within 0..255. IF gives 7 * 9 + 6 = 69, and so does "if", since
    // both cases share their values; telling them apart is left to the comparison in IdentProc.
    int hash = 0;
    length = 0;
    // No length is passed in, so the text must have a character outside kIdentChars behind the
    // word to stop the loop.
    for (; kIdentChars[static_cast<unsigned char>(p[length])]; ++length)
        hash = (7 * hash + kHashValues[static_cast<unsigned char>(p[length])]) % 256;
    return hash;
}

// The value of a digit of a based number (letters in either case); 16 for any other character.
int DigitValue(unsigned char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // 16 is not below any base that NumberProc can set (2 to 16), so such a character ends every
    // digit loop.
    return 16;
}

constexpr THighlighterInfo kInfo{.LanguageName = "Modula 3",
                                 .DefaultFilter = "Modula-3 Files (*.m3)|*.m3",
                                 .SampleSource = "",
                                 .FilterStoredWhenChanged = true,
                                 .Comments = {"", "(*", "*)"}};

}  // namespace

constexpr TM3Highlighter::TDispatchTable TM3Highlighter::kDispatch = [] {
    // The family defaults are laid down first; the assignments after them replace single entries.
    TDispatchTable t = FamilyDispatch(&TM3Highlighter::IdentProc, &TM3Highlighter::SymbolProc);
    t.innerNul = &TM3Highlighter::UnknownProc;
    t.routines['"'] = &TM3Highlighter::TextProc;
    t.routines['\''] = &TM3Highlighter::CharProc;
    t.routines['('] = &TM3Highlighter::RoundOpenProc;
    t.routines['<'] = &TM3Highlighter::LowerProc;
    for (char c = '0'; c <= '9'; ++c)
        t.routines[static_cast<unsigned char>(c)] = &TM3Highlighter::NumberProc;
    t.routines['`'] = &TM3Highlighter::UnknownProc;
    t.routines['~'] = &TM3Highlighter::UnknownProc;
    // These bytes get tokUnknown, which shares the identifier row in kAttributes.
    for (std::size_t c = 127; c < 256; ++c)
        t.routines[c] = &TM3Highlighter::UnknownProc;
    return t;
}();

TM3Highlighter::TM3Highlighter() : TCatalogueScanner(kInfo, kDispatch, rngM3Normal)
{
    // The entry must be filed under the hash that IdentProc will compute, hence the shared
    // KeywordHash; the length it also reports is not needed here.
    const auto enter = [this](TCustomHighlighter*, std::string_view word, int kind) {
        std::int32_t length = 0;
        const int hash = KeywordHash(word.data(), length);
        keywords_.AddEntry(hash, std::make_unique<TVorHashEntry>(std::string(word), kind));
    };
    const TVorCharSet wordChars = CharSetOf(kIdentChars);
    // The token kind travels as an int in each entry and is cast back in IdentProc.
    ForEachKeyword(static_cast<int>(tokKeyword), kKeywords, wordChars, enter, this);
    ForEachKeyword(static_cast<int>(tokReservedWord), kReservedWords, wordChars, enter, this);
}

// --- Token protocol ---------------------------------------------------------------------------------

void TM3Highlighter::NextToken()
{
    tokenPos_ = run_;
    // An open construct must be continued before any dispatch, or the text of a comment would be
    // cut into words and symbols.
    switch (range_) {
    case rngM3Comment:
        Continue('(', ')');
        break;
    case rngM3Pragma:
        Continue('<', '>');
        break;
    default:
        Dispatch();
    }
}

std::int32_t TM3Highlighter::RangeState() const
{
    const auto state = static_cast<std::int32_t>(range_);
    if (range_ == rngM3Normal || depth_ <= 1)
        return state;
    // Depth 3 in a comment is stored as 1 + 2 * 65536 = 131073; a single level was returned above
    // as the plain state.
    return PackRange(state, depth_ - 1);
}

void TM3Highlighter::SetRangeState(std::int32_t value)
{
    range_ = static_cast<TM3Range>(PackedState(value));
    const bool nested = range_ == rngM3Comment || range_ == rngM3Pragma;
    depth_ = nested ? PackedDepth(value) + 1 : 0;
    if (depth_ > kMaxPackedDepth)
        depth_ = kMaxPackedDepth;
}

void TM3Highlighter::ResetRangeState()
{
    range_ = rngM3Normal;
    depth_ = 0;
}

// --- Scanner routines ---------------------------------------------------------------------------------

void TM3Highlighter::IdentProc()
{
    std::int32_t length = 0;
    const int hash = KeywordHash(line_ + run_, length);
    // SameChars compares the spelling itself, so "if" lands in the chain of IF but stays an
    // identifier.
    const TVorHashEntry* keyword = FindInChain(keywords_, hash, line_ + run_, length, SameChars);
    tokenKind_ = keyword ? static_cast<TM3TokenKind>(keyword->Kind()) : tokIdentifier;
    run_ += length;
}

void TM3Highlighter::TextProc()
{
    tokenKind_ = tokString;
    ++run_;
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (c == '"') {
            ++run_;
            return;
        }
        // A backslash takes the next character along only if that is a quote or another backslash,
        // so that \" does not close the text. Without a closing quote the token ends with the
        // line.
        run_ += c == '\\' && (Char(run_ + 1) == '"' || Char(run_ + 1) == '\\') ? 2 : 1;
    }
}

void TM3Highlighter::CharProc()
{
    tokenKind_ = tokString;
    ++run_;
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (c == '\'') {
            ++run_;
            if (Current() != '\'')
                return;
            ++run_;  // a doubled quote stands for itself
            continue;
        }
        run_ += c == '\\' && Char(run_ + 1) == '\'' ? 2 : 1;
    }
}

void TM3Highlighter::RoundOpenProc()
{
    ++run_;
    if (Current() == '*') {
        Open(rngM3Comment, '(');
    } else {
        tokenKind_ = tokSymbol;
        // "(." is taken as one symbol, just as "(*" is taken as one opener.
        if (Current() == '.')
            ++run_;
    }
}

void TM3Highlighter::LowerProc()
{
    ++run_;
    if (Current() == '*')
        Open(rngM3Pragma, '<');
    else
        tokenKind_ = tokSymbol;
}

void TM3Highlighter::Open(TM3Range range, char opener)
{
    // Passes the '*' of the opener before the body is read; otherwise the star in "(*)" would pair
    // with the ')' and close the comment at once.
    ++run_;
    range_ = range;
    RaiseDepth(depth_);
    const bool comment = opener == '(';
    tokenKind_ = comment ? tokComment : tokPragma;
    // NestedBody consumes a character before it tests for the line end, so it must not be entered
    // there.
    if (!IsLineBreakOrEnd(run_))
        NestedBody(opener, comment ? ')' : '>');
}

void TM3Highlighter::Continue(char opener, char closer)
{
    // Covers an empty line or the end of one inside the construct, which also keeps NestedBody
    // from starting at a line end.
    if (LineBreakProc())
        return;
    tokenKind_ = opener == '(' ? tokComment : tokPragma;
    NestedBody(opener, closer);
}

void TM3Highlighter::NestedBody(char opener, char closer)
{
    // Only the construct's own pair counts: "<*" within a comment is text. In "(* a (* b *) c *)"
    // the depth goes 1, 2, 1, 0, and the token ends at the last closer.
    do {
        const unsigned char c = Current();
        ++run_;
        if (c == opener && Current() == '*') {
            ++run_;
            RaiseDepth(depth_);
        } else if (c == '*' && Current() == closer) {
            ++run_;
            if (depth_ > 0)
                --depth_;
            if (depth_ == 0) {
                range_ = rngM3Normal;
                return;
            }
        }
    } while (!IsLineBreakOrEnd(run_));
}

bool TM3Highlighter::SkipDigitsOfBase(int base)
{
    // Reports a missing digit without moving, so the caller can mark the error and still see the
    // character that stands there.
    if (DigitValue(Current()) >= base)
        return false;
    while (DigitValue(Current()) < base)
        ++run_;
    return true;
}

void TM3Highlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    const std::int32_t start = run_;
    while (Current() == '0')
        ++run_;
    const bool zeros = run_ > start;
    // Leading zeros end the number unless a letter, digit or a decimal point follows.
    if (zeros && !kIdentChars[Current()] && Current() != '.')
        return;

    int base = 0;
    const unsigned char next = Char(run_ + 1);
    // A base is one digit from 2 to 9, or 10 to 16, with '_' behind it: 16_FF moves past "16_" and
    // reads FF in base 16, while 8_9 has no digit valid in base 8 and becomes a syntax error.
    if (Current() >= '2' && Current() <= '9' && next == '_') {
        base = Current() - '0';
        run_ += 2;
    } else if (Current() == '1' && next >= '0' && next <= '6' && Char(run_ + 2) == '_') {
        base = 10 + (next - '0');
        run_ += 3;
    }

    if (base != 0) {
        if (!SkipDigitsOfBase(base))
            tokenKind_ = tokSyntaxError;
    } else {
        // In 0.5 the leading zeros are already consumed and run_ stands on the point, which
        // SkipDecimalPart must still see. In 42 this passes the first digit.
        if (!(zeros && Current() == '.'))
            ++run_;
        SkipChars(kDigits);
        SkipDecimalPart();
    }
    // A number running straight into a word is one error token: 12ab is not split into 12 and ab.
    if (kIdentChars[Current()]) {
        tokenKind_ = tokSyntaxError;
        SkipChars(kIdentChars);
    }
}

void TM3Highlighter::SkipDecimalPart()
{
    if (Current() == '.') {
        ++run_;
        if (!SkipDigitsOfBase(10))
            tokenKind_ = tokSyntaxError;
    }
    // The exponent is independent of the point, so 1E5 and 2.5D-3 both pass; a letter with no
    // digit after it or its sign is an error.
    switch (Current()) {
    case 'D': case 'E': case 'X': case 'd': case 'e': case 'x':
        ++run_;
        if (Current() == '+' || Current() == '-')
            ++run_;
        if (!SkipDigitsOfBase(10))
            tokenKind_ = tokSyntaxError;
        break;
    default:
        break;
    }
}

void TM3Highlighter::SymbolProc()
{
    tokenKind_ = tokSymbol;
    ++run_;
}

void TM3Highlighter::UnknownProc()
{
    tokenKind_ = tokUnknown;
    ++run_;
}

}  // namespace vor
