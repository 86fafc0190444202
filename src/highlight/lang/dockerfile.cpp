/*
 * Colours Dockerfiles line by line, carrying two facts between lines in range_: whether the
 * instruction goes on, and which quote is open. StartLine settles the first from the whole line
 * before its tokens are read. NextToken then sends an open string to StringProc and everything
 * else through kDispatch. atInstruction_ tells WordProc that an instruction name may still come,
 * so each routine that takes an argument clears it. instruction_ remembers which instruction is
 * being read, for the words that are keywords only within it.
 */
#include "highlight/lang/dockerfile.h"

#include <algorithm>

namespace vor {

namespace {

using enum TDockerfileTokenKind;
using enum TDockerfileRange;

// kGoesOn is a bit of the packed range, while the two quote values are what OpenQuote returns,
// with 0 for no open quote; the equal 1s do not clash.
constexpr std::uint32_t kGoesOn = 1;
constexpr std::uint32_t kDoubleQuote = 1;
constexpr std::uint32_t kSingleQuote = 2;

// Must be in capitals, because SameWord raises only the text's letters and not these.
constexpr std::string_view kInstructions[] = {
    "FROM", "RUN", "CMD", "LABEL", "MAINTAINER", "EXPOSE", "ENV", "ADD", "COPY", "ENTRYPOINT",
    "VOLUME", "USER", "WORKDIR", "ARG", "ONBUILD", "STOPSIGNAL", "HEALTHCHECK", "SHELL",
};

constexpr THighlighterInfo kInfo{
    .LanguageName = "Dockerfile",
    .DefaultFilter = "Dockerfiles (Dockerfile,Containerfile,*.dockerfile)|Dockerfile;Containerfile;*.dockerfile",
    .SampleSource = "# Builds the relay in one stage and runs it in another\n"
                    "FROM debian:bookworm AS build\n"
                    "ARG VERSION=1.0\n"
                    "RUN apt-get update && \\\n"
                    "    apt-get install -y make gcc\n"
                    "COPY --chown=app:app . /src\n"
                    "\n"
                    "FROM debian:bookworm-slim\n"
                    "COPY --from=build /src/relay /usr/bin/relay\n"
                    "ENV PORT=8080 NAME=\"relay ${VERSION}\"\n"
                    "EXPOSE 8080/tcp\n"
                    "ENTRYPOINT [\"/usr/bin/relay\", \"--port\", \"$PORT\"]\n",
    .Comments = {"#", "", ""},
};

// Neither set holds '=' or '$', so PORT=8080 breaks at the '=' and a word stops before a variable.
constexpr TCharTable kNameChars = kIdentChars;
// An argument word runs over paths, image names and versions: /usr/bin/x, alpine/git:v2.30.0.
constexpr TCharTable kWordChars = kIdentChars | CharsOf("./-:@+~%");
// Versions (3.19) are one number.
constexpr TCharTable kNumberChars = kDigits | CharsOf(".");

// Only `a` is raised to capitals, so `b` must be given in capitals: "from" matches "FROM", as 'f'
// (102) less 32 is 'F' (70). The sizes are compared first, which keeps std::equal within `b`.
bool SameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? static_cast<char>(x - 32) : x) == y;
           });
}

}  // namespace

// The characters given to PathProc are all in kWordChars, so it moves on by at least one.
constexpr TDockerfileHighlighter::TDispatchTable TDockerfileHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TDockerfileHighlighter::WordProc, &TDockerfileHighlighter::SymbolProc);
    auto& r = table.routines;
    r['"'] = &TDockerfileHighlighter::StringOpenProc;
    r['\''] = &TDockerfileHighlighter::StringOpenProc;
    r['$'] = &TDockerfileHighlighter::VariableProc;
    r['-'] = &TDockerfileHighlighter::DashProc;
    r['#'] = &TDockerfileHighlighter::HashProc;
    for (const char c : std::string_view("./~"))
        r[static_cast<unsigned char>(c)] = &TDockerfileHighlighter::PathProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TDockerfileHighlighter::NumberProc;
    return table;
}();

TDockerfileHighlighter::TDockerfileHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// Comment lines and empty lines leave a continued instruction going on, as the builder reads them.
void TDockerfileHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    const std::string_view text = BeforeLineBreak(line);
    const bool cameOn = (Packed() & kGoesOn) != 0;
    const auto first = text.find_first_not_of(" \t");
    const bool empty = first == std::string_view::npos;
    // Inside an open quote a leading '#' is text of the string and not a comment.
    const bool comment = !empty && text[first] == '#' && OpenQuote() == 0;
    const auto last = text.find_last_not_of(" \t");
    goesOn_ = empty || comment ? cameOn : text[last] == '\\';
    if (!cameOn)
        range_ = rngNormal;
    // Only the goes-on bit is replaced; a quote open from the line before stays.
    range_ = static_cast<TDockerfileRange>((Packed() & ~kGoesOn) | (goesOn_ ? kGoesOn : 0));
    // On a continued line the first word is an argument. instruction_ is kept there, so an AS on
    // the second line of a FROM is still a keyword.
    atInstruction_ = !cameOn;
    if (!cameOn)
        instruction_ = TInstruction::inOther;
    TCatalogueScanner::StartLine(line, lineIndex);
}

void TDockerfileHighlighter::NextToken()
{
    ContinueOrDispatch(OpenQuote() != 0, &TDockerfileHighlighter::StringProc);
}

