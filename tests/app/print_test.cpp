// File -> Print..., Print Preview..., Export as PDF... and as HTML...: the pages and the page read
// back, the text exactly as the editor shows it.
#include "app/appfixture.h"

#include <filesystem>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include "app/editorlook.h"
#include "app/printpages.h"
#include "base/exceptions.h"
#include "highlight/attributes.h"
#include "highlight/highlighter.h"
#include "render/htmlexport.h"
#include "editor/gutter.h"
#include "support/tempdir.h"

namespace vor {
namespace {

using testing::AppTest;

// What a poppler tool prints for the file; empty when the tool is missing.
std::string Poppler(const char* tool, QStringList arguments)
{
    // Callers take an empty result as the sign to skip, so a missing tool does not fail the test.
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        return {};
    QProcess process;
    process.start(QString::fromLatin1(tool), arguments);
    process.waitForFinished(60000);
    // Standard output only: what the tool complains about on standard error does not get into the
    // text compared.
    return process.readAllStandardOutput().toStdString();
}

int PdfPages(const std::string& file)
{
    const std::string info = Poppler("pdfinfo", {QString::fromStdString(file)});
    const auto at = info.find("Pages:");
    // The 6 skips "Pages:" itself, and stoi passes over the blanks before the number. Without such
    // a line, as when the tool is missing, the result is -1.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

std::string PdfText(const std::string& file, int page)
{
    // The layout option keeps a line number and its text on one row, which the searches for "2
    // bravo" and the like rely on. First and last page are the same, and the closing "-" sends the
    // text to standard output.
    return Poppler("pdftotext", {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                 QStringLiteral("-l"), QString::number(page), QString::fromStdString(file),
                                 QStringLiteral("-")});
}

// A printed row as text extraction gives it: a line of its own, after whatever blanks the
// extraction puts before it (that depends on the font's metrics).
bool HasRow(const std::string& text, const std::string& row)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.compare(std::min(line.find_first_not_of(' '), line.size()), std::string::npos, row) == 0)
            return true;
    return false;
}

// The exported page read back as XML: the text of the text column, and each span's text with
// its class.
struct THtmlPage {
    // Holds the text inside spans as well as the text between them.
    std::string Text;
    std::vector<std::pair<std::string, std::string>> Spans;  // class, text
    // Stays empty when the page has no column of line numbers.
    std::string Numbers;
    // Every character of the body, as a reader that knows nothing of the columns gets it.
    std::string Body;
    std::string Style;
    // Empty when the page was read to its end as well-formed XML, so tests look at it before they
    // trust the other fields.
    std::string Error;
};

// Walks through the page once, with flags that say which element the reader is in; each piece of
// text is added to the fields those flags select.
THtmlPage ReadHtml(const std::string& bytes)
{
    THtmlPage page;
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    std::string block;  // "text", "numbers" or none
    std::string span;
    bool inSpan = false;
    bool inStyle = false;
    bool inBody = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == QStringLiteral("pre"))
                block = xml.attributes().value(QStringLiteral("class")).toString().toStdString();
            if (xml.name() == QStringLiteral("span")) {
                inSpan = true;
                // The span starts with empty text, which the character events fill in. There may
                // be several for one span, so they are appended.
                page.Spans.emplace_back(xml.attributes().value(QStringLiteral("class")).toString().toStdString(), "");
            }
            // Set anew at each start tag, as a style element holds nothing but text. The body flag
            // has to last through the elements nested in it, so it is cleared at the body's own
            // end tag.
            inStyle = xml.name() == QStringLiteral("style");
            inBody = inBody || xml.name() == QStringLiteral("body");
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() == QStringLiteral("pre"))
                block.clear();
            if (xml.name() == QStringLiteral("span"))
                inSpan = false;
            if (xml.name() == QStringLiteral("body"))
                inBody = false;
            inStyle = false;
            break;
        case QXmlStreamReader::Characters: {
            const std::string text = xml.text().toString().toStdString();
            if (inBody)
                page.Body += text;
            if (inStyle)
                page.Style += text;
            else if (block == "text")
                page.Text += text;
            else if (block == "numbers")
                page.Numbers += text;
            // The flag is set right after a span is added, so back() has an entry to return here.
            if (inSpan && block == "text")
                page.Spans.back().second += text;
            break;
        }
        default:
            break;
        }
    }
    // An error also ends the loop above. What was read before it stays in the page beside the
    // message.
    if (xml.hasError())
        page.Error = xml.errorString().toStdString();
    return page;
}

