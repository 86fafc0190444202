// Tab and auto-indent follow the indentation a file already has: tab characters in a file indented
// with tabs, blanks elsewhere.
#include "app/diskfixture.h"

#include <QTest>

#include "qt/voreditwidget.h"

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
        {"mostly blanks: tab", kMostlyBlanks, {1, 1}, "\tx", 1, "        x"},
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
