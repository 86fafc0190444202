/*
 * Splits a batch line into tokens by jumping from a token's first character to a routine that sets
 * the token kind and moves the position past it. StartLine first finds where the line's command
 * begins, and the colon and "rem" routines compare against that position to tell labels and
 * comments from ordinary text. Words are looked up in a table built at compile time. No routine
 * here carries anything over to the next line.
 */
#include "highlight/lang/batch.h"

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TBatTokenKind;

constexpr THighlighterInfo kInfo{
    .LanguageName = "MS-DOS batch language",
    .DefaultFilter = "MS-DOS Batch Files (*.bat;*.cmd)|*.bat;*.cmd",
    .SampleSource = "@echo off\n"
                    "rem Copies the text files given\n"
                    ":: to the backup folder\n"
                    "if not exist backup md backup\n"
                    "for %%f in (%1 %2 *.txt) do copy %%f backup > nul\n"
                    "if errorlevel 1 goto failed\n"
                    "echo Copied to %CD%\\backup\n"
                    "goto :eof\n"
                    ":failed\n"
                    "echo Nothing copied\n",
    .Comments = {"REM", "", ""},
};

// "Key" (21), in stored order.
constexpr std::string_view kKeyWords[] = {
    "cd", "if", "do", "del", "in", "off", "call", "on", "echo", "cls", "for", "set", "not", "goto", "copy", "shift",
    "pause", "title", "exist", "start", "errorlevel"
};

// The table's size and hash limit are worked out from this array, so a new word in kKeyWords needs
// no other constant changed.
constexpr TWordClass<TBatTokenKind> kWordClasses[] = {{tokKey, kKeyWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TBatTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

}  // namespace

// The entries set here replace those FamilyDispatch filled in. 'R' and 'r' leave the word routine
// for RemProc, which hands back to IdentProc when the word is not a comment.
constexpr TBatHighlighter::TDispatchTable TBatHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TBatHighlighter::IdentProc, &TBatHighlighter::OtherProc);
    auto& r = table.routines;
    r['%'] = &TBatHighlighter::VariableProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TBatHighlighter::NumberProc;
    r[':'] = &TBatHighlighter::ColonProc;
    r['R'] = &TBatHighlighter::RemProc;
    r['r'] = &TBatHighlighter::RemProc;
    return table;
}();

TBatHighlighter::TBatHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// For "  @echo off" the loop stops at 3. The position is set before the base class takes the line,
// so it already fits the first token scanned; a blank line leaves it at the line's length.
void TBatHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    commandAt_ = 0;
    while (commandAt_ < static_cast<std::int32_t>(line.size()) &&
           (IsBlank(static_cast<unsigned char>(line[commandAt_])) || line[commandAt_] == '@'))
        ++commandAt_;
    TScanningHighlighter::StartLine(line, lineIndex);
}

// --- Scanner routines -------------------------------------------------------------------------------

// %1 .. %9 and %* (arguments), %%x (a loop variable), %~dp1 (an argument's parts) and %NAME% (from
// the environment); a '%' that begins none of these stands alone.
void TBatHighlighter::VariableProc()
{
    tokenKind_ = tokVariable;
    const unsigned char next = Char(run_ + 1);
    // One digit only: "%12" gives the variable "%1" and then the number "12".
    if (kDigits[next] || next == '*') {
        run_ += 2;
    } else if (next == '%' && !IsLineBreakOrEnd(run_ + 2) && !IsBlank(Char(run_ + 2))) {
        run_ += 3;
    } else if (next == '~') {
        // In "%~dp1" the letters d and p are skipped and the digit ends the token, five characters
        // in all. Without a digit after the letters only the '%' is taken.
        std::int32_t end = run_ + 2;
        while (kAsciiLetters[Char(end)])
            ++end;
        run_ = kDigits[Char(end)] ? end + 1 : run_ + 1;
    } else {
        std::int32_t end = run_ + 1;
        while (!IsLineBreakOrEnd(end) && !IsBlank(Char(end)) && line_[end] != '%')
            ++end;
        // "%CD%" ends just past its second '%', four characters on. The test on end refuses an
        // empty name, so "%%" before a blank yields a single '%', as does a name cut short by a
        // blank or the end of the line.
        run_ = line_[end] == '%' && end > run_ + 1 ? end + 1 : run_ + 1;
    }
}

void TBatHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    do
        ++run_;
    while (kDigits[Current()]);
}

// At the head of a line "::" begins a comment and ':' a label; anywhere else ':' stands alone.
void TBatHighlighter::ColonProc()
{
    if (run_ != commandAt_) {
        OtherProc();
        return;
    }
    if (line_[run_ + 1] == ':') {
        tokenKind_ = tokComment;
        SkipToLineBreak();
        return;
    }
    // The colon is taken before the first test, so a ':' alone still makes a token and the scan
    // moves on.
    tokenKind_ = tokIdentifier;
    do
        ++run_;
    while (!IsLineBreakOrEnd(run_) && !IsBlank(Current()));
}

// "rem" as the command of its line makes the rest of the line a comment.
void TBatHighlighter::RemProc()
{
    // The character after the three letters is read only once they have matched. It must not
    // continue a word, so "remove" goes to IdentProc, as does a "rem" further along the line.
    const bool rem = run_ == commandAt_ && SameIgnoringCase("rem", line_ + run_) && !kIdentChars[Char(run_ + 3)];
    if (!rem) {
        IdentProc();
        return;
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TBatHighlighter::IdentProc()
{
    tokenKind_ = ScanWord(kWords, kIdentChars, TLetterCase::Any) ? tokKey : tokIdentifier;
}

// Any other character is an identifier of its own.
void TBatHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
