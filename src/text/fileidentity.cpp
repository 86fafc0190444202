/*
 * Describes a file on disk in two ways: by its stat data, which costs one system call, and by a
 * checksum over its whole contents. File errors come back as an empty result, not as an exception.
 */
#include "text/fileidentity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/checksum.h"
#include "base/exceptions.h"
#include "base/fileio.h"

namespace vor {

TFileIdentity ReadFileIdentity(const std::string& fileName)
{
    struct stat st {};
    if (fileName.empty() || ::stat(fileName.c_str(), &st) != 0)
        return {};
    // Filled by position, and neighbouring fields share a type, so a changed order would still
    // compile.
    return TFileIdentity{true,
                         static_cast<std::uint64_t>(st.st_dev),
                         static_cast<std::uint64_t>(st.st_ino),
                         static_cast<std::int64_t>(st.st_size),
                         static_cast<std::int64_t>(st.st_mtim.tv_sec),
                         static_cast<std::int64_t>(st.st_mtim.tv_nsec),
                         static_cast<std::int64_t>(st.st_ctim.tv_sec),
                         static_cast<std::int64_t>(st.st_ctim.tv_nsec)};
}

std::optional<std::uint64_t> ReadFileChecksum(const std::string& fileName, const TChecksumWatch& watch)
{
    try {
        struct stat st {};
        const TFileDescriptor fd = OpenRegularFileForReading(fileName, "read", st);
        TChecksum sum;
        std::vector<char> buffer(1 << 20);
        for (;;) {
            // Checked before each read, so a cancelled call reads at most one more block of 1 MiB.
            if (watch.Cancelled && watch.Cancelled->load(std::memory_order_relaxed))
                return std::nullopt;
            const ssize_t got = ::read(fd.Get(), buffer.data(), buffer.size());
            // A signal interrupted the read before any data arrived; trying again loses nothing.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return std::nullopt;
            // End of file; an empty file therefore yields the checksum of no bytes, not nullopt.
            if (got == 0)
                return sum.Value();
            sum.Add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
            if (watch.BytesRead)
                watch.BytesRead->fetch_add(static_cast<std::uint64_t>(got), std::memory_order_relaxed);
        }
    } catch (const EFileError&) {
        // Failing to open looks the same to the caller as a read error or a cancellation.
        return std::nullopt;
    }
}

}  // namespace vor
