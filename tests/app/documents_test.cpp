// Documents: untitled numbers, loading, saving, the save prompt and closing.
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "app/qtdialogservices.h"

#include "app/appfixture.h"
#include "app/editorlook.h"
#include "app/highlightercomponents.h"
#include "app/highlighterprocs.h"
#include "base/exceptions.h"
#include "highlight/highlighter.h"

namespace vor {
namespace {

using testing::AppTest;
using testing::ReadFile;
using testing::WriteFile;

// The tests queue these in dialogs.messageAnswers before the step that asks; the questions use
// them up in order.
constexpr auto kYes = TModalResult::mrYes;
constexpr auto kNo = TModalResult::mrNo;
constexpr auto kCancel = TModalResult::mrCancel;

// A saved file's text with its line breaks as LF.
std::string Text(const std::string& path)
{
    std::string content = ReadFile(path);
    // With the CRs gone, a test that is not about line breaks can compare with plain LF text.
    std::erase(content, '\r');
    return content;
}

// The filters of the module's highlighters, in the order of their language names.
std::string ModuleFilter()
{
    // Composed from a fresh set of components instead of being spelled out, so the expected filter
    // follows when a highlighter is added.
    const auto components = CreateHighlighterComponents();
    THighlighterItems list;
    CollectHighlighters(components, list, false);
    return HighlighterFilters(list);
}

class DocumentTest : public AppTest {
protected:
    // Tests that pass files on the command line, or look at the window before it shows, derive
    // from AppTest directly and create the window themselves.
    DocumentTest() { OpenWindow(); }

