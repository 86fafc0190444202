#include "text/sourcefile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

namespace vor {

namespace {

// The mappings the SIGBUS handler may repair. Plain atomics: the handler runs on whatever thread
// touched the page and may take no lock.
struct GuardedRange {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    // Offset from which zeros stand in for the file; the mapping's size while intact.
    std::atomic<std::size_t> zeroFrom{0};
    // The mapped file, for its size now (fstat may be called in a signal handler).
    std::atomic<int> fd{-1};
};

constexpr std::size_t kSlots = 256;
std::array<GuardedRange, kSlots> guarded;
std::mutex slotsLock;
struct sigaction previousAction {};

std::uintptr_t PageSize() noexcept
{
    static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

void PassOn(int signal, siginfo_t* info, void* context)
{
    if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction != nullptr) {
        previousAction.sa_sigaction(signal, info, context);
        return;
    }
    if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN &&
        previousAction.sa_handler != nullptr) {
        previousAction.sa_handler(signal);
        return;
    }
    // Not ours and nobody else's: returning faults again, now with the default action.
    ::signal(SIGBUS, SIG_DFL);
}

void OnBusError(int signal, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (auto& range : guarded) {
        const std::uintptr_t begin = range.begin.load(std::memory_order_acquire);
        const std::uintptr_t end = range.end.load(std::memory_order_acquire);
        if (begin == 0 || address < begin || address >= end)
            continue;
        // The file's bytes above are still there; every page from here on lies past the new end as well, or will soon: one mapping
        // for all of them saves a signal per page.
        const std::uintptr_t page = address & ~(PageSize() - 1);
        void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED)
            break;
        std::size_t from = page - begin;
        struct stat st {};
        if (::fstat(range.fd.load(std::memory_order_relaxed), &st) == 0 && static_cast<std::size_t>(st.st_size) < from)
            from = static_cast<std::size_t>(st.st_size);
        std::size_t seen = range.zeroFrom.load(std::memory_order_relaxed);
        while (from < seen && !range.zeroFrom.compare_exchange_weak(seen, from, std::memory_order_release)) {
        }
        return;
    }
    PassOn(signal, info, context);
}

void InstallHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previousAction);
    });
}

int TakeSlot(const char* data, std::size_t size, int fd) noexcept
{
    const std::lock_guard lock(slotsLock);
    for (std::size_t i = 0; i < kSlots; ++i) {
        GuardedRange& range = guarded[i];
        if (range.begin.load(std::memory_order_relaxed) != 0)
            continue;
        const auto begin = reinterpret_cast<std::uintptr_t>(data);
        range.zeroFrom.store(size, std::memory_order_relaxed);
        range.fd.store(fd, std::memory_order_relaxed);
        range.end.store((begin + size + PageSize() - 1) & ~(PageSize() - 1), std::memory_order_relaxed);
        range.begin.store(begin, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void FreeSlot(int slot) noexcept
{
    const std::lock_guard lock(slotsLock);
    GuardedRange& range = guarded[static_cast<std::size_t>(slot)];
    range.begin.store(0, std::memory_order_release);
    range.end.store(0, std::memory_order_release);
}

}  // namespace

std::unique_ptr<TSourceFile> TSourceFile::Map(TFileDescriptor& fd, std::size_t size)
{
    struct stat st {};
    if (size == 0 || ::fstat(fd.Get(), &st) != 0)
        return nullptr;
    InstallHandler();
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.Get(), 0);
    if (data == MAP_FAILED)
        return nullptr;
    const int slot = TakeSlot(static_cast<const char*>(data), size, fd.Get());
    if (slot < 0) {
        ::munmap(data, size);
        return nullptr;
    }
    return std::unique_ptr<TSourceFile>(new TSourceFile(std::move(fd), static_cast<const char*>(data), size, slot, st));
}

TSourceFile::TSourceFile(TFileDescriptor fd, const char* data, std::size_t size, int slot, const struct stat& st) noexcept
    : fd_(std::move(fd)), data_(data), size_(size), slot_(slot), intact_(&guarded[static_cast<std::size_t>(slot)].zeroFrom),
      device_(st.st_dev), inode_(st.st_ino)
{
}

TSourceFile::~TSourceFile()
{
    FreeSlot(slot_);
    ::munmap(const_cast<char*>(data_), size_);
}

bool TSourceFile::CheckSize() noexcept
{
    struct stat st {};
    if (::fstat(fd_.Get(), &st) != 0 || static_cast<std::size_t>(st.st_size) >= size_)
        return !Damaged();
    auto& zeroFrom = ZeroFrom();
    const auto now = static_cast<std::size_t>(st.st_size);
    std::size_t seen = zeroFrom.load(std::memory_order_relaxed);
    while (now < seen && !zeroFrom.compare_exchange_weak(seen, now, std::memory_order_release)) {
    }
    return false;
}

}  // namespace vor
