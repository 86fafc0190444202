// Typing speed: the time per typed character and per line break at the top, the middle and the end
// of a Pascal file of 2.5 M lines, against the same on a file of 1 000 lines, with the Pascal
// highlighter attached (its range rescans included) and no window (no painting). Target: the large
// file within 2x of the small one. The files are made on first use in the system's temp folder.
// Also typing on a single line of 5 MB, at its start, in its middle and at its end, and typing two-byte
// characters into the same files written in UTF-8 with accented and wide characters.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "editor/customvoredit.h"
#include "highlight/lang/pascal.h"
#include "platform/fontmetrics.h"

namespace vor {
namespace {

class TCellMetrics : public IFontMetrics {
public:
    TCellSize CellSize(const TFont&, TFontStyles) const override { return TCellSize{8, 16}; }
    bool IsFixedPitch(const TFont&) const override { return true; }
};

// Twenty lines of ordinary Pascal: declarations, a comment over two lines, strings, a loop.
constexpr const char* kBlock =
    "procedure TForm1.Button1Click(Sender: TObject);\n"
    "var\n"
    "  I, Count: Integer;\n"
    "  Name: string;\n"
    "begin\n"
    "  { Walk the items and\n"
    "    add up their sizes }\n"
    "  Count := 0;\n"
    "  for I := 0 to Items.Count - 1 do\n"
    "  begin\n"
    "    Name := Items[I].Caption + ' (' + IntToStr(I) + ')';\n"
    "    if Length(Name) > 40 then\n"
    "      Inc(Count, $10)\n"
    "    else\n"
    "      Inc(Count);\n"
    "    // keep the label in step\n"
    "    Label1.Caption := Format('%d of %d', [I, Count]);\n"
    "  end;\n"
    "  ShowMessage('Done: ' + IntToStr(Count) + #13#10);\n"
    "end;\n";
constexpr int kBlockLines = 20;

// The block with two lines in UTF-8: a comment and a string of accented and wide characters.
std::string Utf8Block()
{
    std::string block = kBlock;
    const auto put = [&block](const std::string& from, const std::string& to) { block.replace(block.find(from), from.size(), to); };
    put("{ Walk the items and", "{ Walk the \xC3\xA9l\xC3\xA9ments and");
    put("'Done: '", "'Fertig \xE2\x80\x94 \xE5\xAE\x8C\xE4\xBA\x86: '");
    return block;
}

std::string MakeFile(int lines, bool utf8)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("vormelin-typing-" + std::to_string(lines) + (utf8 ? "-utf8" : "") + ".pas");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        const std::string block = utf8 ? Utf8Block() : kBlock;
        for (int i = 0; i < lines / kBlockLines; ++i)
            out << block;
    }
    return path.string();
}

// An editor with a loaded file and the highlighter attached, kept for all benchmarks on that size.
struct TDocument {
    TDocument(int lines, bool utf8)
    {
        edit.Lines().LoadFromFile(MakeFile(lines, utf8));
        edit.SetEncoding(utf8 ? TTextEncoding::Utf8 : TTextEncoding::Windows1252);
        edit.SetHighlighter(&highlighter);
    }
    TCellMetrics metrics;
    TPasHighlighter highlighter;
    TVorEdit edit{metrics};
};

TDocument& Document(int lines, bool utf8 = false)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<TDocument>> documents;
    auto& document = documents[{lines, utf8}];
    if (!document)
        document = std::make_unique<TDocument>(lines, utf8);
    return *document;
}

enum class TWhere { Top, Middle, End };

std::int32_t LineOf(const TVorEdit& edit, TWhere where)
{
    const std::int32_t count = edit.Lines().Count();
    return where == TWhere::Top ? 1 : where == TWhere::Middle ? count / 2 : count;
}

constexpr int kBatch = 64;

