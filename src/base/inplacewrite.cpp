/*
 * Replaces a file's text with bytes read from another descriptor, in two steps that must run in
 * this order. PrepareInPlace opens the target and checks its identity and the disk room while the
 * old text is still whole. The descriptor it returns goes to WriteInPlace, which overwrites, cuts
 * and syncs; from its first block on, the old text is being lost.
 */
#include "base/inplacewrite.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/exceptions.h"

namespace vor {

namespace {

constexpr std::size_t kCopyBlock = 1 << 16;

[[noreturn]] void Fail(const std::string& fileName, int error)
{
    throw EFileError(FileErrorText("save", fileName, error));
}

void Copy(int from, int to, off_t size, const std::string& fileName)
{
    std::vector<char> buffer(kCopyBlock);
    for (off_t done = 0; done < size;) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(size - done, kCopyBlock));
        const ssize_t got = ::pread(from, buffer.data(), wanted, done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes before size is reached means the source is shorter than promised; errno is
        // not set then, so EIO stands in.
        if (got <= 0)
            Fail(fileName, got < 0 ? errno : EIO);
        WriteAll(to, buffer.data(), static_cast<std::size_t>(got), fileName);
        done += got;
    }
}

}  // namespace

TFileDescriptor PrepareInPlace(const std::string& fileName, const std::string& target, const struct stat& st,
                               off_t size)
{
    // No O_TRUNC, since the old text must survive a failed reservation. O_NONBLOCK keeps the open
    // from hanging on a FIFO put in the file's place.
    TFileDescriptor out(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat now {};
    if (!out.Valid() || ::fstat(out.Get(), &now) != 0)
        Fail(fileName, errno);
    if (now.st_dev != st.st_dev || now.st_ino != st.st_ino)
        throw EFileError(FileErrorText("save", fileName, "The file was replaced while it was being saved"));
    // fallocate rejects a zero length, so an empty text skips it.
    if (size == 0 || ::fallocate(out.Get(), FALLOC_FL_KEEP_SIZE, 0, size) == 0)
        return out;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        Fail(fileName, errno);
    // This file system reserves nothing ahead: at least the free space must suffice.
    struct statvfs fs {};
    // Only growth needs room: 5000 bytes over 3000 require 2000 free.
    if (size > now.st_size && ::fstatvfs(out.Get(), &fs) == 0 &&
        static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < static_cast<unsigned long long>(size - now.st_size))
        Fail(fileName, ENOSPC);
    return out;
}

void WriteInPlace(const std::string& fileName, TFileDescriptor target, int source, off_t size,
                  const std::string& copyName)
{
    try {
        if (::lseek(target.Get(), 0, SEEK_SET) != 0)
            Fail(fileName, errno);
        Copy(source, target.Get(), size, fileName);
        // Cutting comes after copying and removes the old tail when the new text is shorter.
        if (::ftruncate(target.Get(), size) != 0 || ::fsync(target.Get()) != 0 || target.Close() != 0)
            Fail(fileName, errno);
    } catch (const EFileError& e) {
        if (copyName.empty())
            throw;
        throw EFileError(std::string(e.what()) + ". The complete new text is kept in \"" + copyName + "\"");
    }
}

}  // namespace vor
