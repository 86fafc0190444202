/*
 * Colours makefiles in two stages. StartLine first has ClassifyLine decide what the whole line is
 * (make text, recipe, comment or define body) and where its directive and separator lie; then
 * NextToken cuts tokens, and the routines read those fields to choose a kind. References and
 * quotes are followed by refDepth_, quote_ and quoteRefDepth_, so a reference inside a string is
 * scanned as a reference. At the end of the line FinishLine packs what the next line needs into
 * range_, which ClassifyLine unpacks there.
 */
#include "highlight/lang/makefile.h"

#include <algorithm>
#include <limits>

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TMakefileTokenKind;

// "Reserved word": the directives (19) and, in recipe lines, the shell's reserved words (15).
constexpr std::string_view kDirectives[] = {
    "include", "-include", "sinclude", "ifeq", "ifneq",    "ifdef", "ifndef", "else",  "endif", "define",
    "endef",   "export",   "unexport", "override", "private", "undefine", "vpath", "load", "-load",
};
constexpr std::string_view kShellWords[] = {
    "if", "then", "else", "elif", "fi", "case", "esac", "for", "while", "until", "do", "done", "in", "function", "select",
};
// "Function" (37).
constexpr std::string_view kFunctions[] = {
    "subst",    "patsubst", "strip",    "findstring", "filter",   "filter-out", "sort",    "word",    "wordlist",
    "words",    "firstword", "lastword", "dir",       "notdir",   "suffix",     "basename", "addsuffix", "addprefix",
    "join",     "wildcard", "realpath", "abspath",    "error",    "warning",    "info",    "shell",   "origin",
    "flavor",   "foreach",  "if",       "or",         "and",      "call",       "eval",    "file",    "value",
    "let",
};

constexpr TWordClass<TMakefileTokenKind> kDirectiveClasses[] = {{tokKey, kDirectives}};
constexpr auto kHashedDirectives = HashWords<WordCount(kDirectiveClasses)>(kDirectiveClasses);
constexpr TWordTable<TMakefileTokenKind, HashLimit(kDirectiveClasses)> kDirectiveWords(kHashedDirectives.items);
constexpr TWordClass<TMakefileTokenKind> kShellClasses[] = {{tokKey, kShellWords}};
constexpr auto kHashedShellWords = HashWords<WordCount(kShellClasses)>(kShellClasses);
constexpr TWordTable<TMakefileTokenKind, HashLimit(kShellClasses)> kShellKeywords(kHashedShellWords.items);
// Shell words and functions need separate tables because "if" is in both: a key in a recipe, a
// function after "$(".
constexpr TWordClass<TMakefileTokenKind> kFunctionClasses[] = {{tokFunction, kFunctions}};
constexpr auto kHashedFunctions = HashWords<WordCount(kFunctionClasses)>(kFunctionClasses);
constexpr TWordTable<TMakefileTokenKind, HashLimit(kFunctionClasses)> kFunctionWords(kHashedFunctions.items);

// Directive and function names are letters and '-'.
constexpr TCharTable kNameChars = kAsciiLetters | CharsOf("-");
// A word runs up to a blank or a character with a meaning of its own.
constexpr TCharTable kWordChars = CharRange(33, 255) - CharsOf("#$'\"\\(){};|&<>,=:");
// After a '$' these name a variable of one character ($@, $<, $x) or begin a reference.
constexpr TCharTable kReferenceStart = kIdentChars | CharsOf("({$@<^+?*%|");
// After these a '#' in a recipe line begins a shell comment.
constexpr TCharTable kCommentAfter = CharRange(1, 32) | CharsOf(";&|(");

