/*
 * Splits shell scripts into tokens, following quotes, nested substitutions and here-documents
 * across lines. What outlives a line is packed into one 32-bit range: a stack of contexts and an
 * open quote, or the mode and end-word hash of a here-document. NextToken reads that range to
 * choose between a body handler, which goes on with something open, and the dispatch table for
 * plain code. Handlers push and pop contexts as they meet opening and closing characters.
 * Parenthesis counts, arithmetic depth and the pending here-document are fields that StartLine
 * clears, so it must run before a line's tokens are scanned.
 */
#include "highlight/lang/shell.h"

#include <array>
#include <bit>

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TShellTokenKind;

// "Reserved word" (22) and "Builtin" (61), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "then", "else", "elif", "fi", "case", "esac", "for", "select", "while", "until",
    "do", "done", "in", "function", "time", "coproc", "{", "}", "!", "[[", "]]",
};
constexpr std::string_view kBuiltins[] = {
    "alias",  "bg",      "bind",    "break",    "builtin", "caller",   "cd",      "command", "compgen",
    "complete", "compopt", "continue", "declare", "dirs",  "disown",   "echo",    "enable",  "eval",
    "exec",   "exit",    "export",  "false",    "fc",      "fg",       "getopts", "hash",    "help",
    "history", "jobs",   "kill",    "let",      "local",   "logout",   "mapfile", "popd",    "printf",
    "pushd",  "pwd",     "read",    "readarray", "readonly", "return", "set",     "shift",   "shopt",
    "source", "suspend", "test",    "times",    "trap",    "true",     "type",    "typeset", "ulimit",
    "umask",  "unalias", "unset",   "wait",     ".",       ":",        "[",
};

constexpr TWordClass<TShellTokenKind> kWordClasses[] = {{tokKey, kReservedWords}, {tokBuiltin, kBuiltins}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TShellTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// A word runs up to a blank or one of the characters the shell gives a meaning of their own.
constexpr TCharTable kMetaChars = CharsOf(";&|<>()'\"`$\\");
// Blanks, control characters and NUL stay outside, so a run of word characters stops at them.
// Bytes from 128 up are inside, which keeps words in UTF-8 whole. Braces, '!', '[' and '#' are
// word characters too: { is a reserved word only when it stands alone.
constexpr TCharTable kWordChars = CharRange(33, 255) - kMetaChars;
// The kinds of the listed words of one character; tokNull for the others.
constexpr auto kOneCharacterWords = [] {
    // WordProc reads tokNull as "not listed". Only entries still at tokNull are written, so if a
    // character were in both lists, the reserved word would win, its class being first.
    std::array<TShellTokenKind, 256> kinds{};
    kinds.fill(tokNull);
    for (const TWordClass<TShellTokenKind>& c : kWordClasses)
        for (const std::string_view word : c.words)
            if (word.size() == 1 && kinds[static_cast<unsigned char>(word[0])] == tokNull)
                kinds[static_cast<unsigned char>(word[0])] = c.kind;
    return kinds;
}();
// The characters after which a '#' begins a comment.
constexpr TCharTable kCommentAfter = CharRange(1, 32) | CharsOf(";&|()<>");
// One-character parameters: $1, $#, $?, $$, $!, $*, $@, $-.
constexpr TCharTable kSpecialParameters = kDigits | CharsOf("#?$!*@-");

// In a here-document's range the two low bits hold the mode, the next bit says whether leading
// tabs are stripped, and the hash starts at bit 8. A range of contexts keeps the two low bits
// zero, which is how the two forms are told apart.
constexpr std::uint32_t kHashShift = 8;
constexpr std::uint32_t kModeExpandedHereDoc = 1;
constexpr std::uint32_t kModeLiteralHereDoc = 2;
constexpr std::uint32_t kStripTabs = 4;

// The end word of a here-document, as a 24-bit hash: the range has no room for the word itself.
struct TWordHash {
    std::uint32_t value = 2166136261U;
    void Add(unsigned char c) noexcept { value = (value ^ c) * 16777619U; }
    // Mixes the top byte into the lowest before cutting to 24 bits, so that it still counts:
    // 0xAB000001 becomes 0x0000AA. With kHashShift of 8, the result exactly fills a 32-bit range.
    [[nodiscard]] std::uint32_t Folded() const noexcept { return (value ^ (value >> 24)) & 0xFFFFFFU; }
};

constexpr THighlighterInfo kInfo{
    .LanguageName = "Shell",
    .DefaultFilter = "Shell Scripts (*.sh,*.bash,*.ksh)|*.sh;*.bash;*.ksh",
    .SampleSource = "#!/bin/sh\n"
                    "# Counts the lines of the files named on the command line\n"
                    "total=0\n"
                    "for file in \"$@\"; do\n"
                    "    if [ -r \"$file\" ]; then\n"
                    "        lines=$(wc -l < \"$file\")\n"
                    "        total=$((total + lines))\n"
                    "        echo \"${file##*/}: $lines\"\n"
                    "    fi\n"
                    "done\n"
                    "cat <<EOF\n"
                    "Total: $total lines in $# files\n"
                    "EOF\n"
                    "[[ $total -gt 0 ]] && echo 'Some text' || echo $'\\tnone'\n",
    .Comments = {"#", "", ""},
};

}  // namespace

