#include "highlight/lang/fortran.h"

namespace vor {

namespace {

using enum TFortranTokenKind;

// The entry's misspelt "stucture" stays beside "structure": stored settings may rely on the list.
// "Reserved word" (50), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "do", "end", "data", "call", "case", "read", "map", "real", "endif", "else", "enddo", "then",
    "save", "cycle", "open", "elseif", "while", "exit", "logical", "value", "record", "select", "type",
    "include", "allocate", "default", "stop", "union", "common", "format", "write", "character", "print",
    "integer", "deallocate", "interface", "entry", "allocatable", "program", "return", "parameter",
    "external", "continue", "function", "dimension", "equivalence", "stucture", "subroutine", "structure"
};

constexpr TWordClass<TFortranTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TFortranTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

constexpr THighlighterInfo kInfo{
    .LanguageName = "Fortran",
    .DefaultFilter = "Fortran Files (*.for)|*.for",
    .SampleSource = "* Sums the squares of the first N numbers\n"
                    "      PROGRAM SQUARES\n"
                    "      INTEGER I, N\n"
                    "      REAL TOTAL\n"
                    "      PARAMETER (N = 10)\n"
                    "      TOTAL = 0.0\n"
                    "      DO I = 1, N\n"
                    "         TOTAL = TOTAL + REAL(I) ** 2  ! accumulate\n"
                    "      ENDDO\n"
                    "      IF (TOTAL .GT. 1.0E2) THEN\n"
                    "         PRINT *, 'Total is ', TOTAL\n"
                    "      ENDIF\n"
                    "      END\n",
    .Comments = {"!", "", ""},
};

}  // namespace

constexpr TFortranHighlighter::TDispatchTable TFortranHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TFortranHighlighter::IdentProc, &TFortranHighlighter::UnknownProc);
    auto& r = table.routines;
    r['!'] = &TFortranHighlighter::ExclamationProc;
    r['"'] = &TFortranHighlighter::StringProc;
    r['\''] = &TFortranHighlighter::StringProc;
    r['*'] = &TFortranHighlighter::StarProc;
    for (const char c : std::string_view("%()+,-./;<=>"))
        r[static_cast<unsigned char>(c)] = &TFortranHighlighter::SymbolProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TFortranHighlighter::NumberProc;
    return table;
}();

TFortranHighlighter::TFortranHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void TFortranHighlighter::ExclamationProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// A doubled quote stays inside; an unclosed string ends with the line.
void TFortranHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeDoubled);
}

// A star in the first column comments the line (fixed form); anywhere else it is a symbol.
void TFortranHighlighter::StarProc()
{
    if (run_ == 0)
        ExclamationProc();
    else
        SymbolProc();
}

void TFortranHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipDecimalNumber("EeDd");
}

// A C in the first column before anything but a letter, digit or '_' comments the line as well
// (fixed form), while free-form words such as "contains" there stay words.
void TFortranHighlighter::IdentProc()
{
    if (run_ == 0 && (Current() == 'C' || Current() == 'c') && !kIdentChars[Char(1)]) {
        ExclamationProc();
        return;
    }
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

void TFortranHighlighter::SymbolProc()
{
    tokenKind_ = tokSymbol;
    ++run_;
}

void TFortranHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