    // An empty name asks for a new untitled document.
    void New() { window->OpenDocumentFile({}); }
    void Open(const std::string& name) { window->OpenDocumentFile(name); }
    void Modify(int index, const std::string& text)
    {
        Edit(index).Lines().SetText(text);
        // The flag is set by hand because the prompts and saves under test depend on it, not on
        // how the text was changed.
        Edit(index).SetModified(true);
    }
};

TEST_F(DocumentTest, UntitledNumbersAreTakenLowestFirstAndReused)
{
    New();
    New();
    EXPECT_EQ(TabText(0), "Untitled1");
    EXPECT_EQ(TabText(1), "Untitled2");
    Doc(0)->CloseDocument();
    // CloseDocument returns while the page still exists; it is freed from the event loop, so
    // Count() drops only after this.
    Flush();
    ASSERT_EQ(Count(), 1);
    // Untitled2 is still open in tab 0, so the new tab 1 gets the lowest free number, 1.
    New();
    EXPECT_EQ(TabText(1), "Untitled1");
    EXPECT_TRUE(dialogs.messages.empty()) << "unmodified documents close without a prompt";
}

TEST_F(DocumentTest, TheFormsEditorHasItsFontKeysAndPopupMenu)
{
    New();
    TVorEdit& edit = Edit(0);
    // The View menu's font, the system's fixed-pitch one while the settings name none.
    EXPECT_EQ(edit.Font().Name, EditorFont(EditorView()).Name);
    EXPECT_EQ(edit.Font().Height, EditorFont(EditorView()).Height);
    EXPECT_EQ(edit.MaxLeftChar(), 1) << "the column limit follows the longest line";
    const TVorEditKeyStrokes& keys = edit.Keystrokes();
    EXPECT_EQ(keys.Count(), 79);
    // -1 means that no command is bound to the key. The check on plain Backspace below shows that
    // only the combination with Shift is gone.
    EXPECT_EQ(keys.IndexOfKey(VK_BACK, ssShift), -1);
    EXPECT_EQ(keys.IndexOfKey(VK_RETURN, ssShift), -1);
    EXPECT_EQ(keys.IndexOfKey(VK_F1, ssCtrl), -1);
    EXPECT_NE(keys.IndexOfKey(VK_BACK, ssNone), -1);

    QStringList items;
    // Separators are written as a dash, so one string checks the items, their order and their
    // grouping.
    for (const QAction* action : Editor(0).Form()->PopupMenu()->actions())
        items << (action->isSeparator() ? QString("-") : action->objectName());
    EXPECT_EQ(items.join(' '), "actEditUndo actEditRedo - actEditCut actEditCopy actEditPaste actEditDelete - "
                               "actEditSelectAll");
}

TEST_F(DocumentTest, ClosingTwiceBeforeThePageIsFreedGivesUpTheNumberOnce)
{
    New();
    // Holding the document here keeps it alive for the second close.
    const std::shared_ptr<IEditorDocument> first = Doc(0);
    first->CloseDocument();
    // The number is free as soon as the close begins, though the old page still stands in tab 0.
    New();
    EXPECT_EQ(TabText(1), "Untitled1");
    first->CloseDocument();  // the page is still there: the close is already under way
    // Number 1 now belongs to the second document. If the repeated close gave it up again, this
    // one would also be called Untitled1.
    New();
    EXPECT_EQ(TabText(2), "Untitled2");
    Flush();
    // Three pages were made, and only the first was closed.
    EXPECT_EQ(Count(), 2);
}

TEST_F(DocumentTest, SavingAnUntitledDocumentReleasesItsNumberAndNamesTheTab)
{
    New();
    New();
    Modify(0, "program p;\nbegin end.");
    // The scripted file dialog takes its answers from this queue, so they must be there before
    // RunSaveAs runs.
    dialogs.fileAnswers.push_back(Path("p.pas"));
    Editor(0).RunSaveAs();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // An untitled document has no language yet, hence no filter but the general one.
    EXPECT_EQ(dialogs.fileRequests[0].Filter, "All files|*.*|");
    EXPECT_EQ(TabText(0), "p.pas");
    EXPECT_FALSE(Edit(0).Modified());
    // The highlighter comes with the new name: .pas makes it a Pascal document.
    EXPECT_NE(Edit(0).Highlighter(), nullptr);
    EXPECT_NE(ReadFile(Path("p.pas")).find("begin end."), std::string::npos);
    New();
    // The saved document has given up number 1, while Untitled2 keeps its own in tab 1.
    EXPECT_EQ(TabText(2), "Untitled1");
}

TEST_F(DocumentTest, SaveAsOntoAnotherExistingFileAsksFirstAndNoKeepsIt)
{
    WriteFile(Path("other.txt"), "other\n");
    New();
    Modify(0, "mine");
    dialogs.fileAnswers.push_back(Path("other.txt"));
    // Two answers are needed: the name for the file dialog, then the reply to the question about
    // replacing that file.
    dialogs.messageAnswers.push_back(kNo);
    Editor(0).RunSaveAs();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0],
              "Vormelin: The file \"other.txt\" already exists.\r\n\r\nDo you want to replace it?");
    // With No as the default, a hasty Enter does not replace the file.
    EXPECT_EQ(dialogs.messageDefaults[0], TMsgDlgBtn::mbNo);
    EXPECT_EQ(ReadFile(Path("other.txt")), "other\n");
    EXPECT_EQ(TabText(0), "Untitled1");
    EXPECT_TRUE(Edit(0).Modified());

    dialogs.fileAnswers.push_back(Path("other.txt"));
    dialogs.messageAnswers.push_back(kYes);
    Editor(0).RunSaveAs();
    // The text was set without a final break; the save ends the last line with one.
    EXPECT_EQ(Text(Path("other.txt")), "mine\n");
    EXPECT_EQ(TabText(0), "other.txt");

    // Its own file again, and a new name, are written without a question.
    Modify(0, "again");
    // One name for each of the two calls below.
    dialogs.fileAnswers = {Path("other.txt"), Path("new.txt")};
    Editor(0).RunSaveAs();
    Editor(0).RunSaveAs();
    // The list keeps the questions of the whole test, so 2 means that the last two saves asked
    // nothing.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(Text(Path("other.txt")), "again\n");
    EXPECT_EQ(Text(Path("new.txt")), "again\n");
}

TEST_F(DocumentTest, SaveAsOffersOnlyTheDocumentsOwnFilter)
{
    WriteFile(Path("unit.pas"), "unit u;\n");
    Open(Path("unit.pas"));
    // No value stands for a cancelled dialog. The request is recorded all the same, and that is
    // what the test looks at.
    dialogs.fileAnswers.push_back(std::nullopt);
    Editor(0).RunSaveAs();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].Filter, "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc");
    EXPECT_EQ(dialogs.fileRequests[0].InitialDir, dir.Path());
    EXPECT_EQ(dialogs.fileRequests[0].FileName, "unit.pas");
    const std::string& openFilter = CommandsModule->dlgFileOpen().Filter;
    // The general filter is offered for opening, but the save above left it out.
    EXPECT_TRUE(openFilter.ends_with("|All files|*.*|")) << openFilter;
}

