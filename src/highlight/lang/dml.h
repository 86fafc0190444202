// The Gembase highlighter: comments after an exclamation mark, strings, variables, numbers, and
// words whose class depends on the character before them (qualifiers after a slash, special
// variables after a percent sign).
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TDmlTokenKind : std::uint8_t {
    tokBlock,
    tokComment,
    tokForm,
    tokFunction,
    tokIdentifier,
    tokKey,
    tokNull,
    tokNumber,
    tokQualifier,
    tokSpace,
    tokSpecial,
    tokString,
    tokSymbol,
    tokVariable,
};

// The language keeps no construct open between lines; its range stays at this value.
enum class TDmlRange : std::int32_t {
    rngUnknown = 3,
};

class TDmlHighlighter : public TCatalogueScanner<TDmlHighlighter, TDmlTokenKind, TDmlRange> {
public:
    TDmlHighlighter();

private:
    static const TDispatchTable kDispatch;

    void ExclamationProc();
    void StringProc();
    void VariableProc();
    void NumberProc();
    void IdentProc();
    void SymbolProc();
};

}  // namespace vor
