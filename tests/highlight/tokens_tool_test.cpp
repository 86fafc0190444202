#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/tempdir.h"

namespace vor {
namespace {

struct ToolRun {
    int status;
    std::string out;
};

ToolRun Tokens(const std::string& arguments)
{
    // Status stays -1 when popen fails or the shell ends by a signal, so neither can pass for an
    // exit code of 0 or 2.
    ToolRun run{-1, {}};
    std::string command(VOR_TOKENS_TOOL);
    command.append(" ").append(arguments).append(" 2>/dev/null");
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.out.append(buffer, n);
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// A Pascal reference input, quoted for the shell.
std::string Pascal(const std::string& name)
{
    const char* data = std::getenv("VOR_TEST_DATA");
    std::string path(data ? data : ".");
    return path.append("/highlight/pascal/").append(name);
}

// Holds for paths without a single quote, which would end the quoting early.
std::string Quoted(std::string path) { return path.insert(0, 1, '\'').append(1, '\''); }

TEST(TokensTool, PrintsTheReferenceDumpOfAFile)
{
    for (const char* name : {"comments.pas", "asm.pas", "package.dpk"}) {
        const ToolRun run = Tokens(Quoted(Pascal(name)));
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out, testing::ReadFile(Pascal(name) + ".tokens")) << name;
    }
    // Without --language this same README.md is refused with status 2, as the last test shows; the
    // option replaces the choice by file name.
    const ToolRun named = Tokens("--language objectpascal " + Quoted(Pascal("README.md")));
    EXPECT_EQ(named.status, 0);
    EXPECT_NE(named.out.find("Identifier"), std::string::npos);
}

TEST(TokensTool, SummaryCountsPerAttribute)
{
    const ToolRun run = Tokens("--summary " + Quoted(Pascal("asm.pas")));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Assembler"), std::string::npos);
    EXPECT_NE(run.out.find("MB/s"), std::string::npos);
}

TEST(TokensTool, WrongInputsExitWithStatusTwo)
{
    testing::TempDir dir;
    // A FIFO with no writer and an endless device are refused, not read.
    ASSERT_EQ(::mkfifo(dir.File("pipe.pas").c_str(), 0600), 0);
    testing::WriteFile(dir.File("notes.txt"), "plain words\n");
    const std::string cases[] = {
        Quoted(dir.File("pipe.pas")),
        "/dev/zero",
        "--language Cobol " + Quoted(Pascal("asm.pas")),
        Quoted(dir.File("missing.pas")),
        Quoted(dir.Path()),
        // Plain text has no tokens to print.
        Quoted(dir.File("notes.txt")),
        "",
        "--bogus " + Quoted(Pascal("asm.pas")),
    };
    for (const std::string& arguments : cases) {
        const ToolRun run = Tokens(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

TEST(TokensTool, ExplainsItsChoiceAsTheEditorMakesIt)
{
    testing::TempDir dir;
    struct Case {
        const char* name;
        const char* text;
        const char* firstLine;
    };
    const Case cases[] = {
        {"main.c", "int x;\n", "C++: extension \".c\""},
        {"tool", "#!/usr/bin/env python3\nprint(1)\n", "Python: first line \"#!/usr/bin/env python3\""},
        {"unit.pas", "begin end.\n", "ObjectPascal: extension in the highlighters' filters \".pas\""},
        {"vector", "// -*- C++ -*-\n", "C++: mode line \"// -*- C++ -*-\""},
        {"notes", "plain words\n", "plain text: no rule matched"},
        {"notes.txt", "#!/bin/sh\n", "plain text: extension \".txt\""},
    };
    for (const Case& c : cases) {
        testing::WriteFile(dir.File(c.name), c.text);
        const ToolRun run = Tokens("--explain " + Quoted(dir.File(c.name)));
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.firstLine) << c.name;
        // The tokens follow, as without --explain.
        const ToolRun plain = Tokens(Quoted(dir.File(c.name)));
        if (plain.status == 0) {
            EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), plain.out) << c.name;
        }
    }
    EXPECT_EQ(Tokens("--explain --language perl " + Quoted(dir.File("main.c"))).out.substr(0, 20), "Perl: --language \"pe");
}

}  // namespace
}  // namespace vor