// Layout of the packed range: bits 0-1 hold the continuation, 2-3 the quote, 4-7 the reference
// depth, 8-9 the define depth and bit 10 the rule flag. A recipe continued inside double quotes
// and one reference gives 3 + 8 + 16 + 1024 = 1051.
constexpr std::uint32_t kContinuedComment = 1;
constexpr std::uint32_t kContinuedMake = 2;
constexpr std::uint32_t kContinuedRecipe = 3;
constexpr std::uint32_t kAfterRule = 1U << 10;
// Both limits are the largest values their bit fields can hold, four bits here and two for the
// define depth; raising one means moving the fields.
constexpr int kMaxRefDepth = 15;
constexpr int kMaxDefineDepth = 3;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Makefile",
    .DefaultFilter = "Makefiles (Makefile,GNUmakefile,makefile,*.mk,*.mak,*.am)|"
                     "Makefile;GNUmakefile;makefile;*.mk;*.mak;*.am",
    .SampleSource = "# Builds the program from its C sources\n"
                    "CC ?= gcc\n"
                    "CFLAGS := -O2 -Wall \\\n"
                    "          -DVERSION=\"$(VERSION)\"\n"
                    "SOURCES = $(wildcard src/*.c)\n"
                    "OBJECTS = $(patsubst %.c,%.o,$(SOURCES))\n"
                    "\n"
                    ".PHONY: all clean\n"
                    "all: hello\n"
                    "\n"
                    "hello: $(OBJECTS)\n"
                    "\t$(CC) $(CFLAGS) -o $@ $^\n"
                    "\n"
                    "%.o: %.c\n"
                    "\t@echo 'compiling $<'; $(CC) -c $< -o $@\n"
                    "\n"
                    "ifeq ($(DEBUG),1)\n"
                    "clean:\n"
                    "\tfor f in $(OBJECTS); do rm -f \"$$f\"; done\n"
                    "endif\n",
    .Comments = {"#", "", ""},
};

[[nodiscard]] bool IsDirective(std::string_view word) noexcept
{
    for (const std::string_view d : kDirectives)
        if (d == word)
            return true;
    return false;
}

}  // namespace

constexpr TMakefileHighlighter::TDispatchTable TMakefileHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TMakefileHighlighter::WordProc, &TMakefileHighlighter::SymbolProc);
    auto& r = table.routines;
    // Widens the word routine to characters such as '.', '/' and '%', so src/%.c is one word. The
    // characters given their own routines below are all left out of kWordChars.
    for (std::size_t c = 0; c < 256; ++c)
        if (kWordChars[c])
            r[c] = &TMakefileHighlighter::WordProc;
    r['#'] = &TMakefileHighlighter::HashProc;
    r['$'] = &TMakefileHighlighter::DollarProc;
    r['\''] = &TMakefileHighlighter::QuoteProc;
    r['"'] = &TMakefileHighlighter::QuoteProc;
    r['\\'] = &TMakefileHighlighter::BackslashProc;
    r['('] = &TMakefileHighlighter::OpenProc;
    r['{'] = &TMakefileHighlighter::OpenProc;
    r[')'] = &TMakefileHighlighter::CloseProc;
    r['}'] = &TMakefileHighlighter::CloseProc;
    return table;
}();

TMakefileHighlighter::TMakefileHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void TMakefileHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // Must come first: it reads range_ as the previous line left it and sets the fields that the
    // token routines depend on.
    ClassifyLine(line);
    TCatalogueScanner::StartLine(line, lineIndex);
}

