#include "app/recoverystore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <sstream>

#include "base/atomicsave.h"
#include "base/exceptions.h"
#include "base/fileio.h"

namespace vor {

TRecoveryStore* RecoveryStore = nullptr;

namespace {

constexpr const char* kMagic = "Vormelin recovery 1";
constexpr const char* kInfo = ".info";
constexpr const char* kText = ".text";

// Values go on one line: '%', CR and LF are written as %XX.
std::string Escape(const std::string& value)
{
    std::string result;
    for (const char c : value) {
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

// The file's text; empty when it cannot be read (a process that ended meanwhile, a damaged entry).
std::string ReadWholeFile(const std::string& path)
{
    try {
        return ReadRegularFile(path);
    } catch (const Exception&) {
        return {};
    }
}

bool EndsWith(const std::string& text, std::string_view end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Creates the file readable by the user alone, so that the atomic writer keeps that mode.
void CreatePrivate(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw EFileError(FileErrorText("create", path, errno));
    ::close(fd);
}

void MakePrivateFolder(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw EFileError(FileErrorText("create folder", folder, errno));
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        throw EFileError(FileErrorText("open folder", folder, errno));
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        throw EFileError(FileErrorText("use folder", folder, EPERM));
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        throw EFileError(FileErrorText("protect folder", folder, errno));
}

// Removes the folder's files whose names start with prefix.
void RemoveOwnedFiles(const std::string& folder, const std::string& prefix)
{
    std::error_code ec;
    std::vector<std::filesystem::path> owned;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.path().filename().string().starts_with(prefix))
            owned.push_back(item.path());
    for (const auto& path : owned)
        std::filesystem::remove(path, ec);
}

}  // namespace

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
        << "TopLine=" << entry.TopLine << '\n';
    if (const auto& disk = entry.DiskIdentity)
        out << "Disk=" << disk->Exists << ',' << disk->Device << ',' << disk->Inode << ',' << disk->Size << ','
            << disk->ModifiedSeconds << ',' << disk->ModifiedNanoseconds << '\n';
    return out.str();
}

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
            } else if (key == "Disk") {
                TFileIdentity disk;
                char c = 0;
                std::istringstream(value) >> disk.Exists >> c >> disk.Device >> c >> disk.Inode >> c >> disk.Size >> c >>
                    disk.ModifiedSeconds >> c >> disk.ModifiedNanoseconds;
                entry.DiskIdentity = disk;
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::string DefaultRecoveryFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/')
        return std::string(state) + "/vormelin/recovery";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/state/vormelin/recovery";
}

std::uint64_t ProcessStartTime(std::int64_t pid)
{
    const std::string stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
    // The name in parentheses may hold blanks and parentheses: the fields follow the last ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Field 22 of the line, the 20th after the name.
    for (int i = 0; i < 20; ++i)
        if (!(fields >> field))
            return 0;
    try {
        return std::stoull(field);
    } catch (const std::exception&) {
        return 0;
    }
}

TRecoveryStore::TRecoveryStore(std::string folder, std::int32_t intervalSeconds)
    : folder_(std::move(folder)), intervalSeconds_(intervalSeconds), pid_(::getpid()),
      start_(ProcessStartTime(pid_)), owner_(OwnerTag(pid_, start_))
{
    MakePrivateFolder(folder_);
    const std::string lock = LockPath(owner_);
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (lockFd_ >= 0)
            ::close(lockFd_);
        throw EFileError(FileErrorText("lock", lock, error));
    }
}

TRecoveryStore::~TRecoveryStore()
{
    ReleaseClaims();
    RemoveOwnedFiles(folder_, owner_ + "-");
    ::unlink(LockPath(owner_).c_str());
    ::close(lockFd_);
}

std::string TRecoveryStore::OwnerTag(std::int64_t pid, std::uint64_t start)
{
    return std::to_string(pid) + "-" + std::to_string(start);
}

std::string TRecoveryStore::LockPath(const std::string& owner) const { return folder_ + "/" + owner + ".lock"; }

