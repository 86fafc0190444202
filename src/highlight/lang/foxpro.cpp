/*
 * Splits lines of FoxPro source into coloured tokens. A table built at compile time maps the
 * character at the current position to a routine, which sets the token kind and moves run_ past
 * the token. Words are looked up in a hashed list without regard to letter case. The routines here
 * keep nothing from one line to the next, so a token ends with its line at the latest.
 */
#include "highlight/lang/foxpro.h"

namespace vor {

namespace {

using enum TFoxproTokenKind;

// "Reserved word" (256), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "do", "and", "at", "bar", "of", "go", "abs", "bof", "asc", "all", "dele", "eof", "dim", "rgb",
    "off", "tag", "read", "call", "case", "on", "blan", "chr", "date", "echo", "bell", "get", "again",
    "file", "acti", "or", "val", "to", "para", "gath", "rela", "field", "atan", "begin", "scan", "appe",
    "endif", "cancel", "near", "edit", "fill", "for", "clear", "debug", "table", "blank", "seek", "else",
    "help", "modi", "box", "lock", "key", "sele", "enddo", "alias", "define", "scat", "local", "mark",
    "ansi", "set", "clock", "func", "comm", "talk", "space", "modal", "use", "say", "path", "memo", "blink",
    "accept", "build", "device", "fixed", "escape", "not", "year", "clos", "top", "repl", "delete", "files",
    "endcase", "create", "from", "repla", "proc", "wait", "exact", "menu", "scheme", "database", "class",
    "close", "recno", "deleted", "skip", "fields", "index", "append", "fopen", "this", "locate", "while",
    "bott", "str", "machelp", "mackey", "brow", "into", "fcreate", "view", "copy", "gather", "with",
    "endscan", "order", "fclose", "replace", "step", "proced", "atline", "endfor", "border", "margin",
    "color", "array", "command", "topic", "next", "scatt", "public", "retu", "select", "screen", "push",
    "carry", "release", "relati", "decimals", "event", "quit", "headings", "collate", "region", "message",
    "default", "text", "filter", "modify", "schemes", "memvar", "databases", "functi", "curdir", "mouse",
    "format", "between", "point", "endproc", "safety", "xcmdfile", "classlib", "store", "delimite",
    "confirm", "caption", "empty", "refresh", "fcount", "palette", "capslock", "backcolor", "hours",
    "fwrite", "activate", "regional", "commands", "fputs", "nowait", "browse", "console", "library",
    "bottom", "events", "typeahead", "insert", "alltrim", "display", "scatter", "unique", "sticky",
    "aplabout", "keycomp", "volume", "window", "notify", "shadows", "readborder", "private", "barcount",
    "cursor", "relation", "odometer", "_screen", "compatible", "alternate", "fullpath", "return",
    "parameter", "udfparms", "prompt", "scoreboard", "status", "printer", "pdsetup", "dimension",
    "function", "blocksize", "autosave", "resource", "procedure", "century", "macdesktop", "currency",
    "thisform", "memowidth", "helpfilter", "ansitooem", "trbetween", "separator", "optimize", "delimiters",
    "sysmenu", "parameters", "textmerge", "reprocess", "barprompt", "brstatus", "nocptrans", "exclusive",
    "otherwise", "logerrors", "development", "dohistory", "intensity", "multilocks", "_msysmenu"
};

constexpr TWordClass<TFoxproTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
// The counts and limits are computed from kWordClasses, so the array sizes follow by themselves
// when a word is added to the list.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TFoxproTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// The sample holds a star comment, an && comment, both kinds of quotes, an @ command and a date
// literal, so a change to any of those routines shows in it.
constexpr THighlighterInfo kInfo{
    .LanguageName = "Foxpro",
    .DefaultFilter = "Foxpro Files (*.prg)|*.prg",
    .SampleSource = "* Lists the customers of a city\n"
                    "SET TALK OFF\n"
                    "LOCAL lcCity, lnCount\n"
                    "lcCity = \"Berlin\"\n"
                    "lnCount = 0\n"
                    "USE customers IN 0 SHARED\n"
                    "SCAN FOR city = lcCity  && the chosen city\n"
                    "   lnCount = lnCount + 1\n"
                    "   @ lnCount, 1 SAY name\n"
                    "ENDSCAN\n"
                    "IF lnCount = 0 .AND. DATE() > {^2000-01-01}\n"
                    "   WAIT WINDOW 'No customers' NOWAIT\n"
                    "ENDIF\n",
};

}  // namespace