TEST_F(DocumentTest, OpenedFilesGetTheirLanguagesHighlighterAndSaveAsFilter)
{
    const struct {
        const char* file;
        const char* language;
        const char* filter;
    } cases[] = {
        {"q.sql", "SQL", "SQL files (*.sql)|*.sql"},
        {"x.html", "HTML document", "HTML Document (*.htm,*.html)|*.htm;*.html"},
    };
    for (const auto& c : cases) {
        // Each file gets the same text, so only the extension can tell the languages apart.
        WriteFile(Path(c.file), "select 1 -- x\n");
        Open(Path(c.file));
        const int last = Count() - 1;
        ASSERT_NE(Edit(last).Highlighter(), nullptr) << c.file;
        EXPECT_EQ(Edit(last).Highlighter()->LanguageName(), c.language);
        dialogs.fileAnswers.push_back(std::nullopt);
        Editor(last).RunSaveAs();
        EXPECT_EQ(dialogs.fileRequests.back().Filter, c.filter);
    }
}

TEST_F(DocumentTest, OpenActionAsksWithTheComposedFilterAndReportsAFolder)
{
    WriteFile(Path("u.pas"), "unit u;\n");
    std::filesystem::create_directories(Path("folder"));
    // The three triggers below use these in order: a file opens, the second dialog is cancelled,
    // and a folder fails.
    dialogs.fileAnswers = {Path("u.pas"), std::nullopt, Path("folder")};
    for (int i = 0; i < 3; ++i)
        window->Action("actFileOpen")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(dialogs.fileRequests[0].Filter, ModuleFilter() + "All files|*.*|");
    // Nothing open: all files; then the active document's language.
    EXPECT_EQ(dialogs.fileRequests[0].SelectedFilter, "All files");
    // By the second request u.pas is open and active, so its language is preselected.
    EXPECT_EQ(dialogs.fileRequests[1].SelectedFilter, "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)");
    EXPECT_EQ(TabText(0), "u.pas");
    EXPECT_EQ(Edit(0).Lines().Count(), 1);
    // An error on the way through the action goes to the dialog services and does not leave
    // trigger() as an exception.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_NE(dialogs.errors[0].find("folder"), std::string::npos) << dialogs.errors[0];
    Flush();
    // Only u.pas is left; the page begun for the folder is freed by the flush.
    EXPECT_EQ(Count(), 1);
}

// One way through closing a modified document: how it starts, what the user answers, and what must
// be left in the window and on disk.
struct ClosePath {
    const char* name;
    bool untitled;
    std::vector<TModalResult> answers;
    std::optional<bool> saveDialogAccepts;  // none: the save dialog is not asked
    bool staysOpen;
    const char* fileAfter;  // the file's content afterwards ("" = no file)
};

class ClosePrompt : public DocumentTest, public ::testing::WithParamInterface<ClosePath> {};

TEST_P(ClosePrompt, AnswersDecideWhetherTheDocumentCloses)
{
    const ClosePath& p = GetParam();
    const std::string file = Path("a.txt");
    if (p.untitled) {
        New();
    } else {
        WriteFile(file, "old\n");
        Open(file);
    }
    Modify(0, "new");
    dialogs.messageAnswers.assign(p.answers.begin(), p.answers.end());
    // If no answer is meant, none is queued. Otherwise true gives the file's name and false
    // cancels the save dialog.
    if (p.saveDialogAccepts)
        dialogs.fileAnswers.push_back(*p.saveDialogAccepts ? std::optional(file) : std::nullopt);
    Doc(0)->CloseDocument();
    Flush();

    // Each path asks exactly once, also when the save dialog follows.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string title = p.untitled ? "Untitled1" : "a.txt";
    EXPECT_EQ(dialogs.messages[0], "Vormelin: The text in the \"" + title +
                                       "\" file has changed.\r\n\r\nDo you want to save the modifications?");
    EXPECT_EQ(Count(), p.staysOpen ? 1 : 0);
    if (p.staysOpen) {
        // Giving up the close must not lose the mark that there are unsaved changes.
        EXPECT_TRUE(Edit(0).Modified());
    }
    std::string content = ReadFile(file);
    std::erase(content, '\r');
    // A file that was not written reads as empty text, which is what "" in the table stands for.
    EXPECT_EQ(content, p.fileAfter);
    EXPECT_TRUE(dialogs.errors.empty());
}

