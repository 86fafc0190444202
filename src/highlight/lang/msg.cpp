#include "highlight/lang/msg.h"

#include "highlight/tokenshapes.h"
#include "highlight/wordclasses.h"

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

// "Reserved word" (7), in stored order.
constexpr std::string_view kReservedWords[] = {
    "CHARS", "KEYS", "EndProc", "BeginProc", "ENCLOSEDBY", "SAMPLESOURCE", "TOKENTYPES"
};

constexpr TWordClass<TMsgTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
constexpr TWordTable<TMsgTokenKind, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);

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
    tokenKind_ = ScanWord(kWords, kWordChars, TLetterCase::Any) ? tokKey : tokIdentifier;
}

// Digits, points, brackets and every other character are identifiers of their own.
void TMsgHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
