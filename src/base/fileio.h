// Plain file access shared by the line buffer, the settings file and the safe save: descriptors
// that close themselves, complete writes, regular-file checks and the texts of file errors.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace vor {

// Closes a descriptor on scope exit unless it was closed or released before.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) noexcept : fd_(fd) {}
    TFileDescriptor(TFileDescriptor&& other) noexcept : fd_(other.Release()) {}
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    ~TFileDescriptor();

    [[nodiscard]] int Get() const noexcept { return fd_; }
    [[nodiscard]] bool Valid() const noexcept { return fd_ >= 0; }
    // Closes now and gives close's result: a delayed write error may show only here.
    int Close() noexcept;
    int Release() noexcept;

private:
    int fd_;
};

// "Cannot <action> "<file>": <reason>".
[[nodiscard]] std::string FileErrorText(std::string_view action, const std::string& fileName, std::string_view reason);
// The same with the system's text for an error number.
[[nodiscard]] std::string FileErrorText(std::string_view action, const std::string& fileName, int error);

// Why a file of this type cannot be read or saved as text ("Is a named pipe", ...); empty for
// a regular file.
[[nodiscard]] std::string_view NotRegularFileReason(mode_t mode) noexcept;

// Opens an existing regular file (symbolic links followed) for reading. A FIFO, device, socket
// or folder is refused without being opened for use, so nothing blocks or reacts to it. Raises
// EFileError "Cannot <action> ..." naming the file; st receives the file's status.
[[nodiscard]] TFileDescriptor OpenRegularFileForReading(const std::string& fileName, std::string_view action,
                                                        struct stat& st);

// The whole of an existing regular file, read as OpenRegularFileForReading opens it; raises
// EFileError "Cannot read ...".
[[nodiscard]] std::string ReadRegularFile(const std::string& fileName);

// Writes all of data to fd, retrying short and interrupted writes; raises EFileError naming
// fileName on failure.
void WriteAll(int fd, const char* data, std::size_t size, const std::string& fileName);

}  // namespace vor
