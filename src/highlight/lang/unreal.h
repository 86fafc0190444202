// The Unreal script highlighter: line and block comments, directive lines, strings and names,
// numbers, symbols, and characters that cannot stand in a script.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TUnrealTokenKind : std::uint8_t {
    tokComment,
    tokDirective,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokUnknown,
};

// The state a line begins in.
enum class TUnrealRange : std::int32_t {
    rngComment = 1,
    rngDirective = 2,
    rngNormal = 4,
};

class TUnrealHighlighter : public TCatalogueScanner<TUnrealHighlighter, TUnrealTokenKind, TUnrealRange> {
public:
    TUnrealHighlighter();

    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    void DirectiveProc();
    void SlashProc();
    // The rest of a block comment or a continued directive.
    void ContinueProc();
    void StringProc();
    void ConcatProc();
    void NumberProc();
    void IdentProc();
    void SymbolProc();
    void UnknownProc();
    void OtherProc();
};

}  // namespace vor
