// A fingerprint of bytes: tells a copy that was cut short or altered from the one that was written.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace vor {

class TChecksum {
public:
    TChecksum();
    ~TChecksum();
    TChecksum(const TChecksum&) = delete;
    TChecksum& operator=(const TChecksum&) = delete;

    void Add(std::string_view bytes);
    [[nodiscard]] std::uint64_t Value() const;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

[[nodiscard]] std::uint64_t ChecksumOf(std::string_view bytes);

}  // namespace vor
