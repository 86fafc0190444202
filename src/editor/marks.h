// Marks: positions shown by a glyph in the gutter, among them the ten bookmarks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/event.h"
#include "base/object.h"

namespace vor {

class TCustomVorEdit;

class TVorEditMark : public TObject {
public:
    explicit TVorEditMark(TCustomVorEdit* owner) noexcept : edit_(owner) {}

    [[nodiscard]] std::int32_t Line() const noexcept { return line_; }
    virtual void SetLine(std::int32_t value);
    [[nodiscard]] std::int32_t Char() const noexcept { return char_; }
    virtual void SetChar(std::int32_t value) { char_ = value; }
    [[nodiscard]] std::int32_t ImageIndex() const noexcept { return imageIndex_; }
    virtual void SetImageIndex(std::int32_t value);
    [[nodiscard]] bool Visible() const noexcept { return visible_; }
    void SetVisible(bool value);
    [[nodiscard]] bool InternalImage() const noexcept { return internalImage_; }
    void SetInternalImage(bool value);
    [[nodiscard]] std::int32_t BookmarkNumber() const noexcept { return bookmarkNumber_; }
    void SetBookmarkNumber(std::int32_t value) noexcept { bookmarkNumber_ = value; }
    [[nodiscard]] bool IsBookmark() const noexcept { return bookmarkNumber_ >= 0; }

    // The owning editor while its mark list still holds this mark; none otherwise.
    [[nodiscard]] virtual TCustomVorEdit* Edit();

private:
    void RepaintLine(std::int32_t line);

    std::int32_t line_ = 0;
    std::int32_t char_ = 0;
    std::int32_t imageIndex_ = 0;
    TCustomVorEdit* edit_;
    bool visible_ = false;
    bool internalImage_ = false;
    std::int32_t bookmarkNumber_ = -1;
};

// The marks of one editor, in the order they were added; the list owns them.
class TVorEditMarkList : public TObject {
public:
    static constexpr std::size_t kMarksPerLine = 16;
    using TMarksOfLine = std::array<TVorEditMark*, kMarksPerLine>;

    explicit TVorEditMarkList(TCustomVorEdit* edit) noexcept : edit_(edit) {}
    ~TVorEditMarkList() override;

    std::int32_t AddMark(TVorEditMark* mark);
    // Takes the mark out of the list without releasing it.
    void RemoveMark(TVorEditMark* mark);
    // Takes every mark out without releasing any (the bookmark slots keep theirs).
    void Detach();
    [[nodiscard]] bool Contains(const TVorEditMark* mark) const noexcept;
    [[nodiscard]] std::int32_t Count() const noexcept { return static_cast<std::int32_t>(marks_.size()); }
    [[nodiscard]] TVorEditMark* MarkAt(std::int32_t index) const noexcept;
    // The first sixteen marks of the line, in list order; the rest of the array is none.
    [[nodiscard]] TMarksOfLine MarksOfLine(std::int32_t line) const noexcept;
    [[nodiscard]] TCustomVorEdit* Edit() const noexcept { return edit_; }

    TNotifyEvent OnChange;

private:
    void Changed();

    TCustomVorEdit* edit_;
    std::vector<TVorEditMark*> marks_;
};

}  // namespace vor
