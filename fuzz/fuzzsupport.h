// What the fuzz targets share: reading choices off the front of the input, failing loudly, and a
// private file for the targets that read from disk.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vor::fuzz {

// The input as a stream of choices followed by the text they apply to.
class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte, 0 once the input is used up.
    std::uint8_t Byte() noexcept
    {
        if (rest_.empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }
    // The next `count` bytes, fewer at the end.
    std::string_view Take(std::size_t count) noexcept
    {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    [[nodiscard]] std::string_view Rest() const noexcept { return rest_; }

private:
    std::string_view rest_;
};

// A broken invariant is a finding: say which and stop, so that libFuzzer keeps the input.
inline void Check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
        std::abort();
    }
}

// A file name of this process's own, in the temp folder, removed at exit.
inline const std::string& PrivateFileName()
{
    static const std::string name = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string path = std::string(dir && *dir ? dir : "/tmp") + "/vor-fuzz-" + std::to_string(::getpid()) + ".txt";
        std::atexit([] { ::unlink(PrivateFileName().c_str()); });
        return path;
    }();
    return name;
}

// Writes the bytes as the private file's whole content.
inline void WritePrivateFile(std::string_view bytes)
{
    std::FILE* file = std::fopen(PrivateFileName().c_str(), "wb");
    Check(file != nullptr, "the private file can be written");
    Check(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fclose(file) == 0,
          "the private file is written whole");
}

}  // namespace vor::fuzz