constexpr TShellHighlighter::TDispatchTable TShellHighlighter::kDispatch = [] {
    // Letters and symbols both go to WordProc, since words such as [[ or . are made of symbols. It
    // also has to receive the = or + that follows an assigned name, so those two must not get
    // handlers of their own.
    TDispatchTable table = FamilyDispatch(&TShellHighlighter::WordProc, &TShellHighlighter::WordProc);
    auto& r = table.routines;
    r['#'] = &TShellHighlighter::CommentProc;
    r['\''] = &TShellHighlighter::SingleQuoteProc;
    r['"'] = &TShellHighlighter::DoubleQuoteProc;
    r['`'] = &TShellHighlighter::BacktickProc;
    r['$'] = &TShellHighlighter::DollarProc;
    r['\\'] = &TShellHighlighter::EscapeProc;
    r['<'] = &TShellHighlighter::LessProc;
    r['>'] = &TShellHighlighter::GreaterProc;
    r['('] = &TShellHighlighter::OpenParenProc;
    r[')'] = &TShellHighlighter::CloseParenProc;
    r[';'] = &TShellHighlighter::OperatorProc;
    r['&'] = &TShellHighlighter::OperatorProc;
    r['|'] = &TShellHighlighter::OperatorProc;
    return table;
}();

TShellHighlighter::TShellHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void TShellHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // These fields hold for one line only. Contexts are kept in the range, but the parentheses
    // counted inside them start again at zero on each line.
    openParens_.fill(0);
    arithmetic_ = 0;
    pendingHereDoc_ = 0;
    afterAssignedName_ = false;
    hereDocEndsHere_ = false;
    depth_ = DepthOf(Packed());
    if (InHereDoc()) {
        // Decides once for the line whether it is the end word. The whole line is hashed, after
        // its leading tabs for <<-, so a trailing blank changes the hash. The hashing must stay in
        // step with HereDocWordProc, which made the stored value.
        std::size_t from = 0;
        if ((Packed() & kStripTabs) != 0)
            while (from < line.size() && line[from] == '\t')
                ++from;
        TWordHash hash;
        for (std::size_t i = from; i < line.size(); ++i)
            hash.Add(static_cast<unsigned char>(line[i]));
        hereDocEndsHere_ = hash.Folded() == Packed() >> kHashShift;
    }
    TCatalogueScanner::StartLine(line, lineIndex);
}

void TShellHighlighter::NextToken()
{
    // CommentProc and DoubleQuoteBodyProc compare against the token's start, so it is set before
    // any handler runs.
    tokenPos_ = run_;
    // A here-document opened on this line begins with the next one.
    if (IsEnd(run_) && pendingHereDoc_ != 0) {
        // This must happen before LineBreakProc returns for the end of the line. The new value
        // replaces the whole range, with any contexts in it; after the end word, scanning goes on
        // at the top level.
        SetPacked(pendingHereDoc_);
        pendingHereDoc_ = 0;
    }
    if (LineBreakProc())
        return;
    const std::uint32_t packed = Packed();
    if (packed == 0) {  // code at the top level, the common case
        Dispatch();
        return;
    }
    if (InHereDoc()) {
        HereDocBodyProc();
        return;
    }
    if ((packed & 3U) != 0)  // no range this highlighter makes
        SetPacked(0);
    // An open quote is inside the innermost context, so it is asked about first. After a line
    // ending within $(echo 'a the next line goes on in the quote, and once that closes, in the
    // command.
    if (const TQuote quote = OpenQuote(); quote != quoteNone) {
        QuoteBodyProc(quote);
        return;
    }
    // Command, case and backquote contexts hold ordinary code, so they fall to the dispatch table.
    switch (Top()) {
    case ctxDoubleQuote:
        DoubleQuoteBodyProc();
        return;
    case ctxParameter:
        ParameterBodyProc();
        return;
    default:
        Dispatch();
    }
}

