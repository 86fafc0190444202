// The highlighter of '#'-comment key files (.conf, .desktop, systemd units, .gitconfig,
// .editorconfig): sections, keys, their values, and comment lines; a value ending in a backslash
// goes on over the next line.
#pragma once

#include <cstdint>

#include "highlight/catalogue.h"

namespace vor {

enum class TConfigTokenKind : std::uint8_t {
    tokComment,
    tokKey,
    tokNull,
    tokSection,
    tokSpace,
    tokSymbol,
    tokValue,
};

enum class TConfigRange : std::int32_t { rngNormal = 0, rngContinued = 1 };

class TConfigHighlighter : public TCatalogueScanner<TConfigHighlighter, TConfigTokenKind, TConfigRange> {
public:
    using enum TConfigTokenKind;
    static constexpr TAttributeRow<TConfigTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic, clGray},
        {"Key", "KeyNameAttri", {tokKey}, arIdentifier, {}, clNavy},
        {"Section", "SectionAttri", {tokSection}, arKeyword, kBold},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Value", "ValueAttri", {tokValue}, arString, {}, clMaroon},
    };

    TConfigHighlighter();

    [[nodiscard]] THighlighterAttributes* KeyNameAttri() const noexcept { return Published("KeyNameAttri"); }
    [[nodiscard]] THighlighterAttributes* SectionAttri() const noexcept { return Published("SectionAttri"); }
    [[nodiscard]] THighlighterAttributes* ValueAttri() const noexcept { return Published("ValueAttri"); }

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

private:
    static const TDispatchTable kDispatch;

    // Where on its line the scan is.
    enum class TPhase : std::uint8_t { phLineStart, phAfterKey, phAfterSection, phValue };

    void FirstWordProc();
    void KeyProc();
    void SectionProc();
    // The rest of the line as a value; the next line goes on with it after a final backslash.
    void ValueProc();
    void RestProc();

    TPhase phase_ = TPhase::phLineStart;
    bool continued_ = false;
    bool endsWithBackslash_ = false;
};

}  // namespace vor