// In the fourth row, for example, Yes leads to the save dialog, its cancel stops the close as
// well, and the document stays open with no file written. The last argument names each test after
// its row; GoogleTest wants such names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Paths, ClosePrompt,
    ::testing::Values(ClosePath{"NoDiscards", false, {kNo}, std::nullopt, false, "old\n"},
                      ClosePath{"CancelKeeps", false, {kCancel}, std::nullopt, true, "old\n"},
                      ClosePath{"YesSaves", false, {kYes}, std::nullopt, false, "new\n"},
                      ClosePath{"YesUntitledCancelledDialogKeeps", true, {kYes}, false, true, ""},
                      ClosePath{"YesUntitledSavesUnderTheName", true, {kYes}, true, false, "new\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, ACancelledCloseKeepsTheNumberAndStaysOffTheRecentList)
{
    New();
    WriteFile(Path("b.txt"), "b\n");
    Open(Path("b.txt"));
    Modify(0, "x");
    Modify(1, "y");
    // One Cancel for the untitled document and one for b.txt.
    dialogs.messageAnswers = {kCancel, kCancel};
    Doc(0)->CloseDocument();
    Doc(1)->CloseDocument();
    Flush();
    EXPECT_EQ(Count(), 2);
    // A file goes on the recent list when its document closes, and here none did.
    EXPECT_EQ(CommandsModule->RecentFileCount(), 0);
    New();
    EXPECT_EQ(TabText(2), "Untitled2") << "Untitled1 is still open";
}

TEST_F(DocumentTest, AFailedSaveKeepsTheDocumentModifiedAndOpen)
{
    // A plain file stands where the path needs a folder, so the save fails whatever rights the
    // user has, the superuser's included.
    WriteFile(Path("blocker"), "");
    Open(Path("blocker/a.txt"));
    ASSERT_EQ(Count(), 1);
    EXPECT_TRUE(dialogs.errors.empty()) << "a missing file opens as an empty document";
    Modify(0, "text");
    // Yes asks for the save; as that fails, the close must stop too, or the text would be lost.
    dialogs.messageAnswers.push_back(kYes);
    Doc(0)->CloseDocument();
    Flush();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(Edit(0).Modified());
    EXPECT_TRUE(Doc(0)->GetModified());
}

TEST_F(AppTest, BadCommandLineFilesAreReportedAndTheOthersOpen)
{
    std::filesystem::create_directories(Path("folder"));
    WriteFile(Path("good.txt"), "one\ntwo\n");
    // The missing file counts as a new, empty document under its name; only the folder is an
    // error. So of three names two pages remain, with gone.txt first.
    OpenWindow({Path("folder"), Path("gone.txt"), Path("good.txt")});
    Flush();
    ASSERT_EQ(Count(), 2) << "the folder's page went with its error";
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(TabText(0), "gone.txt");
    EXPECT_EQ(Edit(0).Lines().Count(), 0);
    EXPECT_EQ(Doc(0)->GetFileName(), Path("gone.txt"));
    EXPECT_EQ(Edit(1).Lines().Count(), 2);
    EXPECT_FALSE(Doc(1)->GetModified());
}

TEST_F(AppTest, StartUpErrorsAreShownOnceTheWindowIsUp)
{
    std::filesystem::create_directories(Path("folder"));
    // Built without OpenWindow, as the test has to look at the errors between construction and
    // show().
    window = std::make_unique<TWorkbookMainForm>(dialogs, settingsFile, std::vector<std::string>{Path("folder")});
    bool shownAtError = false;
    // The hook runs at the moment of the error, so it catches whether the window was already
    // visible then.
    dialogs.onError = [&] { shownAtError = window->isVisible(); };
    // The constructor has already been given the folder, but the report waits.
    EXPECT_TRUE(dialogs.errors.empty());
    window->show();
    Flush();
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(shownAtError);
}

// With no window active (a file dialog just closed), an error box still belongs to the main window.
TEST_F(AppTest, ErrorBoxesStandOverTheMainWindow)
{
    OpenWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(nullptr);
    QWidget* owner = nullptr;
    // ShowError blocks in the event loop of its box. The timer is set beforehand so that it fires
    // inside that loop, notes the box's parent and closes it, which lets the call return.
    QTimer::singleShot(0, [&owner] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            owner = box->parentWidget();
            box->close();
        }
    });
    // The real services are used here, since the scripted ones of the fixture show no box.
    TQtDialogServices().ShowError("Cannot create file");
    EXPECT_EQ(owner, window.get());
}

