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
    using enum TAsmTokenKind;
    static constexpr TAttributeRow<TAsmTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Identifier", "IdentifierAttri", {tokIdentifier}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKey}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
    };

    TAsmHighlighter();

private:
    // Indexed by the character at run_. Each routine below expects run_ to stand on the first
    // character of its token.
    static const TDispatchTable kDispatch;

    void StringProc();
    void CommentProc();
    void SlashProc();
    void LowerProc();
    void GreaterProc();
    void NumberProc();
    void IdentProc();
    void OtherProc();

    // Filled in the constructor and only searched afterwards. IdentProc also passes its Count() to
    // the hash function.
    TVorHashEntryList keywords_;
};

}  // namespace vor
