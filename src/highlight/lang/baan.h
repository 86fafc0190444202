// The Baan 4GL highlighter: comments after a vertical bar, directives, strings, numbers, and
// words that may hold points and dollar signs.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TBaanTokenKind : std::uint8_t {
    tokComment,
    tokDirective,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokSpace,
    tokString,
    tokSymbol,
    tokVariable,
};

class TBaanHighlighter : public TCatalogueScanner<TBaanHighlighter, TBaanTokenKind> {
public:
    TBaanHighlighter();

private:
    static const TDispatchTable kDispatch;

    void CommentProc();
    void StringProc();
    void DirectiveProc();
    void NumberProc();
    void IdentProc();
    void SymbolProc();
    void UnknownProc();
};

}  // namespace vor
