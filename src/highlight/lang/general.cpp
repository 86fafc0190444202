#include "highlight/lang/general.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/registry.h"

namespace vor {

namespace {

using enum TGeneralTokenKind;
using enum TGeneralRange;
using enum TCommentStyle;

// No filter, so never chosen by a file's extension; no sample.
constexpr THighlighterInfo kInfo{.LanguageName = "General", .DefaultFilter = "", .SampleSource = ""};

// Loading and saving share this name; after a change, lists stored under the old one would no
// longer be found.
constexpr std::string_view kKeyWordsValue = "KeyWords";

// The settings store holds one line a value: the keywords' line breaks are written as \r and
// \n, and a backslash as two.
std::string EscapedLines(std::string_view text)
{
    // Doubling the backslash keeps the result reversible: a keyword containing a backslash
    // followed by n would otherwise be read back with a line break in it.
    std::string escaped;
    for (const char c : text) {
        if (c == '\r')
            escaped += "\\r";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\\')
            escaped += "\\\\";
        else
            escaped += c;
    }
    return escaped;
}

std::string UnescapedLines(std::string_view text)
{
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            lines += text[i];
            continue;
        }
        const char next = text[++i];
        lines += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return lines;
}

// Words are kept in the order of the locale's comparison that ignores letter case.
bool KeyWordLess(const std::string& a, std::string_view b) { return codepage::AnsiCompareText(a, b) < 0; }

}  // namespace

// The table is fixed for the class while the options belong to an instance, so the routines test
// the options themselves. The opening brace, for example, leads to BraceOpenProc even when that
// comment style is off.
constexpr TRadUvieralHighlighter::TDispatchTable TRadUvieralHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TRadUvieralHighlighter::IdentProc, &TRadUvieralHighlighter::UnknownProc);
    auto& r = table.routines;
    r['#'] = &TRadUvieralHighlighter::HashProc;
    r['$'] = &TRadUvieralHighlighter::HexProc;
    r['('] = &TRadUvieralHighlighter::RoundOpenProc;
    r['/'] = &TRadUvieralHighlighter::SlashProc;
    for (std::size_t c = '0'; c <= '9'; ++c)
        r[c] = &TRadUvieralHighlighter::NumberProc;
    r[';'] = &TRadUvieralHighlighter::SemicolonProc;
    r['{'] = &TRadUvieralHighlighter::BraceOpenProc;
    // Both quotes: the one that is the delimiter starts a string, the other is unknown.
    r['\''] = &TRadUvieralHighlighter::QuoteProc;
    r['"'] = &TRadUvieralHighlighter::QuoteProc;
    return table;
}();

TRadUvieralHighlighter::TRadUvieralHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngGenNormal)
{
    identifierChars_ = TCustomHighlighter::IdentifierChars();
}

// --- Options ----------------------------------------------------------------------------------------

void TRadUvieralHighlighter::SetComments(TCommentStyles value)
{
    comments_ = value;
    AttributeChanged(this);
}

void TRadUvieralHighlighter::SetDetectPreprocessor(bool value)
{
    if (detectPreprocessor_ == value)
        return;
    detectPreprocessor_ = value;
    AttributeChanged(this);
}

TVorCharSet TRadUvieralHighlighter::IdentifierChars() const { return identifierChars_; }

std::string TRadUvieralHighlighter::IdentifierCharsText() const
{
    std::string text;
    for (std::size_t c = 0; c < identifierChars_.size(); ++c)
        if (identifierChars_[c])
            text += static_cast<char>(c);
    return text;
}

void TRadUvieralHighlighter::SetIdentifierChars(std::string_view value)
{
    identifierChars_.reset();
    for (const char c : value)
        identifierChars_.set(static_cast<unsigned char>(c));
}

void TRadUvieralHighlighter::AddKeyWord(std::string word)
{
    // The position found is both the place to insert and the one spot where an equal word could
    // stand. With AND and IF stored, "if" finds IF and is dropped, while END goes in between the
    // two.
    const auto at = std::lower_bound(keyWords_.begin(), keyWords_.end(), word, KeyWordLess);
    if (at == keyWords_.end() || codepage::AnsiCompareText(*at, word) != 0)
        keyWords_.insert(at, std::move(word));
}

