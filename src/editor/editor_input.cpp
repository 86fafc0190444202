// How keys, characters, focus and the input method become editor commands.
#include <algorithm>

#include "base/codepage.h"
#include "base/utf8.h"
#include "editor/customvoredit.h"
#include "platform/editorhost.h"

namespace vor {

// Turns key presses, typed characters, input-method text and focus changes into editor commands,
// which go through ProcessCommand: an event handler first, RunCommand for commands below
// ecUserFirst, then OnCommandProcessed. A key arrives at KeyDown before its character arrives at
// KeyPress or KeyPressSequence, and stSkipNextChar links the two, so a key that ran a command does
// not type as well. imeSkipCount_ does the same for text that ImeComposition has already entered.
void TCustomVorEdit::ProcessCommand(TVorEditorCommand command, char ch, const TCommandData& data)
{
    if (command >= ecUserFirst) {
        if (OnProcessUserCommand)
            OnProcessUserCommand(this, command, ch, data);
    } else if (OnProcessCommand) {
        OnProcessCommand(this, command, ch, data);
    }
    if (command != ecNone && command < ecUserFirst)
        RunCommand(command, ch, data);
    if (OnCommandProcessed)
        OnCommandProcessed(this, command, ch, data);
}

bool TCustomVorEdit::KeyDown(std::uint16_t& key, TShiftState shift)
{
    // The application sees the key first and may take it by setting it to 0.
    kbdHandler_->ExecuteKeyDown(this, key, shift);
    // A flag left by an earlier key that produced no character must go, or it would swallow the
    // next typed one.
    if (key == 0) {
        stateFlags_.Exclude(TVorStateFlag::stSkipNextChar);
        return false;
    }
    const TVorTranslatedKey translated = keyTranslator_.TranslateKey(*keystrokes_, key, shift, CaretXY());
    if (translated.Command == ecNone) {
        stateFlags_.Exclude(TVorStateFlag::stSkipNextChar);
        return false;
    }
    // Zero tells the caller that the key is used up; the flag drops the character that follows it.
    key = 0;
    stateFlags_.Include(TVorStateFlag::stSkipNextChar);
    TCommandData data;
    if (translated.Data)
        data = *translated.Data;
    ProcessCommand(translated.Command, '\0', data);
    return true;
}

void TCustomVorEdit::KeyPress(char& ch)
{
    if (imeSkipCount_ > 0) {
        --imeSkipCount_;
        return;
    }
    if (stateFlags_.Contains(TVorStateFlag::stSkipNextChar)) {
        stateFlags_.Exclude(TVorStateFlag::stSkipNextChar);
        return;
    }
    kbdHandler_->ExecuteKeyPress(this, ch);
    ProcessCommand(ecChar, ch);
}

void TCustomVorEdit::KeyPressSequence(std::string_view sequence)
{
    if (sequence.size() < 2) {
        char ch = sequence.empty() ? '\0' : sequence.front();
        KeyPress(ch);
        return;
    }
    if (imeSkipCount_ > 0) {
        // Counted in bytes, as ImeComposition sets it: with 6 left, a 3-byte sequence leaves 3.
        imeSkipCount_ = std::max(0, imeSkipCount_ - static_cast<std::int32_t>(sequence.size()));
        return;
    }
    if (stateFlags_.Contains(TVorStateFlag::stSkipNextChar)) {
        stateFlags_.Exclude(TVorStateFlag::stSkipNextChar);
        return;
    }
    // The data holds the whole sequence, which typing prefers over the single char.
    ProcessCommand(ecChar, sequence.front(), TCommandData{std::string(sequence)});
}

std::string TCustomVorEdit::EncodeInput(std::u32string_view text)
{
    std::string result;
    bool refused = false;
    for (const char32_t c : text) {
        unsigned char byte = 0;
        if (encoding_ == TTextEncoding::Utf8)
            utf8::AppendEncoded(c, result);
        else if (codepage::FromUnicode(c, byte))
            result += static_cast<char>(byte);
        else
            refused = true;
    }
    // Refused characters are left out and the rest is returned, with one beep however many were
    // refused.
    if (refused && host_ != nullptr)
        host_->Beep();
    return result;
}

void TCustomVorEdit::EnterFocus()
{
    ProcessCommand(ecEnterFocus, '\0');
    InitializeCaret();
    if (hideSelection_ && HasSelection())
        Invalidate();
}

void TCustomVorEdit::LeaveFocus()
{
    ProcessCommand(ecLeaveFocus, '\0');
    HideCaret();
    // Without a window handle there is no system caret to destroy.
    if (HandleAllocated())
        host_->DestroyCaret();
    if (hideSelection_ && HasSelection())
        Invalidate();
}

void TCustomVorEdit::ImeComposition(const std::string& text)
{
    // The platform repeats the composed characters as key presses afterwards; they are skipped.
    imeSkipCount_ = static_cast<std::int32_t>(text.size());
    ProcessCommand(ecImeStr, '\0', TCommandData{text});
}

}  // namespace vor
