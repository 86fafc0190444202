/*
 * Scans CMake code a line at a time, setting tokenKind_ and moving run_ past one token for each
 * call of NextToken. What has to outlive a line is packed into range_ by SetRange: the open quote
 * or bracket, the bracket's '=' count and the open parentheses. The depths of references and
 * generator expressions are plain members that StartLine clears. NextToken first resumes an open
 * argument or comment and otherwise dispatches on the current character.
 */
#include "highlight/lang/cmake.h"

#include <algorithm>

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TCMakeTokenKind;

// "Reserved word": the commands of the flow of control (16), in any letter case as CMake reads
// command names; every other word before '(' is a command.
constexpr std::string_view kFlowCommands[] = {
    "if",    "elseif", "else",       "endif",      "foreach", "endforeach", "while", "endwhile",
    "block", "endblock", "function", "endfunction", "macro",  "endmacro",   "return", "break",
    "continue",
};
constexpr TWordClass<TCMakeTokenKind> kWordClasses[] = {{tokKey, kFlowCommands}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TCMakeTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// The largest count an 8-bit field of the range can hold.
constexpr std::uint32_t kMaxLevel = 0xFF;

constexpr THighlighterInfo kInfo{
    .LanguageName = "CMake",
    // CMakeLists.txt is chosen by its name: in the filter it would claim every .txt file.
    .DefaultFilter = "CMake Files (*.cmake)|*.cmake",
    .SampleSource = "# The project and its one program\n"
                    "cmake_minimum_required(VERSION 3.16)\n"
                    "project(Hello LANGUAGES CXX)\n"
                    "\n"
                    "option(HELLO_WARNINGS \"Warn about everything\" ON)\n"
                    "set(SOURCES main.cpp greeting.cpp)\n"
                    "add_executable(hello ${SOURCES})\n"
                    "if(HELLO_WARNINGS AND NOT MSVC)\n"
                    "    target_compile_options(hello PRIVATE -Wall $<$<CONFIG:Debug>:-g>)\n"
                    "endif()\n"
                    "message(STATUS \"Installing to $ENV{HOME}/bin\")\n"
                    "#[[ A comment\n"
                    "    over lines ]]\n"
                    "file(WRITE version.txt [=[1.0 \"final\"]=])\n",
    .Comments = {"#", "", ""},
};

}  // namespace

constexpr TCMakeHighlighter::TDispatchTable TCMakeHighlighter::kDispatch = [] {
    // FamilyDispatch fills the table first; the entries below then replace its choices, so they
    // have to come after it.
    TDispatchTable table = FamilyDispatch(&TCMakeHighlighter::IdentProc, &TCMakeHighlighter::SymbolProc);
    auto& r = table.routines;
    r['#'] = &TCMakeHighlighter::CommentProc;
    r['['] = &TCMakeHighlighter::BracketProc;
    r['"'] = &TCMakeHighlighter::QuoteProc;
    r['$'] = &TCMakeHighlighter::DollarProc;
    r['\\'] = &TCMakeHighlighter::EscapeProc;
    r['('] = &TCMakeHighlighter::OpenParenProc;
    r[')'] = &TCMakeHighlighter::CloseParenProc;
    r['}'] = &TCMakeHighlighter::CloseBraceProc;
    r['>'] = &TCMakeHighlighter::GreaterProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TCMakeHighlighter::NumberProc;
    return table;
}();

TCMakeHighlighter::TCMakeHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void TCMakeHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // range_ is left alone, so a quoted argument carried over from the line before resumes with
    // all depths at 0 and is read as quoted text at once.
    refDepth_ = generatorDepth_ = quoteDepth_ = 0;
    generatorNameNext_ = generatorNameHere_ = false;
    TCatalogueScanner::StartLine(line, lineIndex);
}

void TCMakeHighlighter::NextToken()
{
    tokenPos_ = run_;
    // The mark left by "$<" lasts for one token. In $<$<CONFIG:Debug>:-g> the second "$<" uses up
    // the first mark and sets a new one, which makes CONFIG the generator's name.
    generatorNameHere_ = generatorNameNext_;
    generatorNameNext_ = false;
    // Has to come first: the body routines below stop at a line end without moving, so they would
    // return an empty token there.
    if (LineBreakProc())
        return;
    switch (Open()) {
    case openBracket:
    case openBracketComment:
        BracketBodyProc();
        return;
    case openQuoted:
        // A reference opened inside the quotes lifts the depth above quoteDepth_, and its contents
        // are then dispatched like unquoted code. "a${B}c" gives "a as a string, then ${, B and }
        // as variable tokens, then c" as a string again.
        if (refDepth_ + generatorDepth_ <= quoteDepth_) {
            QuotedBodyProc();
            return;
        }
        break;
    default:
        break;
    }
    Dispatch();
}