void TRadUvieralHighlighter::SetKeyWords(std::vector<std::string>& words)
{
    // The upper-cased words are written back into the caller's list, which must not be keyWords_
    // itself, as that is cleared next.
    for (std::string& word : words)
        word = codepage::AnsiUpperCase(word);
    keyWords_.clear();
    for (const std::string& word : words)
        AddKeyWord(word);
    AttributeChanged(this);
}

std::string TRadUvieralHighlighter::KeyWordsText() const
{
    std::string text;
    for (const std::string& word : keyWords_)
        text.append(word).append("\r\n");
    return text;
}

void TRadUvieralHighlighter::SetKeyWordsText(std::string_view text)
{
    keyWords_.clear();
    while (!text.empty()) {
        // Without a further line break the search gives npos, which min turns into the length of
        // the text, so an unterminated last line is still taken.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        AddKeyWord(std::string(text.substr(0, end)));
        // A line ends with CR LF, LF or CR.
        std::size_t next = end;
        if (next < text.size() && text[next] == '\r')
            ++next;
        if (next < text.size() && text[next] == '\n')
            ++next;
        // For "IF\r\nEND" end is 2 and next is 4, so CR LF counts as one break and the next pass
        // starts at END.
        text.remove_prefix(next);
    }
}

bool TRadUvieralHighlighter::IsKeywordText(std::string_view text) const
{
    // IdentProc asks this for each word it scans, so an empty list is answered before any
    // conversion. The search below relies on the order AddKeyWord keeps and must use the same
    // comparison.
    if (keyWords_.empty())
        return false;
    const std::string upper = codepage::AnsiUpperCase(text);
    const auto at = std::lower_bound(keyWords_.begin(), keyWords_.end(), upper, KeyWordLess);
    return at != keyWords_.end() && codepage::AnsiCompareText(*at, upper) == 0;
}

TStringDelim TRadUvieralHighlighter::StringDelim() const noexcept
{
    return stringDelim_ == '"' ? TStringDelim::sdDoubleQuote : TStringDelim::sdSingleQuote;
}

void TRadUvieralHighlighter::SetStringDelim(TStringDelim value) noexcept
{
    stringDelim_ = value == TStringDelim::sdDoubleQuote ? '"' : '\'';
}

bool TRadUvieralHighlighter::LoadSettingsFromRegistry(HKEY rootKey, std::string_view key)
{
    try {
        TRegistry registry;
        registry.SetRootKey(rootKey);
        if (!registry.OpenKeyReadOnly(key))
            return false;
        // When the value is absent the current keywords stay. When it is present they are replaced
        // before the base class loads its part, and they stay replaced even if that part reports
        // failure.
        if (registry.ValueExists(kKeyWordsValue))
            SetKeyWordsText(UnescapedLines(registry.ReadString(kKeyWordsValue)));
    } catch (const std::exception&) {
        return false;
    }
    return TScanningHighlighter::LoadSettingsFromRegistry(rootKey, key);
}

bool TRadUvieralHighlighter::SaveSettingsToRegistry(HKEY rootKey, std::string_view key)
{
    try {
        TRegistry registry;
        registry.SetRootKey(rootKey);
        if (!registry.OpenKey(key, true))
            return false;
        registry.WriteString(kKeyWordsValue, EscapedLines(KeyWordsText()));
    } catch (const std::exception&) {
        // A failure with the keywords ends the save here, before the base class is asked to write
        // its part.
        return false;
    }
    return TScanningHighlighter::SaveSettingsToRegistry(rootKey, key);
}

// --- Scanner ----------------------------------------------------------------------------------------

void TRadUvieralHighlighter::NextToken()
{
    ContinueOrDispatch(range_ == rngGenAnsi || range_ == rngGenBrace || range_ == rngGenC,
                       &TRadUvieralHighlighter::CommentBodyProc);
}

void TRadUvieralHighlighter::CommentBodyProc()
{
    tokenKind_ = tokComment;
    if (SkipPast(range_ == rngGenAnsi ? "*)" : range_ == rngGenBrace ? "}" : "*/"))
        range_ = rngGenNormal;
}

