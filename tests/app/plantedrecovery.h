// Recovery files as a program that ended without removing them leaves them: a text and its
// description, the user's own and private, with the text's length and checksum.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/recoverystore.h"
#include "base/checksum.h"
#include "support/tempdir.h"

namespace vor::testing {

// A process that has ended: its number is not in use (for a while at least).
inline std::int64_t DeadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

inline void WritePrivateFile(const std::string& path, const std::string& bytes)
{
    WriteFile(path, bytes);
    ::chmod(path.c_str(), 0600);
}

inline TRecoveryEntry PlantEntry(const std::string& folder, std::int64_t pid, std::uint64_t start,
                                 const std::string& text, const std::string& fileName)
{
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    ::chmod(std::filesystem::path(folder).parent_path().c_str(), 0700);
    TRecoveryEntry entry;
    const std::string base = folder + "/" + std::to_string(pid) + "-" + std::to_string(start) + "-1";
    entry.InfoPath = base + ".info";
    entry.TextPath = base + "-1.text";
    entry.Pid = pid;
    entry.ProcessStart = start;
    entry.SavedAt = 1'700'000'000;
    entry.FileName = fileName;
    entry.Title = "Untitled1";
    entry.LineBreak = TLineBreakStyle::lbsCr;
    entry.Caret = TPoint{3, 2};
    entry.Length = static_cast<std::int64_t>(text.size());
    entry.Checksum = ChecksumOf(text);
    WritePrivateFile(entry.TextPath, text);
    WritePrivateFile(entry.InfoPath, FormatRecoveryInfo(entry));
    return entry;
}

}  // namespace vor::testing
