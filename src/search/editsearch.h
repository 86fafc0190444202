// TVorEditSearch: every occurrence of a fixed pattern in one line of text, found with a skip table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/textencoding.h"
#include "search/blockfilter.h"
#include "search/searchtables.h"

namespace vor {

// Positions are 1-based; 0 means "none". Occurrences never overlap: after a hit the search goes on
// behind it. The engine keeps a view of the text between FirstMatch and the last NextMatch, so the
// text must stay alive and unchanged meanwhile.
class TVorEditSearch : public TObject {
public:
    TVorEditSearch();
    ~TVorEditSearch() override;

    [[nodiscard]] const std::string& Pattern() const noexcept { return pattern_; }
    void SetPattern(std::string_view value);
    [[nodiscard]] bool CaseSensitive() const noexcept { return caseSensitive_; }
    void SetCaseSensitive(bool value) noexcept;
    [[nodiscard]] bool WholeWordOnly() const noexcept { return wholeWordOnly_; }
    void SetWholeWordOnly(bool value) noexcept { wholeWordOnly_ = value; }
    // The encoding of the text searched, Windows-1252 unless set. In UTF-8 text ignoring case folds
    // ASCII and Latin-1 letters, and any non-ASCII character counts as part of a word.
    [[nodiscard]] TTextEncoding Encoding() const noexcept { return encoding_; }
    void SetEncoding(TTextEncoding value) noexcept;

    // Fills the match list with every occurrence, left to right; returns their number.
    // An empty pattern raises EVorSearchError.
    std::int32_t FindAllInLine(std::string_view text);
    std::int32_t FirstMatch(std::string_view text);
    std::int32_t NextMatch();

    [[nodiscard]] std::int32_t MatchCount() const noexcept { return static_cast<std::int32_t>(matches_.size()); }
    // 0 outside the list.
    [[nodiscard]] std::int32_t MatchAt(std::int32_t index) const noexcept;
    // After the text changed at position, moves the later matches left by delta.
    void ShiftMatches(std::int32_t position, std::int32_t delta) noexcept;

    // The fold under which every byte that may compare equal to a pattern byte compares equal to
    // it: a search through it finds every occurrence this engine accepts, and perhaps more.
    [[nodiscard]] const TVorFoldTable& WidestFold() const noexcept { return *fold_; }

    // Whether the occurrence just matched is bounded by delimiters or the ends of the text.
    [[nodiscard]] virtual bool IsWholeWordMatch() const noexcept;

protected:
    [[nodiscard]] std::string_view Text() const noexcept { return text_; }
    // 0-based offset of the occurrence just matched.
    [[nodiscard]] std::ptrdiff_t MatchOffset() const noexcept
    {
        return run_ - static_cast<std::ptrdiff_t>(pattern_.size()) + 1;
    }

private:
    void ChooseFold() noexcept;
    void BuildTables();
    template <bool Folded>
    [[nodiscard]] std::int32_t Scan();
    // Compares the pattern at start in full and, when it is there, makes it the current occurrence.
    template <bool Folded>
    [[nodiscard]] bool AcceptAt(std::ptrdiff_t start);

    std::string pattern_;
    // The pattern as it compares: each byte through the fold table.
    std::string foldedPattern_;
    bool caseSensitive_ = false;
    bool wholeWordOnly_ = false;
    TTextEncoding encoding_ = TTextEncoding::Windows1252;
    // The fold of the skip tables. Where a byte's fold depends on the byte before it (UTF-8 text,
    // case ignored), it is the widest of them, and each pattern position has its own fold besides.
    const TVorFoldTable* fold_;
    std::vector<const TVorFoldTable*> positionFolds_;
    bool tablesValid_ = false;
    // Skip distance per byte, the fold already applied; 1 exactly for the bytes that compare equal
    // to the pattern's last one.
    std::array<std::int32_t, 256> shift_{};
    // Distance from the pattern's last byte back to its previous occurrence in the pattern.
    std::ptrdiff_t lookAt_ = 0;
    // Runs ahead of the skip table wherever a whole block of starts fits into the text.
    TVorBlockFilter filter_;
    bool filterUsable_ = false;

    std::string_view text_;
    // Offset of the text byte aligned with the pattern's last byte.
    std::ptrdiff_t run_ = 0;
    std::vector<std::int32_t> matches_;
};

}  // namespace vor