void TRadUvieralHighlighter::IdentProc()
{
    // The word has to be skipped first, because TokenText depends on where run_ stands.
    SkipChars(kIdentChars);
    tokenKind_ = IsKeywordText(TokenText()) ? tokKeyword : tokIdentifier;
}

void TRadUvieralHighlighter::HashProc()
{
    // With the option on, a number sign takes the rest of the line wherever it stands, not just at
    // the start.
    if (detectPreprocessor_) {
        tokenKind_ = tokPreprocessor;
        SkipToLineBreak();
        return;
    }
    // A character code.
    tokenKind_ = tokString;
    ++run_;
    SkipChars(kDigits);
}

void TRadUvieralHighlighter::HexProc()
{
    tokenKind_ = tokNumber;
    ++run_;
    SkipChars(kHexDigits);
}

void TRadUvieralHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    // The first digit was accepted by the dispatch table, so the loop starts after it. 1.5e3 is
    // taken whole, while 1e-5 stops before the minus sign.
    for (++run_;; ++run_) {
        const unsigned char c = Current();
        if (c == 'x') {  // 0x1F: the hexadecimal digits end the number
            ++run_;
            SkipChars(kHexDigits);
            return;
        }
        // Stopping before the first dot leaves 1 as the token; otherwise the dots and the 5 would
        // be drawn into the same number.
        if (c == '.' && line_[run_ + 1] == '.')  // "1..5"
            return;
        if (!kDigits[c] && c != 'E' && c != 'e' && c != '.')
            return;
    }
}

void TRadUvieralHighlighter::RoundOpenProc()
{
    if (!comments_.Contains(csAnsiStyle))
        return SymbolProc(1);
    if (line_[run_ + 1] == '.')
        return SymbolProc(2);
    if (line_[run_ + 1] != '*')
        return SymbolProc(1);
    range_ = rngGenAnsi;
    run_ += 2;  // so that "(*)" does not close
    CommentBodyProc();
}

void TRadUvieralHighlighter::BraceOpenProc()
{
    if (!comments_.Contains(csPasStyle))
        return SymbolProc(1);
    range_ = rngGenBrace;
    ++run_;
    CommentBodyProc();
}

void TRadUvieralHighlighter::SlashProc()
{
    if (line_[run_ + 1] == '*' && comments_.Contains(csCStyle)) {
        range_ = rngGenC;
        ++run_;  // the search starts at the asterisk, so "/*/" is a whole comment
        CommentBodyProc();
    } else if (line_[run_ + 1] == '/') {
        tokenKind_ = tokComment;
        SkipToLineBreak();
    } else {
        SymbolProc(1);
    }
}

void TRadUvieralHighlighter::SemicolonProc()
{
    if (!comments_.Contains(csAsmStyle) && !comments_.Contains(csBasStyle))
        return SymbolProc(1);
    tokenKind_ = tokComment;
    run_ = lineLength_;
    range_ = rngGenNormal;
}

void TRadUvieralHighlighter::QuoteProc()
{
    if (Current() != static_cast<unsigned char>(stringDelim_))
        return UnknownProc();
    tokenKind_ = tokString;
    // Three delimiters in a row open a string whose text begins with a quote: in '''a' run_ goes
    // from 0 to 2, the loop stops at 4 on the last quote, and the token is five characters long.
    if (line_[run_ + 1] == stringDelim_ && line_[run_ + 2] == stringDelim_)
        run_ += 2;
    // A doubled delimiter ends one string and starts the next; a string never goes on to the next line.
    do
        ++run_;
    while (line_[run_] != stringDelim_ && !IsLineBreakOrEnd(run_));
    // A string left open stops at the end of the line, where there is no delimiter to step over.
    if (line_[run_] == stringDelim_)
        ++run_;
}

void TRadUvieralHighlighter::UnknownProc() { PairTokenProc(tokUnknown, {}); }

// The length must be at least 1, or the next token would start at the same place. RoundOpenProc
// passes 2 after checking the second character itself.
void TRadUvieralHighlighter::SymbolProc(std::int32_t length)
{
    tokenKind_ = tokSymbol;
    run_ += length;
}

}  // namespace vor