// --- The stack of contexts ------------------------------------------------------------------------

int TShellHighlighter::DepthOf(std::uint32_t packed) noexcept
{
    if ((packed & 3U) != 0)  // a here-document's range holds no contexts
        return 0;
    // Contexts take three bits each from bit 4 up, and the mask leaves room for nine. Since a
    // stored context is never zero, the highest set bit gives the depth, rounded up: contexts 1
    // and then 2 give binary 010001, width 5, and (5 + 2) / 3 = 2. An empty stack gives 2 / 3 = 0.
    const auto width = static_cast<int>(std::bit_width((packed >> 4) & 0x7FFFFFFU));
    return (width + 2) / 3;
}

TShellHighlighter::TContext TShellHighlighter::Top() const noexcept
{
    const int depth = Depth();
    // The innermost context is in the highest slot in use: at depth 2 its bits begin at 7.
    return depth == 0 ? ctxNone : static_cast<TContext>((Packed() >> (4 + 3 * (depth - 1))) & 7U);
}

// Deeper nesting than the range holds is scanned as if the innermost context were not there.
void TShellHighlighter::Push(TContext context) noexcept
{
    const int depth = Depth();
    if (depth == kMaxContexts)
        return;
    // Setting bits with | relies on the slot being zero, which Pop sees to by clearing it.
    SetPacked(Packed() | (static_cast<std::uint32_t>(context) << (4 + 3 * depth)));
    // Each depth counts its own parentheses, with index 0 for the top level, so openParens_ needs
    // kMaxContexts + 1 entries. In ( $(a) ) the first ) finds a count of zero and closes the
    // substitution; the last one finds the outer count of 1.
    openParens_[static_cast<std::size_t>(depth + 1)] = 0;
}

void TShellHighlighter::SetTop(TContext context) noexcept
{
    // The old three bits are cleared before the new ones go in, or the two values would mix. The
    // depth and its parenthesis count stay as they are.
    if (const int depth = Depth(); depth > 0)
        SetPacked((Packed() & ~(7U << (4 + 3 * (depth - 1)))) | (static_cast<std::uint32_t>(context) << (4 + 3 * (depth - 1))));
}

void TShellHighlighter::Pop() noexcept
{
    if (const int depth = Depth(); depth > 0)
        SetPacked(Packed() & ~(7U << (4 + 3 * (depth - 1))));
}

// --- Code -----------------------------------------------------------------------------------------

