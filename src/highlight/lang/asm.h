// The x86 assembly highlighter: instructions from a keyword hash list in any letter case, three
// comment notations, strings and numbers with their radix letters.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"
#include "highlight/hashentries.h"

namespace vor {

// The kind that a scanner routine leaves in tokenKind_ for the token just cut. TAsmHighlighter's
// own routines set six of them; tokSpace and tokNull are set by none of them.
enum class TAsmTokenKind : std::uint8_t {
    tokComment = 0,
    tokIdentifier = 1,
    tokKey = 2,
    tokNull = 3,
    tokNumber = 4,
    tokSpace = 5,
    tokString = 6,
    tokSymbol = 7,
};

class TAsmHighlighter : public TCatalogueScanner<TAsmHighlighter, TAsmTokenKind> {
public:
    TAsmHighlighter();

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return attributes_.comment; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return attributes_.identifier; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return attributes_.key; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return attributes_.number; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return attributes_.space; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return attributes_.string; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return attributes_.symbol; }

private:
    // Indexed by the character at run_. Each routine below expects run_ to stand on the first
    // character of its token.
    static const TDispatchTable kDispatch;

    void StringProc();
    void CommentProc();
    void SlashProc();
    void SymbolProc();
    void LowerProc();
    void GreaterProc();
    void NumberProc();
    void IdentProc();
    void OtherProc();

    // Filled in the constructor and only searched afterwards. IdentProc also passes its Count() to
    // the hash function.
    TVorHashEntryList keywords_;

    // Set from AddBasicAttributes in the constructor; the accessors above return these same
    // pointers.
    TBasicAttributes attributes_{};
};

}  // namespace vor
