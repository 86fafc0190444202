/*
 * Translates Qt key codes, modifiers and mouse buttons into the virtual key codes and shift states
 * the editor works with. VirtualKeyOf first tries the letter, digit and function-key ranges by
 * arithmetic, then searches the small tables, and the order of the searches decides between keys
 * that share a Qt code. The tables are constant and nothing is kept between calls.
 */
#include "qt/qtkeys.h"

#include <array>

namespace vor {

namespace {

// One pair of a Qt key code and the virtual key code it gives; several rows may lead to the same
// virtual key.
struct KeyRow {
    int QtKey;
    std::uint16_t Key;
};

// Keys whose code does not follow from a range below.
constexpr std::array<KeyRow, 60> kKeys{{
    {Qt::Key_Backspace, VK_BACK},     {Qt::Key_Tab, VK_TAB},           {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},        {Qt::Key_Return, VK_RETURN},     {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},        {Qt::Key_Control, VK_CONTROL},   {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},        {Qt::Key_CapsLock, VK_CAPITAL},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},        {Qt::Key_PageUp, VK_PRIOR},      {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},            {Qt::Key_Home, VK_HOME},         {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},              {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Select, VK_SELECT},      {Qt::Key_Print, VK_SNAPSHOT},    {Qt::Key_Execute, VK_EXECUTE},
    {Qt::Key_Insert, VK_INSERT},      {Qt::Key_Delete, VK_DELETE},     {Qt::Key_Help, VK_HELP},
    {Qt::Key_Menu, VK_APPS},          {Qt::Key_NumLock, VK_NUMLOCK},   {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, VK_OEM_1},    {Qt::Key_Colon, VK_OEM_1},       {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},      {Qt::Key_Comma, VK_OEM_COMMA},   {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},    {Qt::Key_Underscore, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD}, {Qt::Key_Slash, VK_OEM_2},       {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3},    {Qt::Key_AsciiTilde, VK_OEM_3},  {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},    {Qt::Key_Backslash, VK_OEM_5},   {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6},  {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},     {Qt::Key_Exclam, '1'},           {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},        {Qt::Key_Dollar, '4'},           {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},       {Qt::Key_Ampersand, '7'},        {Qt::Key_ParenRight, '0'},
}};

// On the keypad digits and operators have codes of their own.
constexpr std::array<KeyRow, 6> kKeypadKeys{{
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},        {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Slash, VK_DIVIDE},    {Qt::Key_Comma, VK_SEPARATOR},
}};

// Keys whose shifted symbol shares its Qt code with another key's own.
constexpr std::array<KeyRow, 2> kShiftedDigits{{{Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'}}};

// Searches row by row and returns the first match; 0 means no match, so no row may use 0 as its
// key.
template <std::size_t N>
std::uint16_t Find(const std::array<KeyRow, N>& rows, int qtKey)
{
    for (const KeyRow& row : rows)
        if (row.QtKey == qtKey)
            return row.Key;
    return 0;
}

}  // namespace

// The bits are independent and add up: Shift with the left button held gives ssShift | ssLeft. Key
// events leave the buttons at their default, so only the modifier bits can appear.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift = ssNone;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= ssShift;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= ssAlt;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= ssCtrl;
    if (buttons.testFlag(Qt::LeftButton))
        shift |= ssLeft;
    if (buttons.testFlag(Qt::RightButton))
        shift |= ssRight;
    if (buttons.testFlag(Qt::MiddleButton))
        shift |= ssMiddle;
    return shift;
}

std::uint16_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Letters arrive as one code whatever their case, so Key_C gives 'C' with or without Shift.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint16_t>('A' + (qtKey - Qt::Key_A));
    // Key_5 gives '5', or VK_NUMPAD0 + 5 when it comes from the keypad.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::uint16_t>(keypad ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
    // The keypad table goes first: Key_Asterisk would otherwise be found as '8' and Key_Plus as
    // VK_OEM_PLUS. A keypad key without a row here, such as Enter, goes on to the general table.
    if (keypad)
        if (const std::uint16_t key = Find(kKeypadKeys, qtKey); key != 0)
            return key;
    if (const std::uint16_t key = Find(kShiftedDigits, qtKey); key != 0)
        return key;
    return Find(kKeys, qtKey);
}

}  // namespace vor
