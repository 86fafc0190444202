/*
 * Compiles a pattern with PCRE2 and runs it over text under limits that make a costly search give
 * up. Compile must succeed first; it gathers the code, match data, context and JIT stack in one
 * owned bundle and works out whether the pattern asks to span lines. Find and FindNext both go
 * through Search, which leaves the match in match_ and the group offsets in the match data. Group
 * and Expand read those offsets, so they need the text of the last search and must run before the
 * next one.
 */
#include "search/regexsearch.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

#include "base/utf8.h"
#include "search/searchtables.h"

namespace vor {

namespace {

// Generous for any real search, small enough that a runaway pattern gives up within a second or so.
constexpr std::uint32_t kMatchLimit = 10'000'000;
// Counted in KiB, as pcre2_set_heap_limit expects: 64 * 1024 KiB is 64 MiB. The two JIT stack
// sizes below are in bytes.
constexpr std::uint32_t kHeapLimitKiB = 64 * 1024;
constexpr std::size_t kJitStackStart = 32 * 1024;
constexpr std::size_t kJitStackMax = 8 * 1024 * 1024;

// Inline flag groups such as (?s) or (?is:...) that let a dot match line breaks.
bool AsksDotAll(std::string_view pattern) noexcept
{
    for (std::size_t i = 0; i + 2 < pattern.size(); ++i) {
        // An escaped character is stepped over, so the parenthesis in \(?s) opens no group.
        if (pattern[i] == '\\') {
            ++i;
            continue;
        }
        if (pattern[i] != '(' || pattern[i + 1] != '?')
            continue;
        for (std::size_t j = i + 2; j < pattern.size(); ++j) {
            const char c = pattern[j];
            if (c == 's')
                return true;
            // Letters after '-' switch options off, so (?i-s) ends the look at the dash, while
            // (?is:...) has already returned at the 's'. A named group such as (?<s>...) stops at
            // '<'.
            if (c == '-' || c == ')' || c == ':' || !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '^'))
                break;
        }
    }
    return false;
}

// Escapes that stand for line breaks without naming CR or LF: \R (any line break), \v (vertical space).
bool AsksLineBreakClass(std::string_view pattern) noexcept
{
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '\\')
            continue;
        if (pattern[i + 1] == 'R' || pattern[i + 1] == 'v')
            return true;
        // Skipping the pair keeps an escaped backslash from lending its second half to the next
        // letter: \\R is a backslash and a plain R.
        ++i;
    }
    return false;
}

// PCRE2 returns a negative length for an unknown code or a buffer that is too small; the fixed
// text then stands in.
std::string ErrorMessage(int code)
{
    std::array<PCRE2_UCHAR, 256> buffer{};
    const int length = pcre2_get_error_message(code, buffer.data(), buffer.size());
    return length < 0 ? std::string("invalid pattern")
                      : std::string(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(length));
}

}  // namespace

// Owns the four PCRE2 objects together. Their free functions accept null, so a bundle abandoned
// halfway through Compile is released properly; copying is deleted because two owners would free
// the same objects twice.
struct TVorRegexSearch::TCompiled {
    pcre2_code* Code = nullptr;
    pcre2_match_data* Data = nullptr;
    pcre2_match_context* Context = nullptr;
    pcre2_jit_stack* JitStack = nullptr;

    TCompiled() = default;
    TCompiled(const TCompiled&) = delete;
    TCompiled& operator=(const TCompiled&) = delete;
    ~TCompiled()
    {
        pcre2_jit_stack_free(JitStack);
        pcre2_match_context_free(Context);
        pcre2_match_data_free(Data);
        pcre2_code_free(Code);
    }
};

TVorRegexSearch::TVorRegexSearch() : stepLimit_(kMatchLimit) {}
// Defined here because destroying compiled_ needs the full definition of TCompiled.
TVorRegexSearch::~TVorRegexSearch() = default;

bool TVorRegexSearch::Compiled() const noexcept { return compiled_ != nullptr; }

// Takes effect on a compiled pattern at once, without compiling again; otherwise the stored value
// is applied by the next Compile.
void TVorRegexSearch::SetStepLimit(std::uint32_t steps)
{
    stepLimit_ = steps;
    if (compiled_)
        pcre2_set_match_limit(compiled_->Context, steps);
}