// A '#' begins a comment at the start of a word only: a#b and ${#x} are no comments.
void TShellHighlighter::CommentProc()
{
    // In "a"#b the # comes up as a token's first character, but the quote before it is not in
    // kCommentAfter, so the rest is scanned as a word.
    if (tokenPos_ > 0 && !kCommentAfter[Char(tokenPos_ - 1)]) {
        WordProc();
        return;
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TShellHighlighter::WordProc()
{
    // The call before took the name of an assignment and stopped at the operator. This one takes =
    // or += as a symbol, and the value is left for the next call.
    if (afterAssignedName_) {
        afterAssignedName_ = false;
        tokenKind_ = tokSymbol;
        run_ += Current() == '+' ? 2 : 1;
        return;
    }
    const unsigned char first = Current();
    if (!kWordChars[first]) {  // a NUL inside the line
        CharTokenProc(tokIdentifier);
        return;
    }
    std::int32_t length = 0;
    while (kWordChars[Char(run_ + length)])
        ++length;
    // Words of one character are looked up in a table, longer ones only when they begin as a
    // listed one does.
    TShellTokenKind kind = tokNull;
    if (length == 1) {
        kind = kOneCharacterWords[first];
    } else if (kAsciiLetters[first] || first == '[' || first == ']') {
        std::int32_t found = 0;
        if (const auto* word = kWords.FindRun(line_ + run_, kWordChars, TLetterCase::Exact, found))
            kind = word->kind;
    }
    // NAME=value and NAME+=value assign: the name is a variable.
    if (kAsciiLetters[first] || first == '_') {
        std::int32_t end = run_;
        while (kIdentChars[Char(end)])
            ++end;
        if (end < run_ + length && (Char(end) == '=' || (Char(end) == '+' && Char(end + 1) == '='))) {
            tokenKind_ = tokVariable;
            run_ = end;
            afterAssignedName_ = true;
            return;
        }
    }
    const std::int32_t start = run_;
    run_ += length;
    if (kind != tokNull) {
        tokenKind_ = kind;
        // Within $(…) the patterns of a case statement end with ')'.
        const std::string_view word(line_ + start, static_cast<std::size_t>(length));
        // In $(case x in a) ls;; esac) the context changes at case, so CloseParenProc takes the )
        // after a for a symbol. At esac it changes back, and the last ) closes the substitution.
        if (word == "case" && Top() == ctxCommand)
            SetTop(ctxCaseCommand);
        else if (word == "esac" && Top() == ctxCaseCommand)
            SetTop(ctxCommand);
        return;
    }
    std::int32_t digits = start;
    while (kDigits[Char(digits)])
        ++digits;
    // A word is a number only if digits reach its end: 42 is one, 42a is an identifier.
    tokenKind_ = digits == run_ ? tokNumber : tokIdentifier;
}

void TShellHighlighter::SingleQuoteProc()
{
    // The state is recorded first so that it lasts if the line ends before the quote does. The
    // opening quote is then stepped over, as QuoteBodyProc would take it for the closing one.
    SetOpenQuote(quoteSingle);
    ++run_;
    QuoteBodyProc(quoteSingle);
}

// '…' takes every character literally; $'…' knows backslash escapes, so \' does not close it.
void TShellHighlighter::QuoteBodyProc(TQuote quote)
{
    tokenKind_ = tokString;
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        // In $'a\'b' the backslash and the quote after it are passed together, so only the last
        // quote closes. A backslash at the line's end is taken alone, which keeps the position
        // within the line.
        if (quote == quoteAnsi && c == '\\' && !IsLineBreakOrEnd(run_ + 1)) {
            run_ += 2;
            continue;
        }
        ++run_;
        if (c == '\'') {
            SetOpenQuote(quoteNone);
            return;
        }
    }
}

void TShellHighlighter::DoubleQuoteProc()
{
    // Pushed before the body is scanned, because the body pops the context at the closing quote.
    Push(ctxDoubleQuote);
    ++run_;
    DoubleQuoteBodyProc();
}

void TShellHighlighter::DoubleQuoteBodyProc()
{
    tokenKind_ = tokString;
    // True only when NextToken resumes the string, not just after an opening quote. The loop below
    // stops in front of an expansion, and this test takes it as the next token: "a $x b" gives a
    // string, the variable $x and a string again. Without it the loop would return at the $ with
    // an empty token, and scanning would not advance.
    if (run_ == tokenPos_) {
        if (Current() == '$' && StartsExpansion(true)) {
            DollarProc();
            return;
        }
        if (Current() == '`') {
            BacktickProc();
            return;
        }
    }
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (c == '"') {
            ++run_;
            Pop();
            return;
        }
        if (c == '\\') {
            // Passing two characters keeps \" from closing the string and \$ from starting an
            // expansion.
            run_ += IsLineBreakOrEnd(run_ + 1) ? 1 : 2;
            continue;
        }
        if (c == '`' || (c == '$' && StartsExpansion(true)))
            return;
        ++run_;
    }
}

// A backquote opens a command substitution, or closes the one it is in.
void TShellHighlighter::BacktickProc()
{
    tokenKind_ = tokVariable;
    ++run_;
    // Only the innermost context decides. In "`date`" the first backquote finds the double quote
    // on top and pushes; the second finds its own context and pops back to the string.
    if (Top() == ctxBacktick)
        Pop();
    else
        Push(ctxBacktick);
}

bool TShellHighlighter::StartsExpansion(bool inString) const noexcept
{
    const unsigned char next = Char(run_ + 1);
    if (next == '(' || next == '{' || next == '_' || kAsciiLetters[next] || kSpecialParameters[next])
        return true;
    // Within a string a quote after $ is not part of an expansion: in "5$" the $ is text and the
    // quote closes the string.
    return !inString && (next == '\'' || next == '"');
}

