// The program's command line: options, and the files to open with the place to show in each.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vor {

// A file to open and where to put the caret; 0 for a line or column not given.
struct TFileArgument {
    std::string FileName;
    std::int32_t Line = 0;
    std::int32_t Column = 0;
    // "-": the text comes from standard input into an untitled document.
    bool FromStandardInput = false;

    friend bool operator==(const TFileArgument&, const TFileArgument&) = default;
};

enum class TCommandLineAction : std::uint8_t { claRun, claHelp, claVersion, claUsageError };

struct TCommandLine {
    TCommandLineAction Action = TCommandLineAction::claRun;
    std::vector<TFileArgument> Files;
    // Run on its own even when a window of this user and display is running.
    bool NewWindow = false;
    // The platform's own options (-platform NAME, -display NAME, ...), in order, for its start.
    std::vector<std::string> PlatformOptions;
    // Why the command line was refused, for claUsageError.
    std::string Error;
};

// What the window opens as it starts.
struct TStartup {
    std::vector<TFileArgument> Files;
    // What "-" read from standard input.
    std::string StandardInput;
    // The program's own start, not a window made for a test: without files the last session is
    // opened again, or one untitled document when there is none.
    bool RestoreSession = false;
};

// Plain file names, as a drop or a test names them.
[[nodiscard]] TStartup StartupWithFiles(const std::vector<std::string>& fileNames);

// Arguments without the program's name. FILE:LINE and FILE:LINE:COL are taken apart only when
// no file of that literal name exists, which fileExists answers.
[[nodiscard]] TCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                                            const std::function<bool(const std::string&)>& fileExists);

// What --help prints.
[[nodiscard]] std::string UsageText();
// What --version prints.
[[nodiscard]] std::string VersionText();

}  // namespace vor