bool TVorRegexSearch::Compile(std::string_view pattern, bool caseSensitive, bool wholeWordOnly, TTextEncoding encoding)
{
    // The same request again costs nothing. A pattern that failed leaves compiled_ empty, so it is
    // compiled anew and its error reported again.
    if (compiled_ && pattern == pattern_ && caseSensitive == caseSensitive_ && wholeWordOnly == wholeWordOnly_ &&
        encoding == encoding_)
        return true;
    // The old pattern goes before the new one is tried, so after a failure searches report
    // rsNotFound instead of matching with the former pattern.
    compiled_.reset();
    error_ = {};
    pattern_ = pattern;
    caseSensitive_ = caseSensitive;
    wholeWordOnly_ = wholeWordOnly;
    encoding_ = encoding;

    // Lines are joined by LF; ^ and $ stand at every line's start and end.
    std::uint32_t options = PCRE2_MULTILINE;
    if (!caseSensitive)
        options |= PCRE2_CASELESS;
    // UCP makes \w, \d and \b follow Unicode. MATCH_INVALID_UTF lets text with broken sequences be
    // searched; without it pcre2_match would return an error, which Search reports as
    // rsTooComplex.
    if (encoding == TTextEncoding::Utf8)
        options |= PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    // Set explicitly because the default depends on how PCRE2 was built. With LF alone, a CR is an
    // ordinary character that a dot matches.
    pcre2_set_newline(context, PCRE2_NEWLINE_LF);
    int code = 0;
    PCRE2_SIZE offset = 0;
    auto compiled = std::make_unique<TCompiled>();
    compiled->Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &code,
                                   &offset, context);
    pcre2_compile_context_free(context);
    if (compiled->Code == nullptr) {
        error_.Message = ErrorMessage(code);
        error_.Offset = static_cast<std::int32_t>(offset);
        return false;
    }
    // Without the JIT (not built for this machine) the interpreter does the same, more slowly.
    const bool jit = pcre2_jit_compile(compiled->Code, PCRE2_JIT_COMPLETE) == 0;
    // Sized from the pattern, so there is an offset pair for every group and Group can use the
    // pair count as its bound.
    compiled->Data = pcre2_match_data_create_from_pattern(compiled->Code, nullptr);
    compiled->Context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(compiled->Context, stepLimit_);
    pcre2_set_heap_limit(compiled->Context, kHeapLimitKiB);
    // Compiled code otherwise runs on a small default stack of 32 KiB. Overrunning the larger one
    // gives a negative result, hence rsTooComplex.
    if (jit) {
        compiled->JitStack = pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr);
        pcre2_jit_stack_assign(compiled->Context, nullptr, compiled->JitStack);
    }

    std::uint32_t crOrLf = 0;
    std::uint32_t allOptions = 0;
    pcre2_pattern_info(compiled->Code, PCRE2_INFO_HASCRORLF, &crOrLf);
    pcre2_pattern_info(compiled->Code, PCRE2_INFO_ALLOPTIONS, &allOptions);
    // PCRE2 reports an explicit CR or LF and a dot-all option set for the whole pattern; the two
    // text scans add inline groups and \R or \v. Constructs such as \s can match an LF too but do
    // not count here, which is why ForEachMatchingLine searches again within the line when a match
    // runs over its end.
    spansLines_ = crOrLf != 0 || (allOptions & PCRE2_DOTALL) != 0 || AsksDotAll(pattern) || AsksLineBreakClass(pattern);
    compiled_ = std::move(compiled);
    return true;
}

TVorRegexStatus TVorRegexSearch::Find(std::string_view text, std::size_t from) { return Search(text, from, true); }

// Continues at the end of the last match. After an empty match another empty one is barred at that
// place, or the search would never advance: x* on "ab" gives empty matches at 0, 1 and 2, then
// none.
TVorRegexStatus TVorRegexSearch::FindNext(std::string_view text)
{
    return Search(text, match_.End, match_.End != match_.Start);
}

// match_ is written before the whole-word test, so it is meaningful only after rsFound.
TVorRegexStatus TVorRegexSearch::Search(std::string_view text, std::size_t from, bool emptyAllowedAtFrom)
{
    if (!compiled_)
        return TVorRegexStatus::rsNotFound;
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    // from may equal the text's size, since an empty match such as $ can lie at the very end.
    while (from <= text.size()) {
        const std::uint32_t options = emptyAllowedAtFrom ? 0 : PCRE2_NOTEMPTY_ATSTART;
        // The whole text is passed with an offset, not a cut-off tail, so lookbehind, \b and ^ see
        // what comes before from.
        const int rc = pcre2_match(compiled_->Code, subject, text.size(), from, options, compiled_->Data,
                                   compiled_->Context);
        if (rc == PCRE2_ERROR_NOMATCH)
            return TVorRegexStatus::rsNotFound;
        // Limits reached, or out of memory: nothing is known about this text.
        if (rc < 0)
            return TVorRegexStatus::rsTooComplex;
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(compiled_->Data);
        const TVorRegexMatch found{vector[0], vector[1]};
        // \K can put the start behind the end; such a match is taken as empty at its end.
        match_ = found.Start <= found.End ? found : TVorRegexMatch{found.End, found.End};
        // A rejected match moves the search on from its start, not its end, so an overlapping one
        // is still found. For "a a" in "ba a a", the match at 1 fails because of the 'b' before
        // it, and the one at 3 is then reached.
        if (!wholeWordOnly_ || IsWholeWord(text, match_))
            return TVorRegexStatus::rsFound;
        // Another match may begin one character further on.
        from = match_.Start + (encoding_ == TTextEncoding::Utf8 && match_.Start < text.size()
                                   ? static_cast<std::size_t>(utf8::SequenceLength(text, match_.Start))
                                   : 1);
        // from has moved, so an empty match there is a new one.
        emptyAllowedAtFrom = true;
    }
    return TVorRegexStatus::rsNotFound;
}

