#include "highlight/lang/perl.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "highlight/keywords.h"

namespace vor {

namespace {

using enum TPerlTokenKind;

// Words are hashed over these characters, by their raw codes, so letter case matters.
constexpr TCharTable kWordChars = CharsOf("$%") | kDigits | CharRange('@', 'Z') | CharsOf("_") | CharRange('a', 'z');
constexpr TLetterValues kCharCodeValues = [] {
    TLetterValues values{};
    for (std::size_t c = 0; c < values.size(); ++c)
        if (kWordChars[c])
            values[c] = static_cast<std::uint8_t>(c);
    return values;
}();

struct TKeyword {
    int hash;
    std::string_view word;
    TPerlTokenKind kind;
};

constexpr int kKeywordHashes = 2168;

// Reserved words, the named variables, word operators and pragmas, by hash.
constexpr TKeyword kKeywords[] = {
    {109, "m", tokKeyword},
    {113, "q", tokKeyword},
    {196, "$NR", tokVariable},
    {201, "$RS", tokVariable},
    {204, "ge", tokOperator},
    {207, "lc", tokKeyword},
    {207, "if", tokKeyword},
    {209, "le", tokOperator},
    {211, "do", tokKeyword},
    {211, "ne", tokOperator},
    {214, "eq", tokOperator},
    {216, "uc", tokKeyword},
    {219, "gt", tokOperator},
    {221, "no", tokKeyword},
    {224, "lt", tokOperator},
    {225, "or", tokOperator},
    {226, "qq", tokKeyword},
    {230, "tr", tokKeyword},
    {230, "my", tokKeyword},
    {232, "qw", tokKeyword},
    {233, "qx", tokKeyword},
    {248, "$GID", tokVariable},
    {254, "$ARG", tokVariable},
    {255, "%INC", tokVariable},
    {257, "$PID", tokVariable},
    {262, "$UID", tokVariable},
    {263, "$SIG", tokVariable},
    {269, "$ENV", tokVariable},
    {280, "$ORS", tokVariable},
    {282, "@INC", tokVariable},
    {306, "die", tokKeyword},
    {307, "and", tokOperator},
    {310, "abs", tokKeyword},
    {314, "eof", tokKeyword},
    {317, "ref", tokKeyword},
    {317, "chr", tokKeyword},
    {317, "$EGID", tokVariable},
    {318, "vec", tokKeyword},
    {318, "map", tokKeyword},
    {320, "cmp", tokOperator},
    {322, "tie", tokKeyword},
    {322, "log", tokKeyword},
    {325, "hex", tokKeyword},
    {325, "ord", tokKeyword},
    {325, "cos", tokKeyword},
    {326, "oct", tokKeyword},
    {327, "for", tokKeyword},
    {330, "sin", tokKeyword},
    {330, "sub", tokKeyword},
    {331, "int", tokKeyword},
    {331, "$EUID", tokVariable},
    {333, "use", tokKeyword},
    {333, "exp", tokKeyword},
    {335, "pop", tokKeyword},
    {337, "not", tokOperator},
    {338, "pos", tokKeyword},
    {340, "$ARGV", tokVariable},
    {345, "xor", tokOperator},
    {346, "$OFMT", tokVariable},
    {368, "@ARGV", tokVariable},
    {401, "each", tokKeyword},
    {401, "$MATCH", tokVariable},
    {412, "read", tokKeyword},
    {413, "bind", tokKeyword},
    {415, "pack", tokKeyword},
    {419, "getc", tokKeyword},
    {420, "glob", tokKeyword},
    {421, "exec", tokKeyword},
    {421, "rand", tokKeyword},
    {424, "seek", tokKeyword},
    {424, "eval", tokKeyword},
    {425, "else", tokKeyword},
    {426, "chop", tokKeyword},
    {426, "redo", tokKeyword},
    {426, "send", tokKeyword},
    {426, "$ERRNO", tokVariable},
    {428, "kill", tokKeyword},
    {430, "grep", tokKeyword},
    {430, "pipe", tokKeyword},
    {430, "link", tokKeyword},
    {431, "time", tokKeyword},
    {432, "recv", tokKeyword},
    {432, "join", tokKeyword},
    {433, "tell", tokKeyword},
    {434, "open", tokKeyword},
    {434, "fork", tokKeyword},
    {436, "last", tokKeyword},
    {437, "wait", tokKeyword},
    {438, "dump", tokKeyword},
    {439, "less", tokPragma},
    {440, "warn", tokKeyword},
    {441, "goto", tokKeyword},
    {442, "exit", tokKeyword},
    {444, "keys", tokKeyword},
    {444, "stat", tokKeyword},
    {444, "vars", tokPragma},
    {445, "subs", tokPragma},
    {447, "next", tokKeyword},
    {448, "push", tokKeyword},
    {456, "sort", tokKeyword},
    {458, "sqrt", tokKeyword},
    {470, "atan2", tokKeyword},
    {477, "$PERLDB", tokVariable},
    {502, "$SUBSEP", tokVariable},
    {522, "chdir", tokKeyword},
    {523, "local", tokKeyword},
    {523, "chmod", tokKeyword},
    {525, "alarm", tokKeyword},
    {527, "flock", tokKeyword},
    {530, "undef", tokKeyword},
    {531, "elsif", tokKeyword},
    {534, "close", tokKeyword},
    {535, "mkdir", tokKeyword},
    {535, "fcntl", tokKeyword},
    {535, "chomp", tokKeyword},
    {536, "index", tokKeyword},
    {536, "srand", tokKeyword},
    {537, "sleep", tokKeyword},
    {537, "while", tokKeyword},
    {537, "bless", tokKeyword},
    {539, "ioctl", tokKeyword},
    {542, "shift", tokKeyword},
    {542, "rmdir", tokKeyword},
    {543, "chown", tokKeyword},
    {545, "umask", tokKeyword},
    {546, "times", tokKeyword},
    {547, "reset", tokKeyword},
    {548, "semop", tokKeyword},
    {548, "utime", tokKeyword},
    {549, "untie", tokKeyword},
    {552, "lstat", tokKeyword},
    {555, "write", tokKeyword},
    {556, "split", tokKeyword},
    {557, "print", tokKeyword},
    {562, "crypt", tokKeyword},
    {569, "study", tokKeyword},
    {570, "$WARNING", tokVariable},
    {622, "$BASETIME", tokVariable},
    {624, "accept", tokKeyword},
    {624, "locale", tokPragma},
    {627, "caller", tokKeyword},
    {627, "delete", tokKeyword},
    {630, "scalar", tokKeyword},
    {632, "rename", tokKeyword},
    {632, "$PREMATCH", tokVariable},
    {637, "fileno", tokKeyword},
    {640, "splice", tokKeyword},
    {640, "select", tokKeyword},
    {642, "length", tokKeyword},
    {642, "unpack", tokKeyword},
    {643, "gmtime", tokKeyword},
    {645, "semget", tokKeyword},
    {647, "msgget", tokKeyword},
    {648, "shmget", tokKeyword},
    {648, "semctl", tokKeyword},
    {649, "socket", tokKeyword},
    {649, "format", tokKeyword},
    {650, "rindex", tokKeyword},
    {650, "msgctl", tokKeyword},
    {651, "shmctl", tokKeyword},
    {652, "msgsnd", tokKeyword},
    {655, "listen", tokKeyword},
    {655, "chroot", tokKeyword},
    {656, "values", tokKeyword},
    {657, "unlink", tokKeyword},
    {658, "msgrcv", tokKeyword},
    {665, "strict", tokPragma},
    {666, "unless", tokKeyword},
    {667, "import", tokKeyword},
    {672, "return", tokKeyword},
    {672, "exists", tokKeyword},
    {675, "substr", tokKeyword},
    {677, "system", tokKeyword},
    {687, "$OS_ERROR", tokVariable},
    {688, "$DEBUGGING", tokVariable},
    {716, "package", tokKeyword},
    {719, "defined", tokKeyword},
    {727, "$POSTMATCH", tokVariable},
    {728, "foreach", tokKeyword},
    {731, "readdir", tokKeyword},
    {734, "binmode", tokKeyword},
    {740, "shmread", tokKeyword},
    {741, "dbmopen", tokKeyword},
    {743, "seekdir", tokKeyword},
    {746, "connect", tokKeyword},
    {749, "getppid", tokKeyword},
    {750, "integer", tokPragma},
    {752, "telldir", tokKeyword},
    {753, "opendir", tokKeyword},
    {754, "waitpid", tokKeyword},
    {759, "lcfirst", tokKeyword},
    {761, "getpgrp", tokKeyword},
    {762, "sigtrap", tokPragma},
    {763, "sysread", tokKeyword},
    {763, "syscall", tokKeyword},
    {764, "reverse", tokKeyword},
    {765, "require", tokKeyword},
    {768, "ucfirst", tokKeyword},
    {769, "unshift", tokKeyword},
    {773, "setpgrp", tokKeyword},
    {774, "sprintf", tokKeyword},
    {775, "symlink", tokKeyword},
    {815, "$PROCESS_ID", tokVariable},
    {821, "$EVAL_ERROR", tokVariable},
    {841, "dbmclose", tokKeyword},
    {842, "readlink", tokKeyword},
    {845, "getgrgid", tokKeyword},
    {853, "getgrnam", tokKeyword},
    {853, "closedir", tokKeyword},
    {855, "endgrent", tokKeyword},
    {857, "getlogin", tokKeyword},
    {860, "formline", tokKeyword},
    {864, "getgrent", tokKeyword},
    {867, "getpwnam", tokKeyword},
    {868, "$ACCUMULATOR", tokVariable},
    {869, "endpwent", tokKeyword},
    {870, "truncate", tokKeyword},
    {873, "getpwuid", tokKeyword},
    {874, "constant", tokPragma},
    {876, "setgrent", tokKeyword},
    {877, "$FORMAT_NAME", tokVariable},
    {878, "getpwent", tokKeyword},
    {881, "$CHILD_ERROR", tokVariable},
    {883, "shmwrite", tokKeyword},
    {890, "setpwent", tokKeyword},
    {892, "shutdown", tokKeyword},
    {906, "syswrite", tokKeyword},
    {933, "$INPLACE_EDIT", tokVariable},
    {954, "localtime", tokKeyword},
    {956, "$PROGRAM_NAME", tokVariable},
    {965, "endnetent", tokKeyword},
    {968, "rewinddir", tokKeyword},
    {974, "getnetent", tokKeyword},
    {978, "$REAL_USER_ID", tokVariable},
    {981, "quotemeta", tokKeyword},
    {985, "wantarray", tokKeyword},
    {986, "setnetent", tokKeyword},
    {988, "$PERL_VERSION", tokVariable},
    {1056, "$REAL_GROUP_ID", tokVariable},
    {1077, "socketpair", tokKeyword},
    {1079, "$SYSTEM_FD_MAX", tokVariable},
    {1084, "endhostent", tokKeyword},
    {1086, "endservent", tokKeyword},
    {1091, "getsockopt", tokKeyword},
    {1093, "gethostent", tokKeyword},
    {1095, "getservent", tokKeyword},
    {1103, "setsockopt", tokKeyword},
    {1105, "sethostent", tokKeyword},
    {1107, "setservent", tokKeyword},
    {1136, "$LIST_SEPARATOR", tokVariable},
    {1158, "$EXECUTABLE_NAME", tokVariable},
    {1165, "getpeername", tokKeyword},
    {1169, "getsockname", tokKeyword},
    {1172, "$FORMAT_FORMFEED", tokVariable},
    {1176, "diagnostics", tokPragma},
    {1202, "endprotoent", tokKeyword},
    {1211, "getprotoent", tokKeyword},
    {1215, "$FORMAT_TOP_NAME", tokVariable},
    {1218, "getpriority", tokKeyword},
    {1223, "setprotoent", tokKeyword},
    {1230, "setpriority", tokKeyword},
    {1273, "$LAST_PAREN_MATCH", tokVariable},
    {1277, "getnetbyaddr", tokKeyword},
    {1283, "getnetbyname", tokKeyword},
    {1327, "$OUTPUT_AUTOFLUSH", tokVariable},
    {1343, "$EFFECTIVE_USER_ID", tokVariable},
    {1361, "$FORMAT_LINES_LEFT", tokVariable},
    {1379, "$INPUT_LINE_NUMBER", tokVariable},
    {1396, "gethostbyaddr", tokKeyword},
    {1402, "gethostbyname", tokKeyword},
    {1404, "getservbyname", tokKeyword},
    {1409, "$MULTILINE_MATCHING", tokVariable},
    {1421, "$EFFECTIVE_GROUP_ID", tokVariable},
    {1425, "$FORMAT_PAGE_NUMBER", tokVariable},
    {1440, "getservbyport", tokKeyword},
    {1520, "getprotobyname", tokKeyword},
    {1523, "$SUBSCRIPT_SEPARATOR", tokVariable},
    {1673, "$FORMAT_LINES_PER_PAGE", tokVariable},
    {1752, "getprotobynumber", tokKeyword},
    {1762, "$INPUT_RECORD_SEPARATOR", tokVariable},
    {1768, "$OUTPUT_FIELD_SEPARATOR", tokVariable},
    {2167, "$FORMAT_LINE_BREAK_CHARACTERS", tokVariable},
};
static_assert(KeywordsHashedBy(kKeywords, kCharCodeValues), "a keyword is listed under the wrong hash");
constexpr TKeywordTable<kKeywordHashes, TKeyword> kKeywordTable(kKeywords);

// Operators of two and three characters, longest first; any other operator character stands alone.
constexpr std::string_view kOperatorForms[] = {
    "&&=", "**=", "<<=", "<=>", ">>=", "||=", "!=", "!~", "&&", "&=", "**", "*=", "++", "+=", "--",
    "-=",  "->",  "/=",  "::",  "<<",  "<=",  "==", "=>", "=~", ">=", ">>", "^=", "||", "|=",
};

// The forms that begin with each character, in the order above: a character tries only its own.
struct TFormsOfCharacter {
    std::array<std::uint8_t, 4> index{};
    std::uint8_t count = 0;
};
constexpr auto kOperatorFormsByFirst = [] {
    std::array<TFormsOfCharacter, 256> table{};
    for (std::size_t i = 0; i < std::size(kOperatorForms); ++i) {
        TFormsOfCharacter& forms = table[static_cast<unsigned char>(kOperatorForms[i].front())];
        forms.index.at(forms.count++) = static_cast<std::uint8_t>(i);
    }
    return table;
}();

// What may follow '$' in a two-character punctuation variable ($_, $0, $!, $;).
constexpr TCharTable kPunctuationVariableChars =
    CharRange('!', '+') | CharRange('-', '@') | CharsOf("[\\]_`|~");
// What may follow "$^" in a three-character variable ($^W).
constexpr TCharTable kCaretVariableChars = CharsOf("ADFILPTWX");
constexpr TCharTable kNumberChars = CharsOf("-.") | kHexDigits | CharsOf("Xx_");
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
};

}  // namespace

