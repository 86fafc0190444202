#include "highlight/lang/config.h"

namespace vor {

namespace {

using enum TConfigTokenKind;
using enum TConfigRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Config",
    .DefaultFilter = "Configuration Files (*.conf,*.cfg,*.cnf,*.rc,*.desktop,*.service,*.socket,*.timer,*.target,"
                     "*.mount,*.path)|*.conf;*.cfg;*.cnf;*.rc;*.desktop;*.service;*.socket;*.timer;*.target;"
                     "*.mount;*.path",
    .SampleSource = "# A service that starts the relay\n"
                    "[Unit]\n"
                    "Description=Message relay\n"
                    "After=network.target\n"
                    "\n"
                    "[Service]\n"
                    "ExecStart=/usr/bin/relay --port 8080 \\\n"
                    "          --quiet\n"
                    "; restart it when it fails\n"
                    "Restart = on-failure\n",
    .Comments = {"#", "", ""},
};

}  // namespace

constexpr TConfigHighlighter::TDispatchTable TConfigHighlighter::kDispatch = [] {
    return FamilyDispatch(&TConfigHighlighter::RestProc, &TConfigHighlighter::RestProc);
}();

TConfigHighlighter::TConfigHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

void TConfigHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    phase_ = TPhase::phLineStart;
    continued_ = range_ == rngContinued;
    const std::string_view text = BeforeLineBreak(line);
    endsWithBackslash_ = text.ends_with('\\');
    // An empty line ends a value that went on.
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        range_ = rngNormal;
    TCatalogueScanner::StartLine(line, lineIndex);
}

void TConfigHighlighter::NextToken()
{
    tokenPos_ = run_;
    if (LineBreakProc())
        return;
    if (IsBlank(Current())) {
        SpaceProc();
        return;
    }
    switch (phase_) {
    case TPhase::phLineStart:
        FirstWordProc();
        break;
    case TPhase::phAfterKey:
        if (Current() == '#') {
            RestProc();
        } else if (Current() == '=' || Current() == ':') {
            CharTokenProc(tokSymbol);
            phase_ = TPhase::phValue;
        } else {
            ValueProc();
        }
        break;
    case TPhase::phAfterSection:
    case TPhase::phValue:
        RestProc();
        break;
    }
}

// A comment line keeps a value going on past it, as systemd reads units.
void TConfigHighlighter::FirstWordProc()
{
    const unsigned char c = Current();
    if (c == '#' || c == ';') {
        tokenKind_ = tokComment;
        SkipToLineBreak();
        phase_ = TPhase::phValue;
    } else if (continued_) {
        ValueProc();
    } else if (c == '[') {
        SectionProc();
    } else {
        KeyProc();
    }
}

// The key runs to '=', a blank, or a ':' that ends a word ("key: value"; "APT::Cache" is one key).
void TConfigHighlighter::KeyProc()
{
    tokenKind_ = tokKey;
    while (!IsLineBreakOrEnd(run_)) {
        const unsigned char c = Current();
        if (c == '=' || IsBlank(c) || (c == ':' && (IsBlank(Char(run_ + 1)) || IsLineBreakOrEnd(run_ + 1))))
            break;
        ++run_;
    }
    if (run_ == tokenPos_) {
        // A line that begins with its separator has no key.
        phase_ = TPhase::phAfterKey;
        NextToken();
        return;
    }
    phase_ = TPhase::phAfterKey;
}

void TConfigHighlighter::SectionProc()
{
    tokenKind_ = tokSection;
    while (!IsLineBreakOrEnd(run_) && Current() != ']')
        ++run_;
    if (Current() == ']')
        ++run_;
    phase_ = TPhase::phAfterSection;
    range_ = rngNormal;
}

// A '#' after a blank, outside double quotes, starts a comment at the end of the value (as in
// most .conf files; no systemd unit or desktop entry has one in a value).
void TConfigHighlighter::ValueProc()
{
    tokenKind_ = tokValue;
    bool quoted = false;
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        if (Current() == '"')
            quoted = !quoted;
        else if (!quoted && IsBlank(Current()) && Char(run_ + 1) == '#')
            break;
    }
    phase_ = TPhase::phValue;
    range_ = endsWithBackslash_ ? rngContinued : rngNormal;
}

// What follows a section's name or a value: a comment, or anything else as a value.
void TConfigHighlighter::RestProc()
{
    const bool comment = phase_ == TPhase::phAfterSection ? Current() == '#' || Current() == ';'
                                                          : Current() == '#' && run_ > 0 && IsBlank(Char(run_ - 1));
    if (comment) {
        tokenKind_ = tokComment;
        SkipToLineBreak();
        return;
    }
    ValueProc();
}

}  // namespace vor