void TMakefileHighlighter::ClassifyLine(std::string_view line)
{
    const auto packed = static_cast<std::uint32_t>(range_);
    // Unpacks the previous line's state in the layout that FinishLine writes; the two must change
    // together.
    const std::uint32_t continuation = packed & 3U;
    defineDepth_ = static_cast<int>((packed >> 8) & 3U);
    afterRule_ = (packed & kAfterRule) != 0;

    lineKind_ = lkMake;
    lineForm_ = lfText;
    separatorStart_ = separatorEnd_ = -1;
    directiveStart_ = directiveEnd_ = -1;
    prefixEnd_ = 0;
    refDepth_ = quoteRefDepth_ = 0;
    quote_ = 0;
    refNameNext_ = refNameHere_ = inComment_ = false;

    // Only an odd number of closing backslashes continues the line; in a pair, the first quotes
    // the second.
    std::size_t backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\')
        ++backslashes;
    continued_ = backslashes % 2 == 1;
    const auto last = [&](char c) {
        const auto at = line.rfind(c);
        return at == std::string_view::npos ? -1 : static_cast<std::int32_t>(at);
    };
    // On lines other than recipes QuoteProc compares against these, since a quote at the last
    // position of its sort cannot be closed.
    lastApostrophe_ = last('\'');
    lastQuote_ = last('"');

    switch (continuation) {
    case kContinuedComment:
        lineKind_ = lkComment;
        return;
    case kContinuedRecipe: {
        lineKind_ = lkRecipe;
        const std::uint32_t quote = (packed >> 2) & 3U;
        quote_ = quote == 1 ? '\'' : quote == 2 ? '"' : 0;
        refDepth_ = static_cast<int>((packed >> 4) & 15U);
        // The quote's own reference depth is not packed, so the depth at the start of this line
        // takes its place. prefixEnd_ stays 0, as '@' or '-' here is no longer a recipe prefix.
        quoteRefDepth_ = refDepth_;
        return;
    }
    case kContinuedMake:
        // The line keeps lfText and no separator, so the words continuing an assignment or rule
        // are ordinary text and not targets or variable names.
        refDepth_ = static_cast<int>((packed >> 4) & 15U);
        return;
    default:
        break;
    }

    std::size_t head = 0;
    while (head < line.size() && IsBlank(static_cast<unsigned char>(line[head])))
        ++head;
    if (defineDepth_ > 0) {
        // A define block's body is taken as it stands, up to its endef; define blocks nest.
        std::size_t end = head;
        while (end < line.size() && kNameChars[static_cast<unsigned char>(line[end])])
            ++end;
        const std::string_view word = line.substr(head, end - head);
        if (word == "endef" || word == "define") {
            directiveStart_ = static_cast<std::int32_t>(head);
            directiveEnd_ = static_cast<std::int32_t>(end);
            // An endef at depth 1 brings the depth to 0, and the next line is classified as usual.
            // The depth is above 0 here, so the subtraction cannot make it negative.
            defineDepth_ += word == "define" ? (defineDepth_ < kMaxDefineDepth ? 1 : 0) : -1;
        } else {
            lineKind_ = lkDefineBody;
        }
        return;
    }
    // A tab alone does not make a recipe; a rule must have come before. Blank and comment lines
    // leave afterRule_ as it is, so a recipe may go on after them.
    if (!line.empty() && line[0] == '\t' && afterRule_) {
        lineKind_ = lkRecipe;
        std::size_t end = 0;
        // The prefix spans the leading blanks and any mix of '@', '-' and '+'. WordProc and
        // HashProc use its end to tell the prefix from the command.
        while (end < line.size() && (IsBlank(static_cast<unsigned char>(line[end])) || line[end] == '@' ||
                                     line[end] == '-' || line[end] == '+'))
            ++end;
        prefixEnd_ = static_cast<std::int32_t>(end);
        return;
    }
    ClassifyMakeLine(line, head);
}

