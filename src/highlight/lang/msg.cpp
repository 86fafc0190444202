#include "highlight/lang/msg.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TMsgTokenKind;
using enum TMsgRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "RadUvi Msg files",
    .DefaultFilter = "Msg files (*.msg)|*.msg",
    .SampleSource = "{ Describes a small highlighter }\n"
                    "TToyHighlighter\n"
                    "tk\n"
                    "\n"
                    "KEYS  { the reserved words }\n"
                    "Begin\n"
                    "End\n"
                    "|><|\n"
                    "\n"
                    "CHARS\n"
                    "'A'..'Z', 'a'..'z', '_':: Ident\n"
                    "BeginProc\n"
                    "  IdentProc;\n"
                    "EndProc\n"
                    "|><|\n",
    .IdentifierChars = kAsciiLetters | CharsOf("_") | kAccentedLetters,
    .FilterStoredWhenChanged = true,
};

// Words run over letters and '_'.
constexpr TCharTable kWordChars = kAsciiLetters | CharsOf("_");
constexpr const TLetterValues& kValues = kAnyCaseUnderscoreLetterValues;
constexpr int kKeywordHashes = 151;

struct TKeyword {
    int hash;
    std::string_view word;
};

// Class "Reserved word", by hash.
constexpr TKeyword kKeywords[] = {
    {49, "CHARS"}, {60, "KEYS"}, {75, "EndProc"}, {89, "BeginProc"}, {104, "ENCLOSEDBY"},
    {147, "SAMPLESOURCE"}, {150, "TOKENTYPES"},
};

static_assert(std::size(kKeywords) == 7);
static_assert(KeywordsHashedBy(kKeywords, kValues), "a keyword is listed under the wrong hash");

constexpr TKeywordTable<kKeywordHashes, TKeyword> kKeywordTable(kKeywords);

// The line that ends a section.
constexpr std::string_view kTerminator = "|><|";

}  // namespace

constexpr TMsgHighlighter::TDispatchTable TMsgHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TMsgHighlighter::IdentProc, &TMsgHighlighter::OtherProc);
    auto& r = table.routines;
    for (const unsigned char c : std::string_view("\"*+,-/:;[\\]"))
        r[c] = &TMsgHighlighter::SymbolProc;
    r['\''] = &TMsgHighlighter::StringProc;
    r['{'] = &TMsgHighlighter::BraceProc;
    r['|'] = &TMsgHighlighter::BarProc;
    return table;
}();

TMsgHighlighter::TMsgHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

void TMsgHighlighter::NextToken() { ContinueOrDispatch(range_ != rngNormal, &TMsgHighlighter::RangeRest); }

// --- Scanner routines -------------------------------------------------------------------------------

// A quoted string runs to the next quote, over lines when it must.
void TMsgHighlighter::StringProc()
{
    range_ = rngString;
    ++run_;
    RangeRest();
}

// A comment in braces runs to the next closing brace, over lines when it must.
void TMsgHighlighter::BraceProc()
{
    range_ = rngBraceComment;
    ++run_;
    RangeRest();
}

void TMsgHighlighter::RangeRest()
{
    tokenKind_ = range_ == rngString ? tokString : tokComment;
    if (SkipPast(range_ == rngString ? "'" : "}"))
        range_ = rngNormal;
}

// "|><|" ends a section; any other bar is a symbol.
void TMsgHighlighter::BarProc()
{
    if (line_[run_ + 1] == kTerminator[1] && line_[run_ + 2] == kTerminator[2] && line_[run_ + 3] == kTerminator[3]) {
        tokenKind_ = tokTerminator;
        run_ += static_cast<std::int32_t>(kTerminator.size());
    } else {
        SymbolProc();
    }
}

void TMsgHighlighter::IdentProc()
{
    std::int32_t length = 0;
    const int hash = HashRun(line_ + run_, kWordChars, kValues, kKeywordHashes, length);
    tokenKind_ = kKeywordTable.Find(hash, line_ + run_, length, SameIgnoringCase) ? tokKey : tokIdentifier;
    run_ += length;
}

// Digits, points, brackets and every other character are identifiers of their own.
void TMsgHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
