/*
 * Cuts Perl source into coloured tokens. The dispatch table picks a routine by the character a
 * token starts with; the routine sets tokenKind_ and moves run_ past the token, and these two are
 * its whole result. Names go through WordProc, which settles punctuation variables and the % and x
 * operators by looking ahead, then leaves the rest to a word table built at compile time from four
 * lists. Operators made of punctuation are matched against a list of forms and reported as
 * symbols, because tokOperator is kept for word operators such as "eq".
 */
#include "highlight/lang/perl.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TPerlTokenKind;

// Words are hashed over these characters, by their raw codes, so letter case matters.
constexpr TCharTable kWordChars = CharsOf("$%") | kDigits | CharRange('@', 'Z') | CharsOf("_") | CharRange('a', 'z');
// Gives each word character its own code as hash value and leaves the others at 0. "a" counts 97
// and "A" counts 65, so words that differ only in case get different values, in line with the
// exact comparison in KeywordKind.
constexpr TLetterValues kCharCodeValues = [] {
    TLetterValues values{};
    for (std::size_t c = 0; c < values.size(); ++c)
        if (kWordChars[c])
            values[c] = static_cast<std::uint8_t>(c);
    return values;
}();

// "Reserved word" (208), in stored order.
constexpr std::string_view kReservedWords[] = {
    "m", "q", "lc", "if", "do", "uc", "no", "qq", "tr", "my", "qw", "qx", "die", "abs", "eof", "ref", "chr", "vec",
    "map", "tie", "log", "hex", "ord", "cos", "oct", "for", "sin", "sub", "int", "use", "exp", "pop", "pos", "each",
    "read", "bind", "pack", "getc", "glob", "exec", "rand", "seek", "eval", "else", "chop", "redo", "send", "kill",
    "grep", "pipe", "link", "time", "recv", "join", "tell", "open", "fork", "last", "wait", "dump", "warn", "goto",
    "exit", "keys", "stat", "next", "push", "sort", "sqrt", "atan2", "chdir", "local", "chmod", "alarm", "flock",
    "undef", "elsif", "close", "mkdir", "fcntl", "chomp", "index", "srand", "sleep", "while", "bless", "ioctl",
    "shift", "rmdir", "chown", "umask", "times", "reset", "semop", "utime", "untie", "lstat", "write", "split",
    "print", "crypt", "study", "accept", "caller", "delete", "scalar", "rename", "fileno", "splice", "select",
    "length", "unpack", "gmtime", "semget", "msgget", "shmget", "semctl", "socket", "format", "rindex", "msgctl",
    "shmctl", "msgsnd", "listen", "chroot", "values", "unlink", "msgrcv", "unless", "import", "return", "exists",
    "substr", "system", "package", "defined", "foreach", "readdir", "binmode", "shmread", "dbmopen", "seekdir",
    "connect", "getppid", "telldir", "opendir", "waitpid", "lcfirst", "getpgrp", "sysread", "syscall", "reverse",
    "require", "ucfirst", "unshift", "setpgrp", "sprintf", "symlink", "dbmclose", "readlink", "getgrgid",
    "getgrnam", "closedir", "endgrent", "getlogin", "formline", "getgrent", "getpwnam", "endpwent", "truncate",
    "getpwuid", "setgrent", "getpwent", "shmwrite", "setpwent", "shutdown", "syswrite", "localtime", "endnetent",
    "rewinddir", "getnetent", "quotemeta", "wantarray", "setnetent", "socketpair", "endhostent", "endservent",
    "getsockopt", "gethostent", "getservent", "setsockopt", "sethostent", "setservent", "getpeername",
    "getsockname", "endprotoent", "getprotoent", "getpriority", "setprotoent", "setpriority", "getnetbyaddr",
    "getnetbyname", "gethostbyaddr", "gethostbyname", "getservbyname", "getservbyport", "getprotobyname",
    "getprotobynumber"
};