void TMakefileHighlighter::ClassifyMakeLine(std::string_view line, std::size_t from)
{
    // Gives NUL beyond the end, so the loops below can look ahead without a bounds check of their
    // own.
    const auto at = [&](std::size_t i) { return i < line.size() ? static_cast<unsigned char>(line[i]) : '\0'; };
    // Directives: export, unexport, override and private may stand before an assignment or a define.
    for (std::size_t p = from;;) {
        std::size_t end = p;
        while (kNameChars[at(end)])
            ++end;
        const std::string_view word = line.substr(p, end - p);
        // The character after the word decides too: "ifeq(" is a directive, but in "include: x"
        // the word is a target.
        if (word.empty() || !IsDirective(word) || !(at(end) == '\0' || IsBlank(at(end)) || at(end) == '('))
            break;
        // The span runs from the first directive to the last, so "else ifeq" is covered as a
        // whole.
        if (directiveStart_ < 0)
            directiveStart_ = static_cast<std::int32_t>(p);
        directiveEnd_ = static_cast<std::int32_t>(end);
        from = end;
        if (word == "define") {
            lineForm_ = lfAssignment;
            // An empty separator at the end of the line puts the name after define on its left,
            // where WordProc makes it a variable. SeparatorProc ignores a span without length.
            separatorStart_ = separatorEnd_ = static_cast<std::int32_t>(line.size());
            if (defineDepth_ < kMaxDefineDepth)
                ++defineDepth_;
            afterRule_ = false;
            break;
        }
        // else may be followed by the next condition.
        if (word != "export" && word != "unexport" && word != "override" && word != "private" && word != "else") {
            // An include or load ends the recipe context, while a conditional such as ifeq keeps
            // it, so recipe lines can follow inside the condition.
            if (word.ends_with("include") || word.ends_with("load"))
                afterRule_ = false;
            // The rest is not searched, so an '=' or ':' in a condition is not taken for an
            // assignment or rule.
            return;
        }
        p = end;
        while (IsBlank(at(p)))
            ++p;
    }
    // The first '=' or ':' outside references parts an assignment or a rule.
    int depth = 0;
    for (std::size_t i = from; i < line.size(); ++i) {
        const unsigned char c = at(i);
        if (c == '#')
            return;
        if (c == '\\') {
            ++i;
        } else if (c == '$' && (at(i + 1) == '(' || at(i + 1) == '{')) {
            ++depth;
            ++i;
        } else if (depth > 0) {
            // Plain brackets count only inside a reference. In "$(A:.c=.o): x" the ':' and '='
            // within the brackets are passed over and the second ':' makes the rule.
            depth += (c == '(' || c == '{') ? 1 : (c == ')' || c == '}') ? -1 : 0;
        } else if (c == ';') {
            return;
        } else if (c == '=' || c == ':') {
            std::size_t start = i;
            std::size_t end = i;
            // Takes the whole run of colons before deciding: "::" is a rule, while ":=" and "::="
            // are assignments.
            while (at(end) == ':')
                ++end;
            if (at(end) == '=' || c == '=') {
                // Draws the character before '=' into the operator: in "CFLAGS += -O2" the
                // separator runs from 7 to 9. The comparison with from keeps it out of the
                // directives.
                if (c == '=' && start > from && CharsOf("?+!")[at(start - 1)])
                    --start;
                end += 1;
                lineForm_ = lfAssignment;
                afterRule_ = false;
            } else {
                lineForm_ = lfRule;
                afterRule_ = true;
            }
            separatorStart_ = static_cast<std::int32_t>(start);
            separatorEnd_ = static_cast<std::int32_t>(end);
            return;
        }
    }
}

void TMakefileHighlighter::FinishLine() noexcept
{
    std::uint32_t continuation = 0;
    // Define blocks carry only their depth, not a continuation. In a recipe the recipe wins over a
    // comment, so the line after a continued shell comment is scanned as a recipe again.
    if (continued_ && defineDepth_ == 0 && lineKind_ != lkDefineBody)
        continuation = lineKind_ == lkRecipe ? kContinuedRecipe
                       : (inComment_ || lineKind_ == lkComment) ? kContinuedComment
                                                                 : kContinuedMake;
    std::uint32_t packed = continuation;
    // An open quote is carried over only by a continued recipe; otherwise it is dropped at the end
    // of the line.
    if (continuation == kContinuedRecipe)
        packed |= quote_ == '\'' ? 1U << 2 : quote_ == '"' ? 2U << 2 : 0U;
    // Capping the depth at 15 keeps it from spilling into the define bits.
    if (continuation == kContinuedRecipe || continuation == kContinuedMake)
        packed |= static_cast<std::uint32_t>(std::min(refDepth_, kMaxRefDepth)) << 4;
    packed |= static_cast<std::uint32_t>(defineDepth_) << 8;
    if (afterRule_)
        packed |= kAfterRule;
    range_ = static_cast<TMakefileRange>(packed);
}

void TMakefileHighlighter::NextToken()
{
    tokenPos_ = run_;
    // The flag lives for one token: DollarProc raises it at "$(", and only the token directly
    // behind it can be the reference's name.
    refNameHere_ = refNameNext_;
    refNameNext_ = false;
    // Must run before LineBreakProc, which may return from here. It derives range_ from the line's
    // fields alone, so a second call at the end gives the same value.
    if (IsEnd(run_))
        FinishLine();
    if (LineBreakProc())
        return;
    if (lineKind_ == lkComment) {
        tokenKind_ = tokComment;
        // While a reference opened inside the string is deeper than the quote, tokens are
        // dispatched as usual. In "a $(X) b" the depth goes to 1 for X and back to 0 at ')', and
        // the string resumes.
        SkipToLineBreak();
    } else if (quote_ != 0 && refDepth_ <= quoteRefDepth_) {
        StringBodyProc();
    } else {
        Dispatch();
    }
}