TRecoveryEntry TRecoveryStore::NewEntry()
{
    TRecoveryEntry entry;
    const std::string base = folder_ + "/" + owner_ + "-" + std::to_string(++serial_);
    entry.InfoPath = base + kInfo;
    entry.TextPath = base + kText;
    entry.Pid = pid_;
    entry.ProcessStart = start_;
    return entry;
}

void TRecoveryStore::Write(const TRecoveryEntry& entry, const std::function<void(int fd)>& writeText) const
{
    CreatePrivate(entry.TextPath);
    SaveFileAtomically(entry.TextPath, writeText);
    TRecoveryEntry stamped = entry;
    stamped.SavedAt = std::time(nullptr);
    const std::string info = FormatRecoveryInfo(stamped);
    CreatePrivate(entry.InfoPath);
    SaveFileAtomically(entry.InfoPath, [&](int fd) { WriteAll(fd, info.data(), info.size(), entry.InfoPath); });
}

void TRecoveryStore::Remove(const TRecoveryEntry& entry)
{
    // The description first: a text without one is never offered.
    ::unlink(entry.InfoPath.c_str());
    ::unlink(entry.TextPath.c_str());
}

int TRecoveryStore::ClaimOwner(const std::string& owner, std::int64_t pid, std::uint64_t start) const
{
    if (start != 0 && ProcessStartTime(pid) == start)
        return -1;
    const std::string lock = LockPath(owner);
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::vector<TRecoveryEntry> TRecoveryStore::ClaimOrphans()
{
    std::vector<TRecoveryEntry> entries;
    std::set<std::string> running;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = item.path().filename().string();
        if (!EndsWith(name, kInfo) || !item.is_regular_file(ec) || item.is_symlink(ec))
            continue;
        // <pid>-<start>-<serial>.info
        const auto first = name.find('-');
        const auto second = first == std::string::npos ? first : name.find('-', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string owner = name.substr(0, second);
        if (owner == owner_ || running.contains(owner))
            continue;
        TRecoveryEntry entry;
        entry.InfoPath = item.path().string();
        entry.TextPath = entry.InfoPath.substr(0, entry.InfoPath.size() - std::strlen(kInfo)) + kText;
        if (!ParseRecoveryInfo(ReadWholeFile(entry.InfoPath), entry) || OwnerTag(entry.Pid, entry.ProcessStart) != owner ||
            std::filesystem::symlink_status(entry.TextPath, ec).type() != std::filesystem::file_type::regular)
            continue;
        if (!claims_.contains(owner)) {
            const int fd = ClaimOwner(owner, entry.Pid, entry.ProcessStart);
            if (fd < 0) {
                running.insert(owner);
                continue;
            }
            claims_[owner] = fd;
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const TRecoveryEntry& a, const TRecoveryEntry& b) { return a.SavedAt < b.SavedAt; });
    return entries;
}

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

void TRecoveryStore::Adopt(const TRecoveryEntry& claimed, TRecoveryEntry& own)
{
    if (::rename(claimed.TextPath.c_str(), own.TextPath.c_str()) != 0)
        throw EFileError(FileErrorText("keep", claimed.TextPath, errno));
    const std::string info = FormatRecoveryInfo(own);
    CreatePrivate(own.InfoPath);
    SaveFileAtomically(own.InfoPath, [&](int fd) { WriteAll(fd, info.data(), info.size(), own.InfoPath); });
    ::unlink(claimed.InfoPath.c_str());
    DropOwnerIfEmpty(OwnerTag(claimed.Pid, claimed.ProcessStart));
}

void TRecoveryStore::DropOwnerIfEmpty(const std::string& owner)
{
    const auto claim = claims_.find(owner);
    if (claim == claims_.end())
        return;
    std::error_code ec;
    const std::string prefix = owner + "-";
    for (const auto& item : std::filesystem::directory_iterator(folder_, ec))
        if (item.path().filename().string().starts_with(prefix) && EndsWith(item.path().filename().string(), kInfo))
            return;
    // Texts without a description are never offered: they go with their owner.
    RemoveOwnedFiles(folder_, prefix);
    ::unlink(LockPath(owner).c_str());
    ::close(claim->second);
    claims_.erase(claim);
}

}  // namespace vor
