/*
 * Packs a key and its modifiers into one shortcut number, unpacks it and spells it as text. The
 * three conversions walk one modifier table, so packing and unpacking stay in step and the
 * prefixes come out in table order. A key without a name gives empty text.
 */
#include "keys/shortcut.h"

#include <string_view>

namespace vor {
namespace {

// In the order their prefixes are shown.
struct TModifier {
    TShiftState Shift;
    TShortCut ShortCut;
    std::string_view Prefix;
};

// ssLeft, ssDouble and the other mouse bits have no row, so packing drops them.
constexpr TModifier kModifiers[] = {
    {ssShift, scShift, "Shift+"},
    {ssCtrl, scCtrl, "Ctrl+"},
    {ssAlt, scAlt, "Alt+"},
};

struct TKeyName {
    std::uint16_t Key;
    std::string_view Name;
};

// Keys named by their function; digits, letters, keypad digits and F-keys are named by rule below.
// The punctuation names are those of a US keyboard.
constexpr TKeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},
    {VK_TAB, "Tab"},
    {VK_RETURN, "Enter"},
    {VK_SHIFT, "Shift"},
    {VK_CONTROL, "Ctrl"},
    {VK_MENU, "Alt"},
    {VK_PAUSE, "Pause"},
    {VK_CAPITAL, "Caps Lock"},
    {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"},
    {VK_NEXT, "PgDn"},
    {VK_END, "End"},
    {VK_HOME, "Home"},
    {VK_LEFT, "Left"},
    {VK_UP, "Up"},
    {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},
    {VK_INSERT, "Ins"},
    {VK_DELETE, "Del"},
    {VK_MULTIPLY, "Num *"},
    {VK_ADD, "Num +"},
    {VK_SUBTRACT, "Num -"},
    {VK_DECIMAL, "Num Del"},
    {VK_DIVIDE, "Num /"},
    {VK_NUMLOCK, "Num Lock"},
    {VK_SCROLL, "Scroll Lock"},
    {VK_OEM_1, ";"},
    {VK_OEM_PLUS, "="},
    {VK_OEM_COMMA, ","},
    {VK_OEM_MINUS, "-"},
    {VK_OEM_PERIOD, "."},
    {VK_OEM_2, "/"},
    {VK_OEM_3, "`"},
    {VK_OEM_4, "["},
    {VK_OEM_5, "\\"},
    {VK_OEM_6, "]"},
    {VK_OEM_7, "'"},
};

std::string KeyName(std::uint16_t key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    // Keypad digits read like the main ones: 101 is 96 + 5 and gives "5".
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return std::string(1, static_cast<char>('0' + (key - VK_NUMPAD0)));
    // 112 gives "F1", and 135 gives "F24" because 135 - 112 + 1 = 24.
    if (key >= VK_F1 && key <= VK_F24)
        return std::string("F").append(std::to_string(key - VK_F1 + 1));
    for (const TKeyName& row : kKeyNames)
        if (row.Key == key)
            return std::string(row.Name);
    // Codes without a row, such as VK_CLEAR, have no name; ShortCutToText then shows nothing, not
    // even the modifiers.
    return {};
}

}  // namespace

TShortCut ShortCut(std::uint16_t key, TShiftState shift) noexcept
{
    // A code with bits outside the mask would not come back whole from ShortCutToKey, so it gives
    // 0, which the keystroke items treat as no shortcut.
    if ((key & ~scKeyMask) != 0)
        return 0;
    TShortCut result = key;
    for (const TModifier& modifier : kModifiers)
        if ((shift & modifier.Shift) != 0)
            result |= modifier.ShortCut;
    return result;
}

// Undoes ShortCut for keys within the mask; 0 gives key 0 with ssNone, which is how a setter
// clears a shortcut.
TKeyWithShift ShortCutToKey(TShortCut shortCut) noexcept
{
    TKeyWithShift result{static_cast<std::uint16_t>(shortCut & scKeyMask), ssNone};
    for (const TModifier& modifier : kModifiers)
        if ((shortCut & modifier.ShortCut) != 0)
            result.Shift |= modifier.Shift;
    return result;
}

std::string ShortCutToText(TShortCut shortCut)
{
    std::string name = KeyName(shortCut & scKeyMask);
    if (name.empty())
        return {};
    std::string text;
    // VK_LEFT with Shift and Ctrl gives "Shift+Ctrl+Left", whatever order the bits were combined
    // in.
    for (const TModifier& modifier : kModifiers)
        if ((shortCut & modifier.ShortCut) != 0)
            text += modifier.Prefix;
    return text + name;
}

}  // namespace vor
