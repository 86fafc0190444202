// Raw memory for large arrays: big sizes come straight from the kernel with huge pages advised,
// so untouched capacity costs no resident memory and growing does not copy.
#pragma once

#include <cstddef>

namespace vor {

class TBigBlock {
public:
    TBigBlock() = default;
    explicit TBigBlock(std::size_t size) { Resize(size); }
    TBigBlock(const TBigBlock&) = delete;
    TBigBlock& operator=(const TBigBlock&) = delete;
    TBigBlock(TBigBlock&& other) noexcept;
    TBigBlock& operator=(TBigBlock&& other) noexcept;
    ~TBigBlock() { Release(); }

    // Keeps the first min(old, new) bytes; throws std::bad_alloc when memory runs out.
    void Resize(std::size_t size);
    void Release() noexcept;

    [[nodiscard]] char* Data() const noexcept { return data_; }
    [[nodiscard]] std::size_t Size() const noexcept { return size_; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace vor