void TShellHighlighter::DollarProc()
{
    // Read before any Push, which would change the top of the stack.
    const bool inString = Top() == ctxDoubleQuote;
    const unsigned char next = Char(run_ + 1);
    tokenKind_ = tokVariable;
    if (next == '(') {
        run_ += 2;
        Push(ctxCommand);
        if (Current() == '(') {  // $(( arithmetic ))
            ++run_;
            // Set after Push, so that it counts for the new context. In $((a<<2)) the first )
            // brings the count from 1 to 0 as a symbol, and the second closes the substitution.
            OpenParens() = 1;
            ++arithmetic_;
        }
    } else if (next == '{') {
        run_ += 2;
        Push(ctxParameter);
    } else if (next == '_' || kAsciiLetters[next]) {
        ++run_;
        SkipChars(kIdentChars);
    } else if (kSpecialParameters[next]) {
        // Takes a single character after the $, so $10 is $1 followed by the word 0.
        run_ += 2;
    } else if (!inString && next == '\'') {
        SetOpenQuote(quoteAnsi);
        run_ += 2;
        QuoteBodyProc(quoteAnsi);
    } else if (!inString && next == '"') {  // $"…", a string to translate
        ++run_;
        DoubleQuoteProc();
    } else {
        // A $ that starts nothing is text in a string and a symbol elsewhere.
        CharTokenProc(inString ? tokString : tokSymbol);
    }
}

// A backslash quotes the next character; at the line's end it continues the line.
void TShellHighlighter::EscapeProc()
{
    tokenKind_ = tokString;
    run_ += IsLineBreakOrEnd(run_ + 1) ? 1 : 2;
}

void TShellHighlighter::LessProc()
{
    tokenKind_ = tokSymbol;
    const unsigned char next = Char(run_ + 1);
    if (next == '<') {
        run_ += 2;
        if (Current() == '<') {  // <<< a here-string
            ++run_;
        } else if (arithmetic_ == 0) {  // in (( )) << shifts
            const bool stripTabs = Current() == '-';
            if (stripTabs)
                ++run_;
            // Blanks are skipped only to see whether an end word follows. If so, the operator,
            // blanks and word become one tokHereDoc token; if not, the position goes back and the
            // operator stays a symbol.
            const std::int32_t afterOperator = run_;
            while (IsBlank(Current()))
                ++run_;
            if (StartsHereDocWord())
                HereDocWordProc(stripTabs);
            else
                run_ = afterOperator;
        }
    } else if (next == '(') {  // <(…) process substitution
        tokenKind_ = tokVariable;
        run_ += 2;
        Push(ctxCommand);
    } else {
        run_ += next == '&' || next == '>' ? 2 : 1;  // <& <>
    }
}

void TShellHighlighter::GreaterProc()
{
    if (Char(run_ + 1) == '(') {  // >(…)
        tokenKind_ = tokVariable;
        run_ += 2;
        Push(ctxCommand);
        return;
    }
    tokenKind_ = tokSymbol;
    run_ = OperatorEnd(line_, lineLength_, run_, ">&|");
}

void TShellHighlighter::OpenParenProc()
{
    tokenKind_ = tokSymbol;
    if (Char(run_ + 1) == '(') {  // (( arithmetic ))
        run_ += 2;
        // Both parentheses count, since each ) takes off only one.
        OpenParens() += 2;
        ++arithmetic_;
    } else {
        ++run_;
        ++OpenParens();
    }
}

// Closes a parenthesis of the context, or else the command substitution the position is in.
void TShellHighlighter::CloseParenProc()
{
    // Looks at the character after this one, so it must run before the position moves. The test
    // against zero keeps plain )) from making the depth negative.
    if (Char(run_ + 1) == ')' && arithmetic_ > 0)
        --arithmetic_;
    ++run_;
    // The context's own parentheses are served first: in $(f (a)) the first ) matches the inner
    // one, and only the second ends the substitution.
    if (OpenParens() > 0) {
        --OpenParens();
        tokenKind_ = tokSymbol;
    } else if (Top() == ctxCommand) {
        Pop();
        tokenKind_ = tokVariable;
    } else {  // also the end of a case pattern
        tokenKind_ = tokSymbol;
    }
}

// ; ;; & && &> | || |&
void TShellHighlighter::OperatorProc()
{
    tokenKind_ = tokSymbol;
    run_ = OperatorEnd(line_, lineLength_, run_, ";&|>");
}

// --- Expansions and here-documents ----------------------------------------------------------------