// --- Scanner routines -------------------------------------------------------------------------------

// Make takes a '#' as a comment anywhere but in recipes and define blocks; there it is one at the
// start of a word (for the shell, or for make when the block is evaluated).
void TMakefileHighlighter::HashProc()
{
    // At or before the end of the prefix a '#' always starts a comment; past it, the character
    // before decides: a#b is text, "a #b" a comment. The position test also means there is a
    // character before to read.
    if ((lineKind_ == lkRecipe || lineKind_ == lkDefineBody) && tokenPos_ > prefixEnd_ &&
        !kCommentAfter[Char(tokenPos_ - 1)]) {
        CharTokenProc(tokIdentifier);
        return;
    }
    // Tells FinishLine that a backslash at the end of a make line continues the comment and not
    // the make text.
    inComment_ = true;
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void TMakefileHighlighter::DollarProc()
{
    const unsigned char next = Char(run_ + 1);
    tokenKind_ = tokVariable;
    if (next == '(' || next == '{') {
        run_ += 2;
        ++refDepth_;
        // Only the opener is this token; the name behind it becomes a token of its own, judged by
        // WordProc.
        refNameNext_ = true;
    } else if (next == '$') {  // $$ is a dollar; in a recipe $$name is the shell's variable
        run_ += 2;
        if (lineKind_ == lkRecipe)
            SkipChars(kIdentChars);
    } else if (IsLineBreakOrEnd(run_ + 1) || IsBlank(next)) {
        // A dollar with nothing to name is a symbol, and the blank or line break behind it is left
        // for the next token.
        CharTokenProc(tokSymbol);
    } else {
        run_ += 2;  // $@ $< $^ $x …
    }
}

// In a recipe the shell's quotes hold, also over continued lines; on a make line a quote is
// a string only when it closes on the line.
void TMakefileHighlighter::QuoteProc()
{
    const unsigned char quote = Current();
    // Within a reference in a quote a quote is the reference's text.
    if (quote_ != 0 || (lineKind_ != lkRecipe && run_ >= (quote == '\'' ? lastApostrophe_ : lastQuote_))) {
        CharTokenProc(tokSymbol);
        return;
    }
    quote_ = quote;
    // NextToken returns to the string whenever the reference depth is back at this level.
    quoteRefDepth_ = refDepth_;
    ++run_;
    StringBodyProc();
}

void TMakefileHighlighter::StringBodyProc()
{
    tokenKind_ = tokString;
    const bool recipe = lineKind_ == lkRecipe;
    // Make expands references in quotes too, and on a make line strips a comment before any quote.
    if (run_ == tokenPos_ && Current() == '$' && kReferenceStart[Char(run_ + 1)]) {
        DollarProc();
        return;
    }
    if (run_ == tokenPos_ && Current() == '#' && !recipe) {
        // The quote is dropped so that the string is not resumed after the comment.
        quote_ = 0;
        HashProc();
        return;
    }
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (c == quote_) {
            ++run_;
            quote_ = 0;
            return;
        }
        if (c == '$' && kReferenceStart[Char(run_ + 1)])
            return;
        if (c == '#' && !recipe)
            return;
        // In a recipe a backslash quotes only within double quotes, as single quotes in the shell
        // take it literally. Elsewhere only \# is a pair. At the end of a line it stays alone,
        // since it continues the line.
        if (c == '\\' && ((quote_ == '"' && recipe) || (!recipe && Char(run_ + 1) == '#')) && !IsLineBreakOrEnd(run_ + 1)) {
            run_ += 2;
            continue;
        }
        ++run_;
    }
}

// A backslash at the end continues the line; before a character it quotes it (\# is no comment).
void TMakefileHighlighter::BackslashProc()
{
    if (IsLineBreakOrEnd(run_ + 1)) {
        CharTokenProc(tokSymbol);
        return;
    }
    tokenKind_ = lineKind_ == lkRecipe ? tokString : tokSymbol;
    // Takes the next character along so that it misses its own routine: \" opens no string.
    run_ += 2;
}

