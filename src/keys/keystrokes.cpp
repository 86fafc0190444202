/*
 * Keeps the ordered list of keystrokes and finds the item for a key, a key pair or a packed
 * shortcut. Items store raw keys and shift states and pack them on demand; their shortcut setters
 * ask the owning list for a clash before they write, while copying and restoring defaults write
 * the fields directly. Searches run from the front, so among duplicates the lowest index wins.
 */
#include "keys/keystrokes.h"

#include <cassert>

#include "base/exceptions.h"
#include "keys/commandidents.h"
#include "keys/defaultkeystrokes.h"

namespace vor {

void TVorEditKeyStroke::CheckUnique(TShortCut shortCut, TShortCut shortCut2) const
{
    const std::int32_t found = collection_.IndexOfShortcutPair(shortCut, shortCut2);
    // The match may be this very item, when a shortcut is set to the value it already has; that is
    // no clash.
    if (found >= 0 && &collection_.Items(found) != this)
        throw EVorKeyError(msg::ShortcutExists);
}

void TVorEditKeyStroke::SetShortCut(TShortCut value)
{
    // Only the pair with the current second key is checked: a second key set later is checked then.
    if (value != 0)
        CheckUnique(value, ShortCut2());
    // The fields change only after the check has passed, which is how a throw leaves the old keys
    // in place.
    const TKeyWithShift keys = ShortCutToKey(value);
    key_ = keys.Key;
    shift_ = keys.Shift;
}

// Items may share a first key while their second keys differ: with Ctrl+K, B in the list, Ctrl+K,
// C passes the check, but a second Ctrl+K, B throws.
void TVorEditKeyStroke::SetShortCut2(TShortCut value)
{
    if (value != 0)
        CheckUnique(ShortCut(), value);
    const TKeyWithShift keys = ShortCutToKey(value);
    key2_ = keys.Key;
    shift2_ = keys.Shift;
}

void TVorEditKeyStroke::Assign(const TVorEditKeyStroke& source) noexcept
{
    command_ = source.command_;
    key_ = source.key_;
    shift_ = source.shift_;
    key2_ = source.key2_;
    shift2_ = source.shift2_;
}

std::string TVorEditKeyStroke::DisplayName() const
{
    std::string text = CommandToText(command_) + " - " + ShortCutToText(ShortCut());
    // Without a second shortcut its text is empty, which leaves a trailing space; without a first
    // one the text ends after " - ".
    if (ShortCut() != 0)
        text.append(" ").append(ShortCutToText(ShortCut2()));
    return text;
}

TVorEditKeyStroke& TVorEditKeyStrokes::Items(std::int32_t index)
{
    assert(index >= 0 && index < Count());
    return *items_[static_cast<std::size_t>(index)];
}

const TVorEditKeyStroke& TVorEditKeyStrokes::Items(std::int32_t index) const
{
    assert(index >= 0 && index < Count());
    return *items_[static_cast<std::size_t>(index)];
}

TVorEditKeyStroke& TVorEditKeyStrokes::AddKeystroke()
{
    // The constructor is private, so std::make_unique could not call it. Each item has its own
    // allocation, so references to it survive later additions and end with Clear, Assign or
    // RestoreDefaults.
    items_.push_back(std::unique_ptr<TVorEditKeyStroke>(new TVorEditKeyStroke(*this)));
    return *items_.back();
}

void TVorEditKeyStrokes::Assign(const TVorEditKeyStrokes& source)
{
    // Without this, Clear would destroy the source's items before they are copied.
    if (&source == this)
        return;
    Clear();
    for (const auto& item : source.items_)
        AddKeystroke().Assign(*item);
}

void TVorEditKeyStrokes::RestoreDefaults()
{
    Clear();
    for (const TVorDefaultKeyStroke& row : DefaultKeyStrokes()) {
        // A new item starts with a zero second key, so each row becomes a single-key item.
        TVorEditKeyStroke& item = AddKeystroke();
        item.key_ = row.Key;
        item.shift_ = row.Shift;
        item.command_ = row.Command;
    }
}

std::int32_t TVorEditKeyStrokes::IndexOfKey(std::uint16_t key, TShiftState shift) const noexcept
{
    for (std::int32_t i = 0; i < Count(); ++i) {
        const TVorEditKeyStroke& item = Items(i);
        // An item with a second key is passed over, so a sequence does not fire on its first key
        // alone.
        if (item.key_ == key && item.shift_ == shift && item.key2_ == 0)
            return i;
    }
    return -1;
}

std::int32_t TVorEditKeyStrokes::IndexOfKeyPair(std::uint16_t key, TShiftState shift, std::uint16_t key2,
                                                 TShiftState shift2) const noexcept
{
    for (std::int32_t i = 0; i < Count(); ++i) {
        const TVorEditKeyStroke& item = Items(i);
        if (item.key_ == key && item.shift_ == shift && item.key2_ == key2 && item.shift2_ == shift2)
            return i;
    }
    return -1;
}

std::int32_t TVorEditKeyStrokes::IndexOfShortcutPair(TShortCut shortCut, TShortCut shortCut2) const noexcept
{
    for (std::int32_t i = 0; i < Count(); ++i) {
        const TVorEditKeyStroke& item = Items(i);
        // Packed values are compared, so shift bits that packing drops, such as ssLeft, make no
        // difference here.
        if (item.ShortCut() == shortCut && item.ShortCut2() == shortCut2)
            return i;
    }
    return -1;
}

}  // namespace vor