// The lambda runs at compile time. Its order matters: FamilyDispatch fills the table first, and
// the assignments after it replace single entries, so moving that call down would wipe them out.
constexpr TFoxproHighlighter::TDispatchTable TFoxproHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TFoxproHighlighter::IdentProc, &TFoxproHighlighter::UnknownProc);
    auto& r = table.routines;
    // The cast keeps the index from going negative where char is signed. The dot and the minus
    // sign are listed here, so -1 gives a symbol and then a number.
    for (const char c : std::string_view("!%(),+-./:;<=>?[]^|~"))
        r[static_cast<unsigned char>(c)] = &TFoxproHighlighter::SymbolProc;
    r['"'] = &TFoxproHighlighter::StringProc;
    r['\''] = &TFoxproHighlighter::StringProc;
    r['&'] = &TFoxproHighlighter::AmpersandProc;
    r['*'] = &TFoxproHighlighter::StarProc;
    r['@'] = &TFoxproHighlighter::AtProc;
    // Only the opening brace needs an entry, since DateProc consumes the closing one together with
    // the literal.
    r['{'] = &TFoxproHighlighter::DateProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TFoxproHighlighter::NumberProc;
    return table;
}();

TFoxproHighlighter::TFoxproHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// && comments the rest of the line; a lone ampersand (macro substitution) is a symbol.
void TFoxproHighlighter::AmpersandProc()
{
    // Looks one character ahead without moving, so run_ still stands on the first ampersand and
    // both signs fall inside the comment token.
    if (Char(run_ + 1) == '&')
        CommentProc();
    else
        SymbolProc();
}

// A star that begins the line's text comments the line; elsewhere it is a symbol.
void TFoxproHighlighter::StarProc()
{
    // In "* total" the star opens a comment, while in "a * b" text stands before it and it remains
    // an operator.
    if (FirstOnLine())
        CommentProc();
    else
        SymbolProc();
}

// The shared ending of AmpersandProc and StarProc. Both call it with run_ on the comment sign,
// which therefore takes the comment's colour too.
void TFoxproHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// A doubled quote stays inside; an unclosed string ends with the line.
void TFoxproHighlighter::StringProc()
{
    tokenKind_ = tokString;
    // The call names no quote character: run_ must still be on the opening quote, so that one
    // routine can serve both kinds. With doubling, 'it''s' is a single token.
    SkipQuoted(TQuoteEscape::qeDoubled);
}

// A date or time literal such as {^2000-01-01}, to the closing brace or the end of the line.
void TFoxproHighlighter::DateProc()
{
    tokenKind_ = tokString;
    // Steps over the opening brace; the search then starts at the text inside. For {^2000-01-01}
    // run_ advances 13 characters in all, both braces included.
    ++run_;
    // The result is not needed, as an unclosed literal leaves no state behind for the next line.
    SkipPast("}");
}

// The at sign of @ ... SAY and @ ... GET is a command.
void TFoxproHighlighter::AtProc() { CharTokenProc(tokKey); }

void TFoxproHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    // No exponent letters are passed, so the helper's default applies. The routine is entered on a
    // digit only, which means a sign or a leading dot is a token of its own.
    SkipDecimalNumber();
}

void TFoxproHighlighter::IdentProc()
{
    // ScanWord moves run_ past the word whether or not it is in the list, and returns null when it
    // is not. So SCAN and scan both become tokKey, while lnCount falls back to tokIdentifier.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

// Gives characters without a routine of their own the identifier kind, so they are drawn like
// ordinary text.
void TFoxproHighlighter::UnknownProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
