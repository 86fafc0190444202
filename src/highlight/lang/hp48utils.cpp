/*
 * Keeps words in hash buckets, so that a lookup compares only the entries sharing one bucket.
 * Adding and finding both go through BucketOf, which numbers buckets from 1 while the array counts
 * from 0. Each bucket also records how many entries lie in the buckets before it, which gives an
 * index in the whole list, or the total, without walking the list.
 */
#include "highlight/lang/hp48utils.h"

namespace vor {

namespace {

// CRC-16 with the reflected polynomial 0x8408, four bits at a time.
constexpr std::array<std::uint16_t, 16> kNibbleCrc = [] {
    std::array<std::uint16_t, 16> table{};
    for (std::uint16_t i = 0; i < 16; ++i) {
        std::uint16_t crc = i;
        for (int bit = 0; bit < 4; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408) : static_cast<std::uint16_t>(crc >> 1);
        table[i] = crc;
    }
    return table;
}();

std::uint16_t Crc16(std::string_view text) noexcept
{
    std::uint16_t crc = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The low half of the byte goes in before the high half, as a reflected CRC needs; the
        // other order would give different values.
        crc = static_cast<std::uint16_t>((crc >> 4) ^ kNibbleCrc[(crc ^ byte) & 0xF]);
        crc = static_cast<std::uint16_t>((crc >> 4) ^ kNibbleCrc[(crc ^ (byte >> 4)) & 0xF]);
    }
    return crc;
}

}  // namespace

int TSpeedStringList::BucketOf(std::string_view text) noexcept { return Crc16(text) % kBuckets + 1; }

int TSpeedStringList::Add(std::string_view text)
{
    const int bucket = BucketOf(text);
    TBucket& slot = buckets_[static_cast<std::size_t>(bucket - 1)];
    if (static_cast<int>(slot.items.size()) == slot.capacity) {
        slot.capacity = 2 * slot.capacity + 1;
        slot.items.reserve(static_cast<std::size_t>(slot.capacity));
    }
    slot.items.push_back({std::string(text), this});
    // The 1-based bucket number, used as an array index, already names the next slot. Raising
    // start from there on means an index answered earlier goes stale once a word enters a lower
    // bucket.
    for (int higher = bucket; higher < kBuckets; ++higher)
        ++buckets_[static_cast<std::size_t>(higher)].start;
    return slot.start + static_cast<int>(slot.items.size()) - 1;
}

const TSpeedListObject* TSpeedStringList::Find(std::string_view text) const noexcept
{
    // The answer points into the bucket's vector, so it is valid only until Clear or an Add that
    // makes this bucket reallocate.
    for (const TSpeedListObject& entry : Slot(BucketOf(text)).items)
        if (entry.Text == text)
            return &entry;
    return nullptr;
}

void TSpeedStringList::Clear()
{
    for (TBucket& slot : buckets_)
        slot = TBucket{};
}

int TSpeedStringList::Count() const noexcept
{
    const TBucket& last = buckets_.back();
    return last.start + static_cast<int>(last.items.size());
}

void TSpeedStringList::SetText(std::string_view text)
{
    Clear();
    std::size_t at = 0;
    while (at < text.size()) {
        // A blank line adds an empty entry, but a line end closing the text adds nothing more: A,
        // CR LF, CR LF, B, CR LF gives A, an empty text and B.
        const std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            Add(text.substr(at));
            break;
        }
        Add(text.substr(at, end - at));
        at = end + 1;
        if (text[end] == '\r' && at < text.size() && text[at] == '\n')
            ++at;
    }
}

std::string TSpeedStringList::Text() const
{
    std::string text;
    for (const TBucket& slot : buckets_)
        for (const TSpeedListObject& entry : slot.items)
            text.append(entry.Text).append("\r\n");
    return text;
}

}  // namespace vor