// "Variable" (54), in stored order.
constexpr std::string_view kVariableWords[] = {
    "$NR", "$RS", "$GID", "$ARG", "%INC", "$PID", "$UID", "$SIG", "$ENV", "$ORS", "@INC", "$EGID", "$EUID", "$ARGV",
    "$OFMT", "@ARGV", "$MATCH", "$ERRNO", "$PERLDB", "$SUBSEP", "$WARNING", "$BASETIME", "$PREMATCH", "$OS_ERROR",
    "$DEBUGGING", "$POSTMATCH", "$PROCESS_ID", "$EVAL_ERROR", "$ACCUMULATOR", "$FORMAT_NAME", "$CHILD_ERROR",
    "$INPLACE_EDIT", "$PROGRAM_NAME", "$REAL_USER_ID", "$PERL_VERSION", "$REAL_GROUP_ID", "$SYSTEM_FD_MAX",
    "$LIST_SEPARATOR", "$EXECUTABLE_NAME", "$FORMAT_FORMFEED", "$FORMAT_TOP_NAME", "$LAST_PAREN_MATCH",
    "$OUTPUT_AUTOFLUSH", "$EFFECTIVE_USER_ID", "$FORMAT_LINES_LEFT", "$INPUT_LINE_NUMBER", "$MULTILINE_MATCHING",
    "$EFFECTIVE_GROUP_ID", "$FORMAT_PAGE_NUMBER", "$SUBSCRIPT_SEPARATOR", "$FORMAT_LINES_PER_PAGE",
    "$INPUT_RECORD_SEPARATOR", "$OUTPUT_FIELD_SEPARATOR", "$FORMAT_LINE_BREAK_CHARACTERS"
};

// "Operator" (11), in stored order.
constexpr std::string_view kOperatorWords[] = {"ge", "le", "ne", "eq", "gt", "lt", "or", "and", "cmp", "not", "xor"};

// "Pragma" (9), in stored order.
constexpr std::string_view kPragmaWords[] = {
    "less", "vars", "subs", "locale", "strict", "integer", "sigtrap", "constant", "diagnostics"
};

// The list a word stands in decides its kind. No word is in two lists, and an added one should
// keep it so, or its kind would be ambiguous.
constexpr TWordClass<TPerlTokenKind> kWordClasses[] = {{tokKeyword, kReservedWords},
                                                       {tokVariable, kVariableWords},
                                                       {tokOperator, kOperatorWords},
                                                       {tokPragma, kPragmaWords}};
// Hashing uses the same kCharCodeValues here and in kWords below; the two must agree, or a lookup
// would search under another hash than the one the word was stored with.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kCharCodeValues>(kWordClasses);
constexpr TWordTable<TPerlTokenKind, HashLimit<kCharCodeValues>(kWordClasses), kCharCodeValues>
    kWords(kHashedWords.items);

// Operators of two and three characters, longest first; any other operator character stands alone.
constexpr std::string_view kOperatorForms[] = {
    "&&=", "**=", "<<=", "<=>", ">>=", "||=", "!=", "!~", "&&", "&=", "**", "*=", "++", "+=", "--",
    "-=",  "->",  "/=",  "::",  "<<",  "<=",  "==", "=>", "=~", ">=", ">>", "^=", "||", "|=",
};

// The forms that begin with each character, in the order above: a character tries only its own.
struct TFormsOfCharacter {
    // Four slots are just enough: '<' has the most forms, namely "<<=", "<=>", "<<" and "<=".
    std::array<std::uint8_t, 4> index{};
    std::uint8_t count = 0;
};
// Walks the forms in order, so each character's own list stays longest first, which OperatorProc
// relies on. For '<' the indexes become 2, 3, 19 and 20.
constexpr auto kOperatorFormsByFirst = [] {
    std::array<TFormsOfCharacter, 256> table{};
    for (std::size_t i = 0; i < std::size(kOperatorForms); ++i) {
        TFormsOfCharacter& forms = table[static_cast<unsigned char>(kOperatorForms[i].front())];
        // The checked at() turns a fifth form for one character into a compile error, since this
        // runs in a constant expression.
        forms.index.at(forms.count++) = static_cast<std::uint8_t>(i);
    }
    return table;
}();

// What may follow '$' in a two-character punctuation variable ($_, $0, $!, $;).
constexpr TCharTable kPunctuationVariableChars =
    CharRange('!', '+') | CharRange('-', '@') | CharsOf("[\\]_`|~");