TEST_F(DocumentTest, AFileThatCannotBeReadLeavesNoPageThatCouldOverwriteIt)
{
    // The folder fails for each user; the write-only file joins it only where permissions count.
    std::vector<std::string> unreadable = {Path("folder")};
    std::filesystem::create_directories(Path("folder"));
    // The superuser reads a write-only file all the same.
    if (::geteuid() != 0) {
        WriteFile(Path("write-only.txt"), "precious\n");
        std::filesystem::permissions(Path("write-only.txt"), std::filesystem::perms::owner_write);
        unreadable.push_back(Path("write-only.txt"));
    }
    for (const std::string& name : unreadable) {
        dialogs.fileAnswers.push_back(name);
        window->Action("actFileOpen")->trigger();
        Flush();
        // A page left under this name would be empty, and saving it would replace the file's
        // content.
        EXPECT_EQ(Count(), 0) << name;
        EXPECT_EQ(CommandsModule->RecentFileCount(), 0) << name;
    }
    EXPECT_EQ(dialogs.errors.size(), unreadable.size());
    if (unreadable.size() > 1) {
        // Reading is allowed again so that the test can see the content is untouched.
        std::filesystem::permissions(Path("write-only.txt"), std::filesystem::perms::owner_all);
        EXPECT_EQ(ReadFile(Path("write-only.txt")), "precious\n");
    }
}

TEST_F(AppTest, CommandLineNamesAreTheFileSystemsBytes)
{
    // E9 is a letter in Latin-1 but not valid UTF-8 on its own, so the name survives only if its
    // bytes are passed on unconverted.
    const std::string latin1Name = Path("caf\xE9.pas");
    WriteFile(latin1Name, "program cafe;\n");
    OpenWindow({latin1Name});
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Doc(0)->GetFileName(), latin1Name);
    ASSERT_EQ(Edit(0).Lines().Count(), 1);
    Edit(0).Lines().Put(0, "program cafe2;");
    Edit(0).SetModified(true);
    Editor(0).RunSave();
    EXPECT_EQ(ReadFile(latin1Name), "program cafe2;\n");
    // A save under a converted name would leave a second file here. Only the document and the
    // settings may be found.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_TRUE(entry.path() == latin1Name || entry.path().filename() == "settings") << entry.path();
}

// The break found in the loaded file is used for the added line too: "one", CR LF comes back with
// CR LF after both lines. A file without a break is treated like a new document and gets LF.
TEST_F(DocumentTest, DocumentsSaveWithTheLinuxBreakUnlessTheirFileHasOne)
{
    const struct {
        const char* name;
        const char* loaded;  // nullptr: a new document
        const char* saved;
    } cases[] = {
        {"new.txt", nullptr, "one\ntwo\n"},
        {"nobreak.txt", "one", "one\ntwo\n"},
        {"dos.txt", "one\r\n", "one\r\ntwo\r\n"},
        {"mac.txt", "one\r", "one\rtwo\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.loaded)
            WriteFile(Path(c.name), c.loaded);
        Open(c.loaded ? Path(c.name) : std::string());
        const int last = Count() - 1;
        Edit(last).Lines().Put(0, "one");
        Edit(last).Lines().Add("two");
        Edit(last).SetModified(true);
        // Only the new document has no name yet, so its save opens the file dialog.
        if (!c.loaded)
            dialogs.fileAnswers.push_back(Path(c.name));
        Editor(last).RunSave();
        EXPECT_EQ(ReadFile(Path(c.name)), c.saved);
    }
}

TEST_F(DocumentTest, AFifoIsReportedNotWaitedOnAndStaysAFifo)
{
    // Opening a pipe for reading normally blocks until someone writes, and nobody does here: code
    // that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(Path("pipe.txt").c_str(), 0600), 0);
    try {
        // This calls the window directly, not through the menu action, so the error arrives as an
        // exception.
        Open(Path("pipe.txt"));
        ADD_FAILURE() << "opened";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find("named pipe"), std::string::npos) << e.what();
    }
    // The pipe must not have been replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.txt")));
}

