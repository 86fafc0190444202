/*
 * Keeps each recovery entry as a description and the text it names, in one private folder. File
 * names start with the owner, a process id and its start time, and a lock held by the running
 * store tells other processes that the owner lives. Writing goes NewText, Append, Complete; a
 * rename replaces the description only after the text is on disk, and only then do older texts go,
 * so an entry stays whole if the program dies midway. A later start goes ClaimOrphans, then
 * Discard or Adopt, then ReleaseClaims.
 */
#include "app/recoverystore.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "base/checksum.h"
#include "base/exceptions.h"

namespace vor {

TRecoveryStore* RecoveryStore = nullptr;

namespace {

constexpr const char* kMagic = "Vormelin recovery 1";
constexpr std::string_view kInfo = ".info";
constexpr std::string_view kText = ".text";
constexpr std::string_view kLock = ".lock";
// A description being written, renamed over the entry's own when complete.
constexpr std::string_view kInfoInProgress = ".info-new";
constexpr std::size_t kReadBlock = 1 << 20;

// Values go on one line: '%', CR and LF are written as %XX.
std::string Escape(const std::string& value)
{
    std::string result;
    for (const char c : value) {
        // The percent sign is escaped too, so that a name holding %0A comes back as it was: it is
        // written as %250A. The title 50% followed by LF becomes 50%25%0A.
        if (c == '%' || c == '\n' || c == '\r') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            result += '%';
            result += kHex[(static_cast<unsigned char>(c) >> 4) & 15];
            result += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            result += c;
        }
    }
    return result;
}

// The reverse of Escape. A percent sign with fewer than two characters after it is kept as it
// stands; where stoi finds no hex number it throws, which ParseRecoveryInfo turns into a refusal.
std::string Unescape(const std::string& value)
{
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            result += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            result += value[i];
        }
    }
    return result;
}

const char* BreakName(TLineBreakStyle style)
{
    switch (style) {
    case TLineBreakStyle::lbsLf:
        return "LF";
    case TLineBreakStyle::lbsCr:
        return "CR";
    case TLineBreakStyle::lbsCrLf:
        break;
    }
    return "CRLF";
}

void WriteIdentity(std::ostream& out, const char* key, const TFileIdentity& disk)
{
    out << key << '=' << disk.Exists << ',' << disk.Device << ',' << disk.Inode << ',' << disk.Size << ','
        << disk.ModifiedSeconds << ',' << disk.ModifiedNanoseconds << ',' << disk.ChangedSeconds << ','
        << disk.ChangedNanoseconds << '\n';
}

