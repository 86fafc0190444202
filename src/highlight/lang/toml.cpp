#include "highlight/lang/toml.h"

namespace vor {

namespace {

using enum TTOMLTokenKind;
using enum TTOMLRange;

constexpr std::uint32_t kBasicMultiLine = 1;
constexpr std::uint32_t kLiteralMultiLine = 2;
constexpr std::uint32_t kMaxDepth = (1U << 29) - 1;

constexpr THighlighterInfo kInfo{
    .LanguageName = "TOML",
    .DefaultFilter = "TOML Files (*.toml)|*.toml",
    .SampleSource = "# The relay's settings\n"
                    "title = \"Relay\"\n"
                    "\n"
                    "[server]\n"
                    "host = '0.0.0.0'\n"
                    "port = 8_080\n"
                    "ratio = 1.5e-3\n"
                    "started = 2026-12-31T10:00:00Z\n"
                    "enabled = true\n"
                    "motd = \"\"\"\n"
                    "Welcome,\n"
                    "friend.\"\"\"\n"
                    "\n"
                    "[[server.peers]]\n"
                    "name = \"north\"\n"
                    "limits = { up = 10, down = 20 }\n"
                    "hosts = [\n"
                    "  \"a\", # the first\n"
                    "  \"b\",\n"
                    "]\n",
    .Comments = {"#", "", ""},
};

// What a bare key, number or date is scanned over, so that an invalid form is one token.
constexpr TCharTable kBareKeyChars = kIdentChars | CharsOf("-");
constexpr TCharTable kValueChars = kIdentChars | CharsOf("-+.:");

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of the base with single underscores between them; at least one digit.
bool Digits(std::string_view text, std::size_t& i, bool (*digit)(char))
{
    if (i >= text.size() || !digit(text[i]))
        return false;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '_' && i + 1 < text.size() && digit(text[i + 1]))
            continue;
        if (!digit(text[i]))
            break;
    }
    return true;
}

bool IsTOMLNumber(std::string_view text)
{
    std::size_t i = 0;
    const bool sign = !text.empty() && (text[0] == '+' || text[0] == '-');
    if (sign)
        ++i;
    const std::string_view body = text.substr(i);
    if (body == "inf" || body == "nan")
        return true;
    if (!sign && body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'o' || body[1] == 'b')) {
        i = 2;
        bool (*digit)(char) = body[1] == 'x'   ? [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
                              : body[1] == 'o' ? [](char c) { return c >= '0' && c <= '7'; }
                                               : [](char c) { return c == '0' || c == '1'; };
        return Digits(body, i, digit) && i == body.size();
    }
    const std::size_t start = i;
    if (!Digits(text, i, IsDigit))
        return false;
    // No leading zeros in the integer part.
    if (text[start] == '0' && i - start > 1)
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!Digits(text, i, IsDigit))
            return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!Digits(text, i, IsDigit))
            return false;
    }
    return i == text.size();
}

// 1979-05-27, 1979-05-27T07:32:00Z, 07:32:00.999: the shapes a date or time starts with.
bool LooksLikeDate(std::string_view text)
{
    const auto digitsUpTo = [&](std::size_t n) {
        if (text.size() <= n)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            if (!IsDigit(text[i]))
                return false;
        return true;
    };
    return (digitsUpTo(4) && text[4] == '-') || (digitsUpTo(2) && text[2] == ':');
}

}  // namespace

constexpr TTOMLHighlighter::TDispatchTable TTOMLHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TTOMLHighlighter::BareProc, &TTOMLHighlighter::InvalidProc);
    auto& r = table.routines;
    r['"'] = &TTOMLHighlighter::QuoteProc;
    r['\''] = &TTOMLHighlighter::QuoteProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TTOMLHighlighter::NumberProc;
    r['+'] = &TTOMLHighlighter::NumberProc;
    r['-'] = &TTOMLHighlighter::NumberProc;
    r['['] = &TTOMLHighlighter::OpenProc;
    r['{'] = &TTOMLHighlighter::OpenProc;
    r[']'] = &TTOMLHighlighter::CloseProc;
    r['}'] = &TTOMLHighlighter::CloseProc;
    r[','] = &TTOMLHighlighter::CommaProc;
    r['#'] = &TTOMLHighlighter::HashProc;
    r['='] = &TTOMLHighlighter::EqualsProc;
    r['.'] = &TTOMLHighlighter::DotProc;
    return table;
}();

TTOMLHighlighter::TTOMLHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

void TTOMLHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    depth_ = Arrays();
    tables_ = 0;
    inHeader_ = false;
    expectKey_ = depth_ == 0;
    TCatalogueScanner::StartLine(line, lineIndex);
}

void TTOMLHighlighter::NextToken()
{
    if (inHeader_) {
        tokenPos_ = run_;
        if (LineBreakProc())
            return;
        if (Current() == '"' || Current() == '\'') {
            const unsigned char quote = Current();
            ++run_;
            tokenKind_ = SkipQuotedBody(static_cast<char>(quote), quote == '"' ? TQuoteEscape::qeBackslash : TQuoteEscape::qeNone)
                             ? tokString
                             : tokInvalid;
        } else {
            HeaderProc();
        }
        return;
    }
    ContinueOrDispatch(OpenString() != 0, &TTOMLHighlighter::MultiLineProc);
}