// What may follow "$^" in a three-character variable ($^W).
constexpr TCharTable kCaretVariableChars = CharsOf("ADFILPTWX");
// The hexadecimal digits bring in 'e' and 'E', and 'X' and 'x' let "0x1F" pass as one number. This
// is only the set of characters that may follow; NumberProc decides where a '.' or '-' ends the
// number.
constexpr TCharTable kNumberChars = CharsOf("-.") | kHexDigits | CharsOf("Xx_");
// '@' comes directly before 'A' in ASCII, so the one range covers the array sign and the capitals.
constexpr TCharTable kSpecialIdentifierChars = CharsOf("$%") | CharRange('@', 'Z');

constexpr THighlighterInfo kInfo{
    .LanguageName = "Perl",
    .DefaultFilter = "Perl Files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi",
    .SampleSource = "#!/bin/perl\n"
                    "require \"cgi-lib.pl\";\n"
                    "use sigtrap;\n"
                    "do 'envars.pl';\n"
                    "$_ = $password1;\n"
                    "sub WaitForATime\n"
                    "{\n"
                    "    while ($_ ne \"09:00\") { sleep 5; }\n"
                    "    return 1;\n"
                    "}\n",
    .IdentifierChars = kFamilyIdentifierChars | kSpecialIdentifierChars,
    .FilterStoredWhenChanged = true,
    .Comments = {"#", "", ""},
};

}  // namespace

// Starts from the family's table and overwrites entries, so a later assignment to the same
// character wins. Being constexpr, the table is ready before any highlighter is constructed.
constexpr TPerlHighlighter::TDispatchTable TPerlHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TPerlHighlighter::WordProc, &TPerlHighlighter::SymbolProc);
    auto& r = table.routines;
    r['"'] = &TPerlHighlighter::DoubleQuoteProc;
    r['#'] = &TPerlHighlighter::CommentProc;
    r['\''] = &TPerlHighlighter::SingleQuoteProc;
    // The index is an unsigned char, as everywhere in this table, because plain char may be signed
    // and would then give negative indexes above 127.
    for (const unsigned char c : std::string_view("$%@"))
        r[c] = &TPerlHighlighter::WordProc;
    for (int c = 'A'; c <= 'Z'; ++c)
        r[c] = &TPerlHighlighter::WordProc;
    // A '.' goes to NumberProc rather than OperatorProc, so its symbols "..", "..." and ".=" are
    // recognised there and are absent from kOperatorForms.
    r['.'] = &TPerlHighlighter::NumberProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TPerlHighlighter::NumberProc;
    // These are exactly the characters that begin an entry of kOperatorForms; a form with a new
    // first character needs that character added here too. '%' and 'x' are left to WordProc, as
    // they can also begin names.
    for (const unsigned char c : std::string_view("!&*+-/:<=>^|"))
        r[c] = &TPerlHighlighter::OperatorProc;
    r['`'] = &TPerlHighlighter::UnknownProc;
    for (int c = 127; c < 256; ++c)
        r[c] = &TPerlHighlighter::UnknownProc;
    table.innerNul = &TPerlHighlighter::UnknownProc;
    return table;
}();

TPerlHighlighter::TPerlHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// --- Routines ---------------------------------------------------------------------------------------

void TPerlHighlighter::SymbolOf(std::int32_t length)
{
    // Callers have already checked that `length` characters belong to the symbol; nothing is
    // tested here.
    tokenKind_ = tokSymbol;
    run_ += length;
}

void TPerlHighlighter::SymbolProc() { SymbolOf(1); }

void TPerlHighlighter::UnknownProc() { CharTokenProc(tokUnknown); }

void TPerlHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TPerlHighlighter::OperatorProc()
{
    // The first match wins, which is right only because longer forms come first. For "<=>" the
    // form "<<=" fails and "<=>" takes three characters; for "<=5" both of those and "<<" fail,
    // and "<=" takes two.
    const TFormsOfCharacter& forms = kOperatorFormsByFirst[Current()];
    for (std::uint8_t k = 0; k < forms.count; ++k)
        if (const std::string_view form = kOperatorForms[forms.index[k]]; LooksAt(form))
            return SymbolOf(static_cast<std::int32_t>(form.size()));
    // Reached when no form fits, as for the '<' in "<5".
    SymbolOf(1);
}