// Takes the fields by position, in the order WriteIdentity writes them. The commas are read into c
// and not checked, and a value that breaks off raises nothing.
TFileIdentity ReadIdentity(const std::string& value)
{
    TFileIdentity disk;
    char c = 0;
    std::istringstream(value) >> disk.Exists >> c >> disk.Device >> c >> disk.Inode >> c >> disk.Size >> c >>
        disk.ModifiedSeconds >> c >> disk.ModifiedNanoseconds >> c >> disk.ChangedSeconds >> c >>
        disk.ChangedNanoseconds;
    return disk;
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithoutEnd(const std::string& text, std::string_view end) { return text.substr(0, text.size() - end.size()); }

bool IsNumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<pid>-<start>" of a name of the store ("<pid>-<start>.lock", "<pid>-<start>-<serial>...");
// empty for any other name.
std::string OwnerOf(const std::string& name)
{
    // For 812-5501-3-1.text the first number ends at index 3 and the second at 8, where the next
    // dash stands, giving 812-5501; 812-5501.lock gives the same. A bare 812-5501 gives nothing,
    // because a dash or a dot must follow.
    const auto first = name.find('-');
    if (first == std::string::npos || !IsNumber(std::string_view(name).substr(0, first)))
        return {};
    auto end = first + 1;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9')
        ++end;
    if (end == first + 1 || end == name.size() || (name[end] != '-' && name[end] != '.'))
        return {};
    return name.substr(0, end);
}

std::vector<std::string> ListFolder(int folderFd)
{
    std::vector<std::string> names;
    // A descriptor of its own: listings on several threads at once do not share a position.
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return names;
    // fdopendir takes over the descriptor, so closedir closes it; only when it fails is the close
    // left to this function.
    DIR* folder = ::fdopendir(fd);
    if (!folder) {
        ::close(fd);
        return names;
    }
    while (const dirent* item = ::readdir(folder)) {
        const std::string name = item->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

// A file of the store as only this user can have made it: a regular file of the user's, with a
// single name, readable and writable by the user alone. Invalid for anything else.
TFileDescriptor OpenOwnFile(int folderFd, const std::string& name)
{
    const auto own = [](const struct stat& st) {
        return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0600 && st.st_nlink == 1;
    };
    // Looked at before it is opened: opening a device or a FIFO may itself do something.
    struct stat named {};
    if (::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !own(named))
        return TFileDescriptor();
    // O_NONBLOCK keeps the open from waiting if the name has become a FIFO. Device and inode are
    // compared because the name may by now stand for another file than the one looked at.
    TFileDescriptor fd(::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!fd.Valid() || ::fstat(fd.Get(), &opened) != 0 || !own(opened) || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino)
        return TFileDescriptor();
    return fd;
}

// A description: a few lines, never more than this (a file of another size is none).
constexpr std::size_t kLongestInfo = 1 << 16;

// Reads to the end of the file, repeating a read interrupted by a signal. 65536 bytes are still
// accepted, one more is not, so a huge file is given up at the limit instead of being read into
// memory.
std::optional<std::string> ReadInfo(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > kLongestInfo)
            return std::nullopt;
    }
}

// Does the file hold exactly the bytes its description was written for?
bool MatchesDescription(int fd, std::int64_t length, std::uint64_t checksum)
{
    if (length < 0)
        return false;
    // Summed in blocks of at most 1 MiB, so a large text is not held in memory whole. Both the
    // byte count and the checksum must agree.
    TChecksum sum;
    std::vector<char> buffer(kReadBlock);
    std::int64_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        sum.Add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        total += got;
    }
    return total == length && sum.Value() == checksum;
}

// Creates a new file of the store, readable and writable by the user alone whatever the umask.
TFileDescriptor CreateOwnFile(int folderFd, const std::string& name, const std::string& shownPath)
{
    TFileDescriptor fd(
        ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
    // The umask may take bits from the mode given to openat: 0200 would leave 0400, and
    // OpenOwnFile would then refuse the file. O_EXCL makes an existing name an error, so nothing
    // is overwritten.
    if (!fd.Valid() || ::fchmod(fd.Get(), 0600) != 0)
        throw EFileError(FileErrorText("create", shownPath, errno));
    return fd;
}

void SyncAndClose(TFileDescriptor& fd, const std::string& shownPath)
{
    if (::fsync(fd.Get()) != 0 || fd.Close() != 0)
        throw EFileError(FileErrorText("write", shownPath, errno));
}

// One of the store's own folders in the folder open as parentFd, made where it is missing.
TFileDescriptor OpenOwnFolder(int parentFd, const std::string& name, const std::string& shownPath)
{
    if (::mkdirat(parentFd, name.c_str(), 0700) != 0 && errno != EEXIST)
        throw EFileError(FileErrorText("create folder", shownPath, errno));
    TFileDescriptor fd(::openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno == ELOOP || errno == ENOTDIR)
            throw EFileError(FileErrorText("use folder", shownPath, "It is not a folder but a link or a file"));
        throw EFileError(FileErrorText("open folder", shownPath, errno));
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        throw EFileError(FileErrorText("open folder", shownPath, errno));
    if (st.st_uid != ::geteuid())
        throw EFileError(FileErrorText("use folder", shownPath, "It belongs to another user"));
    // Write access for group or others is refused, not repaired; mere read access is narrowed.
    // 0755 has no bit of 022 and becomes 0700, 0775 has 020 and raises.
    if ((st.st_mode & 022) != 0)
        throw EFileError(
            FileErrorText("use folder", shownPath, "Other users may write in it (make it private with chmod 700)"));
    if ((st.st_mode & 07777) != 0700 && ::fchmod(fd.Get(), 0700) != 0)
        throw EFileError(FileErrorText("protect folder", shownPath, errno));
    return fd;
}

// The store's folder and the program's folder above it, each checked as the user's alone; the
// folders above those are the user's choice (a home folder that is a link, a shared state folder).
TFileDescriptor OpenStoreFolder(const std::string& folder)
{
    const std::filesystem::path path(folder);
    if (!path.is_absolute() || !path.has_parent_path() || !path.parent_path().has_parent_path())
        throw EFileError(FileErrorText("use folder", folder, "It is not an absolute path"));
    // For /home/u/.local/state/vormelin/recovery, program ends in vormelin and above in state.
    // Each of the two own folders is opened relative to the descriptor of its parent, so the
    // folder that was checked is the one used.
    const std::filesystem::path program = path.parent_path();
    const std::filesystem::path above = program.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(above, ec);
    const TFileDescriptor aboveFd(::open(above.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!aboveFd.Valid())
        throw EFileError(FileErrorText("open folder", above.string(), errno));
    const TFileDescriptor programFd = OpenOwnFolder(aboveFd.Get(), program.filename().string(), program.string());
    return OpenOwnFolder(programFd.Get(), path.filename().string(), folder);
}

std::string HomeFolder()
{
    // HOME counts only when absolute; otherwise the user database is asked. pw_dir points into
    // buffer, so it is copied into the returned string. The result is empty when neither gives an
    // absolute path.
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return home;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir == '/')
        return found->pw_dir;
    return {};
}

}  // namespace

