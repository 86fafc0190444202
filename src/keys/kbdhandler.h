// Routes an editor's key-down and key-press events through handler chains before the application's own.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/object.h"
#include "keys/keycodes.h"

namespace vor {

// Key events take the key by reference: a handler that sets it to 0 (#0 for a character) has taken it.
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

class TVorEditKbdHandler {
public:
    // Takes over the editor's two key-event slots, keeping what they held as the application's events.
    // The slots must outlive the handler, which puts the application's events back when it goes.
    TVorEditKbdHandler(TKeyEvent& editorKeyDown, TKeyPressEvent& editorKeyPress);
    ~TVorEditKbdHandler();
    TVorEditKbdHandler(const TVorEditKbdHandler&) = delete;
    TVorEditKbdHandler& operator=(const TVorEditKbdHandler&) = delete;

    // The editor's OnKeyDown / OnKeyPress properties: the application's events behind the chains.
    [[nodiscard]] const TKeyEvent& OnKeyDown() const noexcept { return innerKeyDown_; }
    void SetOnKeyDown(TKeyEvent value);
    [[nodiscard]] const TKeyPressEvent& OnKeyPress() const noexcept { return innerKeyPress_; }
    void SetOnKeyPress(TKeyPressEvent value);

    // Handlers are asked from the last added to the first; they stay for the handler's life.
    void AddKeyDownHandler(TKeyEvent handler) { keyDownChain_.push_back(std::move(handler)); }
    void AddKeyPressHandler(TKeyPressEvent handler) { keyPressChain_.push_back(std::move(handler)); }

    // A dispatch started from inside a handler of the same kind is ignored.
    void ExecuteKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);
    void ExecuteKeyPress(TObject* sender, char& key);

private:
    void HookEditorEvents();

    TKeyEvent& editorKeyDown_;
    TKeyPressEvent& editorKeyPress_;
    std::vector<TKeyPressEvent> keyPressChain_;
    TKeyPressEvent innerKeyPress_;
    bool keyPressBusy_ = false;
    std::vector<TKeyEvent> keyDownChain_;
    TKeyEvent innerKeyDown_;
    bool keyDownBusy_ = false;
};

}  // namespace vor
