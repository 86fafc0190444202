/*
 * Splits Tcl/Tk source into tokens, one line at a time. The dispatch table picks a routine by a
 * token's first character, and that routine sets tokenKind_ and moves run_ past the token. Only an
 * unclosed string outlives its line: range_ then stays at rngTclString, and the next line resumes
 * in StringRest instead of going through the table. Words are checked against two lists, each held
 * both as plain strings for the caller and as a TWordList for lookup, so the two forms must be
 * replaced together.
 */
#include "highlight/lang/tcltk.h"

#include <algorithm>

#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TTclTkTokenKind;
using enum TTclTkRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Tcl/Tk",
    .DefaultFilter = "Tcl/Tk Files (*.tcl)|*.tcl",
    .SampleSource = "#!/usr/bin/wish\n"
                    "# Counts the clicks on a button\n"
                    "set count 0\n"
                    "proc click {} {\n"
                    "    global count\n"
                    "    incr count\n"
                    "    .label configure -text \"Clicked $count times\"\n"
                    "}\n"
                    "button .button -text \"Click\" -command click\n"
                    "label .label -text \"Not clicked yet\"\n"
                    "pack .button .label -padx 10 -pady 5\n",
    .IdentifierChars = CharRange('!', 255),
    .Comments = {"#", "", ""},
};

// The default words of the first class, in stored order.
constexpr std::string_view kDefaultKeyWords[] = {
    "AFTER", "APPEND", "ARRAY", "BELL", "BGERROR", "BINARY", "BIND", "BINDIDPROC", "BINDPROC", "BINDTAGS",
    "BITMAP", "BREAK", "BUTTON", "CANVAS", "CATCH", "CD", "CHECKBUTTON", "CLIPBOARD", "CLOCK", "CLOSE",
    "CONCAT", "CONTINUE", "DESTROY", "ELSE", "ENTRY", "EOF", "ERROR", "EVAL", "EVENT", "EXEC", "EXIT",
    "EXPR", "FBLOCKED", "FCONFIGURE", "FCOPY", "FILE", "FILEEVENT", "FILENAME", "FLUSH", "FOCUS", "FONT",
    "FOR", "FOREACH", "FORMAT", "FRAME", "GETS", "GLOB", "GLOBAL", "GRAB", "GRID", "HISTORY", "HTTP", "IF",
    "IMAGE", "INCR", "INFO", "INTERP", "JOIN", "LABEL", "LAPPEND", "LIBRARY", "LINDEX", "LINSERT", "LIST",
    "LISTBOX", "LLENGTH", "LOAD", "LOADTK", "LOWER", "LRANGE", "LREPLACE", "LSEARCH", "LSORT", "MENU",
    "MESSAGE", "NAMESPACE", "NAMESPUPD", "OPEN", "OPTION", "OPTIONS", "PACK", "PACKAGE", "PHOTO", "PID",
    "PKG_MKINDEX", "PLACE", "PROC", "PUTS", "PWD", "RADIOBUTTON", "RAISE", "READ", "REGEXP", "REGISTRY",
    "REGSUB", "RENAME", "RESOURCE", "RETURN", "RGB", "SAFEBASE", "SCALE", "SCAN", "SEEK", "SELECTION",
    "SEND", "SENDOUT", "SET", "SOCKET", "SOURCE", "SPLIT", "STRING", "SUBST", "SWITCH", "TCL", "TCLVARS",
    "TELL", "TEXT", "THEN", "TIME", "TK", "TK_BISQUE", "TK_CHOOSECOLOR", "TK_DIALOG", "TK_FOCUSFOLLOWSMOUSE",
    "TK_FOCUSNEXT", "TK_FOCUSPREV", "TK_GETOPENFILE", "TK_GETSAVEFILE", "TK_MESSAGEBOX", "TK_OPTIONMENU",
    "TK_POPUP", "TK_SETPALETTE", "TKERROR", "TKVARS", "TKWAIT", "TOPLEVEL", "TRACE", "UNKNOWN", "UNSET",
    "UPDATE", "UPLEVEL", "UPVAR", "VARIABLE", "VWAIT", "WHILE", "WINFO", "WM",
};

// Adding or dropping a default word stops the build until this count is changed with it.
static_assert(std::size(kDefaultKeyWords) == 147);

// Lookup ignores letter case, which is why the defaults can be stored in capitals and still match
// "proc" or "Proc" in a script.
TWordList WordListOf(const std::vector<std::string>& words)
{
    TWordList list(TWordList::TCase::Any);
    for (const std::string& word : words)
        list.Add(word);
    return list;
}

}  // namespace

