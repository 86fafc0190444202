// A file's bytes mapped read-only, so that the lines nobody changed are read where they lie.
//
// Another program may cut the file short while it is mapped; reading past its new end then raises
// SIGBUS. A process-wide handler maps zero pages over the rest of the mapping instead, so nothing
// crashes, and the file is marked damaged: the bytes past IntactSize are not the file's any more.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <memory>

#include "base/fileio.h"

namespace vor {

class TSourceFile {
public:
    // The whole of an open regular file of this size, taking the descriptor; nullptr, leaving it,
    // where it cannot be mapped (an empty file, a file system without mappings, too many files).
    [[nodiscard]] static std::unique_ptr<TSourceFile> Map(TFileDescriptor& fd, std::size_t size);
    TSourceFile(const TSourceFile&) = delete;
    TSourceFile& operator=(const TSourceFile&) = delete;
    ~TSourceFile();

    [[nodiscard]] const char* Data() const noexcept { return data_; }
    [[nodiscard]] std::size_t Size() const noexcept { return size_; }
    [[nodiscard]] dev_t Device() const noexcept { return device_; }
    [[nodiscard]] ino_t Inode() const noexcept { return inode_; }

    // A read found the file cut short, or CheckSize saw it shorter than mapped.
    [[nodiscard]] bool Damaged() const noexcept { return IntactSize() < size_; }
    // How many of the mapped bytes are still the file's: all of them until it is damaged.
    [[nodiscard]] std::size_t IntactSize() const noexcept { return intact_->load(std::memory_order_acquire); }
    // Looks at the file's size now; true when it is still at least what was mapped. A file cut in
    // the middle of a page shows zeros there without any signal, so the application asks.
    bool CheckSize() noexcept;

private:
    TSourceFile(TFileDescriptor fd, const char* data, std::size_t size, int slot, const struct stat& st) noexcept;

    // Where the SIGBUS handler records from which offset on zeros stand in for the file.
    [[nodiscard]] std::atomic<std::size_t>& ZeroFrom() const noexcept { return *intact_; }

    TFileDescriptor fd_;
    const char* data_;
    std::size_t size_;
    int slot_;
    std::atomic<std::size_t>* intact_;
    dev_t device_;
    ino_t inode_;
};

}  // namespace vor
