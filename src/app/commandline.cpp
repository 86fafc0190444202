/*
 * Sorts the arguments, in one pass from left to right, into actions, platform options and files
 * with a caret place. An argument is tried as an option first and taken as a file name only when
 * no option matches. Help, version and errors end the pass at once, so what stands first decides.
 * A place comes either from a +LINE argument, which waits for the next file, or from the end of
 * the name itself; the file system is asked only through the fileExists callback.
 */
#include "app/commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/gotoline.h"

namespace vor {

namespace {

// The options the platform takes for itself, each followed by a value.
constexpr std::array<std::string_view, 11> kPlatformOptionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-display", "-style",
    "-stylesheet", "-session", "-qwindowgeometry", "-qwindowicon", "-qwindowtitle"};

// LINE or LINE:COL with digits only: a blank would make "notes: 3" a place.
std::optional<TLineColumn> StrictLineColumn(std::string_view text)
{
    // In "notes: 3" the text after the colon is " 3", and its blank ends the attempt here. The
    // number itself is left to ParseLineColumn.
    if (text.empty() || text.find_first_not_of("0123456789:") != std::string_view::npos)
        return std::nullopt;
    return ParseLineColumn(text);
}

// "name:12" or "name:12:5" as a name and a place; none when the end is not a place.
std::optional<TFileArgument> SplitPlace(const std::string& text)
{
    for (int colons = 2; colons >= 1; --colons) {
        // Starts behind the last character; each rfind then steps to the next colon on the left.
        std::size_t at = text.size();
        for (int i = 0; i < colons && at != std::string::npos && at > 0; ++i)
            at = text.rfind(':', at - 1);
        // Too few colons, or no name before them: ":12" is not split and stays a file name.
        if (at == std::string::npos || at == 0)
            continue;
        if (const auto place = StrictLineColumn(std::string_view(text).substr(at + 1)))
            return TFileArgument{text.substr(0, at), place->Line, place->Column, false};
    }
    return std::nullopt;
}

TFileArgument FileArgument(const std::string& text, const std::function<bool(const std::string&)>& fileExists)
{
    // A file that exists under the whole text wins, so an existing "log:12" opens as itself. When
    // the end is no place either, the text is kept whole with line and column 0.
    if (!fileExists(text))
        if (std::optional<TFileArgument> split = SplitPlace(text))
            return *split;
    return TFileArgument{text};
}

// Starts from a fresh result, so files and options gathered before the error are dropped.
TCommandLine Refused(std::string error)
{
    TCommandLine result;
    result.Action = TCommandLineAction::claUsageError;
    result.Error = std::move(error);
    return result;
}

}  // namespace

// Names are taken literally: "a:3" is not split here, and RestoreSession stays false.
TStartup StartupWithFiles(const std::vector<std::string>& fileNames)
{
    TStartup startup;
    for (const std::string& name : fileNames)
        startup.Files.push_back(TFileArgument{name});
    return startup;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                              const std::function<bool(const std::string&)>& fileExists)
{
    TCommandLine result;
    // Set by +LINE and used up by the next file; a second +LINE before that file replaces the
    // first.
    std::optional<TLineColumn> pendingPlace;
    bool optionsEnded = false;
    const auto addFile = [&](TFileArgument file) {
        if (pendingPlace) {
            file.Line = pendingPlace->Line;
            file.Column = pendingPlace->Column;
            pendingPlace.reset();
        }
        result.Files.push_back(std::move(file));
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Behind "--" even "-", "+5" and "--help" are file names, though FILE:LINE is still taken
        // apart.
        if (optionsEnded) {
            addFile(FileArgument(argument, fileExists));
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            result.Action = TCommandLineAction::claHelp;
            return result;
        } else if (argument == "-v" || argument == "--version") {
            result.Action = TCommandLineAction::claVersion;
            return result;
        } else if (argument == "--new-window" || argument == "--standalone") {
            result.NewWindow = true;
        } else if (argument == "-") {
            addFile(TFileArgument{{}, 0, 0, true});
        } else if (argument.size() > 1 && argument[0] == '+' && StrictLineColumn(std::string_view(argument).substr(1))) {
            // A plus sign without a valid place, as in "+notes", does not get here and ends up as
            // a file name.
            pendingPlace = StrictLineColumn(std::string_view(argument).substr(1));
        } else if (argument == "-reverse") {
            result.PlatformOptions.push_back(argument);
        } else if (std::find(kPlatformOptionsWithValue.begin(), kPlatformOptionsWithValue.end(), argument) !=
                   kPlatformOptionsWithValue.end()) {
            if (i + 1 == arguments.size())
                return Refused("option '" + argument + "' needs a value");
            result.PlatformOptions.push_back(argument);
            // The value is consumed unseen, even when it looks like an option: in "-style -h" the
            // "-h" is the style's value and shows no help.
            result.PlatformOptions.push_back(arguments[++i]);
        } else if (argument[0] == '-') {
            // Must come after all known options. An empty argument is no option either: its index
            // 0 reads the terminating null, and it becomes a file with an empty name.
            return Refused("unknown option '" + argument + "'");
        } else {
            addFile(FileArgument(argument, fileExists));
        }
    }
    if (pendingPlace)
        return Refused("a +LINE place needs a file after it");
    return result;
}

std::string UsageText()
{
    return "Usage: vormelin [OPTION]... [+LINE[:COL]] [FILE[:LINE[:COL]]]...\n"
           "Edit scripts and source files with syntax highlighting.\n"
           "\n"
           "  -h, --help         show this help and exit\n"
           "  -v, --version      show the version and exit\n"
           "      --new-window   open a window of its own instead of handing the files\n"
           "                     to the window already running (also --standalone)\n"
           "  +LINE[:COL] FILE   open FILE with the caret on that line and column\n"
           "  FILE:LINE[:COL]    the same, when no file of that literal name exists\n"
           "  -                  read standard input into a new untitled document\n"
           "  --                 end of options: every later argument is a file\n"
           "\n"
           "Without files the last session's files are opened again.\n";
}

// The literals are joined at compile time, so VORMELIN_VERSION has to be a string literal.
std::string VersionText() { return "vormelin " VORMELIN_VERSION "\n"; }

}  // namespace vor