constexpr TTclTkHighlighter::TDispatchTable TTclTkHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TTclTkHighlighter::IdentProc, &TTclTkHighlighter::SymbolProc);
    auto& r = table.routines;
    // These entries overwrite what FamilyDispatch put in the table, so they have to come after
    // that call.
    r['"'] = &TTclTkHighlighter::StringProc;
    r['#'] = &TTclTkHighlighter::HashProc;
    r['/'] = &TTclTkHighlighter::SlashProc;
    r['\\'] = &TTclTkHighlighter::BackslashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TTclTkHighlighter::NumberProc;
    return table;
}();

TTclTkHighlighter::TTclTkHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngTclNormal)
{
    keyWords_.assign(std::begin(kDefaultKeyWords), std::end(kDefaultKeyWords));
    // Built from the filled keyWords_, so the assignment above must run first. The second class
    // has no defaults and starts empty.
    keyWordList_ = WordListOf(keyWords_);
}

void TTclTkHighlighter::SetKeyWords(std::vector<std::string> words)
{
    keyWords_ = std::move(words);
    // Reads the member rather than the parameter, whose contents have just been moved away.
    keyWordList_ = WordListOf(keyWords_);
    // Comes last, so that anything reacting to the notice already finds the new words in both
    // forms.
    AttributeChanged(nullptr);
}

void TTclTkHighlighter::SetSecondKeyWords(std::vector<std::string> words)
{
    secondKeyWords_ = std::move(words);
    secondKeyWordList_ = WordListOf(secondKeyWords_);
    AttributeChanged(nullptr);
}

bool TTclTkHighlighter::IsKeywordText(std::string_view text) const
{
    return keyWordList_.Contains(text) || secondKeyWordList_.Contains(text);
}

// With range_ at rngTclString the text belongs to a string opened earlier, so a '#' or a keyword
// in it must not reach its own routine.
void TTclTkHighlighter::NextToken() { ContinueOrDispatch(range_ == rngTclString, &TTclTkHighlighter::StringRest); }

// --- Scanner routines -------------------------------------------------------------------------------

bool TTclTkHighlighter::AtCommandStart() const noexcept
{
    std::int32_t pos = run_;
    // Walks back over blanks only: in "    # note" it goes from 4 to 0, a command start, while in
    // "set x #1" it stops behind the x, which is none.
    while (pos > 0 && IsBlank(Char(pos - 1)))
        --pos;
    // The test for 0 has to stay first, since line_[pos - 1] would otherwise be read before the
    // start of the line.
    return pos == 0 || line_[pos - 1] == ';' || line_[pos - 1] == '{' || line_[pos - 1] == '[';
}

// A backslash takes the character it escapes, so that an escaped quote opens no string.
void TTclTkHighlighter::BackslashProc()
{
    tokenKind_ = tokSymbol;
    // At the end of a line the backslash is taken alone, so that run_ does not pass the line's
    // end; before a quote, as in \", both characters go into one symbol.
    run_ += IsLineBreakOrEnd(run_ + 1) ? 1 : 2;
}

// A '#' where a command begins makes the rest of the line a comment; elsewhere it is a symbol.
void TTclTkHighlighter::HashProc()
{
    if (!AtCommandStart()) {
        SymbolProc();
        return;
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// "//" where a command begins is a line comment too.
void TTclTkHighlighter::SlashProc()
{
    // Both conditions are needed: "a / b" fails the first, and "a//b" fails the second because a
    // letter stands before the slashes.
    if (line_[run_ + 1] != '/' || !AtCommandStart()) {
        SymbolProc();
        return;
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// A string runs to the next quote not escaped by a backslash, over as many lines as it takes.
void TTclTkHighlighter::StringProc()
{
    // The opening quote must be passed here, or StringRest would take it for the closing one.
    ++run_;
    // Set before the scan, because StringRest only ever resets the range: if no closing quote
    // turns up, this value stays and the next line goes on as a string.
    range_ = rngTclString;
    StringRest();
}

void TTclTkHighlighter::StringRest()
{
    tokenKind_ = tokString;
    // The result is true only when the closing quote was found on this line.
    if (SkipQuotedBody('"', TQuoteEscape::qeBackslash))
        range_ = rngTclNormal;
}

// Digits with a point and an exponent as a Pascal number runs, or 0x and hexadecimal digits.
void TTclTkHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    run_ = CNumberEnd(line_, run_);
}

void TTclTkHighlighter::IdentProc()
{
    const std::int32_t start = run_;
    // The first character is taken untested, as the dispatch table has already chosen this routine
    // by it; the token is thus never empty.
    do
        ++run_;
    while (kIdentChars[Current()]);
    const std::string_view word(line_ + start, static_cast<std::size_t>(run_ - start));
    // The first list is asked first, so a word present in both is painted as tokKey.
    if (keyWordList_.Contains(word))
        tokenKind_ = tokKey;
    else if (secondKeyWordList_.Contains(word))
        tokenKind_ = tokSecondKey;
    else
        tokenKind_ = tokIdentifier;
}

}  // namespace vor
