/*
 * Runs tables of argument lists through the parser and compares the action, the files with their
 * line and column, and the options kept for the platform. Parse stands between the tests and the
 * parser and puts a set of names in place of the disk, so no case depends on real files. Failures
 * name the first argument of their row, which tells the rows apart in the log.
 */
#include "app/commandline.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vor {
namespace {

using Args = std::vector<std::string>;

TCommandLine Parse(const Args& args, std::set<std::string> existing = {})
{
    return ParseCommandLine(args, [&](const std::string& name) { return existing.count(name) > 0; });
}

TEST(CommandLine, OptionsThatEndTheRunOrAreRefused)
{
    // A +3 with no file after it and a -platform with no value are usage errors, while --bogus
    // behind --version does not turn that row into one.
    const struct {
        Args args;
        TCommandLineAction action;
    } cases[] = {
        {{"-h"}, TCommandLineAction::claHelp},
        {{"a.txt", "--help"}, TCommandLineAction::claHelp},
        {{"-v"}, TCommandLineAction::claVersion},
        {{"--version", "--bogus"}, TCommandLineAction::claVersion},
        {{"--bogus"}, TCommandLineAction::claUsageError},
        {{"a.txt", "-x"}, TCommandLineAction::claUsageError},
        {{"+3"}, TCommandLineAction::claUsageError},
        {{"-platform"}, TCommandLineAction::claUsageError},
        // After "--" nothing is an option.
        {{"--", "--help"}, TCommandLineAction::claRun},
    };
    for (const auto& c : cases) {
        const TCommandLine parsed = Parse(c.args);
        EXPECT_EQ(parsed.Action, c.action) << c.args.front();
        // Holds in both directions: a usage error must carry a text, and the other actions must
        // leave it empty.
        EXPECT_EQ(parsed.Error.empty(), parsed.Action != TCommandLineAction::claUsageError) << c.args.front();
    }
    EXPECT_NE(Parse({"--frobnicate"}).Error.find("--frobnicate"), std::string::npos);
    EXPECT_NE(UsageText().find("--new-window"), std::string::npos);
    EXPECT_TRUE(VersionText().starts_with("vormelin "));
}

TEST(CommandLine, FilesAndTheirPlaces)
{
    // Line and column 0 mean that no place was given. A +12 counts for the next file alone, so b.c
    // in the second row has none.
    const struct {
        Args args;
        std::set<std::string> existing;
        std::vector<TFileArgument> files;
    } cases[] = {
        {{"a.c"}, {}, {{"a.c"}}},
        {{"+12", "a.c", "b.c"}, {}, {{"a.c", 12, 0}, {"b.c"}}},
        {{"+12:5", "a.c"}, {}, {{"a.c", 12, 5}}},
        {{"a.c:7"}, {}, {{"a.c", 7, 0}}},
        {{"a.c:7:3"}, {}, {{"a.c", 7, 3}}},
        {{"dir:x/a.c:7"}, {}, {{"dir:x/a.c", 7, 0}}},
        // A file of the literal name wins over the place.
        {{"a.c:7"}, {"a.c:7"}, {{"a.c:7"}}},
        // Not a place: blanks, no digits, nothing before the colon, line 0.
        {{"notes: 3", "a.c:", ":3", "a.c:0", "+x"}, {}, {{"notes: 3"}, {"a.c:"}, {":3"}, {"a.c:0"}, {"+x"}}},
        {{"-"}, {}, {{"", 0, 0, true}}},
        {{"--", "-", "-n.txt", "+3"}, {}, {{"-"}, {"-n.txt"}, {"+3"}}},
        {{"+2", "--", "-n.txt"}, {}, {{"-n.txt", 2, 0}}},
        // Too large to hold: the last line, which the editor clamps to.
        {{"a.c:99999999999"}, {}, {{"a.c", 2147483647, 0}}},
    };
    for (const auto& c : cases) {
        const TCommandLine parsed = Parse(c.args, c.existing);
        EXPECT_EQ(parsed.Action, TCommandLineAction::claRun) << c.args.front();
        EXPECT_EQ(parsed.Files, c.files) << c.args.front();
    }
}

TEST(CommandLine, NewWindowAndThePlatformsOwnOptions)
{
    for (const char* option : {"--new-window", "--standalone"}) {
        const TCommandLine parsed = Parse({option, "a.c"});
        EXPECT_TRUE(parsed.NewWindow) << option;
        EXPECT_EQ(parsed.Files.size(), 1u);
    }
    EXPECT_FALSE(Parse({"a.c"}).NewWindow);
    // The word offscreen belongs to -platform and must not end up among the files; -reverse is
    // kept even though it follows the file name.
    const TCommandLine parsed = Parse({"-platform", "offscreen", "a.c", "-reverse"});
    EXPECT_EQ(parsed.PlatformOptions, (Args{"-platform", "offscreen", "-reverse"}));
    EXPECT_EQ(parsed.Files, (std::vector<TFileArgument>{{"a.c"}}));
}

}  // namespace
}  // namespace vor
