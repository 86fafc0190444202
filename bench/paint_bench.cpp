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
constexpr int kTypedLine = 25;
constexpr int kTypedColumn = 40;

// kColumns characters per line: statements with keywords, numbers, strings and comments, and a
// line comment to the end.
std::string MakeText()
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
        while (row.size() + 30 < kColumns)
            row += pieces[next++ % std::size(pieces)];
        row += "// ";
        row.resize(kColumns, 'x');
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
        qsizetype start = previousBlockState() == 1 ? 0 : text.indexOf('{');
        while (start >= 0) {
            const qsizetype end = text.indexOf('}', start);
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

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string text = MakeText();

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
    ours.show();

    QPlainTextEdit peer;
    peer.resize(kWidth, kHeight);
    peer.setLineWrapMode(QPlainTextEdit::NoWrap);
    peer.setFont(vor::MakeQFont(vor::TheFontsInfoManager::GetNormalizedLogFont(edit.DrawFont())));
    PeerHighlighter peerHighlighter(peer.document());
    peer.setPlainText(QString::fromStdString(text));
    peer.show();
    QApplication::processEvents();

    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QWidget* ourView = ours.viewport();
    QWidget* peerView = peer.viewport();

    edit.SetCaretXY(vor::TPoint{kTypedColumn, kTypedLine});
    QTextCursor cursor(peer.document()->findBlockByNumber(kTypedLine - 1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, kTypedColumn - 1);
    peer.setTextCursor(cursor);

    Timings ourTimes;
    Timings peerTimes;
    for (int round = -10; round < kRounds; ++round) {
        const double ourFull = MicrosecondsOf([&] { ourView->render(&image); });
        const double peerFull = MicrosecondsOf([&] { peerView->render(&image); });

        char typed = 'x';
        edit.KeyPress(typed);
        const int top = (kTypedLine - edit.TopLine()) * edit.LineHeight();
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

    std::printf("viewports %d x %d (ours) and %d x %d (peer), %d lines of about %d columns, median of %d repaints\n",
                ourView->width(), ourView->height(), peerView->width(), peerView->height(), kLines, kColumns,
                kRounds);
    // With a folder named, the last full pictures of both are kept there for a look.
    if (argc > 1) {
        ourView->render(&image);
        image.save(QString(argv[1]) + "/paint-ours.png");
        peerView->render(&image);
        image.save(QString(argv[1]) + "/paint-peer.png");
    }
    Report("Vormelin TVorEditWidget", ourTimes);
    Report("QPlainTextEdit + QSyntaxHighlighter", peerTimes);
    std::printf("full repaint, ours / peer: %.2f\n", Median(ourTimes.full) / Median(peerTimes.full));

    // Every match marked: of the texts tried, the one with the number of visible matches nearest
    // 200; the full repaint with and without its marks, turn about.
    edit.SetMatchMarkColor(vor::RGB(0xFF, 0xE5, 0x7A));
    const auto visibleMatches = [&] {
        std::vector<std::pair<std::int32_t, std::int32_t>> marks;
        for (std::int32_t line = edit.TopLine(); line < edit.TopLine() + edit.VisibleLines(); ++line)
            edit.MarkedMatchesOnLine(line, marks);
        return static_cast<int>(marks.size());
    };
    std::string marked;
    int markedCount = 0;
    for (const char* candidate : {"begin", "end", "then", ":=", "if", ";", "(", "e"}) {
        edit.MarkMatches(candidate, false, false, false);
        const int count = visibleMatches();
        if (marked.empty() || std::abs(count - 200) < std::abs(markedCount - 200)) {
            marked = candidate;
            markedCount = count;
        }
    }
    Timings plain;
    Timings marking;
    for (int round = -10; round < kRounds; ++round) {
        edit.ClearMatchMarks();
        const double without = MicrosecondsOf([&] { ourView->render(&image); });
        edit.MarkMatches(marked, false, false, false);
        const double with = MicrosecondsOf([&] { ourView->render(&image); });
        if (round < 0)
            continue;
        plain.full.push_back(without);
        marking.full.push_back(with);
    }
    std::printf("every match marked: \"%s\", %d matches visible: full repaint %.1f us, without marks %.1f us, "
                "the marks cost %.1f us\n",
                marked.c_str(), markedCount, Median(marking.full), Median(plain.full),
                Median(marking.full) - Median(plain.full));
    edit.SetHighlighter(nullptr);
    return 0;
}