void TMakefileHighlighter::OpenProc()
{
    // Counts brackets only within a reference: in $(call f,(a)) the inner pair goes to depth 2 and
    // back, and the last ')' closes the reference.
    if (refDepth_ > 0)
        ++refDepth_;
    CharTokenProc(tokSymbol);
}

void TMakefileHighlighter::CloseProc()
{
    if (refDepth_ > 0) {
        --refDepth_;
        CharTokenProc(tokVariable);
    } else {
        CharTokenProc(tokSymbol);
    }
}

bool TMakefileHighlighter::SeparatorProc()
{
    // Called from both WordProc and SymbolProc, because an operator may begin with a word
    // character, as "+=" does, or with a symbol, as ":=" does.
    if (run_ != separatorStart_ || separatorEnd_ <= separatorStart_)
        return false;
    tokenKind_ = tokSymbol;
    run_ = separatorEnd_;
    return true;
}

void TMakefileHighlighter::SymbolProc()
{
    if (SeparatorProc())
        return;
    // target: prerequisites ; recipe
    if (Current() == ';' && lineKind_ == lkMake && lineForm_ == lfRule && run_ >= separatorEnd_ && refDepth_ == 0) {
        // In "all: dep ; @echo hi" the rest of the line becomes a recipe with its own prefix. As
        // lineKind_ itself changes, FinishLine also continues such a line as a recipe.
        lineKind_ = lkRecipe;
        prefixEnd_ = run_ + 1;
        while (IsBlank(Char(prefixEnd_)) || CharsOf("@-+")[Char(prefixEnd_)])
            ++prefixEnd_;
    }
    CharTokenProc(tokSymbol);
}

void TMakefileHighlighter::WordProc()
{
    if (SeparatorProc())
        return;
    // These characters also belong to kWordChars, so the prefix has to be split off here or
    // "@echo" would be a single word.
    if (lineKind_ == lkRecipe && run_ < prefixEnd_ && CharsOf("@-+")[Current()]) {
        tokenKind_ = tokSymbol;
        while (run_ < prefixEnd_ && CharsOf("@-+")[Current()])
            ++run_;
        return;
    }
    const std::int32_t start = run_;
    // '+', '?' and '!' are word characters, so in "A+=b" the word must stop at 1, where the
    // separator starts, and not take the '+'.
    const std::int32_t limit = run_ < separatorStart_ ? separatorStart_ : std::numeric_limits<std::int32_t>::max();
    do
        ++run_;
    while (run_ < limit && kWordChars[Current()]);
    const std::int32_t length = run_ - start;
    const auto spells = [&](const auto& table, const TCharTable& chars) {
        std::int32_t found = 0;
        // The match must cover the whole word: "for.c" begins with "for" but is five characters
        // long, so it is no shell keyword.
        return table.FindRun(line_ + start, chars, TLetterCase::Exact, found) != nullptr && found == length;
    };

    if (refNameHere_) {
        // A function name needs a blank and its arguments behind it: $(dir src/a) is a call,
        // $(dir) a variable.
        tokenKind_ = IsBlank(Current()) && spells(kFunctionWords, kNameChars) ? tokFunction : tokVariable;
    } else if (start >= directiveStart_ && start < directiveEnd_) {
        tokenKind_ = tokKey;
    } else if (refDepth_ > 0 || lineKind_ == lkDefineBody) {
        tokenKind_ = tokIdentifier;
    } else if (lineKind_ == lkRecipe && spells(kShellKeywords, kAsciiLetters)) {
        tokenKind_ = tokKey;
    } else if (lineKind_ == lkMake && start < separatorStart_) {
        // A define line has the assignment form as well, so its name is coloured like the left
        // side of an assignment.
        tokenKind_ = lineForm_ == lfRule ? tokTarget : tokVariable;
    } else {
        // Only a word made of digits throughout is a number: 644 is one, 3.81 is an identifier.
        std::int32_t digits = start;
        while (kDigits[Char(digits)])
            ++digits;
        tokenKind_ = digits == run_ ? tokNumber : tokIdentifier;
    }
}

}  // namespace vor