// Writes one key=value line per field. The text is named without its folder, as ReadOrphan
// expects: it refuses a name with a slash. Optional values get a line only when the entry has
// them.
std::string FormatRecoveryInfo(const TRecoveryEntry& entry)
{
    std::ostringstream out;
    out << kMagic << '\n'
        << "Pid=" << entry.Pid << '\n'
        << "ProcessStart=" << entry.ProcessStart << '\n'
        << "SavedAt=" << entry.SavedAt << '\n'
        << "FileName=" << Escape(entry.FileName) << '\n'
        << "Title=" << Escape(entry.Title) << '\n'
        << "LineBreak=" << BreakName(entry.LineBreak) << '\n'
        << "Encoding=" << Escape(entry.Encoding) << '\n'
        << "Caret=" << entry.Caret.X << ',' << entry.Caret.Y << '\n'
        << "TopLine=" << entry.TopLine << '\n'
        << "Text=" << Escape(NameOf(entry.TextPath)) << '\n'
        << "Length=" << entry.Length << '\n'
        << "Checksum=" << entry.Checksum << '\n';
    if (entry.DiskIdentity)
        WriteIdentity(out, "Disk", *entry.DiskIdentity);
    if (entry.DiskChecksum)
        out << "DiskChecksum=" << *entry.DiskChecksum << '\n';
    if (entry.Changes) {
        out << "Form=changes\n";
        if (entry.SourceIdentity)
            WriteIdentity(out, "Source", *entry.SourceIdentity);
        if (entry.SourceChecksum)
            out << "SourceChecksum=" << *entry.SourceChecksum << '\n';
    }
    return out.str();
}

