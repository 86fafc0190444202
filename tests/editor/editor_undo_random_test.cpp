// Long random runs of everything a user can do to a small text: every command of the command set,
// typed bytes and whole UTF-8 sequences, input-method text, stream, line and column selections,
// copy, cut and paste of the editor's own blocks and of other programs' text, and Replace All,
// with the application's options and with random ones, in a UTF-8 and an 8-bit document.
// Undoing everything must give the start text back byte for byte, redoing everything the end text,
// and every undo step must end on a text that was there after some action.
//
// The suite runs a fixed set of seeds. VOR_EDIT_SOAK_SECONDS=n runs new seeds for n seconds
// instead and prints the runs and actions; VOR_EDIT_SEED=n runs that one seed of every setting.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "editor/editor_fixture.h"
#include "editor/memoryclipboard.h"
#include "keys/commandidents.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;
using SM = TVorSelectionMode;
using SRO = TVorSearchReplaceOption;

// Every line followed by '\n': a buffer of no lines and one of a single empty line differ, and a
// line holding a line break of its own shows as one line too many.
std::string Snapshot(const TCustomVorEdit& edit)
{
    std::string text;
    for (std::int32_t i = 0; i < edit.Lines().Count(); ++i)
        text += edit.Lines()[i] + '\n';
    return text;
}

// Characters of start texts: two-, three- and four-byte sequences, wide ones, a letter with a
// combining mark, a mark that joins nothing visible, and a byte of no sequence.
const std::string kUtf8Alphabet[] = {"a", "b", " ", "X", "\t", "(", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                     "e\xCC\x81", "\xEF\xBB\xBF", "\xFF"};
// Whole characters a user types or composes into a UTF-8 document.
const std::string kUtf8Typed[] = {"x", "Y", " ", "\t", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xCC\x81",
                                  "\xEF\xBB\xBF", "\xE2\x80\x8D"};
// Pieces of inserted text: every kind of line break, and a NUL, which ends a text.
const std::string kBreaks[] = {"\r", "\n", "\r\n", "\n\r", std::string(1, '\0')};

// What the application sets on every editor it makes; tab-indented text drops blanks for tabs.
void UseApplicationOptions(TCustomVorEdit& edit, bool tabIndented)
{
    TVorEditorOptions options = VOR_DEFAULT_OPTIONS;
    options.Include(Opt::eoAutoSizeMaxLeftChar);
    if (tabIndented)
        options.Exclude(Opt::eoTabsToSpaces).Exclude(Opt::eoSmartTabs);
    edit.SetOptions(options);
    edit.SetMaxLeftCharCeiling(std::numeric_limits<std::int32_t>::max() - 2);
    edit.SetMaxLeftChar(1);
    edit.SetTabWidth(8);
}

struct TSetting {
    bool utf8;
    bool applicationOptions;
};

// Everything a run starts from, so that a failing run can be run again with fewer actions.
struct TRunStart {
    bool utf8 = false;
    bool applicationOptions = false;
    bool tabIndented = false;
    TVorEditorOptions options;
    std::int32_t tabWidth = 8;
    bool insertMode = true;
    std::string text;

    void ApplyTo(TCustomVorEdit& edit) const
    {
        edit.SetEncoding(utf8 ? TTextEncoding::Utf8 : TTextEncoding::Windows1252);
        edit.SetMaxLeftCharCeiling(32767);
        edit.SetMaxLeftChar(1024);
        if (applicationOptions) {
            UseApplicationOptions(edit, tabIndented);
        } else {
            edit.SetOptions(options);
            edit.SetTabWidth(tabWidth);
        }
        edit.SetInsertMode(insertMode);
        edit.SetSelectionMode(TVorSelectionMode::smNormal);
        edit.SetMaxUndo(100000);
        edit.Lines().SetText(text);
        edit.ClearUndo();
    }
};

struct TAction {
    std::string description;
    std::function<void(TCustomVorEdit&, MemoryClipboard&)> run;
    // Clearing the buffer takes the undo history with it.
    bool clears = false;
};

using TCommandRun = std::function<void(TCustomVorEdit&, MemoryClipboard&)>;

TCommandRun Command(TVorEditorCommand command, char ch = '\0', TCommandData data = {})
{
    return [=](TCustomVorEdit& edit, MemoryClipboard&) { edit.ProcessCommand(command, ch, data); };
}

