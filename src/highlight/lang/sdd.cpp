/*
 * Splits Semanta data dictionaries into tokens, choosing a handler from kDispatch by the character
 * at the position. Only a brace comment outlives its line: while range_ is rngComment, NextToken
 * calls BraceCommentProc instead of dispatching. Words are looked up in one table that holds both
 * reserved words and data types.
 */
#include "highlight/lang/sdd.h"

namespace vor {

namespace {

using enum TSDDTokenKind;
using enum TSDDRange;

// "Reserved word" (17), in stored order.
constexpr std::string_view kReservedWords[] = {
    "of", "end", "var", "spec", "block", "database", "object", "keys", "endblock", "objects", "owner",
    "primary", "secondary", "partition", "superspec", "superblock", "partitions"
};

// "Data type" (10), in stored order.
constexpr std::string_view kDataTypes[] = {
    "date", "real", "time", "byte", "array", "integer", "string", "longint", "binarydata", "memotext"
};

// Each word carries the kind of its class, so one lookup in IdentProc tells keys from longint.
constexpr TWordClass<TSDDTokenKind> kWordClasses[] = {{tokKey, kReservedWords}, {tokDatatype, kDataTypes}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TSDDTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

constexpr THighlighterInfo kInfo{
    .LanguageName = "Semanta data dictionary",
    .DefaultFilter = "Semanta DD files (*.sdd)|*.sdd",
    .SampleSource = "{ The customers of a shop }\n"
                    "database Shop\n"
                    "  object Customer\n"
                    "    keys primary Id secondary Name\n"
                    "    var Id : longint;\n"
                    "    var Name : string[40];\n"
                    "    var Joined : date;\n"
                    "  end\n"
                    "end\n",
    .FilterStoredWhenChanged = true,
};

}  // namespace

constexpr TSDDHighlighter::TDispatchTable TSDDHighlighter::kDispatch = [] {
    // The base table comes first; the loops and the brace entry below override it.
    TDispatchTable table = FamilyDispatch(&TSDDHighlighter::IdentProc, &TSDDHighlighter::SymbolProc);
    auto& r = table.routines;
    for (const char c : std::string_view("\"#$'|\x7F"))
        r[static_cast<unsigned char>(c)] = &TSDDHighlighter::UnknownProc;
    for (int c = 128; c < 256; ++c)
        r[c] = &TSDDHighlighter::UnknownProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TSDDHighlighter::NumberProc;
    r['{'] = &TSDDHighlighter::BraceOpenProc;
    return table;
}();

// The starting range is given explicitly because rngComment is 0: a zero range would begin the
// text inside a comment.
TSDDHighlighter::TSDDHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

void TSDDHighlighter::NextToken()
{
    ContinueOrDispatch(range_ == rngComment, &TSDDHighlighter::BraceCommentProc);
}

void TSDDHighlighter::BraceOpenProc()
{
    // Set before the rest is scanned, so a comment without a closing brace on this line is still
    // open on the next.
    range_ = rngComment;
    ++run_;
    BraceCommentProc();
}

// Brace comments do not nest: the first closing brace ends one (as in the Pascal highlighter).
void TSDDHighlighter::BraceCommentProc()
{
    tokenKind_ = tokComment;
    if (SkipPast("}"))
        range_ = rngNormal;
}

void TSDDHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipDecimalNumber();
}

void TSDDHighlighter::IdentProc()
{
    // A null result means the word is in neither list.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

// There is no token kind for unknown characters here, so each is shown as an identifier.
void TSDDHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