class PrintTest : public AppTest {
protected:
    PrintTest() { OpenWindow(); }
    // Tests here turn line numbers on and one picks the dark scheme; both go back to the defaults
    // so that they do not carry over into a later test.
    ~PrintTest() override
    {
        ShowLineNumbers(false);
        SetEditorView(TViewSettings{});
    }

    // The bytes go to disk as given, so a test decides the encoding and whether the last line has
    // a break.
    void Open(const std::string& name, const std::string& bytes)
    {
        testing::WriteFile(Path(name), bytes);
        window->OpenDocumentFile(Path(name));
        Idle();
    }
    // Runs the action, answering its file dialog with name.
    void Export(const char* action, const std::string& name)
    {
        // The answer has to be queued first: the file dialog is asked for while the action runs.
        dialogs.fileAnswers.push_back(Path(name));
        window->Action(action)->trigger();
    }
    THtmlPage ExportedHtml()
    {
        // With the earlier page gone, there is no question about overwriting it, and an export
        // that fails cannot pass by leaving old output to be read.
        std::filesystem::remove(Path("out.html"));
        Export("actFileExportHtml", "out.html");
        return ReadHtml(testing::ReadFile(Path("out.html")));
    }
};

TEST_F(PrintTest, CommandsNeedADocument)
{
    // The same four commands are tried before and after a document is opened, so the second loop
    // shows that it is the document that enables them.
    for (const char* action : {"actFilePrint", "actFilePrintPreview", "actFileExportPdf", "actFileExportHtml"})
        EXPECT_FALSE(Enabled(action)) << action;
    window->OpenDocumentFile({});
    for (const char* action : {"actFilePrint", "actFilePrintPreview", "actFileExportPdf", "actFileExportHtml"})
        EXPECT_TRUE(Enabled(action)) << action;
    EXPECT_EQ(window->Action("actFilePrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

TEST_F(PrintTest, PdfPagesHoldEveryLineOnceWithHeadersAndNumbers)
{
    ShowLineNumbers(true);
    // How many rows a page holds, from a first export of many short lines.
    std::string probe;
    for (int i = 1; i <= 400; ++i)
        probe += "row" + std::to_string(i) + "\n";
    Open("probe.c", probe);
    Export("actFileExportPdf", "probe.pdf");
    const std::string first = PdfText(Path("probe.pdf"), 1);
    if (first.empty())
        GTEST_SKIP() << "poppler-utils are not installed";
    int rows = 0;
    // The line break in the search keeps "row1" from matching "row10". Counting stops at the first
    // row that is not on page 1, which leaves the number of rows that fit.
    while (first.find("row" + std::to_string(rows + 1) + "\n") != std::string::npos)
        ++rows;
    // The line count below is worked out from this number, so a count that failed early must stop
    // the test here.
    ASSERT_GT(rows, 20);

    // Two and a half pages, one line of them long enough to wrap onto a second row.
    const std::string longLine = "int wide = " + std::string(300, '7') + "; /* end */";
    std::string text = "/* three pages */\n" + longLine + "\n";
    // With 60 rows to a page this is 120 + 30 - 1 = 149 lines. The half page left over takes the
    // extra rows of the wrapped line without reaching a fourth page.
    const int lines = rows * 2 + rows / 2 - 1;
    for (int i = 3; i <= lines; ++i)
        text += "int v" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    Open("three.c", text);
    Export("actFileExportPdf", "three.pdf");
    ASSERT_EQ(PdfPages(Path("three.pdf")), 3);
    std::string all;
    for (int page = 1; page <= 3; ++page) {
        const std::string shown = PdfText(Path("three.pdf"), page);
        EXPECT_NE(shown.find("three.c"), std::string::npos) << "page " << page;
        EXPECT_NE(shown.find("Page " + std::to_string(page) + " of 3"), std::string::npos) << shown;
        all += shown;
    }
    for (int i = 3; i <= lines; ++i) {
        const std::string line = "int v" + std::to_string(i) + " = " + std::to_string(i) + ";";
        const auto at = all.find(" " + line);
        ASSERT_NE(at, std::string::npos) << line;
        // Searching again from just behind the first match finds a line repeated across a page
        // break.
        EXPECT_EQ(all.find(" " + line, at + 1), std::string::npos) << line << " twice";
        EXPECT_NE(all.find(std::to_string(i) + " " + line), std::string::npos) << "with its number";
    }
    // The long line wraps at the page's width, after a blank where the row has one.
    EXPECT_TRUE(HasRow(all, "2 int wide ="));
    EXPECT_NE(all.find("end */"), std::string::npos);
    // The whole line must not turn up in one piece, while its end, looked for above, must:
    // together they show that it was wrapped and not cut off.
    EXPECT_EQ(all.find(longLine), std::string::npos) << "not cut, not on one row";
}

TEST_F(PrintTest, PrintingASelectionPrintsItsText)
{
    Open("sel.txt", "alpha\nbravo\ncharlie\ndelta\n");
    ShowLineNumbers(true);
    // What each selection prints, as the text extraction shows it.
    const auto printSelection = [&](TVorSelectionMode mode, TPoint anchor, TPoint head) {
        // The mode is set before the two ends, and the ends may come in either order: the column
        // case below puts the anchor below and to the right of the head.
        Edit(0).SetSelectionMode(mode);
        Edit(0).SetSelAnchor(anchor);
        Edit(0).SetSelHead(head);
        const std::string pdf = Path("printed.pdf");
        // The answer refers to local variables, which is fine because it runs inside trigger(),
        // before this function returns.
        dialogs.modalAnswers.push_back([&](QDialog& dialog) {
            auto& print = dynamic_cast<QPrintDialog&>(dialog);
            EXPECT_TRUE(print.testOption(QAbstractPrintDialog::PrintSelection));
            // Sends the job to a PDF file in place of a real printer, so that its text can be read
            // back.
            print.printer()->setOutputFormat(QPrinter::PdfFormat);
            print.printer()->setOutputFileName(QString::fromStdString(pdf));
            print.printer()->setPrintRange(QPrinter::Selection);
            return int(QDialog::Accepted);
        });
        window->Action("actFilePrint")->trigger();
        return PdfText(pdf, 1);
    };
    const std::string stream = printSelection(TVorSelectionMode::smNormal, TPoint{3, 2}, TPoint{1, 4});
    if (stream.empty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(HasRow(stream, "2 avo")) << stream;
    EXPECT_EQ(stream.find("bravo"), std::string::npos) << "from the selection's start";
    EXPECT_NE(stream.find("charlie"), std::string::npos);
    EXPECT_EQ(stream.find("alpha"), std::string::npos);
    EXPECT_EQ(stream.find("delta"), std::string::npos) << "the selection ends at its line's start";
    EXPECT_NE(stream.find("Page 1 of 1"), std::string::npos);

    const std::string block = printSelection(TVorSelectionMode::smColumn, TPoint{4, 3}, TPoint{2, 1});
    EXPECT_TRUE(HasRow(block, "1 lp")) << block;
    EXPECT_TRUE(HasRow(block, "2 ra")) << block;
    EXPECT_TRUE(HasRow(block, "3 ha")) << block;
    EXPECT_EQ(block.find("delta"), std::string::npos);

    // In line mode the columns do not count: both lines print whole though the ends lie inside
    // them.
    const std::string lines = printSelection(TVorSelectionMode::smLine, TPoint{3, 2}, TPoint{2, 3});
    EXPECT_TRUE(HasRow(lines, "2 bravo")) << lines;
    EXPECT_TRUE(HasRow(lines, "3 charlie")) << lines;
}

TEST_F(PrintTest, TheLastPageSetupServesTheNextJobs)
{
    Open("setup.txt", "one\n");
    const auto printWith = [&](const QPageLayout& layout) {
        dialogs.modalAnswers.push_back([&, layout](QDialog& dialog) {
            QPrinter& printer = *dynamic_cast<QPrintDialog&>(dialog).printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(Path("setup-printed.pdf")));
            printer.setPageLayout(layout);
            return int(QDialog::Accepted);
        });
        window->Action("actFilePrint")->trigger();
    };
    const QPageLayout standard = QPrinter(QPrinter::HighResolution).pageLayout();
    // The export that follows shows no print dialog, so a landscape A5 page in its file can only
    // come from this job.
    printWith(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
    Export("actFileExportPdf", "setup.pdf");
    // Prints once more with the default layout so that A5 does not stay behind as the last setup.
    // It comes before the possible skip, so it happens without poppler too.
    printWith(standard);
    const std::string info = Poppler("pdfinfo", {QString::fromStdString(Path("setup.pdf"))});
    if (info.empty())
        GTEST_SKIP() << "poppler-utils are not installed";
    // A5 is 148 x 210 mm, about 420 x 595 points; landscape puts the longer side first.
    EXPECT_NE(info.find("595 x 420 pts (A5)"), std::string::npos) << info << "landscape A5, as printed last";
}

TEST_F(PrintTest, PreviewShowsThePages)
{
    Open("short.txt", "one\ntwo\n");
    int pages = 0;
    dialogs.modalAnswers.push_back([&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        // Has the pages made now, so that the count on the next line is that of this document.
        // Were the dialog not shown at all, pages would stay 0 and the test would fail.
        preview->updatePreview();
        pages = preview->pageCount();
        return int(QDialog::Rejected);
    });
    window->Action("actFilePrintPreview")->trigger();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PrintTest, HtmlGivesBackTheTextAndTheTokenClasses)
{
    // The markup characters appear in a comment, in plain code and in a string, next to a tab. The
    // last line has no break, yet the page is expected to end it with one, hence the "\n" added in
    // the comparison.
    const std::string text = "/* <b> & \"q\" 'a' */\nint main()\n{\n\treturn x < 1 && y > 2 ? \"<&>\" : 'x';\n}";
    Open("marks.c", text);
    ShowLineNumbers(true);
    // Paper is light whatever the screen shows.
    TViewSettings view = EditorView();
    view.ColourScheme = TColourScheme::csDark;
    SetEditorView(view);
    const THtmlPage page = ExportedHtml();
    ASSERT_EQ(page.Error, "");
    EXPECT_EQ(page.Text, text + "\n") << "escaped, tabs kept, each line with its break as saved";
    EXPECT_EQ(page.Numbers, "1\n2\n3\n4\n5\n");
    // Also rules out stray text, such as line breaks between the two columns, which would show up
    // in the body.
    EXPECT_EQ(page.Body, page.Numbers + page.Text);
    std::map<std::string, std::string> classOf;
    // When the same text occurs in several spans, emplace keeps the class of the first. A text
    // without a span gives an empty class in the lookups below, so the comparison fails with a
    // readable message.
    for (const auto& [name, shown] : page.Spans)
        classOf.emplace(shown, name);
    EXPECT_EQ(classOf["/* <b> & \"q\" 'a' */"], "hl-comment");
    EXPECT_EQ(classOf["int"], "hl-reserved-word");
    EXPECT_EQ(classOf["\"<&>\""], "hl-string");
    const THighlighterAttributes* comment = Edit(0).Highlighter()->DefaultAttribute(arComment);
    // The colour has red in its lowest byte, while the style sheet writes red first: 0x0000FF has
    // to come out as #ff0000. Hence the low byte is printed first.
    const TColor rgb = ColorToRGB(comment->Foreground());
    EXPECT_NE(page.Style.find(Format(".hl-comment { color: #%02x%02x%02x;", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF)),
              std::string::npos)
        << page.Style;
    // Black on white is expected although the dark scheme was set above.
    EXPECT_NE(page.Style.find("background-color: #ffffff; color: #000000;"), std::string::npos);
    EXPECT_NE(page.Style.find("tab-size: 8"), std::string::npos);
    const std::string bytes = testing::ReadFile(Path("out.html"));
    // Looks at the raw bytes, as the XML reader has already turned the escapes back into
    // characters.
    EXPECT_EQ(bytes.find("<&>"), std::string::npos);
    EXPECT_NE(bytes.find("&lt;&amp;&gt;"), std::string::npos);
}

TEST_F(PrintTest, HtmlIsUtf8AsTheEditorShowsTheText)
{
    struct TCase {
        const char* name;
        std::string bytes;
        std::string shown;
    };
    // In the first case 0xE9 is followed by a blank, which is not valid UTF-8, so the bytes are
    // read as Windows-1252. The second holds the same word and euro sign as valid UTF-8, which
    // must not be converted twice.
    const TCase cases[] = {
        {"Windows-1252 bytes", "caf\xE9 \x80 \x93q\x94", "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"UTF-8 kept", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"a control character shows its picture", std::string("a\x01z\x7F", 4), "a\xE2\x90\x81z\xE2\x90\xA1"},
    };
    for (const TCase& c : cases) {
        Open("enc.txt", c.bytes);
        const THtmlPage page = ExportedHtml();
        EXPECT_EQ(page.Error, "") << c.name;
        EXPECT_EQ(page.Text, c.shown + "\n") << c.name;
        EXPECT_TRUE(page.Spans.empty()) << "plain text has no classes";
        EXPECT_EQ(page.Numbers, "") << "no line numbers where the editor shows none";
        EXPECT_EQ(page.Body, page.Text) << "nothing in the body but the text";
        // The cases share one file name and are read through Edit(0), so the document is closed
        // before the next one is written.
        window->Action("actFileClose")->trigger();
        Flush();
    }
}

TEST_F(PrintTest, PaperShowsTheCharactersTheEditorShows)
{
    // The three bytes of the second line would be one valid UTF-8 character by themselves. The
    // 0xE9 before a blank in the first line makes the text as a whole Windows-1252, so they have
    // to print as three characters.
    Open("w.txt", "caf\xE9 \x80 \x93q\x94\n\xE4\xB1\xB5\n");
    Export("actFileExportPdf", "w.pdf");
    const std::string shown = PdfText(Path("w.pdf"), 1);
    if (shown.empty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_NE(shown.find("caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\xC3\xA4\xC2\xB1\xC2\xB5"), std::string::npos) << "three Windows-1252 characters";
}

TEST_F(PrintTest, AStoppedJobPrintsNothing)
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "line " + std::to_string(i) + "\n";
    Open("long.txt", text);
    TPrintJob job;
    job.Lines = &Edit(0).Lines();
    job.Title = "long.txt";
    job.Font = Edit(0).Font();
    // The 500 lines count twice in the total of 1000, once laid out and once painted. So 10 stops
    // the job during layout and 501 at the start of painting.
    for (const std::int64_t stopAt : {std::int64_t{10}, std::int64_t{501}}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(Path("stopped.pdf")));
        std::int64_t reported = 0;
        EXPECT_EQ(PrintPages(printer, job, [&](std::int64_t done, std::int64_t total) {
                      EXPECT_EQ(total, 1000);
                      reported = done;
                      return done < stopAt;
                  }),
                  TPrintResult::prCancelled)
            << "stopped at " << stopAt << (stopAt > 500 ? ", while painting" : ", while laying out");
        // Progress may move on by more than one line between calls, so the last report can lie
        // beyond the stopping point.
        EXPECT_GE(reported, stopAt);
    }

    const THtmlExportOptions options;
    std::string page;
    EXPECT_FALSE(ExportHtml(Edit(0).Lines(), nullptr, options, [&](std::string_view piece) { page += piece; },
                            [](std::int32_t line) { return line < 3; }));
}

TEST_F(PrintTest, ExportNeverOverwritesTheDocumentOrAFileUnasked)
{
    Open("self.html", "<p>text</p>\n");
    // The target is the open document's own file. No answer to a question is queued, because this
    // has to end in an error message and leave the file's bytes as they were.
    Export("actFileExportHtml", "self.html");
    EXPECT_EQ(testing::ReadFile(Path("self.html")), "<p>text</p>\n");
    ASSERT_EQ(dialogs.errors.size(), 1U);

    testing::WriteFile(Path("other.html"), "kept");
    // Answers the question about replacing the file, which comes after the file dialog. No must
    // keep the old bytes; the second round with Yes must write the page.
    dialogs.messageAnswers.push_back(TModalResult::mrNo);
    Export("actFileExportHtml", "other.html");
    EXPECT_EQ(testing::ReadFile(Path("other.html")), "kept");
    dialogs.messageAnswers.push_back(TModalResult::mrYes);
    Export("actFileExportHtml", "other.html");
    // The document is itself markup, so getting the same characters back shows that its tags were
    // exported as text.
    EXPECT_EQ(ReadHtml(testing::ReadFile(Path("other.html"))).Text, "<p>text</p>\n");
}

}  // namespace
}  // namespace vor
