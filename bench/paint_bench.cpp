// Painting speed: a 1280 x 800 editor window full of highlighted Pascal rendered into an image,
// whole and one line after typing a character, against a QPlainTextEdit with a QSyntaxHighlighter
// of like rules showing the same text in the same font and size. Medians over many repaints, the
// two editors taking turns so that both see the same machine load.
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "highlight/lang/pascal.h"
#include "qt/qtfonts.h"
#include "qt/voreditwidget.h"
#include "render/fontstock.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kLines = 50;
constexpr int kColumns = 150;
constexpr int kRounds = 300;
// Line and column count from 1, as the editor's caret does; the Qt side subtracts 1 from both.
constexpr int kTypedLine = 25;
constexpr int kTypedColumn = 40;

// `columns` characters per line: statements with keywords, numbers, strings and comments, and a
// line comment to the end.
std::string MakeText(int columns)
{
    const char* pieces[] = {
        "if Count > 42 then ", "Result := Result + 'text'; ", "{ a comment } ", "for I := 1 to Limit do ",
        "Total := Total * 3.25; ", "while not Done do ", "Name := 'value' + IntToStr(I); ", "begin ", "end; ",
        "Mask := $FF and Flags; ", "case Kind of ",
    };
    std::string text;
    std::size_t next = 0;
    for (int line = 0; line < kLines; ++line) {
        std::string row = "  ";
        while (row.size() + 30 < static_cast<std::size_t>(columns))
            row += pieces[next++ % std::size(pieces)];
        row += "// ";
        row.resize(static_cast<std::size_t>(columns), 'x');
        text += row + "\n";
    }
    return text;
}

// Rules like those of the Pascal highlighter: keywords, numbers, strings and the three comments.
class PeerHighlighter : public QSyntaxHighlighter {
public:
    explicit PeerHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
    {
        keyword_.setFontWeight(QFont::Bold);
        keyword_.setForeground(Qt::darkBlue);
        number_.setForeground(Qt::darkMagenta);
        string_.setForeground(Qt::red);
        comment_.setForeground(Qt::darkGreen);
        comment_.setFontItalic(true);
        // Each rule points to a format member of this object. The order matters, as a later
        // setFormat replaces an earlier one on the same characters: a keyword inside a string ends
        // up as string, and a string after two slashes as comment.
        rules_ = {
            {QRegularExpression("\\b(and|begin|case|do|else|end|for|if|not|of|then|to|while|var|const|"
                                "procedure|function|string|record|type)\\b",
                                QRegularExpression::CaseInsensitiveOption),
             &keyword_},
            {QRegularExpression("\\$[0-9A-Fa-f]+|\\b[0-9]+(\\.[0-9]+)?\\b"), &number_},
            {QRegularExpression("'[^']*'"), &string_},
            {QRegularExpression("//.*$"), &comment_},
        };
    }

protected:
    void highlightBlock(const QString& text) override
    {
        for (const auto& [pattern, format] : rules_)
            for (auto it = pattern.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()), *format);
            }
        // Brace comments may span lines.
        setCurrentBlockState(0);
        // State 1 means that the previous block ended inside a brace comment, so this one starts
        // in it at column 0. The first block has the previous state -1 and looks for an opening
        // brace like any other.
        qsizetype start = previousBlockState() == 1 ? 0 : text.indexOf('{');
        while (start >= 0) {
            const qsizetype end = text.indexOf('}', start);
            // In "a { b } c" the comment starts at 2 and ends at 6, so its length is 5 and the
            // search goes on from 7. With no closing brace it takes the rest of the block, and
            // state 1 passes it on to the next.
            const qsizetype length = end < 0 ? text.size() - start : end - start + 1;
            if (end < 0)
                setCurrentBlockState(1);
            setFormat(static_cast<int>(start), static_cast<int>(length), comment_);
            start = end < 0 ? -1 : text.indexOf('{', start + length);
        }
    }

private:
    QTextCharFormat keyword_;
    QTextCharFormat number_;
    QTextCharFormat string_;
    QTextCharFormat comment_;
    std::vector<std::pair<QRegularExpression, QTextCharFormat*>> rules_;
};

