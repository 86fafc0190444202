// Long random runs of editing and movement commands on small texts: undoing everything must give
// the start text back, and redoing everything the text as it was before the undo.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "editor/editor_fixture.h"
#include "keys/commandidents.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;

// The lines joined by '\n'; an empty buffer counts as one empty line. Under eoTrimTrailingSpaces
// trailing blanks are not part of the text: the editor drops them whenever it writes a line, also
// blanks that an earlier change left, so undo cannot promise them back.
std::string Text(const TCustomVorEdit& edit)
{
    const bool trim = edit.HasOption(TVorEditorOption::eoTrimTrailingSpaces);
    std::string text;
    for (std::int32_t i = 0; i < edit.Lines().Count(); ++i) {
        const std::string line = edit.Lines()[i];
        text += (i > 0 ? "\n" : "") + (trim ? TCustomVorEdit::TrimTrailingBlanks(line) : line);
    }
    return text;
}

// Characters of UTF-8 runs: two-, three- and four-byte sequences, wide ones, a letter with a
// combining mark and a byte of no sequence.
const std::string kUtf8Alphabet[] = {"a", "b", " ", "X", "\t", "(", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                     "e\xCC\x81", "\xFF"};
const std::string kUtf8Typed[] = {"x", "Y", " ", "\t", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"};

class RandomRun {
public:
    explicit RandomRun(unsigned seed, bool utf8 = false) : random_(seed), utf8_(utf8) {}

    // Options that change how commands edit; each run draws its own set.
    TVorEditorOptions DrawOptions()
    {
        TVorEditorOptions options = VOR_DEFAULT_OPTIONS;
        for (const Opt option : {Opt::eoAutoIndent, Opt::eoGroupUndo, Opt::eoScrollPastEol, Opt::eoSmartTabDelete,
                                 Opt::eoSmartTabs, Opt::eoTabIndent, Opt::eoTabsToSpaces, Opt::eoTrimTrailingSpaces,
                                 Opt::eoNoSelection, Opt::eoKeepCaretX, Opt::eoEnhanceHomeKey})
            if (Chance(2))
                options = Chance(2) ? options.Include(option) : options.Exclude(option);
        return options;
    }

    std::string DrawText(bool trim)
    {
        static const char alphabet[] = "ab XY  \t(,\xe9";
        std::string text;
        const int lines = Below(6) + 1;
        for (int i = 0; i < lines; ++i) {
            std::string line;
            const int length = Below(12);
            for (int j = 0; j < length; ++j)
                line += utf8_ ? kUtf8Alphabet[Below(std::size(kUtf8Alphabet))] : std::string(1, alphabet[Below(sizeof alphabet - 1)]);
            if (trim)
                line = TCustomVorEdit::TrimTrailingBlanks(line);
            text += (i > 0 ? "\n" : "") + line;
        }
        return text;
    }

    // Runs one random command; returns its description for the failure log.
    std::string Step(TCustomVorEdit& edit)
    {
        static const TVorEditorCommand moves[] = {
            ecLeft, ecRight, ecUp, ecDown, ecWordLeft, ecWordRight, ecLineStart, ecLineEnd, ecEditorTop,
            ecEditorBottom, ecSelLeft, ecSelRight, ecSelUp, ecSelDown, ecSelWordLeft, ecSelWordRight,
            ecSelLineStart, ecSelLineEnd, ecSelectAll, ecNormalSelect, ecColumnSelect, ecLineSelect, ecToggleMode};
        static const TVorEditorCommand edits[] = {
            ecDeleteLastChar, ecDeleteChar, ecDeleteWord, ecDeleteLastWord, ecDeleteBOL, ecDeleteEOL,
            ecDeleteLine, ecLineBreak, ecInsertLine, ecTab, ecShiftTab, ecBlockIndent, ecBlockUnindent,
            ecUpperCase, ecLowerCase, ecToggleCase, ecTitleCase, ecUndo, ecRedo};
        const int pick = Below(20);
        if (pick < 6 && utf8_) {
            const std::string& typed = kUtf8Typed[Below(std::size(kUtf8Typed))];
            edit.ProcessCommand(ecChar, typed.front(), TCommandData{typed});
            return "ecChar " + typed;
        }
        if (pick < 6) {
            static const char typed[] = "xY \t(\xe9";
            const char c = typed[Below(sizeof typed - 1)];
            edit.ProcessCommand(ecChar, c);
            return std::string("ecChar '") + c + "'";
        }
        if (pick < 7) {
            const std::string text = Chance(2) ? "ij" : utf8_ ? "\xE4\xB8\xAD\xC3\xA9" : "k";
            edit.ProcessCommand(ecImeStr, '\0', TCommandData{text});
            return "ecImeStr " + text;
        }
        if (pick < 8 && Chance(4)) {
            const std::string search = Chance(2) ? "X" : "b";
            edit.SearchReplaceText(search, Chance(2) ? "" : "ab", {TVorSearchReplaceOption::sroReplaceAll});
            return "replace all " + search;
        }
        if (pick < 8) {
            const TPoint to{Below(14) + 1, Below(7) + 1};
            const TVorEditorCommand command = Chance(2) ? ecGotoXY : ecSelGotoXY;
            edit.ProcessCommand(command, '\0', TCommandData{to});
            return CommandToText(command) + " " + std::to_string(to.X) + "," + std::to_string(to.Y);
        }
        const TVorEditorCommand command =
            pick < 13 ? moves[Below(std::size(moves))] : edits[Below(std::size(edits))];
        edit.ProcessCommand(command, '\0');
        return CommandToText(command);
    }

    bool Chance(int n) { return Below(n) == 0; }
    int Below(std::size_t n) { return static_cast<int>(random_() % n); }

private:
    std::mt19937 random_;
    bool utf8_;
};

class UndoRandom : public EditorTest {};

// No edit left part of a sequence behind, and the caret stands on a character's start.
bool SequencesWhole(const TCustomVorEdit& edit)
{
    std::string text = Text(edit);
    std::erase(text, '\xFF');
    const std::string_view line = edit.Lines().LineView(edit.CaretY() - 1);
    const auto x = static_cast<std::size_t>(edit.CaretX() - 1);
    return utf8::IsValid(text) && (x >= line.size() || utf8::CharacterStart(line, x) == x);
}

// Each undo step ends on a text that was there after some command: never on half a change.
void RunAndUndoEverything(TCustomVorEdit& edit, bool utf8, unsigned seeds)
{
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        RandomRun run(seed, utf8);
        const TVorEditorOptions options = run.DrawOptions();
        edit.SetOptions(options);
        edit.SetTabWidth(run.Chance(2) ? 4 : 3);
        edit.SetInsertMode(true);
        edit.SetSelectionMode(TVorSelectionMode::smNormal);
        edit.SetMaxUndo(100000);
        const bool trim = options.Contains(Opt::eoTrimTrailingSpaces);
        edit.Lines().SetText(run.DrawText(trim));
        const std::string start = Text(edit);
        std::set<std::string> seen{start};
        std::string log;
        for (int i = 0; i < 60; ++i) {
            log += run.Step(edit) + "\n";
            seen.insert(Text(edit));
            if (utf8) {
                ASSERT_TRUE(SequencesWhole(edit)) << "seed " << seed << "\n" << Text(edit) << "\n" << log;
            }
        }
        // Changes undone along the way come back first, so that redoing everything ends here too.
        for (int i = 0; i < 1000 && edit.CanRedo(); ++i) {
            edit.Redo();
            seen.insert(Text(edit));
        }
        const std::string end = Text(edit);
        for (int i = 0; i < 1000 && edit.CanUndo(); ++i) {
            edit.Undo();
            ASSERT_TRUE(seen.contains(Text(edit)))
                << "seed " << seed << " options " << options.Bits() << " undo " << i << " gave\n"
                << Text(edit) << "\n"
                << log;
        }
        ASSERT_EQ(Text(edit), start) << "seed " << seed << " options " << options.Bits() << "\n" << log;
        EXPECT_FALSE(edit.Modified()) << "seed " << seed;
        for (int i = 0; i < 1000 && edit.CanRedo(); ++i)
            edit.Redo();
        ASSERT_EQ(Text(edit), end) << "seed " << seed << " options " << options.Bits() << "\n" << log;
    }
}

TEST_F(UndoRandom, UndoingEverythingRestoresTheStartAndRedoingRestoresTheEnd)
{
    RunAndUndoEverything(edit, false, 400);
}

TEST_F(UndoRandom, UndoAndRedoOfAUtf8DocumentKeepEverySequenceWhole)
{
    edit.SetEncoding(TTextEncoding::Utf8);
    RunAndUndoEverything(edit, true, 300);
}

TEST_F(UndoRandom, ASmallUndoLimitLosesHistoryButNothingElse)
{
    int limited = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        RandomRun run(seed);
        edit.SetOptions(run.DrawOptions());
        edit.SetMaxUndo(4);
        edit.Lines().SetText(run.DrawText(false));
        for (int i = 0; i < 40; ++i)
            run.Step(edit);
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
