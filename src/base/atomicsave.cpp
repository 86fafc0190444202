#include "base/atomicsave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/exceptions.h"
#include "base/fileio.h"
#include "base/inplacewrite.h"
#include "base/tempfile.h"
#include "base/xattrcopy.h"

namespace vor {

namespace {

using TNameKind = TTemporaryFile::TNameKind;

[[noreturn]] void Fail(const std::string& fileName, int error)
{
    throw EFileError(FileErrorText("save", fileName, error));
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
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
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size() - 1);
        if (length <= 0)
            Fail(fileName, length < 0 ? errno : ENOENT);
        std::string target(buffer.data(), static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    Fail(fileName, ELOOP);
}

void SyncFolder(const std::string& folder)
{
    const TFileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
}

// The owner first: changing it clears the set-user and set-group bits that the mode then restores.
// Where owner and group cannot both be kept (a saver who is not the owner), the group alone may.
// Extended attributes last: an access control list sets the group bits of the mode to its mask.
void KeepOwnerModeAndAttributes(int fd, const std::string& target, const struct stat& st, const std::string& fileName)
{
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
        if (::fchown(fd, st.st_uid, st.st_gid) != 0)
            [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    }
    if (::fchmod(fd, st.st_mode & 07777) != 0)
        Fail(fileName, errno);
    CopyExtendedAttributes(target, fd);
}

off_t SizeOf(int fd, const std::string& fileName)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        Fail(fileName, errno);
    return st.st_size;
}

// Puts the complete new text held by copy over the target in place. The copy gets its visible
// name first and stays the user's until the target is safe on disk.
void OverwriteFromCopy(const std::string& fileName, const std::string& target, const struct stat& st,
                       TTemporaryFile& copy, const std::string& copyFolder)
{
    const off_t size = SizeOf(copy.Fd(), fileName);
    const std::string copyName = copy.Name(TNameKind::NewTextCopy, fileName);
    SyncFolder(copyFolder);
    TFileDescriptor out = PrepareInPlace(fileName, target, st, size);
    copy.Forget();
    WriteInPlace(fileName, std::move(out), copy.Fd(), size, copyName);
    ::unlink(copyName.c_str());
}

// May a save the folder refused (error) still go to the file itself?
bool MayWriteInPlace(bool exists, int error, const std::string& target)
{
    return exists && (error == EACCES || error == EPERM) &&
           ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string TemporaryFolder()
{
    std::error_code ec;
    std::string folder = std::filesystem::temp_directory_path(ec).string();
    return ec || folder.empty() ? "/tmp" : folder;
}

// A writable file in a folder that takes no new file: the copy waits in the temporary folder.
void SaveInPlaceFromTemporaryFolder(const std::string& fileName, const std::string& target, const struct stat& st,
                                    const std::function<void(int)>& write, int folderError)
{
    const std::string folder = TemporaryFolder();
    TTemporaryFile copy = TTemporaryFile::Create(folder, NameOf(target), 0600);
    if (!copy.Valid()) {
        const std::string reason = std::string(std::strerror(folderError)) +
                                   "; nor could a copy of the new text be made in \"" + folder + "\": " +
                                   std::strerror(errno);
        throw EFileError(FileErrorText("save", fileName, reason));
    }
    write(copy.Fd());
    if (::fsync(copy.Fd()) != 0)
        Fail(fileName, errno);
    OverwriteFromCopy(fileName, target, st, copy, folder);
}

}  // namespace

void SaveFileAtomically(const std::string& fileName, const std::function<void(int fd)>& write)
{
    const std::string target = FollowLinks(fileName);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        Fail(fileName, errno);
    if (exists && !S_ISREG(st.st_mode))
        throw EFileError(FileErrorText("save", fileName, NotRegularFileReason(st.st_mode)));
    const std::string folder = FolderOf(target);
    RemoveStaleTemporaries(folder);

    // A new file gets the usual permissions; an existing one's are set below, after its owner.
    TTemporaryFile fresh = TTemporaryFile::Create(folder, NameOf(target), exists ? 0600 : 0666);
    if (!fresh.Valid()) {
        const int error = errno;
        if (!MayWriteInPlace(exists, error, target))
            Fail(fileName, error);
        SaveInPlaceFromTemporaryFolder(fileName, target, st, write, error);
        return;
    }
    write(fresh.Fd());
    if (exists)
        KeepOwnerModeAndAttributes(fresh.Fd(), target, st, fileName);
    if (::fsync(fresh.Fd()) != 0)
        Fail(fileName, errno);
    if (exists && st.st_nlink > 1) {
        OverwriteFromCopy(fileName, target, st, fresh, folder);
        return;
    }
    const std::string working = fresh.Name(TNameKind::Working, fileName);
    if (::rename(working.c_str(), target.c_str()) != 0) {
        // A sticky folder lets only the owner replace a file that others may write all the same.
        const int error = errno;
        if (!MayWriteInPlace(exists, error, target))
            Fail(fileName, error);
        OverwriteFromCopy(fileName, target, st, fresh, folder);
        return;
    }
    fresh.Forget();
    SyncFolder(folder);
}

}  // namespace vor
