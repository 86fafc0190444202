// TVorRegexSearch: regular-expression matching in a text, with the replacement of a match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/textencoding.h"

namespace vor {

// Why a pattern did not compile: the library's message and the 0-based byte offset in the pattern
// where it stopped.
struct TVorRegexError {
    std::string Message;
    std::int32_t Offset = 0;
};

enum class TVorRegexStatus : std::uint8_t { rsFound, rsNotFound, rsTooComplex };

// Byte offsets of a match in the text searched, End one past its last byte.
struct TVorRegexMatch {
    std::size_t Start = 0;
    std::size_t End = 0;
};

// One compiled pattern. UTF-8 texts are matched as characters, Windows-1252 texts as bytes. Every
// match is bounded by a step limit and a stack limit, so a pattern that backtracks without end
// ends with rsTooComplex instead of hanging. Whole words are bounded as the plain search bounds
// them (letters, digits and '_' of the text's encoding).
class TVorRegexSearch {
public:
    TVorRegexSearch();
    ~TVorRegexSearch();
    TVorRegexSearch(const TVorRegexSearch&) = delete;
    TVorRegexSearch& operator=(const TVorRegexSearch&) = delete;

    // False, with Error() telling why, when the pattern is not a valid expression; the previous
    // pattern is gone either way. An unchanged pattern and settings keep the compiled form.
    bool Compile(std::string_view pattern, bool caseSensitive, bool wholeWordOnly, TTextEncoding encoding);
    [[nodiscard]] bool Compiled() const noexcept;
    // How many backtracking steps one match may take before it gives up as too complex; the
    // default suits a search the user waits for, painting sets less.
    void SetStepLimit(std::uint32_t steps);
    [[nodiscard]] const TVorRegexError& Error() const noexcept { return error_; }
    // Whether the pattern asks for line breaks (\n, \r, \R, a dot that matches them): then it is
    // matched against many lines joined by LF rather than line by line.
    [[nodiscard]] bool SpansLines() const noexcept { return spansLines_; }

    // The first acceptable match starting at or after from. text is the whole text, so
    // look-behind sees what lies before from.
    [[nodiscard]] TVorRegexStatus Find(std::string_view text, std::size_t from);
    // The next match behind Match() in the same text; an empty match is not found twice.
    [[nodiscard]] TVorRegexStatus FindNext(std::string_view text);
    [[nodiscard]] const TVorRegexMatch& Match() const noexcept { return match_; }

    // The replacement for the last match found in text: \0-\9 and $1 / ${name} give groups (empty
    // when unset), \n, \t and \\ a line break, a tab and a backslash; anything else stands as it is.
    [[nodiscard]] std::string Expand(std::string_view replacement, std::string_view text) const;

private:
    struct TCompiled;
    [[nodiscard]] TVorRegexStatus Search(std::string_view text, std::size_t from, bool emptyAllowedAtFrom);
    [[nodiscard]] bool IsWholeWord(std::string_view text, const TVorRegexMatch& match) const noexcept;
    [[nodiscard]] std::string_view Group(std::string_view text, std::uint32_t number) const noexcept;

    std::unique_ptr<TCompiled> compiled_;
    std::string pattern_;
    bool caseSensitive_ = false;
    bool wholeWordOnly_ = false;
    TTextEncoding encoding_ = TTextEncoding::Windows1252;
    bool spansLines_ = false;
    std::uint32_t stepLimit_;
    TVorRegexError error_;
    TVorRegexMatch match_;
};

// The text of the message for a pattern too complex for the text it was matched against.
inline constexpr const char* kRegexTooComplex = "The pattern is too complex for this text";

}  // namespace vor