TEST_F(DocumentTest, OpeningAnOpenFileInOtherLetterCaseOnlyBringsItToFront)
{
    WriteFile(Path("First.txt"), "1\n");
    WriteFile(Path("second.txt"), "2\n");
    Open(Path("First.txt"));
    Open(Path("second.txt"));
    // Put on the list by hand, so that the last check can see it taken off when the file is opened
    // again.
    CommandsModule->AddRecentFile(Path("First.txt"));
    ASSERT_EQ(window->PageControl()->currentIndex(), 1);
    std::string otherCase = Path("FIRST.TXT");
    // Taken as a name of its own, this would add a third page; instead the first tab comes to the
    // front.
    Open(otherCase);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(window->PageControl()->currentIndex(), 0);
    EXPECT_EQ(CommandsModule->RecentFileCount(), 0);
}

TEST_F(DocumentTest, RecentFilesSurviveARestartFirstTabOnTop)
{
    // The handler that prepares the File menu is called directly; with no recent files it disables
    // the submenu.
    window->mFileClick();
    EXPECT_FALSE(window->RecentFilesMenu()->menuAction()->isEnabled());
    for (const char* name : {"one.txt", "two.txt", "three.txt"}) {
        WriteFile(Path(name), "x\n");
        Open(Path(name));
    }
    // Closing the window closes its three documents, which puts them on the recent list. The new
    // window reads that list back from the settings.
    CloseWindow();
    OpenWindow();
    ASSERT_EQ(CommandsModule->RecentFileCount(), 3);
    EXPECT_EQ(CommandsModule->RecentFile(0), Path("one.txt"));
    EXPECT_EQ(CommandsModule->RecentFile(1), Path("two.txt"));
    EXPECT_EQ(CommandsModule->RecentFile(2), Path("three.txt"));

    window->mFileClick();
    EXPECT_TRUE(window->RecentFilesMenu()->menuAction()->isEnabled());
    // The items are filled when the submenu opens. With three files, items 0 to 2 show and item 3
    // stays hidden.
    window->mRecentFilesClick();
    EXPECT_EQ(window->RecentFileItem(0)->text().toStdString(), Path("one.txt"));
    EXPECT_TRUE(window->RecentFileItem(2)->isVisible());
    EXPECT_FALSE(window->RecentFileItem(3)->isVisible());
    window->RecentFileItem(1)->trigger();
    EXPECT_EQ(Doc(0)->GetFileName(), Path("two.txt"));
    // An opened file leaves the list, so one.txt and three.txt remain.
    EXPECT_EQ(CommandsModule->RecentFileCount(), 2);
}

TEST_F(DocumentTest, CloseAllAsksFromTheLastAndOneCancelKeepsEverything)
{
    for (int i = 0; i < 3; ++i) {
        New();
        Modify(i, "text");
    }
    // Two answers are enough for three documents: the Cancel at Untitled2 ends the round before
    // Untitled1 is asked about.
    dialogs.messageAnswers = {kNo, kCancel};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_NE(dialogs.messages[0].find("Untitled3"), std::string::npos);
    EXPECT_NE(dialogs.messages[1].find("Untitled2"), std::string::npos);
    Flush();
    // Untitled3 stays as well, although its question was answered with No: nothing closes until
    // each document has agreed.
    EXPECT_EQ(Count(), 3);

    dialogs.messageAnswers = {kNo, kNo, kNo};
    EXPECT_TRUE(window->close());
    CloseWindow();  // no second round of questions
    // Two questions from the cancelled round and three from this one; CloseWindow added none.
    EXPECT_EQ(dialogs.messages.size(), 5u);
    EXPECT_EQ(Count(), 0);
}

}  // namespace
}  // namespace vor