void TDockerfileHighlighter::WordProc()
{
    // Stops at the narrower set first, so that the bare word can be compared. "debian:bookworm" is
    // compared as "debian" and then extended to the whole image name below.
    SkipChars(kNameChars);
    const std::string_view word = TokenText();
    tokenKind_ = tokIdentifier;
    if (atInstruction_) {
        atInstruction_ = false;
        if (std::any_of(std::begin(kInstructions), std::end(kInstructions),
                        [&](std::string_view instruction) { return SameWord(word, instruction); })) {
            tokenKind_ = tokKey;
            // ONBUILD is followed by another instruction, so in "ONBUILD RUN" both words are
            // keywords.
            atInstruction_ = SameWord(word, "ONBUILD");
            instruction_ = SameWord(word, "FROM")          ? TInstruction::inFrom
                           : SameWord(word, "HEALTHCHECK") ? TInstruction::inHealthcheck
                                                           : TInstruction::inOther;
        }
    } else if ((instruction_ == TInstruction::inFrom && SameWord(word, "AS")) ||
               (instruction_ == TInstruction::inHealthcheck && (SameWord(word, "CMD") || SameWord(word, "NONE")))) {
        tokenKind_ = tokKey;
    }
    // A word that is none of these goes on over a path or an image name.
    if (tokenKind_ == tokIdentifier)
        SkipChars(kWordChars);
}

void TDockerfileHighlighter::PathProc()
{
    atInstruction_ = false;
    tokenKind_ = tokIdentifier;
    SkipChars(kWordChars);
}

void TDockerfileHighlighter::StringOpenProc()
{
    // The quote is recorded before StringProc runs, as StringProc reads it to know which character
    // closes the string.
    SetOpenQuote(Current() == '"' ? kDoubleQuote : kSingleQuote);
    ++run_;
    StringProc();
}

// A quote still open at the end of a line that goes on is open on the next. Variables inside
// double quotes are tokens of their own.
void TDockerfileHighlighter::StringProc()
{
    atInstruction_ = false;
    const bool doubled = OpenQuote() == kDoubleQuote;
    // "relay ${VERSION}" in double quotes gives three tokens: the opening quote with the text, the
    // variable, and the closing quote. The text stops before the '$', and the next call arrives
    // here with run_ at the token's start.
    if (doubled && run_ == tokenPos_ && StartsVariable()) {
        VariableProc();
        return;
    }
    tokenKind_ = tokString;
    const char quote = doubled ? '"' : '\'';
    while (!IsLineBreakOrEnd(run_)) {
        const char c = static_cast<char>(Current());
        // An escaped quote or '$' is passed over as a pair. A backslash that ends the line is
        // taken alone, so run_ does not jump the line break.
        if (doubled && c == '\\' && !IsLineBreakOrEnd(run_ + 1)) {
            run_ += 2;
            continue;
        }
        if (doubled && StartsVariable())
            return;
        ++run_;
        if (c == quote) {
            SetOpenQuote(0);
            return;
        }
    }
    // Without a continuation an unclosed string ends here and cannot colour the next line.
    if (!goesOn_)
        SetOpenQuote(0);
}

bool TDockerfileHighlighter::StartsVariable() const noexcept
{
    return Current() == '$' && (Char(run_ + 1) == '{' || kNameChars[Char(run_ + 1)]);
}

// $NAME and ${NAME...}; a '$' before anything else is a symbol.
void TDockerfileHighlighter::VariableProc()
{
    atInstruction_ = false;
    if (Char(run_ + 1) == '{') {
        tokenKind_ = tokVariable;
        run_ += 2;
        while (!IsLineBreakOrEnd(run_) && Current() != '}')
            ++run_;
        // The loop also ends at the line's end, where there is no brace to take.
        if (Current() == '}')
            ++run_;
    } else if (kNameChars[Char(run_ + 1)]) {
        tokenKind_ = tokVariable;
        ++run_;
        SkipChars(kNameChars);
    } else {
        CharTokenProc(tokSymbol);
    }
}

void TDockerfileHighlighter::NumberProc()
{
    // In 8080/tcp the number ends before the slash, and PathProc takes "/tcp".
    atInstruction_ = false;
    tokenKind_ = tokNumber;
    SkipChars(kNumberChars);
}

// --from, --chown=..., -y: an option up to its '=' or a blank.
void TDockerfileHighlighter::DashProc()
{
    atInstruction_ = false;
    const std::int32_t dashes = Char(run_ + 1) == '-' ? 2 : 1;
    // Only a word begins with an option: the "-alpine" of "${V}-alpine" is none.
    const bool wordStart = run_ == 0 || IsBlank(Char(run_ - 1)) || Char(run_ - 1) == '[';
    // A lone "-" or "--5" has no letter after its dashes and is read as an argument word.
    if (!wordStart || !kAsciiLetters[Char(run_ + dashes)]) {
        PathProc();
        return;
    }
    tokenKind_ = tokOption;
    run_ += dashes;
    while (kNameChars[Current()] || Current() == '-')
        ++run_;
}

// Only a '#' that begins the line comments; elsewhere it is an argument's.
void TDockerfileHighlighter::HashProc()
{
    if (FirstOnLine()) {
        tokenKind_ = tokComment;
        SkipToLineBreak();
    } else {
        SymbolProc();
    }
}

void TDockerfileHighlighter::SymbolProc()
{
    atInstruction_ = false;
    // Bytes from 0x80 up may be part of a longer character, so they are left to CharTokenProc.
    if (Current() < 0x80) {
        tokenKind_ = tokSymbol;
        ++run_;
    } else {
        CharTokenProc(tokSymbol);
    }
}

}  // namespace vor