// Takes a copy, because sorting reorders it, and needs at least one value. For an even count it
// returns the upper of the two middle values: with 300 rounds, index 150.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MicrosecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

struct Timings {
    std::vector<double> full;
    std::vector<double> line;
};

void Report(const char* name, const Timings& t)
{
    std::printf("%-34s full repaint %8.1f us   one line after typing %7.1f us\n", name, Median(t.full),
                Median(t.line));
}

// What the application switches on beyond the editor's defaults.
struct TLook {
    const char* name;
    int columns;
    bool wrap;
};

int Compare(const TLook& look, int argc, char* argv[])
{
    const std::string text = MakeText(look.columns);

    vor::TVorEditWidget ours;
    ours.resize(kWidth, kHeight);
    vor::TPasHighlighter pascal;
    pascal.KeyAttri()->SetForeground(vor::clNavy);
    pascal.NumberAttri()->SetForeground(vor::clPurple);
    pascal.FloatAttri()->SetForeground(vor::clPurple);
    pascal.HexAttri()->SetForeground(vor::clPurple);
    pascal.StringAttri()->SetForeground(vor::clRed);
    pascal.CommentAttri()->SetForeground(vor::clGreen);
    vor::TVorEdit& edit = ours.Editor();
    edit.SetHighlighter(&pascal);
    edit.Lines().SetText(text);
    if (look.wrap) {
        edit.SetWordWrap(true);
        edit.SetActiveLineColor(vor::RGB(0xEE, 0xF3, 0xFA));
        edit.SetBracketMatchColor(vor::RGB(0xB4, 0xDC, 0xFF));
    }
    ours.show();

    QPlainTextEdit peer;
    peer.resize(kWidth, kHeight);
    peer.setLineWrapMode(look.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    peer.setFont(vor::MakeQFont(vor::TheFontsInfoManager::GetNormalizedLogFont(edit.DrawFont())));
    PeerHighlighter peerHighlighter(peer.document());
    peer.setPlainText(QString::fromStdString(text));
    peer.show();
    QApplication::processEvents();

    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QWidget* ourView = ours.viewport();
    QWidget* peerView = peer.viewport();

    // With the look on, the caret stands after a bracket, so its pair is marked.
    int typedColumn = kTypedColumn;
    if (look.wrap) {
        const std::string_view line = edit.Lines().LineView(kTypedLine - 1);
        typedColumn = static_cast<int>(line.find(')')) + 2;
    }
    edit.SetCaretXY(vor::TPoint{typedColumn, kTypedLine});
    QTextCursor cursor(peer.document()->findBlockByNumber(kTypedLine - 1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, typedColumn - 1);
    peer.setTextCursor(cursor);

    Timings ourTimes;
    Timings peerTimes;
    for (int round = -10; round < kRounds; ++round) {
        const double ourFull = MicrosecondsOf([&] { ourView->render(&image); });
        const double peerFull = MicrosecondsOf([&] { peerView->render(&image); });

        char typed = 'x';
        edit.KeyPress(typed);
        const int top = edit.PositionToPixel(edit.CaretXY()).Y;
        const QRegion ourLine(0, top, ourView->width(), edit.LineHeight());
        const double ourLineTime = MicrosecondsOf([&] { ourView->render(&image, QPoint(0, top), ourLine); });
        edit.ProcessCommand(vor::ecDeleteLastChar, '\0');

        peer.textCursor().insertText("x");
        const QRect cursorRect = peer.cursorRect();
        const QRegion peerLine(0, cursorRect.top(), peerView->width(), cursorRect.height());
        const double peerLineTime =
            MicrosecondsOf([&] { peerView->render(&image, QPoint(0, cursorRect.top()), peerLine); });
        peer.textCursor().deletePreviousChar();

        if (round < 0)
            continue;  // warming up
        ourTimes.full.push_back(ourFull);
        ourTimes.line.push_back(ourLineTime);
        peerTimes.full.push_back(peerFull);
        peerTimes.line.push_back(peerLineTime);
    }

    std::printf("\n%s\nviewports %d x %d (ours) and %d x %d (peer), %d lines of %d columns, median of %d repaints\n",
                look.name, ourView->width(), ourView->height(), peerView->width(), peerView->height(), kLines,
                look.columns, kRounds);
    // With a folder named, the last full pictures of both are kept there for a look.
    if (argc > 1) {
        const QString suffix = look.wrap ? QStringLiteral("-wrap") : QString();
        ourView->render(&image);
        image.save(QString(argv[1]) + "/paint-ours" + suffix + ".png");
        peerView->render(&image);
        image.save(QString(argv[1]) + "/paint-peer" + suffix + ".png");
    }
    Report("Vormelin TVorEditWidget", ourTimes);
    Report("QPlainTextEdit + QSyntaxHighlighter", peerTimes);
    std::printf("full repaint, ours / peer: %.2f\n", Median(ourTimes.full) / Median(peerTimes.full));
    edit.SetHighlighter(nullptr);
    return 0;
}

// A key typed on one line of 5 MB with word wrap on, and the window painted as the key leaves it:
// at the line's start, middle and end. With a line after it, every key also finds the state that
// line begins in, from the changed line's tokens.
void LongLineTyping(bool wrap, bool lineAfter = false)
{
    std::string line;
    const std::string words[] = {"alpha ", "beta, ", "gamma(x) ", "delta; ", "epsilon "};
    for (std::size_t i = 0; line.size() < (std::size_t{5} << 20); ++i)
        line += words[i % std::size(words)];
    vor::TVorEditWidget ours;
    ours.resize(kWidth, kHeight);
    vor::TPasHighlighter pascal;
    vor::TVorEdit& edit = ours.Editor();
    edit.SetMaxLeftCharCeiling(std::numeric_limits<std::int32_t>::max() - 2);
    edit.SetOptions(edit.Options().Include(vor::TVorEditorOption::eoAutoSizeMaxLeftChar));
    // The line after it takes its state from the changed line as the application works it out.
    edit.SetLazyRanges(lineAfter);
    edit.SetHighlighter(&pascal);
    edit.Lines().SetText(lineAfter ? line + "\nend." : line);
    if (wrap) {
        edit.SetWordWrap(true);
        edit.SetActiveLineColor(vor::RGB(0xEE, 0xF3, 0xFA));
        edit.SetBracketMatchColor(vor::RGB(0xB4, 0xDC, 0xFF));
    }
    ours.show();
    QApplication::processEvents();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    std::printf("\ntyping on one line of %zu bytes%s, %s (key and repaint)\n", line.size(),
                lineAfter ? " with a line after it" : "",
                wrap ? "word wrap, current line and brackets on" : "the editor's defaults");
    for (const double share : {0.0, 0.5, 1.0}) {
        edit.SetCaretXY(vor::TPoint{static_cast<std::int32_t>(static_cast<double>(line.size()) * share) + 1, 1});
        ours.viewport()->render(&image);
        std::vector<double> times;
        for (int key = 0; key < 60; ++key) {
            char typed = 'y';
            times.push_back(MicrosecondsOf([&] {
                edit.KeyPress(typed);
                ours.viewport()->render(&image);
            }));
        }
        for (int key = 0; key < 60; ++key)
            edit.ProcessCommand(vor::ecDeleteLastChar, '\0');
        std::printf("  at %3.0f%% of the line: median %8.1f us per key\n", share * 100, Median(times));
    }
    edit.SetHighlighter(nullptr);
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The editor's defaults, then the application's look: word wrap (lines of twice the window's
    // width), the current line and the bracket pair.
    const TLook looks[] = {{"editor defaults, no wrap", kColumns, false},
                           {"word wrap, current line and brackets on", 2 * kColumns + 17, true}};
    for (const TLook& look : looks)
        Compare(look, argc, argv);
    LongLineTyping(false);
    LongLineTyping(true);
    LongLineTyping(true, true);
    return 0;
}