void TCMakeHighlighter::SetRange(TOpen open, std::uint32_t level, std::uint32_t parens) noexcept
{
    // Both counts are clamped so that neither spills into the bits above its field. A bracket
    // argument with one '=' inside one parenthesis packs to 2 | 1 << 2 | 1 << 10 = 1030.
    range_ = static_cast<TCMakeRange>(open | (std::min(level, kMaxLevel) << 2) | (std::min(parens, kMaxLevel) << 10));
}

int TCMakeHighlighter::BracketLevelHere(std::int32_t bracketAt) const noexcept
{
    std::int32_t end = bracketAt + 1;
    while (Char(end) == '=')
        ++end;
    // "[==[" gives 2 and "[[" gives 0, so callers have to test for a negative result, not for
    // zero.
    return Char(end) == '[' ? end - bracketAt - 1 : -1;
}

// --- Scanner routines -------------------------------------------------------------------------------

// #[[ … ]] and #[=[ … ]=] comment over lines; any other '#' comments the rest of the line.
void TCMakeHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    if (Char(run_ + 1) == '[') {
        if (const int level = BracketLevelHere(run_ + 1); level >= 0) {
            // The range is set before the body runs, because BracketBodyProc reads the kind and
            // the level back from it.
            SetRange(openBracketComment, static_cast<std::uint32_t>(level), Parens());
            // Steps over '#', both '[' and the '=' between them: four characters for "#[=[".
            run_ += level + 3;
            BracketBodyProc();
            return;
        }
    }
    SkipToLineBreak();
}

void TCMakeHighlighter::BracketProc()
{
    const int level = BracketLevelHere(run_);
    if (level < 0) {
        SymbolProc();
        return;
    }
    SetRange(openBracket, static_cast<std::uint32_t>(level), Parens());
    run_ += level + 2;
    BracketBodyProc();
}

void TCMakeHighlighter::BracketBodyProc()
{
    // Kind and level are read before the loop, since closing the bracket resets both in range_. If
    // the line ends first, range_ stays as it is and NextToken comes back here on the next line.
    tokenKind_ = Open() == openBracketComment ? tokComment : tokString;
    const auto level = static_cast<std::int32_t>(Level());
    while (!IsLineBreakOrEnd(run_)) {
        if (Current() == ']') {
            std::int32_t end = run_ + 1;
            // Counts no more '=' than the level asks for. At level 1, "]==]" fails because a
            // second '=' stands where ']' is needed.
            while (end - run_ - 1 < level && Char(end) == '=')
                ++end;
            if (end - run_ - 1 == level && Char(end) == ']') {
                run_ = end + 1;
                SetRange(openNothing, 0, Parens());
                return;
            }
        }
        // Moves one character even after a failed match, so that in "]]=]" at level 1 the second
        // ']' is still tried.
        ++run_;
    }
}

// A quote inside a reference within a quoted argument closes the argument.
void TCMakeHighlighter::QuoteProc()
{
    tokenKind_ = tokString;
    ++run_;
    // True only when the quote was dispatched from within a reference; otherwise QuotedBodyProc
    // takes the closing quote itself and leaves the depths alone.
    if (Open() == openQuoted) {
        SetRange(openNothing, 0, Parens());
        refDepth_ = generatorDepth_ = quoteDepth_ = 0;
        return;
    }
    SetRange(openQuoted, 0, Parens());
    // Remembers the depth outside the quotes. In $<1:"x"> it is 1, so x is still read as quoted
    // text and the '>' after the quote still closes the expression.
    quoteDepth_ = refDepth_ + generatorDepth_;
    QuotedBodyProc();
}

void TCMakeHighlighter::QuotedBodyProc()
{
    tokenKind_ = tokString;
    const auto startsReference = [this] {
        const unsigned char next = Char(run_ + 1);
        return Current() == '$' && (next == '{' || next == '<' || LooksAtPrefixed("ENV{") || LooksAtPrefixed("CACHE{"));
    };
    // A reference at the token's start becomes a token of its own, while one met later ends the
    // token in front of it. Without this check the loop below would return at once with an empty
    // token.
    if (run_ == tokenPos_ && startsReference()) {
        DollarProc();
        return;
    }
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (c == '"') {
            ++run_;
            SetRange(openNothing, 0, Parens());
            return;
        }
        if (c == '\\') {
            // Skips the escaped character too, so \" does not close the argument; a backslash that
            // ends the line is taken alone, to keep run_ from passing the break.
            run_ += IsLineBreakOrEnd(run_ + 1) ? 1 : 2;
            continue;
        }
        if (startsReference())
            return;
        ++run_;
    }
}

