// Turns key-downs into editor commands through a keystroke map, including two-key sequences.
#pragma once

#include <cstdint>
#include <optional>

#include "base/types.h"
#include "keys/commands.h"
#include "keys/keycodes.h"

namespace vor {

class TVorEditKeyStrokes;

struct TVorTranslatedKey {
    TVorEditorCommand Command = ecNone;
    // The caret position for the set-bookmark commands, which mark where the key was pressed.
    std::optional<TPoint> Data;
};

// The editor keeps one of these: it remembers an unmatched key as the possible start of a sequence.
class TVorKeyTranslator {
public:
    TVorTranslatedKey TranslateKey(const TVorEditKeyStrokes& keystrokes, std::uint16_t key, TShiftState shift,
                                   TPoint caret);

    [[nodiscard]] std::uint16_t LastKey() const noexcept { return lastKey_; }
    [[nodiscard]] TShiftState LastShift() const noexcept { return lastShift_; }

private:
    std::uint16_t lastKey_ = 0;
    TShiftState lastShift_ = ssNone;
};

}  // namespace vor
