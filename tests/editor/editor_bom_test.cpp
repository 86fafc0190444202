// A UTF-8 file's byte-order mark is kept as the first bytes of its first line, but it is no text:
// nothing is typed in front of it, and no caret movement or deletion takes it away.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

const std::string kMark = "\xEF\xBB\xBF";

class EditorByteOrderMark : public EditorTest {
protected:
    EditorByteOrderMark() { edit.SetEncoding(TTextEncoding::Utf8); }
};

TEST_F(EditorByteOrderMark, NothingGoesBeforeTheMark)
{
    const struct {
        const char* name;
        std::string before;
        TVorEditorCommand command;
        std::string after;
    } cases[] = {
        {"home stops after the mark", kMark + "ab|c", ecLineStart, kMark + "|abc"},
        {"left stops after the mark", kMark + "|abc", ecLeft, kMark + "|abc"},
        {"selecting to the start leaves the mark out", kMark + "ab|c", ecSelEditorTop, kMark + "<|ab>c"},
        {"backspace at the start keeps the mark", kMark + "|abc", ecDeleteLastChar, kMark + "|abc"},
        {"deleting to the line start keeps the mark", kMark + "ab|c", ecDeleteBOL, kMark + "|c"},
        {"deleting the last word keeps the mark", kMark + "ab|c", ecDeleteLastWord, kMark + "|c"},
        {"typing at the start goes after the mark", kMark + "|abc", ecChar, kMark + "x|abc"},
        {"a mark later in the text is a character", "a\n|" + kMark + "b", ecDeleteChar, "a\n|b"},
    };
    for (const auto& c : cases) {
        SetState(edit, c.before);
        edit.ProcessCommand(c.command, c.command == ecChar ? 'x' : '\0');
        EXPECT_EQ(State(edit), c.after) << c.name;
    }
}

TEST_F(EditorByteOrderMark, PositionsBeforeTheMarkSnapPastIt)
{
    edit.Lines().SetText(kMark + "abc");
    edit.SetCaretXY(TPoint{1, 1});
    EXPECT_EQ(edit.CaretXY(), (TPoint{4, 1}));
    edit.SetEncoding(TTextEncoding::Windows1252);
    edit.SetCaretXY(TPoint{1, 1});
    EXPECT_EQ(edit.CaretXY(), (TPoint{1, 1})) << "in an 8-bit document the mark's bytes are characters";
}

}  // namespace
}  // namespace vor::testing