// ${name}, $ENV{name}, $CACHE{name} and $<generator:…>; a '$' before anything else is text.
void TCMakeHighlighter::DollarProc()
{
    const unsigned char next = Char(run_ + 1);
    if (next == '{' || LooksAtPrefixed("ENV{") || LooksAtPrefixed("CACHE{")) {
        tokenKind_ = tokVariable;
        // Takes the prefix and brace as one token, such as "$ENV{". The loop is sure to stop, as
        // the condition above has already found the '{'.
        while (Current() != '{')
            ++run_;
        ++run_;
        ++refDepth_;
    } else if (next == '<') {
        tokenKind_ = tokGenerator;
        run_ += 2;
        ++generatorDepth_;
        generatorNameNext_ = true;
    } else {
        CharTokenProc(tokIdentifier);
    }
}

bool TCMakeHighlighter::LooksAtPrefixed(std::string_view name) const noexcept
{
    for (std::size_t i = 0; i < name.size(); ++i)
        if (Char(run_ + 1 + static_cast<std::int32_t>(i)) != static_cast<unsigned char>(name[i]))
            return false;
    return true;
}

// \n, \t, \;, \" and the like.
void TCMakeHighlighter::EscapeProc()
{
    tokenKind_ = tokString;
    run_ += IsLineBreakOrEnd(run_ + 1) ? 1 : 2;
}

void TCMakeHighlighter::OpenParenProc()
{
    SetRange(Open(), Level(), Parens() + 1);
    CharTokenProc(tokSymbol);
}

void TCMakeHighlighter::CloseParenProc()
{
    // An unmatched ')' leaves the count at 0. Subtracting would wrap the unsigned value, which the
    // clamp would turn into 255, and no later word would count as a command.
    if (Parens() > 0)
        SetRange(Open(), Level(), Parens() - 1);
    CharTokenProc(tokSymbol);
}

void TCMakeHighlighter::CloseBraceProc()
{
    // Only a brace that closes a reference on this line is coloured as part of a variable.
    if (refDepth_ > 0) {
        --refDepth_;
        CharTokenProc(tokVariable);
    } else {
        SymbolProc();
    }
}

void TCMakeHighlighter::GreaterProc()
{
    if (generatorDepth_ > 0) {
        --generatorDepth_;
        CharTokenProc(tokGenerator);
    } else {
        SymbolProc();
    }
}

// A word before '(' outside parentheses names a command; in a reference it is a variable's name.
void TCMakeHighlighter::IdentProc()
{
    // Scanned before any decision, because each branch needs run_ past the word; the table's
    // answer matters only in command position.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any);
    if (generatorNameHere_ || refDepth_ > 0) {
        tokenKind_ = generatorNameHere_ ? tokGenerator : tokVariable;
        return;
    }
    // Looks ahead with a copy, so the blanks before '(' remain a token of their own.
    std::int32_t next = run_;
    while (IsBlank(Char(next)))
        ++next;
    // In set(if x) the parenthesis count is already 1 at "if", so it is an identifier and not a
    // reserved word.
    if (Parens() == 0 && Open() == openNothing && Char(next) == '(')
        tokenKind_ = word ? word->kind : tokCommand;
    else
        tokenKind_ = tokIdentifier;
}

void TCMakeHighlighter::NumberProc()
{
    // A name may begin with a digit, as in ${3rd}, and has to keep the colour of its reference.
    if (refDepth_ > 0 || generatorNameHere_) {
        IdentProc();
        return;
    }
    tokenKind_ = tokNumber;
    // Dots are taken freely, so a version such as 3.16.2 is one number.
    do
        ++run_;
    while (kDigits[Current()] || Current() == '.');
    if (kIdentChars[Current()]) {  // 64bit, 3rdparty: a word
        SkipChars(kIdentChars);
        tokenKind_ = tokIdentifier;
    }
}

void TCMakeHighlighter::SymbolProc() { CharTokenProc(tokSymbol); }

}  // namespace vor
