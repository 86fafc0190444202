// The compact per-line record of the line buffer (private to its implementation).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text/stringlist.h"

namespace vor {

// A line whose text was set or changed after loading, or that carries an object.
struct TVorEditStringList::OwnedLine {
    std::string text;
    TObject* object = nullptr;
};

// 16 bytes per line. The low two bits of `ref` say where the text is:
//   00  an OwnedLine pointer, or 0 for an empty line without object;
//   01  a slice of the loaded text: offset in bits 2..38, length in bits 39..63;
//   10  inline: the length in bits 2..4 and up to seven characters in bytes 1..7.
// `meta` keeps the line flags in bits 0..2 and the expanded length, saturated, in bits 3..31.
struct TVorEditStringList::LineRec {
    std::uint64_t ref;
    TLineRange range;
    std::uint32_t meta;

    static constexpr std::uint64_t kTagMask = 3;
    static constexpr std::uint64_t kSliceTag = 1;
    static constexpr std::uint64_t kInlineTag = 2;
    static constexpr int kOffsetBits = 37;
    static constexpr std::uint64_t kMaxOffset = (std::uint64_t{1} << kOffsetBits) - 1;
    static constexpr std::uint64_t kMaxSliceLength = (std::uint64_t{1} << (62 - kOffsetBits)) - 1;
    static constexpr std::size_t kMaxInline = 7;
    static constexpr std::int64_t kMaxExpanded = kMaxLineCells;

    // A line as Add and Insert make it: no text yet, range -1, length stale.
    static constexpr LineRec Fresh() noexcept { return LineRec{0, -1, lfLengthStale}; }
    static constexpr bool FitsSlice(std::size_t offset, std::size_t length) noexcept
    {
        return offset <= kMaxOffset && length <= kMaxSliceLength;
    }

    [[nodiscard]] bool IsOwned() const noexcept { return ref != 0 && (ref & kTagMask) == 0; }
    [[nodiscard]] bool IsSlice() const noexcept { return (ref & kTagMask) == kSliceTag; }
    [[nodiscard]] bool IsInline() const noexcept { return (ref & kTagMask) == kInlineTag; }
    [[nodiscard]] OwnedLine* Owned() const noexcept
    {
        return reinterpret_cast<OwnedLine*>(static_cast<std::uintptr_t>(ref));
    }

    [[nodiscard]] std::size_t SliceOffset() const noexcept { return static_cast<std::size_t>((ref >> 2) & kMaxOffset); }
    [[nodiscard]] std::size_t SliceLength() const noexcept { return static_cast<std::size_t>(ref >> (2 + kOffsetBits)); }
    void SetSlice(std::size_t offset, std::size_t length) noexcept
    {
        ref = kSliceTag | (static_cast<std::uint64_t>(offset) << 2) | (static_cast<std::uint64_t>(length) << (2 + kOffsetBits));
    }

    [[nodiscard]] std::string_view InlineText() const noexcept
    {
        static_assert(std::endian::native == std::endian::little, "inline texts live in the high bytes of ref");
        return {reinterpret_cast<const char*>(&ref) + 1, static_cast<std::size_t>((ref >> 2) & 7U)};
    }
    void SetInline(std::string_view text) noexcept
    {
        ref = kInlineTag | (static_cast<std::uint64_t>(text.size()) << 2);
        std::memcpy(reinterpret_cast<char*>(&ref) + 1, text.data(), text.size());
    }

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
