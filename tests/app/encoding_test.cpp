// Each document's encoding: chosen from the file's bytes, shown in the status bar, changed by
// reopening the file, kept when the file is read again and saved byte for byte.
#include <QMessageBox>

#include "app/diskfixture.h"

namespace vor {
namespace {

using testing::DiskTest;
using testing::Press;
using testing::ReadFile;
using testing::RewriteInPlace;
using testing::WriteFile;

// Writes raw bytes to disk, opens them in the window and compares the editor, the status bar and
// the saved file with what those bytes call for. In these cases bytes that form valid UTF-8 give a
// UTF-8 document and others a Windows-1252 one. The text holds the file's own bytes under either
// encoding, so caret columns count bytes and a change of encoding alters how they are read, not
// what they are. Tests reach the newest document as Count() - 1 and run Idle() before they read a
// status panel.
constexpr auto kUtf8 = TTextEncoding::Utf8;
constexpr auto k1252 = TTextEncoding::Windows1252;
const std::string kMark = "\xEF\xBB\xBF";

class EncodingTest : public DiskTest {
protected:
    void Trigger(const char* action)
    {
        Idle();
        window->Action(action)->trigger();
    }
    // Panel 4 shows the encoding. The caret position is in panel 0, which tests read directly, so
    // they must call Idle() themselves.
    std::string Panel()
    {
        Idle();
        return window->PanelText(4).toStdString();
    }
};

TEST_F(EncodingTest, FilesOpenAsTheirBytesReadAndNewDocumentsAsUtf8)
{
    const struct {
        const char* name;
        // A std::string, since some rows are built with kMark + "..." and a plain pointer into
        // that temporary would dangle.
        std::string bytes;
        TTextEncoding encoding;
        const char* panel;
    } cases[] = {
        {"utf8.txt", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC\n", kUtf8, "UTF-8"},
        {"marked.txt", kMark + "caf\xC3\xA9\n", kUtf8, "UTF-8"},
        {"ascii.txt", "plain\n", kUtf8, "UTF-8"},
        {"empty.txt", "", kUtf8, "UTF-8"},
        {"latin.txt", "caf\xE9\n", k1252, "Windows-1252"},
        {"overlong.txt", "\xC0\xAF\n", k1252, "Windows-1252"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path(c.name), c.bytes);
        Open(Path(c.name));
        const int index = Count() - 1;
        EXPECT_EQ(Edit(index).Encoding(), c.encoding);
        EXPECT_EQ(Panel(), c.panel);
    }
    window->OpenDocumentFile({});
    EXPECT_EQ(Edit(Count() - 1).Encoding(), kUtf8);
    EXPECT_EQ(Panel(), "UTF-8");
    window->OpenDocumentFile(Path("not-there-yet.txt"));
    EXPECT_EQ(Edit(Count() - 1).Encoding(), kUtf8);
}

TEST_F(EncodingTest, TheStatusBarCountsCharactersInAUtf8Document)
{
    window->OpenDocumentFile({});
    TVorEdit& edit = Edit(0);
    edit.Lines().SetText("caf\xC3\xA9 \xE6\x97\xA5x");
    // The caret is set by byte but shown by character. Byte column 6 is the blank after "café",
    // whose é takes bytes 4 and 5, so it shows as 5. Byte column 10 is the "x" after a three-byte
    // character and shows as 7.
    const struct {
        std::int32_t byteColumn;
        const char* panel;
    } cases[] = {{1, "      1:  1 "}, {6, "      1:  5 "}, {10, "      1:  7 "}, {11, "      1:  8 "}};
    for (const auto& c : cases) {
        edit.SetCaretXY(TPoint{c.byteColumn, 1});
        Idle();
        EXPECT_EQ(window->PanelText(0).toStdString(), c.panel) << c.byteColumn;
    }
    // The mark takes byte columns 1 to 3, so "b" is at byte column 5 but is the second character.
    edit.Lines().SetText(kMark + "ab");
    edit.SetCaretXY(TPoint{5, 1});
    Idle();
    EXPECT_EQ(window->PanelText(0).toStdString(), "      1:  2 ") << "the byte-order mark is no character";
}

// One invalid sequence anywhere makes the whole file Windows-1252, even on the last line as in
// truncated.txt. The é then goes in as one byte instead of two, and the invalid bytes must come
// back untouched.
TEST_F(EncodingTest, SavingWritesBackTheBytesReadWithTheChangesMade)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string saved;
    } cases[] = {
        {"marked.txt", kMark + "caf\xC3\xA9\nline\n", kMark + "caf\xC3\xA9\nline\xC3\xA9\n"},
        {"unmarked.txt", "\xE6\x97\xA5\nline\n", "\xE6\x97\xA5\nline\xC3\xA9\n"},
        {"invalid.txt", "\xFF\xC3\nline\n", "\xFF\xC3\nline\xE9\n"},
        {"truncated.txt", "a\nline\n\xE6\x97\n", "a\nline\xE9\n\xE6\x97\n"},
        {"surrogate.txt", "\xED\xA0\x80\nline\n", "\xED\xA0\x80\nline\xE9\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path(c.name), c.bytes);
        Open(Path(c.name));
        TVorEdit& edit = Edit(Count() - 1);
        // An é typed at the end of the second line goes in as the document's encoding has it.
        edit.SetCaretXY(TPoint{5, 2});
        Type(Count() - 1, edit.Encoding() == kUtf8 ? "\xC3\xA9" : "\xE9");
        ASSERT_TRUE(Form(Count() - 1).SaveDocument());
        // The files use bare line feeds while the editor's text joins lines with CR LF, so this
        // also holds the save to the file's own line ends.
        EXPECT_TRUE(ReadFile(Path(c.name)) == c.saved);
    }
}

TEST_F(EncodingTest, ReopenWithEncodingReadsTheFileAgainAfterAskingForUnsavedChanges)
{
    const std::string path = Path("reopen.txt");
    WriteFile(path, "caf\xE9\nsecond\n");
    Open(path);
    EXPECT_EQ(Edit(0).Encoding(), k1252);
    EXPECT_TRUE(Enabled("actFileReopenUtf8"));
    EXPECT_TRUE(Enabled("actFileReopenWindows1252"));

    // Unmodified: no question.
    Edit(0).SetCaretXY(TPoint{1, 2});
    // The user's choice overrides the bytes: a lone E9 is not valid UTF-8, yet the document
    // becomes UTF-8.
    Trigger("actFileReopenUtf8");
    EXPECT_EQ(dialogs.modalCount, 0);
    EXPECT_EQ(Edit(0).Encoding(), kUtf8);
    EXPECT_EQ(Panel(), "UTF-8");
    EXPECT_EQ(Edit(0).CaretY(), 2) << "the caret stays where it was";

    Type(0, "mine ");
    // The answer is queued before the action, because the question comes up while the action is
    // being triggered.
    dialogs.modalAnswers.push_back(Press("Cancel"));
    Trigger("actFileReopenWindows1252");
    EXPECT_EQ(Edit(0).Encoding(), kUtf8);
    EXPECT_TRUE(Edit(0).Modified());
    // Cancel leaves text, encoding and modified state alone. The E9 byte is still there although
    // the document is now UTF-8.
    EXPECT_EQ(Text(0), "caf\xE9\r\nmine second\r\n");

    dialogs.modalAnswers.push_back([](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_TRUE(box && box->text().contains("reopen.txt") && box->text().contains("Windows-1252") &&
                    box->text().contains("unsaved changes"));
        return Press("Reopen")(dialog);
    });
    Trigger("actFileReopenWindows1252");
    // The count runs over the whole test: one question cancelled, one answered with Reopen.
    EXPECT_EQ(dialogs.modalCount, 2);
    EXPECT_EQ(Edit(0).Encoding(), k1252);
    EXPECT_FALSE(Edit(0).Modified());
    EXPECT_EQ(Text(0), "caf\xE9\r\nsecond\r\n");
    EXPECT_EQ(Panel(), "Windows-1252");
    window->mReopenClick();
    EXPECT_TRUE(window->Action("actFileReopenWindows1252")->isChecked());
    EXPECT_FALSE(window->Action("actFileReopenUtf8")->isChecked());
}

TEST_F(EncodingTest, ReopenNeedsAFileToRead)
{
    window->OpenDocumentFile({});
    EXPECT_FALSE(Enabled("actFileReopenUtf8"));
    EXPECT_FALSE(Enabled("actFileReopenWindows1252"));
    window->OpenDocumentFile(Path("not-there-yet.txt"));
    EXPECT_FALSE(Enabled("actFileReopenUtf8"));

    // A file that went away after it was read: the error is shown and the text stays.
    const std::string path = Path("gone.txt");
    WriteFile(path, "text\n");
    Open(path);
    std::filesystem::remove(path);
    // The failed read must not leave the document half changed: it stays UTF-8 although
    // Windows-1252 was asked for.
    Trigger("actFileReopenWindows1252");
    EXPECT_EQ(dialogs.errors.size(), 1U);
    EXPECT_EQ(Text(Count() - 1), "text\r\n");
    EXPECT_EQ(Edit(Count() - 1).Encoding(), kUtf8);
}

TEST_F(EncodingTest, AFileChangedOnDiskIsReadAgainInTheDocumentsEncoding)
{
    const std::string path = Path("watched.txt");
    WriteFile(path, "caf\xC3\xA9\n");
    Open(path);
    Trigger("actFileReopenWindows1252");
    ASSERT_EQ(Edit(0).Encoding(), k1252);
    // The new bytes are valid UTF-8, so choosing by content would switch back to UTF-8. The text
    // would be the same bytes either way, which leaves Encoding() to tell the two apart.
    RewriteInPlace(path, "na\xC3\xAFve\n");
    Check();
    EXPECT_EQ(Text(0), "na\xC3\xAFve\r\n");
    EXPECT_EQ(Edit(0).Encoding(), k1252) << "the encoding the user chose stays";
}

}  // namespace
}  // namespace vor
