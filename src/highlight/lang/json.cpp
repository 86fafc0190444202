#include "highlight/lang/json.h"

namespace vor {

namespace {

using enum TJSONTokenKind;
using enum TJSONRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "JSON",
    .DefaultFilter = "JSON Files (*.json,*.jsonc,*.geojson)|*.json;*.jsonc;*.geojson",
    .SampleSource = "{\n"
                    "    // Settings of a small service\n"
                    "    \"name\": \"relay\",\n"
                    "    \"port\": 8080,\n"
                    "    \"ratio\": -1.5e3,\n"
                    "    \"tags\": [\"a\\\"b\", \"c\"],\n"
                    "    \"enabled\": true,\n"
                    "    \"parent\": null /* none yet */\n"
                    "}\n",
};

// The characters a number or a bare word runs over, so that "01x" or "Infinity" is one token.
constexpr TCharTable kWordChars = kIdentChars | CharsOf("+-.");

// Where a string's plain run stops.
constexpr TCharTable kStringStops = CharsOf("\"\\\r\n");

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJSONNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (digits() == 0)
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0)
            return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

}  // namespace

constexpr TJSONHighlighter::TDispatchTable TJSONHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TJSONHighlighter::WordProc, &TJSONHighlighter::InvalidProc);
    auto& r = table.routines;
    r['"'] = &TJSONHighlighter::StringProc;
    r['/'] = &TJSONHighlighter::SlashProc;
    for (const char c : std::string_view("-+."))
        r[static_cast<unsigned char>(c)] = &TJSONHighlighter::NumberProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TJSONHighlighter::NumberProc;
    for (const char c : std::string_view("{}[],:"))
        r[static_cast<unsigned char>(c)] = &TJSONHighlighter::SymbolProc;
    return table;
}();

TJSONHighlighter::TJSONHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

void TJSONHighlighter::NextToken() { ContinueOrDispatch(range_ == rngComment, &TJSONHighlighter::CommentProc); }

// A string followed by a colon on its line names a key; one that does not close on its line is
// invalid (JSON strings hold no line break).
void TJSONHighlighter::StringProc()
{
    // Plain runs are skipped by a table: strings are most of a JSON file.
    bool closed = false;
    for (++run_; run_ < lineLength_;) {
        while (run_ < lineLength_ && !kStringStops[Current()])
            ++run_;
        if (run_ >= lineLength_ || Current() == '\n' || Current() == '\r')
            break;
        if (Current() == '"') {
            ++run_;
            closed = true;
            break;
        }
        // A backslash escapes the next character, unless the line ends or breaks there.
        run_ += IsLineBreakOrEnd(run_ + 1) ? 1 : 2;
    }
    if (!closed) {
        tokenKind_ = tokInvalid;
        return;
    }
    std::int32_t next = run_;
    while (IsBlank(Char(next)))
        ++next;
    tokenKind_ = Char(next) == ':' ? tokKey : tokString;
}

void TJSONHighlighter::NumberProc()
{
    ++run_;
    SkipChars(kWordChars);
    tokenKind_ = IsJSONNumber(TokenText()) ? tokNumber : tokInvalid;
}

// true, false and null; any other bare word (NaN, Infinity, an unquoted key) is not JSON.
void TJSONHighlighter::WordProc()
{
    SkipChars(kWordChars);
    const std::string_view word = TokenText();
    tokenKind_ = word == "true" || word == "false" || word == "null" ? tokLiteral : tokInvalid;
}

void TJSONHighlighter::SlashProc()
{
    if (Char(run_ + 1) == '/' || Char(run_ + 1) == '*')
        SlashCommentProc(rngComment, rngNormal, tokInvalid);
    else
        InvalidProc();
}

void TJSONHighlighter::CommentProc() { BlockCommentProc(rngNormal); }

// The symbols are ASCII: one character each.
void TJSONHighlighter::SymbolProc()
{
    tokenKind_ = tokSymbol;
    ++run_;
}

void TJSONHighlighter::InvalidProc() { CharTokenProc(tokInvalid); }

}  // namespace vor