std::string Point(TPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

std::string Visible(const std::string& text)
{
    std::string shown = "\"";
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code >= 127) {
            static const char hex[] = "0123456789ABCDEF";
            shown += std::string("\\x") + hex[code >> 4] + hex[code & 15];
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

class RandomUser {
public:
    RandomUser(unsigned seed, TSetting setting) : random_(seed), setting_(setting) {}

    // Draws the options and the start text of the run.
    TRunStart DrawStart()
    {
        TRunStart start;
        start.utf8 = setting_.utf8;
        start.applicationOptions = setting_.applicationOptions;
        if (setting_.applicationOptions) {
            start.tabIndented = Chance(2);
        } else {
            for (int bit = 0; bit <= static_cast<int>(Opt::eoTrimTrailingSpaces); ++bit)
                if (Chance(2))
                    start.options.Include(static_cast<Opt>(bit));
            start.tabWidth = Below(8) + 1;
        }
        start.insertMode = !Chance(5);
        start.text = DrawStartText();
        return start;
    }

    TAction DrawAction()
    {
        switch (Below(14)) {
        case 0:
        case 1:
            return TypeSomething();
        case 2:
            return ComposeSomething();
        case 3:
            return SelectSomething();
        case 4:
            return ClipboardAction();
        case 5:
            return ReplaceAll();
        default:
            return AnyCommand();
        }
    }

    bool Chance(int n) { return Below(static_cast<std::size_t>(n)) == 0; }
    int Below(std::size_t n) { return static_cast<int>(random_() % n); }

private:
    std::string Character()
    {
        if (setting_.utf8)
            return kUtf8Typed[Below(std::size(kUtf8Typed))];
        static const char typed[] = "xY \t(\xe9\xa0\xff";
        return std::string(1, typed[Below(sizeof typed - 1)]);
    }

    // Lines may end in blanks of the file's own, which trimming takes and undo must give back.
    std::string DrawStartText()
    {
        static const char alphabet[] = "ab XY  \t(,\xe9";
        std::string text = setting_.utf8 && Chance(6) ? "\xEF\xBB\xBF" : "";
        const int lines = Below(7);
        for (int i = 0; i < lines; ++i) {
            const int length = Below(12);
            for (int j = 0; j < length; ++j)
                text += setting_.utf8 ? kUtf8Alphabet[Below(std::size(kUtf8Alphabet))]
                                      : std::string(1, alphabet[Below(sizeof alphabet - 1)]);
            text += Chance(4) ? "\r\n" : "\n";
        }
        if (Chance(3))
            text += "tail";
        return text;
    }

    // A text of a few characters and line breaks, as pasted or composed.
    std::string DrawInsertedText()
    {
        std::string text;
        const int pieces = Below(5) + 1;
        for (int i = 0; i < pieces; ++i)
            text += Chance(3) ? kBreaks[Below(std::size(kBreaks))] : Chance(2) ? Character() : "ab";
        return text;
    }

    TAction Typed(const std::string& typed)
    {
        return {"ecChar " + Visible(typed),
                Command(ecChar, typed.front(), typed.size() > 1 ? TCommandData{typed} : TCommandData{})};
    }

    TAction TypeSomething()
    {
        if (Chance(4)) {
            // Any key's character: controls and DEL are not typed; an 8-bit document takes any byte.
            const char c = setting_.utf8 ? static_cast<char>(Below(128)) : static_cast<char>(Below(256));
            return Typed(std::string(1, c));
        }
        return Typed(Character());
    }

    TAction ComposeSomething()
    {
        const std::string text = DrawInsertedText();
        return {"ecImeStr " + Visible(text), Command(ecImeStr, '\0', TCommandData{text})};
    }

    TAction SelectSomething()
    {
        static const TVorEditorCommand modes[] = {ecNormalSelect, ecLineSelect, ecColumnSelect};
        const TVorEditorCommand mode = modes[Below(std::size(modes))];
        const TPoint anchor{Below(14) + 1, Below(8) + 1};
        const TPoint head{Below(14) + 1, Below(8) + 1};
        return {CommandToText(mode) + " " + Point(anchor) + " to " + Point(head),
                [=](TCustomVorEdit& edit, MemoryClipboard&) {
                    edit.ProcessCommand(mode, '\0');
                    edit.ProcessCommand(ecGotoXY, '\0', TCommandData{anchor});
                    edit.ProcessCommand(ecSelGotoXY, '\0', TCommandData{head});
                }};
    }

    TAction ClipboardAction()
    {
        switch (Below(6)) {
        case 0:
            return {"ecCopy", Command(ecCopy)};
        case 1:
            return {"ecCut", Command(ecCut)};
        case 2: {
            const std::string text = DrawInsertedText();
            return {"paste outside text " + Visible(text), [=](TCustomVorEdit& edit, MemoryClipboard& clipboard) {
                        clipboard.PutForeignText(text);
                        edit.ProcessCommand(ecPaste, '\0');
                    }};
        }
        case 3: {
            // Another editor's block, of any mode, also one this editor does not know.
            const char mode = static_cast<char>(Below(4));
            const std::string text = DrawInsertedText();
            return {"paste block of mode " + std::to_string(mode) + " " + Visible(text),
                    [=](TCustomVorEdit& edit, MemoryClipboard& clipboard) {
                        clipboard.formats.clear();
                        clipboard.formats[TClipboardFormat::cfText] = text + '\0';
                        clipboard.formats[TClipboardFormat::cfVorEditBlockType] = mode + text + '\0';
                        edit.ProcessCommand(ecPaste, '\0');
                    }};
        }
        default:
            return {"ecPaste", Command(ecPaste)};
        }
    }

    TAction ReplaceAll()
    {
        static const char* const searches[] = {"a", "X", "b", "ab", " ", "\xC3\xA9", "\t"};
        static const char* const replaces[] = {"", "ab", "Q", "  ", "\xE4\xB8\xAD", "x\ny"};
        const std::string search = searches[Below(std::size(searches))];
        const std::string replace = replaces[Below(std::size(replaces))];
        TVorSearchReplaceOptions options{SRO::sroReplaceAll, SRO::sroReplace};
        for (const SRO option : {SRO::sroMatchCase, SRO::sroWholeWord, SRO::sroBackwards, SRO::sroEntireScope,
                                 SRO::sroSelectedOnly})
            if (Chance(3))
                options.Include(option);
        return {"replace all " + Visible(search) + " by " + Visible(replace) + " options " +
                    std::to_string(options.Bits()),
                [=](TCustomVorEdit& edit, MemoryClipboard&) { edit.SearchReplaceText(search, replace, options); }};
    }

    TAction AnyCommand()
    {
        static const std::vector<TVorEditorCommand> commands = [] {
            std::vector<TVorEditorCommand> all{ecEnterFocus, ecLeaveFocus};
            for (TVorEditorCommand command = 1; command < ecUserFirst; ++command)
                if (CommandToIdentifier(command))
                    all.push_back(command);
            return all;
        }();
        const TVorEditorCommand command = commands[static_cast<std::size_t>(Below(commands.size()))];
        std::string described = CommandToText(command);
        if (command == ecGotoXY || command == ecSelGotoXY || (command >= ecSetMarker0 && command <= ecSetMarker9)) {
            const TPoint to{Below(14) + 1, Below(8) + 1};
            return {described + " " + Point(to), Command(command, '\0', TCommandData{to})};
        }
        if (command == ecChar)
            return Typed(Character());
        if (command == ecImeStr || command == ecString) {
            const std::string text = DrawInsertedText();
            return {described + " " + Visible(text), Command(command, '\0', TCommandData{text})};
        }
        // Clearing everything is rare: it ends the history that the run is about.
        if (command == ecClearAll && !Chance(10))
            return {"ecNone", Command(ecNone)};
        return {described, Command(command), command == ecClearAll};
    }

    std::mt19937 random_;
    TSetting setting_;
};

// No edit left part of a sequence behind, and the caret stands on a character's start.
bool SequencesWhole(const TCustomVorEdit& edit)
{
    std::string text = Snapshot(edit);
    std::erase(text, '\xFF');
    const std::string_view line = edit.Lines().LineView(edit.CaretY() - 1);
    const auto x = static_cast<std::size_t>(edit.CaretX() - 1);
    return utf8::IsValid(text) && (x >= line.size() || utf8::CharacterStart(line, x) == x);
}

bool NoLineBreakInsideALine(const TCustomVorEdit& edit)
{
    for (std::int32_t i = 0; i < edit.Lines().Count(); ++i)
        if (edit.Lines().LineView(i).find_first_of("\r\n") != std::string_view::npos)
            return false;
    return true;
}

// Runs the actions from the start and checks every promise; the broken one, or nothing.
std::optional<std::string> BrokenPromise(const TRunStart& start, const std::vector<TAction>& actions)
{
    FakeFontMetrics metrics;
    FakeHost host;
    TVorEdit edit{metrics};
    edit.SetHost(&host);
    MemoryClipboard clipboard;
    edit.SetClipboard(&clipboard);
    start.ApplyTo(edit);
    std::string first = Snapshot(edit);
    std::set<std::string> seen{first};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        actions[i].run(edit, clipboard);
        if (actions[i].clears) {
            first = Snapshot(edit);
            seen = {first};
        }
        seen.insert(Snapshot(edit));
        if (!NoLineBreakInsideALine(edit))
            return "a line holds a line break after action " + std::to_string(i + 1);
        if (start.utf8 && !SequencesWhole(edit))
            return "a sequence was cut after action " + std::to_string(i + 1) + ":\n" + Snapshot(edit);
    }
    // Changes undone along the way come back first, so that redoing everything ends here too.
    for (int i = 0; i < 10000 && edit.CanRedo(); ++i) {
        edit.Redo();
        seen.insert(Snapshot(edit));
    }
    const std::string end = Snapshot(edit);
    for (int i = 0; i < 10000 && edit.CanUndo(); ++i) {
        edit.Undo();
        if (!seen.contains(Snapshot(edit)))
            return "undo step " + std::to_string(i + 1) + " gave a text never there:\n" + Snapshot(edit);
    }
    if (Snapshot(edit) != first)
        return "undoing everything gave\n" + Snapshot(edit) + "instead of\n" + first;
    if (edit.Modified())
        return "modified after undoing everything";
    for (int i = 0; i < 10000 && edit.CanRedo(); ++i)
        edit.Redo();
    if (Snapshot(edit) != end)
        return "redoing everything gave\n" + Snapshot(edit) + "instead of\n" + end;
    return std::nullopt;
}

// Leaves out every action the failure does not need, one at a time, until none can go.
std::vector<TAction> Shrunk(const TRunStart& start, std::vector<TAction> actions)
{
    for (bool shrinking = true; shrinking;) {
        shrinking = false;
        for (std::size_t i = actions.size(); i-- > 0;) {
            std::vector<TAction> fewer = actions;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            if (BrokenPromise(start, fewer)) {
                actions = std::move(fewer);
                shrinking = true;
            }
        }
    }
    return actions;
}

struct TRunCount {
    long runs = 0;
    long actions = 0;
};

// One run of one seed; a failure names the seed and the fewest actions that still fail.
bool RunSeed(unsigned seed, TSetting setting, TRunCount& count)
{
    RandomUser user(seed, setting);
    const TRunStart start = user.DrawStart();
    std::vector<TAction> actions;
    const int length = 40 + user.Below(60);
    for (int i = 0; i < length; ++i)
        actions.push_back(user.DrawAction());
    ++count.runs;
    count.actions += length;
    if (!BrokenPromise(start, actions))
        return true;
    actions = Shrunk(start, std::move(actions));
    std::string log;
    for (const TAction& action : actions)
        log += action.description + "\n";
    ADD_FAILURE() << "seed " << seed << (setting.utf8 ? " utf8" : " 8-bit")
                  << (setting.applicationOptions ? " application options" : " random options ") << start.options.Bits()
                  << " tab width " << start.tabWidth << (start.insertMode ? " insert" : " overwrite") << "\nstart "
                  << Visible(start.text) << "\n"
                  << *BrokenPromise(start, actions) << "\nafter\n"
                  << log;
    return false;
}

void RunSettings(unsigned seeds)
{
    const TSetting settings[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    TRunCount count;
    if (const char* one = std::getenv("VOR_EDIT_SEED")) {
        for (const TSetting setting : settings)
            RunSeed(static_cast<unsigned>(std::stoul(one)), setting, count);
        return;
    }
    if (const char* soak = std::getenv("VOR_EDIT_SOAK_SECONDS")) {
        const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(std::stol(soak));
        int failures = 0;
        for (unsigned seed = 1'000'000; std::chrono::steady_clock::now() < stop && failures < 20; ++seed)
            for (const TSetting setting : settings)
                failures += RunSeed(seed, setting, count) ? 0 : 1;
        std::cout << "soak: " << count.runs << " runs, " << count.actions << " actions, " << failures
                  << " failed\n";
        return;
    }
    int failures = 0;
    for (unsigned seed = 1; seed <= seeds && failures < 3; ++seed)
        for (const TSetting setting : settings)
            failures += RunSeed(seed, setting, count) ? 0 : 1;
}

class UndoRandom : public EditorTest {
protected:
    UndoRandom() { edit.SetClipboard(&clipboard); }

    MemoryClipboard clipboard;
};

TEST(UndoRandomRuns, UndoingEverythingRestoresTheStartAndRedoingRestoresTheEnd) { RunSettings(150); }

TEST_F(UndoRandom, ASmallUndoLimitLosesHistoryButNothingElse)
{
    int limited = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        RandomUser user(seed, {false, false});
        user.DrawStart().ApplyTo(edit);
        edit.SetMaxUndo(4);
        for (int i = 0; i < 40; ++i)
            user.DrawAction().run(edit, clipboard);
        if (!edit.UndoList().FullUndoImpossible())
            continue;
        ++limited;
        for (int i = 0; i < 100 && edit.CanUndo(); ++i)
            edit.Undo();
        EXPECT_TRUE(edit.Modified()) << "seed " << seed;
        for (int i = 0; i < 100 && edit.CanRedo(); ++i)
            edit.Redo();
    }
    EXPECT_GT(limited, 50);
}

}  // namespace
}  // namespace vor::testing
