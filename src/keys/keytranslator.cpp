#include "keys/keytranslator.h"

#include "keys/keystrokes.h"

namespace vor {
namespace {

// Keys outside this range (editing keys below it, and the bare Shift, Ctrl and Alt keys) never start a
// sequence and end a pending one.
constexpr std::uint16_t kFirstSequenceKey = 30;
constexpr std::uint16_t kLastSequenceKey = 145;

}  // namespace

TVorTranslatedKey TVorKeyTranslator::TranslateKey(const TVorEditKeyStrokes& keystrokes, std::uint16_t key,
                                                  TShiftState shift, TPoint caret)
{
    std::int32_t found = keystrokes.IndexOfKeyPair(lastKey_, lastShift_, key, shift);
    if (found < 0)
        found = keystrokes.IndexOfKey(key, shift);

    TVorTranslatedKey result;
    if (found >= 0)
        result.Command = keystrokes.Items(found).Command();

    if (result.Command != ecNone || key < kFirstSequenceKey || key > kLastSequenceKey) {
        lastKey_ = 0;
        lastShift_ = ssNone;
    } else {
        lastKey_ = key;
        lastShift_ = shift;
    }

    if (result.Command >= ecSetMarker0 && result.Command <= ecSetMarker9)
        result.Data = caret;
    return result;
}

}  // namespace vor
