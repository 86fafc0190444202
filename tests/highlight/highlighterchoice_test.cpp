// The choice of a language for a file: the rules in their order, and a language the program lacks
// falling through to the next rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "highlight/highlighterchoice.h"

namespace vor {
namespace {

// The default set for Choose, so a row meets a missing language only when it passes a smaller set.
// The spelling matters: Languages answers with the name as it stands here, and the tables compare
// that text exactly.
const std::set<std::string> kAll = {"C++", "Python", "Perl", "Tcl/Tk", "AWK Script", "PHP", "Javascript",
                                    "HTML document", "XML document", "x86 assembly language", "GNU assembler",
                                    "Shell", "Makefile", "CMake", "JSON", "YAML", "TOML", "Markdown", "Config",
                                    "Diff", "Dockerfile", "ObjectPascal", "HP48"};

std::string Lower(std::string s)
{
    // std::tolower is defined only for values of unsigned char and EOF. The unsigned char
    // parameter keeps bytes from 0x80 up from arriving as negative numbers where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A set of languages; the filters know only .pas and .s, as a stand-in for the filter-based extension rule.
TChoiceLanguages Languages(const std::set<std::string>& names)
{
    // Both functions capture a copy of the names, so the returned object does not depend on the
    // caller's set staying alive. The lookup ignores case but returns the set's own spelling:
    // "perl" finds "Perl".
    return {[names](std::string_view name) {
                for (const std::string& known : names)
                    if (Lower(known) == Lower(std::string(name)))
                        return known;
                // The empty string is the answer for a language the set does not hold, and it is
                // what makes a rule give way to the next one.
                return std::string();
            },
            [names](std::string_view extension) {
                // The .pas answer does not look at the set, while the .s answer below needs HP48
                // in it. A smaller set therefore has to name HP48 for the filter rule to apply to
                // start.s.
                if (extension == ".pas")
                    return std::string("ObjectPascal");
                if (Lower(std::string(extension)) == ".s" && names.count("HP48"))
                    return std::string("HP48");
                return std::string();
            }};
}

// Runs one whole choice: file name, user's choice and the lines cut from the text go into a
// TChoiceFile, which is judged against the given languages. An empty user argument stands for no
// choice made, so the rules about the file decide.
THighlighterChoice Choose(std::string_view fileName, std::string_view text, std::string_view user = {},
                          const std::set<std::string>& names = kAll)
{
    TChoiceFile file;
    file.FileName = fileName;
    file.UserChoice = user;
    // The line lists hold string views, so the characters they refer to must stay alive until
    // ChooseHighlighter has returned.
    TakeChoiceLines(text, file);
    return ChooseHighlighter(file, Languages(names));
}

// One file with the language and the rule expected for it. The rule is needed beside the language
// because an empty language has several causes: README.txt gets it from crExtension, a file named
// notes from crPlainText.
struct Case {
    const char* file;
    const char* text;
    const char* language;
    TChoiceRule rule;
};

TEST(HighlighterChoice, EachRuleInItsOrder)
{
    using enum TChoiceRule;
    // The x.c row with the doxygen mode line has eight lines, a to g and the mode line. The first
    // five are a to e, so only the last five, d to the mode line, can find it. Its "cpp.doxygen"
    // counts as C++.
    const Case cases[] = {
        // Mode lines beat names and extensions, in the first or last five lines.
        {"/src/notes.txt", "# vim: set ft=python :\n", "Python", crModeLine},
        {"/src/x.c", "a\nb\nc\nd\ne\nf\ng\n/* vim: ts=4 syntax=cpp.doxygen */", "C++", crModeLine},
        {"/usr/include/c++/12/vector", "// <vector> -*- C++ -*-\n", "C++", crModeLine},
        {"run", "#!/bin/sh\n# -*- mode: perl; coding: utf-8 -*-\n", "Perl", crModeLine},
        {"x", "-*- Mode: Tcl/Tk -*-", "Tcl/Tk", crModeLine},
        {"x.py", "# vim: ft=text\n", "", crModeLine},
        {"x.py", "1\n2\n3\n4\n5\n6 vim: ft=sh\n7\n8\n9\n10\n11\n", "", crPlainText},
        {"x.c", "avim:ft=sh", "C++", crExtension},    // "vim:" must follow a blank
        {"x.c", "a -*- nomode -*-", "C++", crExtension},
        // Names.
        {"/src/Makefile", "", "Makefile", crFileName},
        {"/src/GNUmakefile", "", "Makefile", crFileName},
        {"Makefile.in", "", "Makefile", crFileName},
        {"rules.MK", "", "Makefile", crFileName},
        {"/src/CMakeLists.txt", "", "CMake", crFileName},
        {"Dockerfile", "", "Dockerfile", crFileName},
        {"Containerfile.dev", "", "Dockerfile", crFileName},
        {"/home/u/.bashrc", "", "Shell", crFileName},
        {"PKGBUILD", "", "Shell", crFileName},
        {"/home/u/.gitconfig", "", "Config", crFileName},
        {"makefile.txt", "", "", crExtension},
        // The table of extensions, with Linux's meaning.
        {"x.c", "", "C++", crExtension},
        {"X.CC", "", "C++", crExtension},
        {"x.hh", "", "C++", crExtension},
        {"README.txt", "#!/bin/sh\n", "", crExtension},
        {"x.log", "", "", crExtension},
        {"boot.asm", "", "x86 assembly language", crExtension},
        {"start.S", "", "GNU assembler", crExtension},
        {"x.pyi", "", "Python", crExtension},
        {"icon.svg", "", "XML document", crExtension},
        {"org.app.metainfo.xml", "", "XML document", crExtension},
        {"x.jsx", "", "Javascript", crExtension},
        {"a.service", "", "Config", crExtension},
        {"fix.patch", "", "Diff", crExtension},
        {"data.json", "", "JSON", crExtension},
        // Every other extension: the highlighters' filters.
        {"unit.pas", "", "ObjectPascal", crExtensionFilter},
        {"unit.pass", "", "", crPlainText},
        // The first line.
        {"/usr/bin/tool", "#!/usr/bin/env -S python3.11 -u\n", "Python", crFirstLine},
        {"tool", "#! /bin/bash -e\n", "Shell", crFirstLine},
        {"tool", "#!/usr/bin/env LC_ALL=C perl\n", "Perl", crFirstLine},
        {"tool", "#!/usr/bin/tclsh8.6\n", "Tcl/Tk", crFirstLine},
        {"debian/rules", "#!/usr/bin/make -f\n", "Makefile", crFirstLine},
        {"tool", "#!/usr/bin/gawk -f\n", "AWK Script", crFirstLine},
        {"tool", "#!/usr/bin/node\n", "Javascript", crFirstLine},
        {"page", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n", "XML document", crFirstLine},
        {"page", "  <!DOCTYPE HTML>\n", "HTML document", crFirstLine},
        {"page", "<html>\n", "HTML document", crFirstLine},
        {"page", "<htmlx>\n", "", crPlainText},
        {"page", "<?php echo 1;\n", "PHP", crFirstLine},
        {"tool", "#!/usr/bin/ruby\n", "", crPlainText},
        {"tool", "#!\n", "", crPlainText},
        {"", "#!/bin/sh\n", "Shell", crFirstLine},
        {"notes", "plain words\n", "", crPlainText},
        {"", "", "", crPlainText},
    };
    for (const Case& c : cases) {
        const THighlighterChoice choice = Choose(c.file, c.text);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. The text is
        // printed with the file name because many rows share a name such as "tool" or "page".
        EXPECT_EQ(choice.LanguageName, c.language) << c.file << " | " << c.text;
        EXPECT_EQ(choice.Rule, c.rule) << c.file << " | " << c.text;
    }
}

TEST(HighlighterChoice, TheUsersChoiceComesFirst)
{
    // Three rules compete here: the user's perl, the mode line's python and the name Makefile. The
    // answer is "Perl" in the set's spelling, not the user's.
    EXPECT_EQ(Choose("Makefile", "# vim: ft=python", "perl").LanguageName, "Perl");
    // Asking for no highlighting is a choice in its own right, so x.c must not go on to its
    // extension.
    const THighlighterChoice none = Choose("x.c", "", kNoHighlighting);
    EXPECT_EQ(none.LanguageName, "");
    // The language is empty here as it is for plain text; the rule alone tells the two apart.
    EXPECT_EQ(none.Rule, TChoiceRule::crUserChoice);
    // A language that is no longer there leaves the choice to the other rules.
    EXPECT_EQ(Choose("x.c", "", "Cobol").Rule, TChoiceRule::crExtension);
}

TEST(HighlighterChoice, AMissingLanguageFallsThrough)
{
    // GNU assembler, Shell and Makefile are left out so that rules naming them find nothing. HP48
    // must stay, since the .s filter depends on it.
    const std::set<std::string> withoutNew = {"C++", "Python", "HP48", "ObjectPascal"};
    // .s names GNU assembler first; without it the filters decide, as before.
    EXPECT_EQ(Choose("start.s", "", {}, withoutNew).LanguageName, "HP48");
    EXPECT_EQ(Choose("start.s", "", {}, withoutNew).Rule, TChoiceRule::crExtensionFilter);
    // A mode line or name of a missing language gives way to the first line.
    EXPECT_EQ(Choose("Makefile", "#!/usr/bin/python3\n# vim: ft=sh\n", {}, withoutNew).LanguageName, "Python");
    EXPECT_EQ(Choose("Makefile", "#!/usr/bin/python3\n# vim: ft=sh\n", {}, withoutNew).Rule, TChoiceRule::crFirstLine);
}

TEST(HighlighterChoice, FirstAndLastLines)
{
    TChoiceFile file;
    // "\r\n", a lone "\r" and "\n" each end one line, and the final line end starts no further
    // line. That makes seven lines, so 3, 4 and 5 appear in both lists.
    TakeChoiceLines("1\r\n2\r3\n4\n5\n6\n7\r\n", file);
    EXPECT_EQ(file.FirstLines, (std::vector<std::string_view>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(file.LastLines, (std::vector<std::string_view>{"3", "4", "5", "6", "7"}));
    // The same object is filled again on purpose: each call must replace the lists, or "only"
    // would follow the lines from before.
    TakeChoiceLines("only", file);
    EXPECT_EQ(file.FirstLines, (std::vector<std::string_view>{"only"}));
    EXPECT_EQ(file.LastLines, (std::vector<std::string_view>{"only"}));
    // Blank lines count as lines. The last "\n" ends the second blank line and adds none, which
    // gives four lines in all.
    TakeChoiceLines("a\n\nb\n\n", file);
    EXPECT_EQ(file.LastLines, (std::vector<std::string_view>{"a", "", "b", ""}));
    // An empty text has no lines at all, rather than one empty line.
    TakeChoiceLines("", file);
    EXPECT_TRUE(file.FirstLines.empty());
    EXPECT_TRUE(file.LastLines.empty());
}

TEST(HighlighterChoice, RuleTexts)
{
    // The text quotes the part of the file that decided: the extension with its dot, or the first
    // line without its line end.
    EXPECT_EQ(ChoiceRuleText(Choose("x.c", "")), "extension \".c\"");
    EXPECT_EQ(ChoiceRuleText(Choose("tool", "#!/bin/sh\n")), "first line \"#!/bin/sh\"");
    EXPECT_EQ(ChoiceRuleText(Choose("notes", "words")), "no rule matched");
}

}  // namespace
}  // namespace vor
