// What both search walks share: the brackets of a replacing run, the selection of an occurrence
// and the answer for each replacement.
#pragma once

#include "editor/customvoredit.h"

namespace vor {

class TCustomVorEdit::TSearchRun {
public:
    TSearchRun(TCustomVorEdit& edit, TVorSearchReplaceOptions options);
    TSearchRun(const TSearchRun&) = delete;
    TSearchRun& operator=(const TSearchRun&) = delete;

    [[nodiscard]] bool Backwards() const noexcept { return backwards_; }
    [[nodiscard]] bool Replaces() const noexcept { return replaceOne_ || replaceAll_; }
    [[nodiscard]] bool ReplacesAll() const noexcept { return replaceAll_; }

    // A replacing run is an undo step of its own, apart from the typing before and after it; with
    // replace-all one update for the whole run, and without prompts one undo step.
    void Begin();
    // Selects from first to last, the line brought into view, the caret behind the occurrence
    // forwards and at its start backwards, so searching again from the caret finds the next one.
    void Select(TPoint first, TPoint last);
    // What to do with the selected occurrence; raReplaceAll switches the rest of the run to
    // replacing without asking.
    [[nodiscard]] TVorReplaceAction Decide(const std::string& search, const std::string& replace, TPoint at);
    // Tells OnSearchProgress how far the run has come; false when it asked to stop, which it
    // may only while nothing has been replaced.
    [[nodiscard]] bool Progress(std::int64_t done, std::int64_t total);
    // Closes what Begin and Decide opened, in every path. A stopped run puts back the caret and
    // selection it began with.
    void Finish();

private:
    void SeparateUndoGroup();

    TCustomVorEdit& edit_;
    const TPoint caret_;
    const TPoint anchor_;
    const TPoint head_;
    const bool backwards_;
    bool prompt_;
    const bool replaceOne_;
    bool replaceAll_;
    bool undoBlockOpen_ = false;
};

}  // namespace vor
