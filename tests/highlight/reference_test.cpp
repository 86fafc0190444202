// Reference dumps. Each input under tests/data/highlight/<language>/ has its expected tokens
// beside it in <input>.tokens. Run with VOR_UPDATE_REFERENCE=1 to rewrite the dumps, then read
// them as a git diff before committing. On a mismatch the test writes <input>.tokens.new and
// prints the difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "highlight/highlighterlist.h"
#include "highlight/lang/galaxy.h"
#include "highlight/lang/general.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/sml.h"
#include "highlight/lang/sql.h"
#include "scan.h"
#include "support/tempdir.h"
#include "text/stringlist.h"

namespace vor {
namespace {

namespace fs = std::filesystem;
using testing::ScanLines;

using MakeHighlighter = std::function<std::unique_ptr<TCustomHighlighter>(const std::string& inputName)>;

// Cuts text into lines through TVorEditStringList, so the rules for line breaks are the list's own
// and not repeated here. CheckInput relies on this when it feeds the same text with LF and with
// CRLF and expects equal tokens.
std::vector<std::string> LinesOf(std::string_view text)
{
    TVorEditStringList list;
    list.SetText(text);
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < list.Count(); ++i)
        lines.push_back(list.Get(i));
    return lines;
}

// Replaces from left to right and steps past the inserted text before searching on. Without that
// step, turning \n into \r\n would find the same \n again without end: in a\nb the match at 1
// gives a\r\nb, and the search goes on at 3. from must not be empty, since an empty string is
// found at every position.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Returns the unified diff as text for a failure message, or an empty string if the command cannot
// be started. The exit status is ignored: diff exits with 1 when files differ, which is the
// expected case here.
std::string DiffOf(const fs::path& expected, const fs::path& actual)
{
    std::string diff;
    const std::string command = "diff -u '" + expected.string() + "' '" + actual.string() + "'";
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // fread adds no terminator and may fill just part of the buffer, so the count goes along;
        // 0 ends the loop at the end of output or on an error.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            diff.append(buffer, n);
        ::pclose(pipe);
    }
    return diff;
}

// Dumps lie in the same folder as the inputs and must be kept out. The second suffix needs its own
// test: x.tokens.new does not end in .tokens, and the leftover of a failed run would otherwise be
// scanned as an input.
bool IsInput(const fs::path& path)
{
    const std::string name = path.filename().string();
    return fs::is_regular_file(path) && !name.ends_with(".tokens") && !name.ends_with(".tokens.new") &&
           name != "README.md";
}

// Holds one input to three demands: its tokens match the stored dump, each line rescanned alone
// from its recorded start state gives the same result, and LF or CRLF line ends change nothing.
// The checks report without returning, so one mismatch does not hide the others.
void CheckInput(const fs::path& input, const MakeHighlighter& make)
{
    SCOPED_TRACE(input.string());
    const std::string bytes = testing::ReadFile(input.string());
    const std::vector<std::string> lines = LinesOf(bytes);
    // The file name goes to the factory because some languages choose a dialect or options by it.
    // make is called anew for each pass, so a pass starts with the same settings and nothing left
    // over from another.
    const auto highlighter = make(input.filename().string());
    const auto whole = ScanLines(*highlighter, lines);
    const std::string dump = testing::Dump(whole);

    const fs::path expected = input.string() + ".tokens";
    const fs::path fresh = input.string() + ".tokens.new";
    const char* update = std::getenv("VOR_UPDATE_REFERENCE");
    // Just the exact value 1 rewrites the dump, and then there is no comparison with the old one;
    // the later checks still run.
    if (update && std::string_view(update) == "1") {
        testing::WriteFile(expected.string(), dump);
    } else if (dump != testing::ReadFile(expected.string())) {
        testing::WriteFile(fresh.string(), dump);
        ADD_FAILURE() << "tokens differ from " << expected << "\n" << DiffOf(expected, fresh);
    } else {
        // Clears the .new file of an earlier failed run; remove does nothing if there is none.
        fs::remove(fresh);
    }

    // Any line scanned on its own from its stored start state gives what the whole pass gave.
    const auto alone = make(input.filename().string());
    // Lines are taken last to first, so the highlighter never arrives from the line that really
    // precedes this one, and a scan that leaned on anything but the passed start state would show.
    // The unsigned index is tested before it is lowered: with 3 lines it runs 2, 1, 0, and with
    // none the body is skipped.
    for (std::size_t i = lines.size(); i-- > 0;)
        EXPECT_EQ(testing::ScanLine(*alone, lines[i], whole[i].startState), whole[i]) << "line " << i + 1;

    // The line-break style makes no difference.
    const std::string lf = Replaced(bytes, "\r\n", "\n");
    // Starting from pure LF matters for input that already has CRLF: replacing directly would make
    // \r\r\n.
    const std::string crlf = Replaced(lf, "\n", "\r\n");
    EXPECT_EQ(testing::Dump(ScanLines(*make(input.filename().string()), LinesOf(lf))), dump);
    EXPECT_EQ(testing::Dump(ScanLines(*make(input.filename().string()), LinesOf(crlf))), dump);
}

// Runs CheckInput on the inputs lying directly in one language folder. A failing ASSERT returns
// from this function alone, so a caller looping over languages goes on with the next.
void CheckLanguage(std::string_view folder, const MakeHighlighter& make)
{
    const char* data = std::getenv("VOR_TEST_DATA");
    ASSERT_NE(data, nullptr) << "VOR_TEST_DATA names the test data folder";
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(fs::path(data) / "highlight" / folder))
        if (IsInput(entry.path()))
            inputs.push_back(entry.path());
    // Directory order is unspecified; sorting makes the order of checks and failures repeatable.
    std::sort(inputs.begin(), inputs.end());
    // A folder without inputs counts as a failure; otherwise the loop below would pass having
    // checked nothing.
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs)
        CheckInput(input, make);
}

