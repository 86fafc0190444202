// The compact per-line record of the line buffer (private to its implementation).
#pragma once

#include <cstdint>
#include <string>

#include "text/stringlist.h"

namespace vor {

// A line whose text was set or changed after loading, or that carries an object.
struct TVorEditStringList::OwnedLine {
    std::string text;
    TObject* object = nullptr;
};

// 16 bytes per line. `ref` is 0 for an empty line, an OwnedLine pointer (bit 0 clear), or a slice
// of the loaded block (bit 0 set; offset in bits 1..37, length in bits 38..63). `meta` keeps the
// line flags in bits 0..2 and the expanded length, saturated, in bits 3..31.
struct TVorEditStringList::LineRec {
    std::uint64_t ref;
    TLineRange range;
    std::uint32_t meta;

    static constexpr int kOffsetBits = 37;
    static constexpr int kLengthBits = 26;
    static constexpr std::uint64_t kMaxOffset = (std::uint64_t{1} << kOffsetBits) - 1;
    static constexpr std::uint64_t kMaxLength = (std::uint64_t{1} << kLengthBits) - 1;
    static constexpr std::int64_t kMaxExpanded = (std::int64_t{1} << 29) - 1;

    // A line as Add and Insert make it: no text yet, range -1, length stale.
    static constexpr LineRec Fresh() noexcept { return LineRec{0, -1, lfLengthStale}; }
    static constexpr bool FitsSlice(std::size_t offset, std::size_t length) noexcept
    {
        return offset <= kMaxOffset && length <= kMaxLength;
    }

    [[nodiscard]] bool IsSlice() const noexcept { return (ref & 1U) != 0; }
    [[nodiscard]] std::size_t SliceOffset() const noexcept
    {
        return static_cast<std::size_t>((ref >> 1) & kMaxOffset);
    }
    [[nodiscard]] std::size_t SliceLength() const noexcept
    {
        return static_cast<std::size_t>(ref >> (1 + kOffsetBits));
    }
    void SetSlice(std::size_t offset, std::size_t length) noexcept
    {
        ref = 1U | (static_cast<std::uint64_t>(offset) << 1) | (static_cast<std::uint64_t>(length) << (1 + kOffsetBits));
    }
    [[nodiscard]] OwnedLine* Owned() const noexcept { return reinterpret_cast<OwnedLine*>(static_cast<std::uintptr_t>(ref)); }

    [[nodiscard]] TLineFlags Flags() const noexcept { return static_cast<TLineFlags>(meta & 7U); }
    [[nodiscard]] std::int32_t ExpandedLength() const noexcept { return static_cast<std::int32_t>(meta >> 3); }
    void SetExpanded(std::int64_t length, TLineFlags flags) noexcept
    {
        if (length > kMaxExpanded)
            length = kMaxExpanded;
        meta = (static_cast<std::uint32_t>(length) << 3) | flags;
    }
};


// Opens the list's update bracket for the lifetime of the object, closing it even on failure.
class TVorEditStringList::UpdateBracket {
public:
    explicit UpdateBracket(TVorEditStringList& list) : list_(list) { list_.BeginUpdate(); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;
    ~UpdateBracket() { list_.EndUpdate(); }

private:
    TVorEditStringList& list_;
};

}  // namespace vor
