// Tab and auto-indent follow the indentation a file already has: tab characters in a file indented
// with tabs, blanks elsewhere.
#include "app/diskfixture.h"

#include <filesystem>

#include <QTest>

#include "app/indentstyle.h"
#include "qt/voreditwidget.h"
#include "text/stringlist.h"

namespace vor {
namespace {

using testing::AppTest;
using testing::DiskTest;
using testing::RewriteInPlace;
using testing::WriteFile;

class IndentTest : public AppTest {
protected:
    IndentTest() { OpenWindow(); }

    // Tab for '\t', Enter for '\n', the rest typed.
    void Type(int document, const std::string& keys)
    {
        QWidget& widget = Editor(document).Form()->VorEditorWidget();
        for (const char c : keys) {
            if (c == '\t')
                QTest::keyClick(&widget, Qt::Key_Tab);
            else if (c == '\n')
                QTest::keyClick(&widget, Qt::Key_Return);
            else
                QTest::keyClicks(&widget, QString(QChar(c)));
        }
    }
};

constexpr const char* kMakefile = "app: main.c\n\tcc -o app main.c\n\nclean:\n\trm -f app\n";
constexpr const char* kBlanks = "int main()\n{\n    return 0;\n}\n";
// One tab-indented line among blank-indented ones: the blanks win.
constexpr const char* kMostlyBlanks = "\n\tb\n  c\n  d\n";

struct TIndentRow {
    const char* what;
    const char* file;
    TPoint caret;
    const char* keys;
    std::int32_t line;  // 1-based
    const char* expected;
};

TEST_F(IndentTest, TabAndAutoIndentInsertWhatTheFileIsIndentedWith)
{
    const TIndentRow rows[] = {
        // Smart tabs would align under "clean:" with six blanks.
        {"makefile: tab at column 1 under a word", kMakefile, {7, 4}, "\n\trm x", 5, "\trm x"},
        {"makefile: enter at a recipe's end", kMakefile, {18, 2}, "\nx", 3, "\tx"},
        {"makefile: enter inside a recipe", kMakefile, {4, 2}, "\n", 3, "\t -o app main.c"},
        {"makefile: enter on an empty line, then typing", kMakefile, {1, 3}, "\nx", 4, "\tx"},
        {"makefile: tab after text", kMakefile, {18, 2}, "\tx", 2, "\tcc -o app main.c\tx"},
        {"blanks: tab at column 1 under a word", kBlanks, {11, 1}, "\n\tx", 2, "    x"},
        {"blanks: enter at a line's end", kBlanks, {14, 3}, "\nx", 4, "    x"},
        {"blanks: enter inside a line", kBlanks, {12, 3}, "\n", 4, "    0;"},
        {"blanks: tab after text", kBlanks, {14, 3}, "\tx", 3, "    return 0;   x"},
        {"mostly blanks: tab at its two-blank width", kMostlyBlanks, {1, 1}, "\tx", 1, "  x"},
        {"new document: tab", nullptr, {1, 1}, "\tx", 1, "        x"},
    };
    for (const TIndentRow& row : rows) {
        SCOPED_TRACE(row.what);
        std::string name;
        if (row.file) {
            name = Path("Makefile");
            WriteFile(name, row.file);
        }
        window->OpenDocumentFile(name);
        ASSERT_EQ(Count(), 1);
        Edit(0).SetCaretXY(row.caret);
        Type(0, row.keys);
        EXPECT_EQ(Edit(0).Lines().Get(row.line - 1), row.expected);
        Edit(0).SetModified(false);
        Doc(0)->CloseDocument();
        Flush();
    }
}

TEST(IndentWidth, IsTheMostCommonStepBetweenIndentLevels)
{
    const struct {
        const char* what;
        const char* text;
        std::int32_t width;
    } rows[] = {
        {"two", "a\n  b\n    c\n  d\n", 2},
        {"four, a dedent of two levels between", "def f():\n    if x:\n        y\nz\n    w\n", 4},
        {"eight", "a\n        b\n                c\n", 8},
        {"three", "a\n   b\n      c\n", 3},
        {"mixed: the most common wins", "a\n    b\n      c\nd\n    e\n", 4},
        {"a step of five is no width", "a\n     b\nc\n     d\n", 0},
        {"tabs only", "a\n\tb\n\t\tc\n", 0},
        {"no indentation", "a\nb\n", 0},
        {"blank lines between levels are skipped", "a\n\n  b\n   \n    c\n", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TVorEditStringList lines;
        lines.SetText(row.text);
        EXPECT_EQ(DetectedIndentWidth(lines), row.width);
    }
}

TEST_F(IndentTest, AFourBlankScriptIndentsAndUnindentsByFour)
{
    const std::string name = Path("tool.py");
    WriteFile(name, "def f():\n    if x:\n        return compute(a, b)\n");
    window->OpenDocumentFile(name);
    // At the end of a line: to the next stop of four.
    Edit(0).SetCaretXY(TPoint{10, 2});
    Type(0, "\t#");
    EXPECT_EQ(Edit(0).Lines().Get(1), "    if x:   #");
    Edit(0).SetCaretAndSelection(TPoint{1, 2}, TPoint{1, 1}, TPoint{1, 3});
    Edit(0).ProcessCommand(ecBlockIndent, '\0');
    EXPECT_EQ(Edit(0).Lines().Get(0), "    def f():");
    EXPECT_EQ(Edit(0).Lines().Get(1), "        if x:   #");
    Edit(0).ProcessCommand(ecBlockUnindent, '\0');
    Edit(0).ProcessCommand(ecBlockUnindent, '\0');
    EXPECT_EQ(Edit(0).Lines().Get(0), "def f():");
    EXPECT_EQ(Edit(0).Lines().Get(1), "if x:   #");
    // A new line goes one level deeper by Tab, not under "compute" of the line above.
    const std::string above = Edit(0).Lines().Get(2);
    const TPoint end{static_cast<std::int32_t>(above.size()) + 1, 3};
    Edit(0).SetCaretAndSelection(end, end, end);
    Type(0, "\n\ty");
    EXPECT_EQ(Edit(0).Lines().Get(3), std::string(above.find_first_not_of(' ') + 4, ' ') + "y");
}

// Sections nearer the file win, a later section wins over an earlier one in the same file, and a
// root file ends the search upward; what is set wins over what the text shows.
TEST_F(IndentTest, EditorConfigWinsOverTheText)
{
    std::filesystem::create_directories(Path("top/project/src"));
    WriteFile(Path("top/.editorconfig"), "[*]\nindent_style = tab\n");
    WriteFile(Path("top/project/.editorconfig"),
              "root = true\n[*]\nindent_style = space\nindent_size = 3\n"
              "[*.{c,h}]\nindent_size = 2\ntab_width = 4\n[Makefile]\nindent_style = tab\n");
    WriteFile(Path("top/project/src/.editorconfig"), "[lib/**.c]\nindent_size = 8\n");
    const char* fourBlanks = "a\n    b\n        c\n";
    const struct {
        const char* file;
        const char* text;
        const char* typed;  // Tab at the start of the first line, where smart tabs find nothing
    } rows[] = {
        {"top/project/src/main.c", fourBlanks, "  "},
        {"top/project/src/lib/util.c", fourBlanks, "        "},
        {"top/project/notes.txt", fourBlanks, "   "},
        {"top/project/Makefile", fourBlanks, "\t"},
        // The root file keeps top/.editorconfig's tabs away; outside the project they hold.
        {"top/other.txt", fourBlanks, "\t"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        std::filesystem::create_directories(std::filesystem::path(Path(row.file)).parent_path());
        WriteFile(Path(row.file), row.text);
        window->OpenDocumentFile(Path(row.file));
        ASSERT_EQ(Count(), 1);
        Type(0, "\t");
        EXPECT_EQ(Edit(0).Lines().Get(0), std::string(row.typed) + "a");
        Edit(0).SetModified(false);
        Doc(0)->CloseDocument();
        Flush();
    }
}

// The character set wins over the bytes; the line break is only for a file not yet on disk.
TEST_F(IndentTest, EditorConfigCharsetAndLineBreak)
{
    WriteFile(Path(".editorconfig"), "root = true\n[*]\nend_of_line = crlf\ncharset = latin1\n[*.md]\ncharset = utf-16le\n");
    WriteFile(Path("old.txt"), "caf\xc3\xa9\n");
    WriteFile(Path("notes.md"), "caf\xc3\xa9\n");
    const struct {
        const char* file;
        TLineBreakStyle lineBreak;
        const char* encoding;
    } rows[] = {
        {"old.txt", TLineBreakStyle::lbsLf, "Windows-1252"},
        {"new.txt", TLineBreakStyle::lbsCrLf, "Windows-1252"},
        // A character set the editor does not offer is left to the bytes.
        {"notes.md", TLineBreakStyle::lbsLf, "UTF-8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        window->OpenDocumentFile(Path(row.file));
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(Doc(0)->GetLineBreakStyle(), row.lineBreak);
        EXPECT_EQ(Doc(0)->GetEncodingName(), row.encoding);
        Doc(0)->CloseDocument();
        Flush();
    }
}

TEST_F(IndentTest, EditorConfigTrimsTrailingBlanksOnSaveAsOneUndoStep)
{
    WriteFile(Path(".editorconfig"), "root = true\n[*.txt]\ntrim_trailing_whitespace = true\n");
    WriteFile(Path("a.txt"), "a  \nb\t\nc\n");
    WriteFile(Path("a.md"), "a  \nb\n");
    window->OpenDocumentFile(Path("a.txt"));
    Edit(0).SetCaretXY(TPoint{2, 3});
    Edit(0).ProcessCommand(ecChar, 'x');
    Idle();
    window->Action("actFileSave")->trigger();
    EXPECT_EQ(testing::ReadFile(Path("a.txt")), "a\nb\ncx\n");
    Idle();
    window->Action("actEditUndo")->trigger();
    EXPECT_EQ(Edit(0).Lines().Get(0), "a  ");
    EXPECT_EQ(Edit(0).Lines().Get(1), "b\t");
    EXPECT_EQ(Edit(0).Lines().Get(2), "cx");
    Edit(0).SetModified(false);
    Doc(0)->CloseDocument();
    Flush();
    // Other files keep their blanks.
    window->OpenDocumentFile(Path("a.md"));
    Edit(0).SetCaretXY(TPoint{1, 2});
    Edit(0).ProcessCommand(ecChar, 'x');
    Idle();
    window->Action("actFileSave")->trigger();
    EXPECT_EQ(testing::ReadFile(Path("a.md")), "a  \nxb\n");
}

// The choice is made whenever the text is read, so it follows the file when another program
// changes it.
TEST_F(DiskTest, ReloadingAChangedFileDecidesAgain)
{
    const std::string path = Path("notes.txt");
    WriteFile(path, kBlanks);
    Open(path);
    RewriteInPlace(path, kMakefile);
    Check();
    ASSERT_EQ(Text(0), "app: main.c\r\n\tcc -o app main.c\r\n\r\nclean:\r\n\trm -f app\r\n");
    Edit(0).SetCaretXY(TPoint{7, 4});
    Edit(0).ProcessCommand(ecLineBreak, '\0');
    Edit(0).ProcessCommand(ecTab, '\0');
    EXPECT_EQ(Edit(0).Lines().Get(4), "\t");
}

}  // namespace
}  // namespace vor