// Unknown keys and lines without an equals sign are passed over, and missing keys leave the
// entry's fields as they were. A number that cannot be read throws and gives false, with the entry
// perhaps partly filled.
bool ParseRecoveryInfo(const std::string& text, TRecoveryEntry& entry)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kMagic)
        return false;
    try {
        while (std::getline(in, line)) {
            const auto equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            const std::string key = line.substr(0, equals);
            const std::string value = line.substr(equals + 1);
            if (key == "Pid") {
                entry.Pid = std::stoll(value);
            } else if (key == "ProcessStart") {
                entry.ProcessStart = std::stoull(value);
            } else if (key == "SavedAt") {
                entry.SavedAt = std::stoll(value);
            } else if (key == "FileName") {
                entry.FileName = Unescape(value);
            } else if (key == "Title") {
                entry.Title = Unescape(value);
            } else if (key == "LineBreak") {
                entry.LineBreak = value == "LF"   ? TLineBreakStyle::lbsLf
                                  : value == "CR" ? TLineBreakStyle::lbsCr
                                                  : TLineBreakStyle::lbsCrLf;
            } else if (key == "Encoding") {
                entry.Encoding = Unescape(value);
            } else if (key == "Caret") {
                char comma = 0;
                std::istringstream(value) >> entry.Caret.X >> comma >> entry.Caret.Y;
            } else if (key == "TopLine") {
                entry.TopLine = std::stoi(value);
            } else if (key == "Text") {
                // Only a bare name at this point; ReadOrphan checks it and puts the folder before
                // it.
                entry.TextPath = Unescape(value);
            } else if (key == "Length") {
                entry.Length = std::stoll(value);
            } else if (key == "Checksum") {
                entry.Checksum = std::stoull(value);
            } else if (key == "DiskChecksum") {
                entry.DiskChecksum = std::stoull(value);
            } else if (key == "Disk") {
                entry.DiskIdentity = ReadIdentity(value);
            } else if (key == "Form") {
                // A form this version does not know is none it could recover.
                if (value != "changes")
                    return false;
                entry.Changes = true;
            } else if (key == "Source") {
                entry.SourceIdentity = ReadIdentity(value);
            } else if (key == "SourceChecksum") {
                entry.SourceChecksum = std::stoull(value);
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    // Changes kept against a file that cannot be told again are nothing to recover.
    return !entry.Changes || (entry.SourceIdentity && entry.SourceChecksum && !entry.FileName.empty());
}

// XDG_STATE_HOME counts only when absolute. Without it, a home of /home/u gives
// /home/u/.local/state/vormelin/recovery. The result is empty when no home is known, and
// OpenStoreFolder raises for that, since it is not an absolute path.
std::string DefaultRecoveryFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/')
        return std::string(state) + "/vormelin/recovery";
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/state/vormelin/recovery";
}

// Tells a process from a later one that got the same id. 0 stands for no such process, one that
// has ended, or a line that cannot be read; ClaimOwner does not take a start of 0 as a sign of
// life.
std::uint64_t ProcessStartTime(std::int64_t pid)
{
    std::string stat;
    try {
        stat = ReadRegularFile("/proc/" + std::to_string(pid) + "/stat");
    } catch (const Exception&) {
        return 0;
    }
    // The name in parentheses may hold blanks and parentheses: the fields follow the last ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Field 3, the state: a process killed but not yet reaped by its parent runs no more.
    if (!(fields >> field) || field == "Z" || field == "X")
        return 0;
    // Field 22 of the line, the 19th after the state.
    for (int i = 0; i < 19; ++i)
        if (!(fields >> field))
            return 0;
    try {
        return std::stoull(field);
    } catch (const std::exception&) {
        return 0;
    }
}

// The initialisers build on each other, folderFd_ on folder_, start_ on pid_, owner_ on both, so
// the class must declare them in that order. The lock lasts until lockFd_ closes with the store or
// the process ends, however it ends, and ClaimOwner in another process fails on it until then. A
// second store on the same folder in this process would fail to lock as well.
TRecoveryStore::TRecoveryStore(std::string folder, std::int32_t intervalSeconds, TRecoveryClock& clock)
    : folder_(std::move(folder)), folderFd_(OpenStoreFolder(folder_)), intervalSeconds_(intervalSeconds),
      clock_(clock), pid_(::getpid()), start_(ProcessStartTime(pid_)), owner_(OwnerTag(pid_, start_))
{
    const std::string lock = owner_ + std::string(kLock);
    lockFd_ = TFileDescriptor(
        ::openat(folderFd_.Get(), lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
    if (!lockFd_.Valid() || ::flock(lockFd_.Get(), LOCK_EX | LOCK_NB) != 0)
        throw EFileError(FileErrorText("lock", PathOf(lock), errno));
}

// Removes this process's texts and descriptions alike, so only a program that does not get here
// leaves something to offer. The lock's name goes last, and the lock itself after it, when lockFd_
// closes.
TRecoveryStore::~TRecoveryStore()
{
    ReleaseClaims();
    const std::string prefix = owner_ + "-";
    for (const std::string& name : ListFolder(folderFd_.Get()))
        if (name.starts_with(prefix))
            ::unlinkat(folderFd_.Get(), name.c_str(), 0);
    ::unlinkat(folderFd_.Get(), (owner_ + std::string(kLock)).c_str(), 0);
}

std::string TRecoveryStore::OwnerTag(std::int64_t pid, std::uint64_t start)
{
    return std::to_string(pid) + "-" + std::to_string(start);
}

// Only a name is given out here; no file is made before NewText. For owner 812-5501 the third
// entry is 812-5501-3.info.
TRecoveryEntry TRecoveryStore::NewEntry()
{
    TRecoveryEntry entry;
    const std::string base = owner_ + "-" + std::to_string(++serial_);
    entry.InfoPath = PathOf(base + std::string(kInfo));
    entry.Pid = pid_;
    entry.ProcessStart = start_;
    return entry;
}

// Sum and length grow with the bytes written, so Complete can fill in the description without
// reading the text back.
void TRecoveryText::Append(std::string_view bytes)
{
    WriteAll(fd_.Get(), bytes.data(), bytes.size(), path_);
    sum_.Add(bytes);
    length_ += static_cast<std::int64_t>(bytes.size());
}

// The generation makes a new name for each copy, such as 812-5501-3-7.text, so the text named by
// the present description stays untouched while the next one is written.
std::unique_ptr<TRecoveryText> TRecoveryStore::NewText(const TRecoveryEntry& entry) const
{
    const std::string base = WithoutEnd(NameOf(entry.InfoPath), kInfo);
    const std::string textName = base + "-" + std::to_string(++generation_) + std::string(kText);
    TFileDescriptor fd = CreateOwnFile(folderFd_.Get(), textName, PathOf(textName));
    return std::unique_ptr<TRecoveryText>(new TRecoveryText(std::move(fd), textName, PathOf(textName)));
}

// Called on the journal's worker thread. The text is synced before the description that names it
// is put in place; the other way round, a crash could leave a description of a text not yet on
// disk. On a file error the new text is removed and the error passed on.
std::string TRecoveryStore::Complete(const TRecoveryEntry& entry, TRecoveryText& text) const
{
    TRecoveryEntry written = entry;
    written.TextPath = text.path_;
    written.Length = text.length_;
    written.Checksum = text.sum_.Value();
    try {
        SyncAndClose(text.fd_, text.path_);
        WriteInfo(written);
    } catch (const EFileError&) {
        Abandon(text);
        throw;
    }
    // Older texts go only now, when the description no longer names them.
    RemoveTextsOf(WithoutEnd(NameOf(entry.InfoPath), kInfo), text.name_);
    return written.TextPath;
}

void TRecoveryStore::Abandon(TRecoveryText& text) const
{
    text.fd_.Close();
    ::unlinkat(folderFd_.Get(), text.name_.c_str(), 0);
}

void TRecoveryStore::WriteInfo(const TRecoveryEntry& entry) const
{
    const std::string base = WithoutEnd(NameOf(entry.InfoPath), kInfo);
    // The name ends in .info-new, not .info, so ClaimOrphans does not take a half-written
    // description for a whole one. A leftover of that name is removed first, because CreateOwnFile
    // refuses an existing file.
    const std::string next = base + std::string(kInfoInProgress);
    ::unlinkat(folderFd_.Get(), next.c_str(), 0);
    TFileDescriptor fd = CreateOwnFile(folderFd_.Get(), next, PathOf(next));
    const std::string info = FormatRecoveryInfo(entry);
    WriteAll(fd.Get(), info.data(), info.size(), PathOf(next));
    SyncAndClose(fd, PathOf(next));
    // The rename swaps the description in one step: a reader finds the old one or the new one.
    // Syncing the folder afterwards is what makes the new name itself last through a power cut.
    if (::renameat(folderFd_.Get(), next.c_str(), folderFd_.Get(), NameOf(entry.InfoPath).c_str()) != 0)
        throw EFileError(FileErrorText("write", entry.InfoPath, errno));
    ::fsync(folderFd_.Get());
}

void TRecoveryStore::RemoveTextsOf(const std::string& base, const std::string& keep) const
{
    // The dash closes the serial: texts of 812-5501-1 are matched without those of 812-5501-10.
    const std::string prefix = base + "-";
    for (const std::string& name : ListFolder(folderFd_.Get()))
        if (name != keep && name.starts_with(prefix) && name.ends_with(kText))
            ::unlinkat(folderFd_.Get(), name.c_str(), 0);
}

void TRecoveryStore::Remove(const TRecoveryEntry& entry) const
{
    // The description first: a text without one is never offered.
    const std::string base = WithoutEnd(NameOf(entry.InfoPath), kInfo);
    ::unlinkat(folderFd_.Get(), (base + std::string(kInfo)).c_str(), 0);
    ::unlinkat(folderFd_.Get(), (base + std::string(kInfoInProgress)).c_str(), 0);
    RemoveTextsOf(base, {});
}

// Gives a descriptor holding the owner's lock, which the caller must close, or -1 when the owner
// still runs, another start has claimed it or the lock cannot be opened. A start time of 0 is
// unknown, so then the lock alone decides. A missing lock file is made, so that there is something
// to lock.
int TRecoveryStore::ClaimOwner(const std::string& owner, std::int64_t pid, std::uint64_t start) const
{
    if (start != 0 && ProcessStartTime(pid) == start)
        return -1;
    const std::string lock = owner + std::string(kLock);
    TFileDescriptor fd(
        ::openat(folderFd_.Get(), lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (!fd.Valid() || ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return -1;
    // Another start that claimed the owner before may have removed the mark meanwhile: a lock on
    // a name no longer there holds nothing.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd.Get(), &held) != 0 || ::fstatat(folderFd_.Get(), lock.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return -1;
    return fd.Release();
}

// Gives the entry only when description and text belong together: the owner in the description
// must match the file name, and the text must be a plain name that starts with the entry's base
// and a file of the user's own. A text that fails its length or checksum is still given, marked
// Damaged.
std::optional<TRecoveryEntry> TRecoveryStore::ReadOrphan(const std::string& infoName) const
{
    const TFileDescriptor infoFd = OpenOwnFile(folderFd_.Get(), infoName);
    if (!infoFd.Valid())
        return std::nullopt;
    const std::optional<std::string> info = ReadInfo(infoFd.Get());
    TRecoveryEntry entry;
    if (!info || !ParseRecoveryInfo(*info, entry) || OwnerTag(entry.Pid, entry.ProcessStart) != OwnerOf(infoName))
        return std::nullopt;
    // Descriptions of earlier versions name no text: theirs has the description's name.
    const std::string base = WithoutEnd(infoName, kInfo);
    const std::string textName = entry.TextPath.empty() ? base + std::string(kText) : entry.TextPath;
    if (textName.find('/') != std::string::npos || !textName.starts_with(base) || !textName.ends_with(kText))
        return std::nullopt;
    const TFileDescriptor textFd = OpenOwnFile(folderFd_.Get(), textName);
    if (!textFd.Valid())
        return std::nullopt;
    entry.InfoPath = PathOf(infoName);
    entry.TextPath = PathOf(textName);
    entry.Damaged = !MatchesDescription(textFd.Get(), entry.Length, entry.Checksum);
    return entry;
}

// Groups the folder's names by owner, leaving alone this store's own and those OwnerOf does not
// recognise. For each other owner it takes the lock, or uses the one it already holds, reads the
// entries and deletes what cannot be offered. The lock stays in claims_ while entries are on
// offer, so that no other start offers them too.
std::vector<TRecoveryEntry> TRecoveryStore::ClaimOrphans()
{
    std::map<std::string, std::vector<std::string>> namesByOwner;
    for (std::string& name : ListFolder(folderFd_.Get())) {
        const std::string owner = OwnerOf(name);
        if (!owner.empty() && owner != owner_)
            namesByOwner[owner].push_back(std::move(name));
    }
    std::vector<TRecoveryEntry> entries;
    for (const auto& [owner, names] : namesByOwner) {
        int lockFd = -1;
        if (const auto claim = claims_.find(owner); claim != claims_.end()) {
            lockFd = claim->second;
        } else {
            const auto dash = owner.find('-');
            std::int64_t pid = 0;
            std::uint64_t start = 0;
            const char* end = owner.data() + owner.size();
            // OwnerOf lets through numbers of any length; one too large for its type makes
            // from_chars fail, and the owner's files are left alone.
            if (std::from_chars(owner.data(), owner.data() + dash, pid).ec != std::errc() ||
                std::from_chars(owner.data() + dash + 1, end, start).ec != std::errc())
                continue;
            lockFd = ClaimOwner(owner, pid, start);
            if (lockFd < 0)
                continue;
        }
        std::set<std::string> offered{owner + std::string(kLock)};
        bool any = false;
        for (const std::string& name : names) {
            if (!name.ends_with(kInfo))
                continue;
            if (std::optional<TRecoveryEntry> entry = ReadOrphan(name)) {
                offered.insert(name);
                offered.insert(NameOf(entry->TextPath));
                entries.push_back(std::move(*entry));
                any = true;
            }
        }
        // What a program that no longer runs left and cannot be offered goes now, or never.
        for (const std::string& name : names)
            if (!offered.contains(name))
                ::unlinkat(folderFd_.Get(), name.c_str(), 0);
        if (any)
            claims_[owner] = lockFd;
        else
            DropOwner(owner, lockFd);
    }
    // Oldest first, the order in which the dialog lists them.
    std::sort(entries.begin(), entries.end(),
              [](const TRecoveryEntry& a, const TRecoveryEntry& b) { return a.SavedAt < b.SavedAt; });
    return entries;
}

// Closing a descriptor drops its lock. The lock files and entries stay on disk, so a later
// ClaimOrphans, here or in another process, can claim them again.
void TRecoveryStore::ReleaseClaims()
{
    for (const auto& [owner, fd] : claims_)
        ::close(fd);
    claims_.clear();
}

void TRecoveryStore::Discard(const TRecoveryEntry& entry)
{
    Remove(entry);
    DropOwnerIfEmpty(OwnerTag(entry.Pid, entry.ProcessStart));
}

// Moves the claimed text under a new name of this store by a rename, so nothing is copied. Length
// and checksum are carried over as they stood, so a damaged text still counts as damaged. The
// claimed description is deleted only after the store's own is in place.
void TRecoveryStore::Adopt(const TRecoveryEntry& claimed, TRecoveryEntry& own)
{
    const std::string base = WithoutEnd(NameOf(own.InfoPath), kInfo);
    const std::string textName = base + "-" + std::to_string(++generation_) + std::string(kText);
    if (::renameat(folderFd_.Get(), NameOf(claimed.TextPath).c_str(), folderFd_.Get(), textName.c_str()) != 0)
        throw EFileError(FileErrorText("keep", claimed.TextPath, errno));
    own.TextPath = PathOf(textName);
    own.Length = claimed.Length;
    own.Checksum = claimed.Checksum;
    WriteInfo(own);
    ::unlinkat(folderFd_.Get(), NameOf(claimed.InfoPath).c_str(), 0);
    DropOwnerIfEmpty(OwnerTag(claimed.Pid, claimed.ProcessStart));
}

// Does nothing for an owner without a claim, since only the lock gives the right to delete its
// files. The prefix ends in a dash, so the lock file, whose name goes on with a dot, is left for
// DropOwner.
void TRecoveryStore::DropOwnerIfEmpty(const std::string& owner)
{
    const auto claim = claims_.find(owner);
    if (claim == claims_.end())
        return;
    const std::string prefix = owner + "-";
    const std::vector<std::string> names = ListFolder(folderFd_.Get());
    for (const std::string& name : names)
        if (name.starts_with(prefix) && name.ends_with(kInfo))
            return;
    // Texts without a description are never offered: they go with their owner.
    for (const std::string& name : names)
        if (name.starts_with(prefix))
            ::unlinkat(folderFd_.Get(), name.c_str(), 0);
    const int fd = claim->second;
    claims_.erase(claim);
    DropOwner(owner, fd);
}

// The name is removed while the lock is still held. If the descriptor were closed first, another
// start could lock the file in between and then lose its name.
void TRecoveryStore::DropOwner(const std::string& owner, int lockFd)
{
    ::unlinkat(folderFd_.Get(), (owner + std::string(kLock)).c_str(), 0);
    ::close(lockFd);
}

}  // namespace vor
