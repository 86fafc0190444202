// A string list hashed into 127 buckets for fast exact lookup of words: the keyword lists of the
// HP48 highlighter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vor {

class TSpeedStringList;

struct TSpeedListObject {
    std::string Text;
    const TSpeedStringList* Owner = nullptr;
};

class TSpeedStringList {
public:
    static constexpr int kBuckets = 127;

    TSpeedStringList() = default;
    TSpeedStringList(const TSpeedStringList&) = delete;
    TSpeedStringList& operator=(const TSpeedStringList&) = delete;

    // The bucket of a text, 1..127: its CRC-16/KERMIT modulo 127, plus 1.
    [[nodiscard]] static int BucketOf(std::string_view text) noexcept;

    // Appends the text to its bucket (duplicates are kept) and answers its index in the whole list.
    int Add(std::string_view text);
    // The first entry of the text's bucket whose text is identical; null when none is.
    [[nodiscard]] const TSpeedListObject* Find(std::string_view text) const noexcept;
    void Clear();
    [[nodiscard]] int Count() const noexcept;

    // One entry per line (lines end with CR LF, LF or CR), after clearing.
    void SetText(std::string_view text);
    // The entries bucket by bucket, each bucket in the order of adding, each ended by CR LF.
    [[nodiscard]] std::string Text() const;

    // For tests: where a bucket's entries begin in the whole list, and how many it has room for.
    [[nodiscard]] int BucketStart(int bucket) const noexcept { return Slot(bucket).start; }
    [[nodiscard]] int BucketCapacity(int bucket) const noexcept { return Slot(bucket).capacity; }

private:
    struct TBucket {
        int start = 0;
        int capacity = 0;
        std::vector<TSpeedListObject> items;
    };
    [[nodiscard]] const TBucket& Slot(int bucket) const noexcept { return buckets_[static_cast<std::size_t>(bucket - 1)]; }

    std::array<TBucket, kBuckets> buckets_;
};

}  // namespace vor