// The classes whose inputs are not all scanned with the class's defaults.
MakeHighlighter ConfiguredFor(std::string_view className)
{
    if (className == "TPasHighlighter")
        // Inputs named dialect-d1.* and dialect-d5.* are scanned with those versions, the latter
        // without package syntax; all others with the defaults.
        return [](const std::string& name) {
            auto h = std::make_unique<TPasHighlighter>();
            if (name.starts_with("dialect-d1."))
                h->SetDelphiVersion(TDelphiVersion::dvDelphi1);
            if (name.starts_with("dialect-d5.")) {
                h->SetDelphiVersion(TDelphiVersion::dvDelphi5);
                h->SetPackageSource(false);
            }
            return h;
        };
    if (className == "TSQLHighlighter")
        // The name up to its first '-' is the dialect; names with "tables" in them get table names.
        return [](const std::string& name) {
            static constexpr std::pair<std::string_view, TSQLDialect> kDialects[] = {
                {"standard", TSQLDialect::sqlStandard}, {"interbase6", TSQLDialect::sqlInterbase6},
                {"mssql7", TSQLDialect::sqlMSSQL7},     {"mysql", TSQLDialect::sqlMySQL},
                {"oracle", TSQLDialect::sqlOracle},     {"sybase", TSQLDialect::sqlSybase},
                {"ingres", TSQLDialect::sqlIngres},     {"mssql2k", TSQLDialect::sqlMSSQL2K},
            };
            auto h = std::make_unique<TSQLHighlighter>();
            const std::string_view dialect = std::string_view(name).substr(0, name.find('-'));
            const auto* known = std::find_if(std::begin(kDialects), std::end(kDialects),
                                             [&](const auto& d) { return d.first == dialect; });
            EXPECT_NE(known, std::end(kDialects)) << name << " names no dialect";
            if (known != std::end(kDialects))
                h->SetSQLDialect(known->second);
            if (name.find("tables") != std::string::npos)
                h->SetTableNames({"customers", "Orders", "order_lines", "select"});
            return h;
        };
    if (className == "TRadUvieralHighlighter")
        // Inputs named comments.* are scanned with every comment style and a few keywords,
        // preprocessor.* with preprocessor lines, block comments and the double quote; all others
        // with the application's settings.
        return [](const std::string& name) {
            auto h = std::make_unique<TRadUvieralHighlighter>();
            if (name.starts_with("comments.")) {
                using enum TCommentStyle;
                h->SetComments({csAnsiStyle, csPasStyle, csCStyle, csAsmStyle, csBasStyle});
                std::vector<std::string> words{"begin", "END", "if"};
                h->SetKeyWords(words);
            }
            if (name.starts_with("preprocessor.")) {
                h->SetComments({TCommentStyle::csCStyle});
                h->SetDetectPreprocessor(true);
                h->SetStringDelim(TStringDelim::sdDoubleQuote);
            }
            return h;
        };
    if (className == "TGalaxyHighlighter")
        // With the order words the application gives it.
        return [](const std::string&) {
            auto h = std::make_unique<TGalaxyHighlighter>();
            h->SetKeyWords(GalaxyOrderWords());
            return h;
        };
    if (className == "TSMLHighlighter")
        // Inputs named basis-off.* are scanned with the basis operators off.
        return [](const std::string& name) {
            auto h = std::make_unique<TSMLHighlighter>();
            h->SetBasis(!name.starts_with("basis-off."));
            return h;
        };
    return {};
}

// Every registered class, its inputs in the folder named by its key.
class ReferenceTokens : public ::testing::TestWithParam<int> {};

TEST_P(ReferenceTokens, MatchTheDumps)
{
    const THighlighterClass& highlighterClass = HighlighterClasses().Items(GetParam());
    SCOPED_TRACE(highlighterClass.ClassName);
    ASSERT_FALSE(highlighterClass.Key.empty()) << "the class has no key naming its reference folder";
    MakeHighlighter make = ConfiguredFor(highlighterClass.ClassName);
    if (!make)
        make = [&](const std::string&) { return highlighterClass.Create(); };
    CheckLanguage(highlighterClass.Key, make);
}

INSTANTIATE_TEST_SUITE_P(Registered, ReferenceTokens, ::testing::Range(0, HighlighterClasses().Count()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(HighlighterClasses().Items(info.param).Key);
                         });

TEST(ReferenceDump, LinesAreReadableAscii)
{
    const struct {
        std::int32_t start;
        std::string_view text;
        std::string_view attribute;
        const char* line;
    } cases[] = {
        {0, "{ note }", "Comment", "1 0 8 1 Comment       { note }"},
        {8, "   ", "Comment", "1 8 3 1 Comment"},
        {0, "begin", "Reserved word", "1 0 5 1 Reserved word begin"},
        {0, "x", "Namespace Attribute Value", "1 0 1 1 Namespace Attribute Value x"},
        {2, std::string_view("a\0\t\\\xE9 ", 6), "Comment", "1 2 6 1 Comment       a\\x00\\x09\\\\\\xE9\\x20"},
        {4, "", AttributeNameOf(nullptr), "1 4 0 1 -"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatToken(1, c.start, c.text, 1, c.attribute), c.line);
}

}  // namespace
}  // namespace vor
