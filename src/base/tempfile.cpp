/*
 * Gives a save a private file to write its new text into, and later finds or clears such files
 * when a save broke off. Create opens the file, unnamed where the folder allows it, and Name links
 * it into the folder once the caller needs a path. The path in path_ is what the destructor
 * unlinks, so a caller that wants the file to stay calls Forget first. MakeName builds both name
 * patterns from the constants below, and the two folder scans recognise leftovers by those same
 * constants, so builder and scans must change together.
 */
#include "base/tempfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <random>
#include <utility>

#include "base/exceptions.h"

namespace vor {

namespace {

constexpr std::string_view kWorkingSuffix = ".vor-tmp";
constexpr std::string_view kNewTextInfix = ".new-";
constexpr std::size_t kRandomLength = 6;
// Bounds the retries when a random name is already taken, so a creation or a link cannot loop for
// ever.
constexpr int kNameAttempts = 64;

// Taken when the program is loaded: Working files older than this belong to no running save of ours.
const timespec kProcessStart = [] {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

bool IsAlphanumeric(char c) noexcept
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The 62 characters here are exactly those IsAlphanumeric accepts; one outside that set would make
// the folder scans miss the file.
std::string RandomText()
{
    static constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device device;
    std::string text(kRandomLength, '0');
    for (char& c : text)
        c = kDigits[device() % kDigits.size()];
    return text;
}

std::size_t NameLimit(const std::string& folder)
{
    // pathconf gives -1 both on failure and when there is no limit, and either case falls back to
    // 255 bytes.
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

// The target's name cut to fit beside the added characters; a cut never splits a UTF-8 sequence.
std::string FittedName(const std::string& name, std::size_t room)
{
    if (name.size() <= room)
        return name;
    // name[cut] is the first byte dropped; while it is a trail byte the cut moves back to the
    // start of its character. With bytes 61 C3 A9 and room 2, name[2] is A9, so cut becomes 1 and
    // "a" remains.
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

std::string MakeName(TTemporaryFile::TNameKind kind, const std::string& targetName, std::size_t limit)
{
    const std::string random = RandomText();
    if (kind == TTemporaryFile::TNameKind::Working) {
        // Two dots, 6 random characters and the 8 of the suffix make 16, so a limit of 255 leaves
        // 239 bytes for the target's name.
        const std::size_t added = 2 + kRandomLength + kWorkingSuffix.size();
        // Appended piece by piece: "." + string trips a false -Wrestrict in GCC 12's release build.
        std::string name = ".";
        name.append(FittedName(targetName, limit > added ? limit - added : 0)).append(".");
        return name.append(random).append(kWorkingSuffix);
    }
    const std::size_t added = kNewTextInfix.size() + kRandomLength;
    std::string name = FittedName(targetName, limit > added ? limit - added : 0);
    return name.append(kNewTextInfix).append(random);
}

// Equal times are not older: std::sort needs such a strict order, and a file stamped exactly at
// the process start is kept.
bool Older(const timespec& a, const timespec& b) noexcept
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Gives an unnamed file a name: through its entry in /proc, or straight from the descriptor
// where /proc is missing (which needs a privilege).
int LinkUnnamed(int fd, const std::string& path)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // The /proc entry is a symbolic link, so AT_SYMLINK_FOLLOW is needed to link the open file
    // itself.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    // ENOENT can also come from a missing target folder, so the descriptor route is tried only if
    // /proc/self/fd is absent too.
    if (errno != ENOENT || ::access("/proc/self/fd", F_OK) == 0)
        return -1;
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
}

}  // namespace

TTemporaryFile::TTemporaryFile(std::string folder, std::string targetName, TFileDescriptor fd, std::string path)
    : folder_(std::move(folder)), targetName_(std::move(targetName)), fd_(std::move(fd)), path_(std::move(path))
{
}

// path_ is emptied explicitly because a moved-from string need not be empty, and the source's
// destructor would then unlink the file the new object holds.
TTemporaryFile::TTemporaryFile(TTemporaryFile&& other) noexcept
    : folder_(std::move(other.folder_)), targetName_(std::move(other.targetName_)), fd_(std::move(other.fd_)),
      path_(std::exchange(other.path_, {}))
{
}

TTemporaryFile::~TTemporaryFile()
{
    if (!path_.empty())
        ::unlink(path_.c_str());
}

TTemporaryFile TTemporaryFile::Create(const std::string& folder, const std::string& targetName, mode_t mode)
{
    // O_EXCL is left out on purpose: together with O_TMPFILE it would forbid giving the file a
    // name later.
    TFileDescriptor fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    std::string path;
    int error = errno;
    if (!fd.Valid() && (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)) {
        // No unnamed files here: a Working name from the start.
        const std::size_t limit = NameLimit(folder);
        for (int attempt = 0; attempt < kNameAttempts && !fd.Valid(); ++attempt) {
            path = folder + "/" + MakeName(TNameKind::Working, targetName, limit);
            // O_EXCL makes open fail with EEXIST instead of reusing a file already there; that
            // error alone leads to another random name.
            fd = TFileDescriptor(::open(path.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, mode));
            error = errno;
            if (!fd.Valid() && error != EEXIST)
                break;
        }
    }
    // After a failed open the last path tried may be someone else's file, so it is dropped before
    // the destructor could unlink it.
    if (!fd.Valid())
        path.clear();
    TTemporaryFile file(folder, targetName, std::move(fd), std::move(path));
    // Building the object may disturb errno, which the caller reads when the result is not valid.
    errno = error;
    return file;
}

std::string TTemporaryFile::Name(TNameKind kind, const std::string& fileName)
{
    if (kind == TNameKind::Working && !path_.empty())
        return path_;
    const std::size_t limit = NameLimit(folder_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string path = folder_ + "/" + MakeName(kind, targetName_, limit);
        // A named file gets a second hard link rather than a rename, because link refuses an
        // existing name where rename would replace it. The old name goes only after the new one
        // exists.
        const int result = path_.empty() ? LinkUnnamed(fd_.Get(), path) : ::link(path_.c_str(), path.c_str());
        if (result == 0) {
            if (!path_.empty())
                ::unlink(path_.c_str());
            path_ = path;
            return path_;
        }
        if (errno != EEXIST)
            break;
    }
    throw EFileError(FileErrorText("save", fileName, errno));
}

bool IsStaleTemporaryName(std::string_view name) noexcept
{
    // The size check comes first, as the substr and the index below rely on it. In
    // ".a.txt.Ab12Cd.vor-tmp", 21 characters long, the random part starts at 7 and the dot before
    // it is at 6.
    const std::size_t shortest = 2 + kRandomLength + kWorkingSuffix.size();
    if (name.size() < shortest || name.front() != '.' || !name.ends_with(kWorkingSuffix))
        return false;
    const std::string_view random = name.substr(name.size() - kWorkingSuffix.size() - kRandomLength, kRandomLength);
    for (const char c : random)
        if (!IsAlphanumeric(c))
            return false;
    return name[name.size() - kWorkingSuffix.size() - kRandomLength - 1] == '.';
}

void RemoveStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsStaleTemporaryName(entry->d_name))
            continue;
        struct stat st {};
        // A second link means the data also has another name, as when Name was interrupted between
        // link and unlink, so such a file stays.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == user && st.st_nlink == 1 && Older(st.st_mtim, kProcessStart))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

std::vector<std::string> KeptNewTextCopies(const std::string& folder, const std::string& targetName)
{
    std::vector<std::pair<timespec, std::string>> found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return {};
    const int dirFd = ::dirfd(dir);
    const std::string prefix = targetName + std::string(kNewTextInfix);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // The exact length keeps out longer names that merely share the prefix: for "a.txt" it is
        // 5 + 5 + 6 = 16.
        if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix))
            continue;
        bool random = true;
        for (const char c : name.substr(prefix.size()))
            random = random && IsAlphanumeric(c);
        struct stat st {};
        if (random && ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            found.emplace_back(st.st_mtim, folder + "/" + std::string(name));
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return Older(b.first, a.first); });
    std::vector<std::string> paths;
    for (auto& [time, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

}  // namespace vor
