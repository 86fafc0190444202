// Small sets over enumerations of at most 32 members: member n is bit n.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vor {

// Holds a set as one 32-bit word, so copying, comparing and joining sets are single integer
// operations. Include and Exclude change the set in place and return it for chaining, while +
// gives a new union: members 0 and 3 make 1 | 8 = 9.
template <class E>
class TEnumSet {
public:
    constexpr TEnumSet() noexcept = default;
    constexpr TEnumSet(std::initializer_list<E> members) noexcept
    {
        for (const E m : members)
            Include(m);
    }

    // Takes the bits as they are; bits that match no member are kept and count in Empty and ==.
    [[nodiscard]] static constexpr TEnumSet FromBits(std::uint32_t bits) noexcept
    {
        TEnumSet set;
        set.bits_ = bits;
        return set;
    }
    [[nodiscard]] constexpr std::uint32_t Bits() const noexcept { return bits_; }
    [[nodiscard]] constexpr bool Contains(E m) const noexcept { return (bits_ & Bit(m)) != 0; }
    [[nodiscard]] constexpr bool Empty() const noexcept { return bits_ == 0; }

    constexpr TEnumSet& Include(E m) noexcept
    {
        bits_ |= Bit(m);
        return *this;
    }
    constexpr TEnumSet& Exclude(E m) noexcept
    {
        bits_ &= ~Bit(m);
        return *this;
    }

    friend constexpr TEnumSet operator+(TEnumSet a, TEnumSet b) noexcept { return FromBits(a.bits_ | b.bits_); }
    friend constexpr bool operator==(TEnumSet, TEnumSet) noexcept = default;

private:
    // The member's value must be below 32, as a larger shift is undefined.
    static constexpr std::uint32_t Bit(E m) noexcept { return std::uint32_t{1} << static_cast<unsigned>(m); }

    std::uint32_t bits_ = 0;
};

}  // namespace vor
