/*
 * Saves through a temporary file that takes the target's place only once its contents are written
 * and synced. Links are resolved first, so the temporary file lies in the folder of the real
 * target. The caller's write function runs once, either on the temporary file or, when none can be
 * made there, on the target itself. Errors travel as exceptions, and the one handler that removes
 * the temporary file passes them on.
 */
#include "text/atomicsave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "base/exceptions.h"
#include "text/filewriter.h"

namespace vor {

namespace {

// Closes a descriptor on scope exit unless released.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // Two owners of one descriptor would close it twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    [[nodiscard]] int Get() const noexcept { return fd_; }
    // Closes now, reporting the error a delayed write may only show here.
    int Close() noexcept
    {
        const int result = ::close(fd_);
        // Cleared even when close failed, so the destructor does not close the same number again.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Callers pass the name they were asked to save, not the resolved target, so the error speaks of
// the file the user knows.
[[noreturn]] void Fail(const std::string& fileName, int error)
{
    throw EFileError(FileErrorText("save", fileName, error));
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // "/a/b" gives "/a", while "/b" gives "/" because the part before its slash is empty.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at (which may not exist yet).
std::string FollowLinks(const std::string& fileName)
{
    std::string path = fileName;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A path that cannot be examined ends the chain too, which lets a new file, or a link to a
        // missing one, be saved.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size() - 1);
        if (length < 0)
            Fail(fileName, errno);
        std::string target(buffer.data(), static_cast<std::size_t>(length));
        // A relative link counts from the folder of the link itself: "/a/b" pointing to "c" leads
        // to "/a/c".
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    Fail(fileName, ELOOP);
}

mode_t CreationMode()
{
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable. Failures are ignored, since the new file is already in place by
// then.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the new contents straight into the target: the last resort, and the hard-link copy.
void OverwriteInPlace(const std::string& fileName, const std::string& target,
                      const std::function<void(int)>& write)
{
    // Opened without O_TRUNC, so the old length remains until the new contents have been written.
    FileDescriptor out(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (out.Get() < 0)
        Fail(fileName, errno);
    write(out.Get());
    // Cuts off what is left of a longer old text: 60 new bytes over 100 old ones leave the offset
    // at 60, and the file is truncated there. The write function must therefore finish with the
    // offset at the end of its output.
    const off_t end = ::lseek(out.Get(), 0, SEEK_CUR);
    if (end < 0 || ::ftruncate(out.Get(), end) != 0 || ::fsync(out.Get()) != 0)
        Fail(fileName, errno);
    if (out.Close() != 0)
        Fail(fileName, errno);
}

void CopyFile(int from, int to, const std::string& fileName)
{
    // Writing the temporary file left its offset at the end.
    if (::lseek(from, 0, SEEK_SET) < 0)
        Fail(fileName, errno);
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail(fileName, errno);
        }
        if (got == 0)
            return;
        WriteAll(to, buffer.data(), static_cast<std::size_t>(got), fileName);
    }
}

}  // namespace

void SaveFileAtomically(const std::string& fileName, const std::function<void(int fd)>& write)
{
    const std::string target = FollowLinks(fileName);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        Fail(fileName, EISDIR);
    const std::string folder = FolderOf(target);

    // mkstemp replaces the X's inside this string, which afterwards holds the real name. Staying
    // in the target's folder lets rename work within one file system.
    std::string temporary = folder + "/." + NameOf(target) + ".XXXXXX";
    FileDescriptor out(::mkstemp(temporary.data()));
    if (out.Get() < 0) {
        // Saved before access can change errno.
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM || error == EROFS) && ::access(target.c_str(), W_OK) == 0) {
            OverwriteInPlace(fileName, target, write);
            return;
        }
        Fail(fileName, error);
    }

    try {
        write(out.Get());
        // mkstemp creates the file with mode 0600, so the final bits have to be set explicitly.
        if (::fchmod(out.Get(), exists ? (st.st_mode & 07777) : CreationMode()) != 0)
            Fail(fileName, errno);
        if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
            // Keeping the owner needs privileges we may not have; the contents matter more.
            [[maybe_unused]] const int ignored = ::fchown(out.Get(), st.st_uid, st.st_gid);
        }
        if (::fsync(out.Get()) != 0)
            Fail(fileName, errno);
        if (exists && st.st_nlink > 1) {
            // Renaming would split the file from its other links: copy the checked text over it.
            OverwriteInPlace(fileName, target, [&](int to) { CopyFile(out.Get(), to, fileName); });
            ::unlink(temporary.c_str());
            return;
        }
        // Closed before the rename, so that a late write error still leaves the target untouched.
        if (out.Close() != 0)
            Fail(fileName, errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            Fail(fileName, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

}  // namespace vor