void TShellHighlighter::ParameterBodyProc()
{
    switch (Current()) {
    case '}':
        tokenKind_ = tokVariable;
        ++run_;
        Pop();
        return;
    case '"':
        DoubleQuoteProc();
        return;
    case '\'':
        SingleQuoteProc();
        return;
    case '`':
        BacktickProc();
        return;
    case '$':
        DollarProc();
        return;
    case '\\':
        EscapeProc();
        return;
    default:
        break;
    }
    if (IsBlank(Current())) {
        SpaceProc();
        return;
    }
    tokenKind_ = tokVariable;
    // At least one character is taken, so the scan always moves on.
    do
        ++run_;
    while (!IsLineBreakOrEnd(run_) && !IsBlank(Current()) && !CharsOf("}\"'`$\\")[Current()]);
}

// The word may be quoted in part or whole ('EOF', "EOF", \EOF, E"O"F): then the body is taken
// literally. Only the first here-document of a line is followed.
bool TShellHighlighter::StartsHereDocWord() const noexcept
{
    const unsigned char c = Current();
    // Quotes and backslashes are in kMetaChars but may begin an end word, so they are let back in.
    // A $ or a parenthesis may not.
    return !IsLineBreakOrEnd(run_) && (!kMetaChars[c] || c == '\'' || c == '"' || c == '\\');
}

void TShellHighlighter::HereDocWordProc(bool stripTabs)
{
    tokenKind_ = tokHereDoc;
    TWordHash hash;
    bool quoted = false;
    // Quotes and backslashes are left out of the hash, so that E"O"F gives the same value as the
    // line EOF that ends the body. An unquoted metacharacter ends the word, as the ; does in
    // <<EOF; ls.
    while (!IsLineBreakOrEnd(run_) && !IsBlank(Current())) {
        const unsigned char c = Current();
        if (c == '\'' || c == '"') {
            quoted = true;
            ++run_;
            while (!IsLineBreakOrEnd(run_) && Current() != c)
                hash.Add(line_[run_++]);
            if (Current() == c)
                ++run_;
        } else if (c == '\\') {
            quoted = true;
            ++run_;
            if (!IsLineBreakOrEnd(run_))
                hash.Add(line_[run_++]);
        } else if (kMetaChars[c]) {
            break;
        } else {
            hash.Add(c);
            ++run_;
        }
    }
    // The mode is 1 or 2, so a pending value is never zero, and zero can mean that none is
    // waiting.
    if (pendingHereDoc_ == 0)
        pendingHereDoc_ = (hash.Folded() << kHashShift) | (stripTabs ? kStripTabs : 0U) |
                          (quoted ? kModeLiteralHereDoc : kModeExpandedHereDoc);
}

void TShellHighlighter::HereDocBodyProc()
{
    // The end line is one token, and clearing the range makes the next line top-level code.
    if (hereDocEndsHere_) {
        hereDocEndsHere_ = false;
        tokenKind_ = tokHereDoc;
        SkipToLineBreak();
        SetPacked(0);
        return;
    }
    const bool expanded = (Packed() & 3U) == kModeExpandedHereDoc;
    // Takes the expansion at which the loop below stopped on the call before: "Total: $total
    // lines" gives text, a variable and text.
    if (expanded && Current() == '$' && StartsExpansion(true)) {
        InlineExpansionProc();
        return;
    }
    tokenKind_ = tokString;
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (expanded && c == '\\') {
            run_ += IsLineBreakOrEnd(run_ + 1) ? 1 : 2;
            continue;
        }
        if (expanded && c == '$' && StartsExpansion(true))
            return;
        ++run_;
    }
}

void TShellHighlighter::InlineExpansionProc()
{
    tokenKind_ = tokVariable;
    const unsigned char next = Char(run_ + 1);
    // A here-document's range has no room for contexts, so brackets are counted here instead of
    // pushed, and the whole expansion is one token. $((1+2)) counts to 2 and ends at the second ).
    // One that is still open at the line's end stops there.
    if (next == '(' || next == '{') {
        const unsigned char close = next == '(' ? ')' : '}';
        int open = 0;
        ++run_;
        while (!IsLineBreakOrEnd(run_)) {
            const unsigned char c = Current();
            ++run_;
            if (c == next)
                ++open;
            else if (c == close && --open == 0)
                return;
        }
    } else if (kSpecialParameters[next]) {
        run_ += 2;
    } else {
        // HereDocBodyProc calls only where StartsExpansion holds, so a letter or '_' follows the $
        // here.
        ++run_;
        SkipChars(kIdentChars);
    }
}

}  // namespace vor