// Characters typed at the end of a line; taken away again untimed after each batch. In the UTF-8
// file the character is "é", one two-byte sequence as the keyboard types it.
void Typing(benchmark::State& state, int lines, TWhere where, TVorEditorOptions options, bool utf8)
{
    TVorEdit& edit = Document(lines, utf8).edit;
    edit.SetOptions(options);
    const std::int32_t line = LineOf(edit, where);
    const std::string before = edit.Lines()[line - 1];
    edit.SetCaretXY(TPoint{static_cast<std::int32_t>(before.size()) + 1, line});
    const char typed = utf8 ? '\xC3' : 'x';
    const TCommandData sequence = utf8 ? TCommandData{std::string("\xC3\xA9")} : TCommandData{};
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            edit.ProcessCommand(ecChar, typed, sequence);
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i)
            edit.ProcessCommand(ecDeleteLastChar, '\0');
        state.ResumeTiming();
    }
    if (edit.Lines()[line - 1] != before)
        state.SkipWithError("the line did not come back");
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// Line breaks at the end of a line, each on the new line the last one made; the new lines are
// deleted again untimed after each batch.
void Enter(benchmark::State& state, int lines, TWhere where, TVorEditorOptions options)
{
    TVorEdit& edit = Document(lines).edit;
    edit.SetOptions(options);
    const std::int32_t line = LineOf(edit, where);
    const std::int32_t count = edit.Lines().Count();
    const TPoint end{static_cast<std::int32_t>(edit.Lines().LineView(line - 1).size()) + 1, line};
    edit.SetCaretXY(end);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            edit.ProcessCommand(ecLineBreak, '\r');
        state.PauseTiming();
        edit.SetCaretXY(TPoint{1, line + 1});
        for (int i = 0; i < kBatch; ++i)
            edit.ProcessCommand(ecDeleteLine, '\0');
        edit.SetCaretXY(end);
        state.ResumeTiming();
    }
    if (edit.Lines().Count() != count)
        state.SkipWithError("the new lines did not go");
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// One line of 5 MB, with the column limit following the longest line as the application sets it.
struct TLongLine {
    TLongLine()
    {
        edit.SetMaxLeftCharCeiling(std::numeric_limits<std::int32_t>::max() - 2);
        edit.SetOptions(TVorEditorOptions(VOR_DEFAULT_OPTIONS).Include(TVorEditorOption::eoAutoSizeMaxLeftChar));
        edit.Lines().SetText(std::string(std::size_t{5} << 20, 'x'));
    }
    TCellMetrics metrics;
    TVorEdit edit{metrics};
};

// Characters typed at a share of the long line's length; taken away again untimed.
void TypingLongLine(benchmark::State& state, double share)
{
    static TLongLine document;
    TVorEdit& edit = document.edit;
    const auto length = static_cast<std::int32_t>(edit.Lines().LineView(0).size());
    edit.SetCaretXY(TPoint{static_cast<std::int32_t>(length * share) + 1, 1});
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            edit.ProcessCommand(ecChar, 'y');
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i)
            edit.ProcessCommand(ecDeleteLastChar, '\0');
        state.ResumeTiming();
    }
    if (static_cast<std::int32_t>(edit.Lines().LineView(0).size()) != length)
        state.SkipWithError("the line did not come back");
    state.SetItemsProcessed(state.iterations() * kBatch);
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv)
{
    using namespace vor;
    benchmark::Initialize(&argc, argv);
    const TVorEditorOptions defaults = VOR_DEFAULT_OPTIONS;
    const TVorEditorOptions noPastEol = TVorEditorOptions(defaults).Exclude(TVorEditorOption::eoScrollPastEol);
    const struct {
        const char* name;
        TWhere where;
    } places[] = {{"top", TWhere::Top}, {"middle", TWhere::Middle}, {"end", TWhere::End}};
    for (const int lines : {1000, 2500000}) {
        const std::string size = std::to_string(lines);
        for (const auto& place : places) {
            const std::string suffix = std::string("/").append(size).append("/").append(place.name);
            benchmark::RegisterBenchmark(("Typing" + suffix).c_str(), Typing, lines, place.where, defaults, false)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("Enter" + suffix).c_str(), Enter, lines, place.where, defaults)
                ->Unit(benchmark::kMicrosecond);
        }
        // Without eoScrollPastEol the caret's limits depend on the longest line.
        const std::string suffix = std::string("/").append(size).append("/middle");
        benchmark::RegisterBenchmark(("TypingNoPastEol" + suffix).c_str(), Typing, lines, TWhere::Middle, noPastEol,
                                     false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("EnterNoPastEol" + suffix).c_str(), Enter, lines, TWhere::Middle, noPastEol)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("TypingUtf8/" + size + "/end").c_str(), Typing, lines, TWhere::End, defaults, true)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("TypingLongLine/5MB/start", TypingLongLine, 0.0)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TypingLongLine/5MB/middle", TypingLongLine, 0.5)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TypingLongLine/5MB/end", TypingLongLine, 1.0)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
