// A keystroke (one key or a two-key sequence and its command) and the ordered keystroke map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "keys/commands.h"
#include "keys/keycodes.h"
#include "keys/shortcut.h"

namespace vor {

class TVorEditKeyStrokes;

class TVorEditKeyStroke {
public:
    TVorEditKeyStroke(const TVorEditKeyStroke&) = delete;
    TVorEditKeyStroke& operator=(const TVorEditKeyStroke&) = delete;

    [[nodiscard]] TVorEditorCommand Command() const noexcept { return command_; }
    void SetCommand(TVorEditorCommand value) noexcept { command_ = value; }

    [[nodiscard]] std::uint16_t Key() const noexcept { return key_; }
    [[nodiscard]] TShiftState Shift() const noexcept { return shift_; }
    // 0 for a single key.
    [[nodiscard]] std::uint16_t Key2() const noexcept { return key2_; }
    [[nodiscard]] TShiftState Shift2() const noexcept { return shift2_; }

    [[nodiscard]] TShortCut ShortCut() const noexcept { return vor::ShortCut(key_, shift_); }
    [[nodiscard]] TShortCut ShortCut2() const noexcept { return vor::ShortCut(key2_, shift2_); }
    // Both raise EVorKeyError, and keep the old keys, when another item already has the resulting pair.
    void SetShortCut(TShortCut value);
    void SetShortCut2(TShortCut value);

    // Copies the command and keys without looking for duplicates.
    void Assign(const TVorEditKeyStroke& source) noexcept;

    // "ecUp - Up " : command, shortcut and second shortcut, as a list of keystrokes shows them.
    [[nodiscard]] std::string DisplayName() const;

    [[nodiscard]] const TVorEditKeyStrokes& Collection() const noexcept { return collection_; }

private:
    friend class TVorEditKeyStrokes;
    explicit TVorEditKeyStroke(const TVorEditKeyStrokes& collection) noexcept : collection_(collection) {}

    void CheckUnique(TShortCut shortCut, TShortCut shortCut2) const;

    const TVorEditKeyStrokes& collection_;
    std::uint16_t key_ = 0;
    TShiftState shift_ = ssNone;
    std::uint16_t key2_ = 0;
    TShiftState shift2_ = ssNone;
    TVorEditorCommand command_ = ecNone;
};

class TVorEditKeyStrokes : public TObject {
public:
    // The owner is the editor the map belongs to; it may be none.
    explicit TVorEditKeyStrokes(TObject* owner = nullptr) noexcept : owner_(owner) {}

    [[nodiscard]] TObject* Owner() const noexcept { return owner_; }
    [[nodiscard]] std::int32_t Count() const noexcept { return static_cast<std::int32_t>(items_.size()); }
    [[nodiscard]] TVorEditKeyStroke& Items(std::int32_t index);
    [[nodiscard]] const TVorEditKeyStroke& Items(std::int32_t index) const;

    TVorEditKeyStroke& AddKeystroke();
    void Clear() noexcept { items_.clear(); }
    // Replaces the items by copies of the source's, duplicates included.
    void Assign(const TVorEditKeyStrokes& source);
    void RestoreDefaults();

    // Each returns the first matching index, or -1. IndexOfKey finds single keys only.
    [[nodiscard]] std::int32_t IndexOfKey(std::uint16_t key, TShiftState shift) const noexcept;
    [[nodiscard]] std::int32_t IndexOfKeyPair(std::uint16_t key, TShiftState shift, std::uint16_t key2,
                                              TShiftState shift2) const noexcept;
    [[nodiscard]] std::int32_t IndexOfShortcutPair(TShortCut shortCut, TShortCut shortCut2) const noexcept;

private:
    TObject* owner_;
    std::vector<std::unique_ptr<TVorEditKeyStroke>> items_;
};

}  // namespace vor