// A '.' makes the range symbols "..", "..." and ".=", and stands alone before a name; otherwise it
// starts a number like a digit. A number stops before ".." and before a '-' that is not an exponent's.
void TPerlHighlighter::NumberProc()
{
    // These cases come before the number is started, because each of them returns a symbol
    // instead. ".5" matches none of them and goes on as a number.
    if (Current() == '.') {
        const char next = line_[run_ + 1];
        if (next == '.')
            return SymbolOf(line_[run_ + 2] == '.' ? 3 : 2);
        if (next == '=')
            return SymbolOf(2);
        if (kAsciiLetters[static_cast<unsigned char>(next)] || next == '_')
            return SymbolOf(1);
    }
    tokenKind_ = tokNumber;
    ++run_;
    while (kNumberChars[Current()]) {
        const char next = line_[run_ + 1];
        // In "1..5" the loop stops at the first point, so the tokens are "1", ".." and "5".
        if (Current() == '.' && next == '.')
            break;
        if (Current() == '-' && next != 'e' && next != 'E')
            break;
        ++run_;
    }
}

// A backslash before a double quote keeps the string open; an unclosed string ends with the line.
void TPerlHighlighter::DoubleQuoteProc()
{
    tokenKind_ = tokString;
    // When two more quotes follow the opening one, scanning goes on from the third, which then
    // acts as the opening quote. An empty string "" does not qualify and is closed by the loop.
    if (line_[run_ + 1] == '"' && line_[run_ + 2] == '"')
        run_ += 2;
    while (!IsLineBreakOrEnd(run_)) {
        if (line_[run_] == '\\' && line_[run_ + 1] == '"')
            ++run_;
        // Stepping before testing for the quote keeps the opening quote from closing the string.
        // In "a\"b" the backslash step and this one together pass the escaped quote, and the
        // string ends at the last one.
        ++run_;
        if (line_[run_] == '"')
            break;
    }
    // Takes the closing quote into the token; at the end of the text run_ stays where it is, so it
    // cannot run past it.
    if (!IsEnd(run_))
        ++run_;
}

// No escapes between single quotes.
void TPerlHighlighter::SingleQuoteProc()
{
    tokenKind_ = tokString;
    // The body runs before the test, so the opening quote is stepped over first and '' comes out
    // as a token of two characters.
    do
        ++run_;
    while (line_[run_] != '\'' && !IsLineBreakOrEnd(run_));
    if (!IsEnd(run_))
        ++run_;
}

void TPerlHighlighter::WordProc()
{
    const char first = line_[run_];
    const char next = line_[run_ + 1];
    if (first == '$') {
        // Tried before the word table, so "$_" and "$0" are complete after two characters whatever
        // follows. '^' is not in this set, which leaves "$^" to the test below.
        if (kPunctuationVariableChars[static_cast<unsigned char>(next)]) {
            tokenKind_ = tokVariable;
            run_ += 2;
            return;
        }
        // "$^" at the end of the line is a variable of its own, and "$^W" is one of three
        // characters. With any other character after it, control falls through to the word lookup.
        if (next == '^') {
            if (IsLineBreakOrEnd(run_ + 2)) {
                tokenKind_ = tokVariable;
                run_ += 2;
                return;
            }
            if (kCaretVariableChars[Char(run_ + 2)]) {
                tokenKind_ = tokVariable;
                run_ += 3;
                return;
            }
        }
    } else if (first == '%' || first == 'x') {
        // "%" and "x" alone at the end of the line, and "%=" and "x=", are operators.
        if (IsLineBreakOrEnd(run_ + 1))
            return SymbolOf(1);
        if (next == '=')
            return SymbolOf(2);
    }
    // Only names listed in kVariableWords become variables here: "$ARGV" does, while "$password1"
    // is an identifier. The lookup reports how far it read, and SkipChars then takes whatever
    // identifier characters remain, so that the name is not split.
    std::int32_t length = 0;
    tokenKind_ = KeywordKind(length);
    run_ += length;
    SkipChars(kIdentChars);
}

TPerlTokenKind TPerlHighlighter::KeywordKind(std::int32_t& length) const
{
    // Looks at the word without moving run_, which is left to WordProc through `length`. Case must
    // match: "if" is a reserved word and "If" an identifier.
    const auto* word = kWords.FindRun(line_ + run_, kWordChars, TLetterCase::Exact, length);
    return word ? word->kind : tokIdentifier;
}

}  // namespace vor