constexpr TPerlHighlighter::TDispatchTable TPerlHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TPerlHighlighter::WordProc, &TPerlHighlighter::SymbolProc);
    auto& r = table.routines;
    r['"'] = &TPerlHighlighter::DoubleQuoteProc;
    r['#'] = &TPerlHighlighter::CommentProc;
    r['\''] = &TPerlHighlighter::SingleQuoteProc;
    for (const unsigned char c : std::string_view("$%@"))
        r[c] = &TPerlHighlighter::WordProc;
    for (int c = 'A'; c <= 'Z'; ++c)
        r[c] = &TPerlHighlighter::WordProc;
    r['.'] = &TPerlHighlighter::NumberProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TPerlHighlighter::NumberProc;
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
    const TFormsOfCharacter& forms = kOperatorFormsByFirst[Current()];
    for (std::uint8_t k = 0; k < forms.count; ++k)
        if (const std::string_view form = kOperatorForms[forms.index[k]]; LooksAt(form))
            return SymbolOf(static_cast<std::int32_t>(form.size()));
    SymbolOf(1);
}

// A '.' makes the range symbols "..", "..." and ".=", and stands alone before a name; otherwise it
// starts a number like a digit. A number stops before ".." and before a '-' that is not an exponent's.
void TPerlHighlighter::NumberProc()
{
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
    if (line_[run_ + 1] == '"' && line_[run_ + 2] == '"')
        run_ += 2;
    while (!IsLineBreakOrEnd(run_)) {
        if (line_[run_] == '\\' && line_[run_ + 1] == '"')
            ++run_;
        ++run_;
        if (line_[run_] == '"')
            break;
    }
    if (!IsEnd(run_))
        ++run_;
}

// No escapes between single quotes.
void TPerlHighlighter::SingleQuoteProc()
{
    tokenKind_ = tokString;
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
        if (kPunctuationVariableChars[static_cast<unsigned char>(next)]) {
            tokenKind_ = tokVariable;
            run_ += 2;
            return;
        }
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
    std::int32_t length = 0;
    tokenKind_ = KeywordKind(length);
    run_ += length;
    SkipChars(kIdentChars);
}

TPerlTokenKind TPerlHighlighter::KeywordKind(std::int32_t& length) const
{
    const char* candidate = line_ + run_;
    const int hash = HashRun(candidate, kWordChars, kCharCodeValues, kKeywordHashes, length);
    const TKeyword* keyword = kKeywordTable.Find(hash, candidate, length, SameChars);
    return keyword ? keyword->kind : tokIdentifier;
}

}  // namespace vor