// Looks only at the bytes just outside the match; the ends of the text count as boundaries. An
// empty match needs a delimiter or an end on both sides.
bool TVorRegexSearch::IsWholeWord(std::string_view text, const TVorRegexMatch& match) const noexcept
{
    const auto delimiter = [this](unsigned char c) {
        return encoding_ == TTextEncoding::Utf8 ? IsUtf8WordDelimiter(c) : IsWordDelimiter(c);
    };
    if (match.Start > 0 && !delimiter(static_cast<unsigned char>(text[match.Start - 1])))
        return false;
    return match.End >= text.size() || delimiter(static_cast<unsigned char>(text[match.End]));
}

// Group n has its offsets at 2n and 2n + 1, and group 0 is the whole match. A group that took no
// part is unset and gives an empty view, as does a number the pattern lacks. The result points
// into text.
std::string_view TVorRegexSearch::Group(std::string_view text, std::uint32_t number) const noexcept
{
    if (!compiled_ || number >= pcre2_get_ovector_count(compiled_->Data))
        return {};
    const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(compiled_->Data);
    const PCRE2_SIZE start = vector[2 * number];
    const PCRE2_SIZE end = vector[2 * number + 1];
    if (start == PCRE2_UNSET || end == PCRE2_UNSET || start > end || end > text.size())
        return {};
    return text.substr(start, end - start);
}

std::string TVorRegexSearch::Expand(std::string_view replacement, std::string_view text) const
{
    std::uint32_t groups = 0;
    if (compiled_)
        pcre2_pattern_info(compiled_->Code, PCRE2_INFO_CAPTURECOUNT, &groups);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string result;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        // A '\\' or '$' at the very end sees NUL as its successor, fits no reference and is copied
        // as it stands.
        const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        // Takes a single digit: \12 is group 1 followed by the character 2.
        if (c == '\\' && isDigit(next)) {
            result += Group(text, static_cast<std::uint32_t>(next - '0'));
            ++i;
        } else if (c == '\\' && (next == 'n' || next == 't' || next == '\\')) {
            result += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            ++i;
        } else if (c == '$' && isDigit(next)) {
            // The longest group number the pattern has: $12 is group 12 only when there are 12.
            std::uint32_t number = static_cast<std::uint32_t>(next - '0');
            // Counts the characters of the reference, '$' included. With three groups, $12 would
            // be group 12 > 3, so it stays group 1 with used = 2, and the '2' is copied as text.
            std::size_t used = 2;
            if (i + 2 < replacement.size() && isDigit(replacement[i + 2])) {
                const std::uint32_t two = number * 10 + static_cast<std::uint32_t>(replacement[i + 2] - '0');
                if (two <= groups) {
                    number = two;
                    used = 3;
                }
            }
            result += Group(text, number);
            // One less than used, because the loop's own increment covers the last character.
            i += used - 1;
        } else if (c == '$' && next == '{' && compiled_) {
            // Without a closing brace only the '$' is copied here; the rest follows as ordinary
            // characters.
            const std::size_t close = replacement.find('}', i + 2);
            if (close == std::string_view::npos) {
                result += c;
                continue;
            }
            // A copy, because PCRE2's name lookup needs a NUL-terminated string.
            const std::string name(replacement.substr(i + 2, close - i - 2));
            int number = -1;
            // At most five digits reach std::stoi, so it cannot throw for a value out of range;
            // longer numbers become -1.
            if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
                number = name.size() < 6 ? std::stoi(name) : -1;
            else if (!name.empty())
                number = pcre2_substring_number_from_name(compiled_->Code, reinterpret_cast<PCRE2_SPTR>(name.c_str()));
            // Also catches an empty name and the negative codes of the name lookup. So ${9} stays
            // as typed when there is no group 9, whereas $9 expands to nothing.
            if (number < 0 || static_cast<std::uint32_t>(number) > groups) {
                // No such group: the text stands as typed.
                result += replacement.substr(i, close - i + 1);
            } else {
                result += Group(text, static_cast<std::uint32_t>(number));
            }
            i = close;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace vor
