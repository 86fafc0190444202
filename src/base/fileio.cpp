/*
 * Wraps POSIX file calls so that descriptors close themselves and failures become EFileError with
 * the file's name and a reason. Reading goes through OpenRegularFileForReading, which checks the
 * file type before and after opening; WriteAll works on a descriptor the caller already holds and
 * leaves it open.
 */
#include "base/fileio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/exceptions.h"

namespace vor {

// The old descriptor is closed first and its close result dropped; the self check keeps an object
// from closing its own descriptor.
TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

TFileDescriptor::~TFileDescriptor() { Close(); }

int TFileDescriptor::Close() noexcept
{
    if (fd_ < 0)
        return 0;
    // The member becomes -1 before close runs, so even after a failed close the destructor cannot
    // close the same number again, which may by then belong to another file.
    return ::close(std::exchange(fd_, -1));
}

int TFileDescriptor::Release() noexcept { return std::exchange(fd_, -1); }

std::string FileErrorText(std::string_view action, const std::string& fileName, std::string_view reason)
{
    std::string text = "Cannot ";
    text.append(action).append(" \"").append(fileName).append("\": ").append(reason);
    return text;
}

std::string FileErrorText(std::string_view action, const std::string& fileName, int error)
{
    return FileErrorText(action, fileName, std::strerror(error));
}

std::string_view NotRegularFileReason(mode_t mode) noexcept
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "Is a directory";
    if (S_ISFIFO(mode))
        return "Is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "Is a device, not a regular file";
    if (S_ISSOCK(mode))
        return "Is a socket, not a regular file";
    return "Not a regular file";
}

TFileDescriptor OpenRegularFileForReading(const std::string& fileName, std::string_view action, struct stat& st)
{
    const auto fail = [&](std::string_view reason) { throw EFileError(FileErrorText(action, fileName, reason)); };
    if (::stat(fileName.c_str(), &st) != 0)
        fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        fail(NotRegularFileReason(st.st_mode));
    // Non-blocking, in case the name was swapped for a FIFO since the check.
    TFileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    // The status is taken again from the open descriptor, so st and the type check below describe
    // the file that was really opened, whatever the name now points to.
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0)
        fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        fail(NotRegularFileReason(st.st_mode));
    // Non-blocking mode was wanted just for the open; the other flags are kept and the caller gets
    // an ordinary blocking descriptor.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        fail(std::strerror(errno));
    return fd;
}

std::string ReadRegularFile(const std::string& fileName)
{
    struct stat st {};
    const TFileDescriptor fd = OpenRegularFileForReading(fileName, "read", st);
    std::string text;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EFileError(FileErrorText("read", fileName, errno));
        // Reading runs to end of file and does not rely on the size in st, so a file that grows
        // meanwhile is still read on.
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

void WriteAll(int fd, const char* data, std::size_t size, const std::string& fileName)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw EFileError(FileErrorText("write", fileName, errno));
        }
        // Zero bytes for a non-empty request would repeat forever, so it is reported as a full
        // disk.
        if (written == 0)
            throw EFileError(FileErrorText("write", fileName, ENOSPC));
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

}  // namespace vor
