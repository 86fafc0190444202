/*
 * Keeps one block of raw memory, taken from the C heap or from an anonymous mapping depending on
 * its size. No flag records which: the size alone tells how a block must be resized and freed, so
 * pointer and size have to change together. An empty block is a null pointer with size 0.
 */
#include "text/bigblock.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace vor {

namespace {

// Below this the C heap is cheaper than a mapping of its own.
constexpr std::size_t kMapThreshold = 1U << 20;

// The threshold itself counts as mapped: 1048576 bytes are mapped, 1048575 come from the heap.
bool IsMapped(std::size_t size) noexcept { return size >= kMapThreshold; }

char* Map(std::size_t size)
{
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    ::madvise(p, size, MADV_HUGEPAGE);
    return static_cast<char*>(p);
}

}  // namespace

TBigBlock::TBigBlock(TBigBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

TBigBlock& TBigBlock::operator=(TBigBlock&& other) noexcept
{
    // Without this check, a self-move would release the very block it is meant to keep.
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void TBigBlock::Release() noexcept
{
    if (data_ == nullptr)
        return;
    if (IsMapped(size_))
        ::munmap(data_, size_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = 0;
}

void TBigBlock::Resize(std::size_t size)
{
    if (size == size_)
        return;
    if (size == 0) {
        Release();
        return;
    }
    char* fresh = nullptr;
    if (IsMapped(size) && IsMapped(size_)) {
        // A failed mremap leaves the old mapping as it was, so the object is still valid when
        // bad_alloc is thrown; the same goes for realloc below.
        void* p = ::mremap(data_, size_, size, MREMAP_MAYMOVE);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        if (size > size_)
            ::madvise(p, size, MADV_HUGEPAGE);
        data_ = static_cast<char*>(p);
        size_ = size;
        return;
    }
    if (!IsMapped(size) && (data_ == nullptr || !IsMapped(size_))) {
        void* p = std::realloc(data_, size);
        if (p == nullptr)
            throw std::bad_alloc();
        data_ = static_cast<char*>(p);
        size_ = size;
        return;
    }
    // Crossing the threshold: copy between the two kinds of memory.
    if (IsMapped(size)) {
        fresh = Map(size);
    } else {
        fresh = static_cast<char*>(std::malloc(size));
        if (fresh == nullptr)
            throw std::bad_alloc();
    }
    if (data_ != nullptr)
        std::memcpy(fresh, data_, size < size_ ? size : size_);
    // Must follow the copy and precede the new size, because it picks munmap or free by the old
    // one.
    Release();
    data_ = fresh;
    size_ = size;
}

}  // namespace vor