// In a key's place a bare key (letters, digits, '_' and '-'); in a value's the booleans, inf and
// nan; any other bare word is not TOML.
void TTOMLHighlighter::BareProc()
{
    if (expectKey_) {
        tokenKind_ = tokKey;
        SkipChars(kBareKeyChars);
        // A sign where a key belongs starts none.
        if (run_ == tokenPos_)
            InvalidProc();
        return;
    }
    SkipChars(kValueChars);
    const std::string_view word = TokenText();
    tokenKind_ = word == "true" || word == "false" ? tokLiteral : word == "inf" || word == "nan" ? tokNumber : tokInvalid;
}

// Strings: basic "…" with escapes, literal '…', and their multi-line forms """…""" and '''…''',
// which go on over lines. A single-line one that does not close on its line is invalid. A quoted
// key is a string too; only bare keys are painted as keys.
void TTOMLHighlighter::QuoteProc()
{
    const char quote = static_cast<char>(Current());
    if (!expectKey_ && Char(run_ + 1) == Current() && Char(run_ + 2) == Current()) {
        SetOpenString(quote == '"' ? kBasicMultiLine : kLiteralMultiLine);
        run_ += 3;
        MultiLineProc();
        return;
    }
    ++run_;
    const bool closed = SkipQuotedBody(quote, quote == '"' ? TQuoteEscape::qeBackslash : TQuoteEscape::qeNone);
    tokenKind_ = closed ? tokString : tokInvalid;
}

// Up to two quotes right before the closing three belong to the text ("""a"""" ends in a quote).
void TTOMLHighlighter::MultiLineProc()
{
    tokenKind_ = tokString;
    const bool basic = OpenString() == kBasicMultiLine;
    const unsigned char quote = basic ? '"' : '\'';
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (basic && c == '\\' && !IsLineBreakOrEnd(run_ + 1)) {
            run_ += 2;
            continue;
        }
        if (c == quote && Char(run_ + 1) == quote && Char(run_ + 2) == quote) {
            run_ += 3;
            for (int extra = 0; extra < 2 && Current() == quote; ++extra)
                ++run_;
            SetOpenString(0);
            return;
        }
        ++run_;
    }
}

// Numbers, and dates and times (whose space before the time belongs to them).
void TTOMLHighlighter::NumberProc()
{
    if (expectKey_) {
        BareProc();
        return;
    }
    ++run_;
    SkipChars(kValueChars);
    std::string_view text = TokenText();
    if (LooksLikeDate(text)) {
        tokenKind_ = tokDate;
        if (text.size() == 10 && Current() == ' ' && IsDigit(static_cast<char>(Char(run_ + 1))) &&
            IsDigit(static_cast<char>(Char(run_ + 2))) && Char(run_ + 3) == ':') {
            ++run_;
            SkipChars(kValueChars);
        }
        return;
    }
    tokenKind_ = IsTOMLNumber(text) ? tokNumber : tokInvalid;
}

// '[' opens an array, or at a line's start outside arrays a table header; '{' an inline table.
void TTOMLHighlighter::OpenProc()
{
    if (Current() == '[' && expectKey_ && depth_ == 0) {
        TableHeaderProc();
        return;
    }
    const bool table = Current() == '{';
    if (depth_ < 64) {
        const std::uint64_t bit = std::uint64_t{1} << depth_;
        tables_ = table ? tables_ | bit : tables_ & ~bit;
    }
    if (depth_ < kMaxDepth)
        ++depth_;
    SetArrays(depth_);
    expectKey_ = table;
    CharTokenProc(tokSymbol);
}

void TTOMLHighlighter::CloseProc()
{
    Pop();
    expectKey_ = false;
    CharTokenProc(tokSymbol);
}

void TTOMLHighlighter::Pop()
{
    if (depth_ > 0)
        --depth_;
    SetArrays(depth_);
}

// After a comma inside an inline table a key comes; inside an array a value.
void TTOMLHighlighter::CommaProc()
{
    expectKey_ = depth_ > 0 && depth_ - 1 < 64 && (tables_ >> (depth_ - 1) & 1U) != 0;
    CharTokenProc(tokSymbol);
}

void TTOMLHighlighter::HashProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TTOMLHighlighter::EqualsProc()
{
    expectKey_ = false;
    CharTokenProc(tokSymbol);
}

// A dot parts dotted keys; in a value's place it starts no valid token.
void TTOMLHighlighter::DotProc()
{
    if (expectKey_)
        CharTokenProc(tokSymbol);
    else
        NumberProc();
}

void TTOMLHighlighter::InvalidProc()
{
    if (Current() < 0x80) {
        tokenKind_ = tokInvalid;
        ++run_;
    } else {
        CharTokenProc(tokInvalid);
    }
}

// [table] or [[array of tables]]: the brackets, dots and bare keys as the header, its quoted
// keys as strings (scanned by QuoteProc, as the header goes on after them).
void TTOMLHighlighter::TableHeaderProc()
{
    inHeader_ = true;
    run_ += Char(run_ + 1) == '[' ? 2 : 1;
    HeaderProc();
}

void TTOMLHighlighter::HeaderProc()
{
    tokenKind_ = tokSection;
    while (!IsLineBreakOrEnd(run_) && Current() != ']' && Current() != '"' && Current() != '\'')
        ++run_;
    if (Current() == ']') {
        for (int closing = 2; closing > 0 && Current() == ']'; --closing)
            ++run_;
        inHeader_ = false;
    }
    expectKey_ = false;
}

}  // namespace vor
