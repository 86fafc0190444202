// The editor widget driven by Qt events under the offscreen platform.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "editor/editorstate.h"
#include "highlight/lang/pascal.h"
#include "qt/voreditwidget.h"

using namespace vor;
using vor::testing::SetState;
using vor::testing::State;

namespace {

// A widget shown at a fixed size, ready for events.
std::unique_ptr<TVorEditWidget> MakeWidget(int width = 400, int height = 240)
{
    auto widget = std::make_unique<TVorEditWidget>();
    widget->resize(width, height);
    widget->show();
    // qFatal ends the whole run here. QVERIFY cannot be used, because on failure it returns
    // without a value and this function has to return a widget.
    if (!QTest::qWaitForWindowExposed(widget.get()))
        qFatal("the editor's window was not shown");
    return widget;
}

// The middle-left of a character cell, in the viewport's coordinates.
QPoint CellPoint(TVorEdit& edit, int column, int line)
{
    // Columns and lines count from 1. The 2 pixels are the margin between the gutter and the first
    // cell, and the 1 after them puts the point inside the cell, left of its middle, so that a
    // click sets the caret before the character. Column 3 gives the gutter plus 2 plus two
    // character widths plus 1. The line must be on screen, and the text must not be scrolled
    // sideways, since only TopLine is taken into account.
    return QPoint(edit.GutterWidth() + 2 + (column - 1) * edit.CharWidth() + 1,
                  (line - edit.TopLine()) * edit.LineHeight() + edit.LineHeight() / 2);
}

// The button is the one whose change caused the event, and held lists those down after it: a press
// names the left button in both, a drag only in held, a release only in button. The event is
// handled before sendEvent returns, so a test can check the editor on the next line.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A key as a layout without the key on it would send it: no key code, only its text.
void TypeText(QWidget* target, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data fills the table for the slot
// of the same name. Each test makes its own widgets, so no document carries over, but the system
// clipboard is shared by the whole process.
class TestVorEditWidget : public QObject {
    Q_OBJECT

private slots:
    void typingInsertsCodePageCharacters()
    {
        auto widget = MakeWidget();
        QTest::keyClicks(widget.get(), "ab");
        TypeText(widget.get(), QString::fromUtf8("\u00E9"));
        TypeText(widget.get(), QString::fromUtf8("\u03A9"));  // not in the code page
        // In this document a character is one byte, so the first text arrives as E9. The omega has
        // no byte there and must leave nothing behind, not even a question mark.
        QCOMPARE(widget->Editor().Lines().Get(0), std::string("ab\xE9"));
        QTest::keyClick(widget.get(), Qt::Key_Backspace);
        QCOMPARE(widget->Editor().Lines().Get(0), std::string("ab"));
    }

    // Keys that no command binds: with Ctrl, Alt or Super they type nothing; AltGr's characters type.
    void keysWithCommandModifiersTypeNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        // The events carry text even where none may be typed. An editor that inserted whatever
        // text a key event brings would fail these rows.
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << "-" << "";
        QTest::newRow("Ctrl+period") << int(Qt::Key_Period) << ctrl << "." << "";
        QTest::newRow("Ctrl+apostrophe") << int(Qt::Key_Apostrophe) << ctrl << "'" << "";
        // The keypad flag comes along with Ctrl, so the modifiers have to be tested bit by bit and
        // not compared with Ctrl as a whole.
        QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << int(ctrl | Qt::KeypadModifier) << "-" << "";
        QTest::newRow("Ctrl+Shift+plus") << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << "+" << "";
        QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << "x" << "";
        QTest::newRow("Alt+1") << int(Qt::Key_1) << alt << "1" << "";
        QTest::newRow("Super+A") << int(Qt::Key_A) << int(Qt::MetaModifier) << "a" << "";
        // AltGr arrives as the group switch modifier, not as Ctrl or Alt, and the key code is
        // already that of the character produced.
        QTest::newRow("AltGr+Q") << int(Qt::Key_At) << int(Qt::GroupSwitchModifier) << "@" << "@";
        QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << "A";
    }

    void keysWithCommandModifiersTypeNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        auto widget = MakeWidget();
        // The event is built by hand so that key, modifiers and text reach the widget exactly as
        // the row gives them.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(widget.get(), &press);
        const TVorEditStringList& lines = widget->Editor().Lines();
        QCOMPARE(QString::fromStdString(lines.Count() > 0 ? lines.Get(0) : std::string()), typed);
    }

    void composedTextIsInsertedOnceAndTypingGoesOn()
    {
        auto widget = MakeWidget();
        QInputMethodEvent composed;
        // An input method delivers finished text in its own event, without a key press, so this
        // takes another way into the editor than the typing after it.
        composed.setCommitString(QString::fromUtf8("\u00E0b"));
        QApplication::sendEvent(widget.get(), &composed);
        QTest::keyClicks(widget.get(), "c");
        // The literal is split because a hex escape takes in every hex digit that follows, and b
        // and c are hex digits.
        QCOMPARE(widget->Editor().Lines().Get(0), std::string("\xE0" "bc"));
    }

    void caretBlinksInTheFocusedEditor()
    {
        auto widget = MakeWidget();
        widget->activateWindow();
        widget->setFocus();
        // Activation is asynchronous, and the blinking caret belongs to the focused editor, so
        // sampling pixels before the window is active could miss it.
        QVERIFY(QTest::qWaitForWindowActive(widget.get()));
        TVorEdit& edit = widget->Editor();
        edit.Lines().SetText("abc\n");
        // The vertical-line caret stands one pixel left of the first cell, in the white margin.
        const QPoint at(edit.GutterWidth() + 1, edit.LineHeight() / 2);
        // Each call grabs the viewport anew, so the pixel shows the caret's state at that moment.
        auto caretInk = [&] { return widget->viewport()->grab().toImage().pixelColor(at); };
        QTRY_COMPARE_WITH_TIMEOUT(caretInk(), QColor(Qt::black), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(caretInk(), QColor(Qt::white), 3000);
        // Seeing black a second time proves that the caret comes back; black and then white alone
        // would also fit a caret that had vanished for good.
        QTRY_COMPARE_WITH_TIMEOUT(caretInk(), QColor(Qt::black), 3000);
    }

    void shiftArrowsSelect()
    {
        auto widget = MakeWidget();
        // In these state strings the bar is the caret, and angle brackets enclose the selection.
        SetState(widget->Editor(), "hello|");
        QTest::keyClick(widget.get(), Qt::Key_Home);
        QTest::keyClick(widget.get(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(widget.get(), Qt::Key_Right, Qt::ShiftModifier);
        // Home puts the caret at column 1, and two Shift+Right steps extend from there to column
        // 3, which selects "he". End without Shift then has to drop the selection as well as move
        // the caret.
        QCOMPARE(State(widget->Editor()), std::string("<he|>llo"));
        QTest::keyClick(widget.get(), Qt::Key_End);
        QCOMPARE(State(widget->Editor()), std::string("hello|"));
    }

    void clickingAndDraggingSelects()
    {
        auto widget = MakeWidget();
        TVorEdit& edit = widget->Editor();
        edit.Lines().SetText("abcdefgh\nijklmnop\n");
        QWidget* viewport = widget->viewport();
        SendMouse(viewport, QEvent::MouseButtonPress, CellPoint(edit, 3, 1), Qt::LeftButton, Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseMove, CellPoint(edit, 6, 2), Qt::NoButton, Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, CellPoint(edit, 6, 2), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(State(edit), std::string("ab<cdefgh\nijklm|>nop"));
        // The mouse events went to the viewport, yet the focus has to be on the widget itself,
        // which is where the keys are sent.
        QVERIFY(widget->hasFocus());
    }

    void doubleClickSelectsAWord()
    {
        auto widget = MakeWidget();
        TVorEdit& edit = widget->Editor();
        edit.Lines().SetText("foo bar baz\n");
        const QPoint at = CellPoint(edit, 6, 1);
        QWidget* viewport = widget->viewport();
        // Qt reports a double click as press, release, double click, release, and the sequence is
        // repeated here in full. Column 6 is the "a" of "bar", so the selection has to grow to
        // both sides of the point.
        SendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        SendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(State(edit), std::string("foo <bar|> baz"));
    }

    void wheelScrollsByNotches()
    {
        auto widget = MakeWidget();
        TVorEdit& edit = widget->Editor();
        std::string text;
        for (int i = 1; i <= 100; ++i)
            text += "line " + std::to_string(i) + "\n";
        edit.Lines().SetText(text);
        const QPoint at(100, 50);
        // An angle delta of -120 is one notch towards the user. The pixel delta is left empty, so
        // the notch is all the widget has to go by.
        QWheelEvent wheel(at, widget->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget->viewport(), &wheel);
        QCOMPARE(edit.TopLine(), 1 + QApplication::wheelScrollLines());
        QCOMPARE(widget->verticalScrollBar()->value(), edit.TopLine());
        QCOMPARE(edit.CaretY(), 1);
    }

    void columnBlockTravelsBetweenEditorsThroughTheClipboard()
    {
        auto source = MakeWidget();
        auto target = MakeWidget();
        TVorEdit& from = source->Editor();
        from.Lines().SetText("abcd\nefgh\nijkl\n");
        from.SetSelectionMode(TVorSelectionMode::smColumn);
        // The arguments are the caret, then the selection's begin and end. The end column is
        // exclusive, so columns 2 and 3 of all three lines are taken: "bc", "fg", "jk".
        from.SetCaretAndSelection(TPoint{4, 3}, TPoint{2, 1}, TPoint{4, 3});
        QTest::keyClick(source.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("bc\nfg\njk"));

        TVorEdit& to = target->Editor();
        SetState(to, "1|234\n5678\n9999");
        QTest::keyClick(target.get(), Qt::Key_V, Qt::ControlModifier);
        // The target was not switched to column mode, yet each row of the block goes in at column
        // 2 of its own line. The shape must therefore travel along with the plain text. Text()
        // ends each line with CR LF, whatever breaks the text was set with.
        QCOMPARE(to.Lines().Text(), std::string("1bc234\r\n5fg678\r\n9jk999\r\n"));
    }

    void clipboardTextIsUnicodeInEitherEncoding()
    {
        auto utf8Widget = MakeWidget();
        auto latinWidget = MakeWidget();
        TVorEdit& utf8 = utf8Widget->Editor();
        TVorEdit& latin = latinWidget->Editor();
        utf8.SetEncoding(TTextEncoding::Utf8);
        const std::string word = "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";
        utf8.Lines().SetText(word + "\n");
        // Columns count bytes. The word has 3 + 2 + 1 + 6 + 1 + 4 = 17 of them, so the column
        // after its end is 18.
        const std::int32_t end = static_cast<std::int32_t>(word.size()) + 1;
        utf8.SetCaretAndSelection(TPoint{end, 1}, TPoint{1, 1}, TPoint{end, 1});
        utf8.CopyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\u00E9 \u65E5\u672C \U0001F600"));
        // The selection is collapsed at the end of the line, so that the paste appends the word
        // instead of replacing it.
        utf8.SetCaretAndSelection(TPoint{end, 1}, TPoint{end, 1}, TPoint{end, 1});
        utf8.PasteFromClipboard();
        QCOMPARE(utf8.Lines().Get(0), word + word);

        // Between documents of the two encodings the characters travel, not the bytes.
        utf8.SetCaretAndSelection(TPoint{6, 1}, TPoint{1, 1}, TPoint{6, 1});
        utf8.CopyToClipboard();
        latin.PasteFromClipboard();
        QCOMPARE(latin.Lines().Get(0), std::string("caf\xE9"));
        latin.SetCaretAndSelection(TPoint{5, 1}, TPoint{1, 1}, TPoint{5, 1});
        latin.CopyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\u00E9"));
        utf8.Lines().SetText("");
        utf8.SetCaretAndSelection(TPoint{1, 1}, TPoint{1, 1}, TPoint{1, 1});
        utf8.PasteFromClipboard();
        QCOMPARE(utf8.Lines().Get(0), std::string("caf\xC3\xA9"));

        // Text of another program: what the code page cannot hold is refused, not replaced.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("\u65E5"));
        // This line must survive the failed paste, so the conversion has to fail before the
        // document is touched. The exception's message also has to name the encoding that lacks
        // the character.
        latin.Lines().SetText("kept");
        bool refused = false;
        try {
            latin.PasteFromClipboard();
        } catch (const EVorEditError& e) {
            refused = std::string(e.what()).find("Windows-1252") != std::string::npos;
        }
        QVERIFY(refused);
        QCOMPARE(latin.Lines().Get(0), std::string("kept"));

        // Windows-1252's own characters beyond Latin-1 and the line breaks other programs expect.
        latin.Lines().SetText("\x80 \x9F\r\nx");
        latin.SetCaretAndSelection(TPoint{2, 2}, TPoint{1, 1}, TPoint{2, 2});
        latin.CopyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("\u20AC \u0178\nx"));

        // A byte of no valid sequence shows as U+FFFD to other programs; the block keeps the byte.
        utf8.Lines().SetText("a\xFF" "b");
        utf8.SetCaretAndSelection(TPoint{4, 1}, TPoint{1, 1}, TPoint{4, 1});
        utf8.CopyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("a\uFFFDb"));
        utf8.SetCaretAndSelection(TPoint{4, 1}, TPoint{4, 1}, TPoint{4, 1});
        utf8.PasteFromClipboard();
        // Pasting gives back the byte FF itself, not the three bytes that encode U+FFFD, so the
        // paste cannot rest on the clipboard's Unicode text alone.
        QCOMPARE(utf8.Lines().Get(0), std::string("a\xFF" "ba\xFF" "b"));
    }

    // Where the platform has none, the middle button keeps doing what it did. Where it has one (an
    // X server), a selection made with the keys is offered as Unicode text and the middle button
    // pastes it in the other document's encoding.
    void aPrimarySelectionWhereThePlatformHasOne()
    {
        auto sourceWidget = MakeWidget();
        auto targetWidget = MakeWidget();
        const bool supported = QGuiApplication::clipboard()->supportsSelection();
        // The editor has to offer a primary selection exactly when the platform's clipboard
        // supports one, so this check counts on both kinds of platform. The rest needs a real
        // selection clipboard.
        QCOMPARE(sourceWidget->Editor().PrimarySelection() != nullptr, supported);
        if (!supported)
            return;
        TVorEdit& source = sourceWidget->Editor();
        source.Lines().SetText("caf\xE9 au lait\n");
        QTest::keyClick(sourceWidget.get(), Qt::Key_End, Qt::ShiftModifier);
        // No copy command was given: selecting with the keys is enough to publish the text.
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QString::fromUtf8("caf\u00E9 au lait"));
        TVorEdit& target = targetWidget->Editor();
        target.SetEncoding(TTextEncoding::Utf8);
        target.Lines().SetText("xy\n");
        QTest::mouseClick(targetWidget->viewport(), Qt::MiddleButton, {}, CellPoint(target, 2, 1));
        // The paste goes in where the middle button was clicked, before column 2 and so between
        // "x" and "y", and E9 becomes the two bytes of UTF-8.
        QCOMPARE(target.Lines().Get(0), std::string("xcaf\xC3\xA9 au laity"));
    }

    void droppedFilesAreReported()
    {
        auto widget = MakeWidget();
        TVorEdit& edit = widget->Editor();
        edit.SetOptions(edit.Options().Include(TVorEditorOption::eoDropFiles));
        std::vector<std::string> dropped;
        edit.OnDropFiles = [&](TObject*, std::int32_t, std::int32_t, const std::vector<std::string>& files) {
            dropped = files;
        };
        // The drag events keep only a pointer to this object, so it has to outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/tmp/one.pas"), QUrl::fromLocalFile("/tmp/two.txt")});
        const QPoint at(60, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget->viewport(), &enter);
        // In a real drag Qt delivers a drop only after the drag was accepted. Here the drop is
        // sent regardless, so the acceptance needs its own check.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget->viewport(), &drop);
        // The handler gets local paths, not URLs, in the order of the drag. The extra parentheses
        // keep the macro from splitting its argument at the comma inside the braces.
        QCOMPARE(dropped, (std::vector<std::string>{"/tmp/one.pas", "/tmp/two.txt"}));
    }

    void aUtf8DocumentTakesWholeCharactersAndPaintsThemOnTheirCells()
    {
        auto widget = MakeWidget(400, 200);
        TVorEdit& edit = widget->Editor();
        edit.SetEncoding(TTextEncoding::Utf8);
        TypeText(widget.get(), QString::fromUtf8("\u4E2D"));
        TypeText(widget.get(), QString::fromUtf8("\U0001F600"));  // two UTF-16 units in Qt's text
        QInputMethodEvent composed;
        composed.setCommitString(QString::fromUtf8("\u00E9"));
        QApplication::sendEvent(widget.get(), &composed);
        QTest::keyClicks(widget.get(), "x");
        QCOMPARE(edit.Lines().Get(0), std::string("\xE4\xB8\xAD\xF0\x9F\x98\x80\xC3\xA9x"));
        QTest::keyClick(widget.get(), Qt::Key_Left);
        QTest::keyClick(widget.get(), Qt::Key_Left);
        // Two steps left pass "x" and the two-byte é, each as a whole. Backspace then removes all
        // four bytes of the emoji, which leaves the caret at column 4, after the three bytes of
        // the first character.
        QTest::keyClick(widget.get(), Qt::Key_Backspace);
        QCOMPARE(edit.Lines().Get(0), std::string("\xE4\xB8\xAD\xC3\xA9x"));
        QCOMPARE(edit.CaretXY(), (TPoint{4, 1}));
        // The wide character takes cells 1 and 2, so "x" stands in cell 4.
        const QImage image = widget->viewport()->grab().toImage();
        // The column here is a cell on the screen, not a byte column as in the caret's position.
        // Any pixel darker than half lightness counts as ink.
        auto inked = [&](int column) {
            const int left = edit.GutterWidth() + 2 + (column - 1) * edit.CharWidth();
            for (int y = 0; y < edit.LineHeight(); ++y)
                for (int x = left; x < left + edit.CharWidth(); ++x)
                    if (image.pixelColor(x, y).lightness() < 128)
                        return true;
            return false;
        };
        QVERIFY(inked(1));
        QVERIFY(inked(3));
        QVERIFY(inked(4));
        QVERIFY(!inked(5));
    }

    // A letter and its mark are shaped together in the letter's cell: the accent stays off the next one.
    void aMarkIsDrawnOnItsOwnLetter()
    {
        auto widget = MakeWidget();
        TVorEdit& edit = widget->Editor();
        edit.SetEncoding(TTextEncoding::Utf8);
        // This counts dark pixels in one cell of the first row and grabs a fresh picture each
        // time, so calls before and after a text change can be compared.
        auto inkIn = [&](int column) {
            const QImage image = widget->viewport()->grab().toImage();
            const int left = edit.GutterWidth() + 2 + (column - 1) * edit.CharWidth();
            int dark = 0;
            for (int y = 0; y < edit.LineHeight(); ++y)
                for (int x = left; x < left + edit.CharWidth(); ++x)
                    dark += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
            return dark;
        };
        edit.Lines().SetText("Ie J\n");
        const int plainE = inkIn(2);
        const int plainJ = inkIn(4);
        edit.Lines().SetText("Ie\u0301 J\n");
        // The accent adds ink to the cell of "e" but takes no cell of its own. The space in cell 3
        // therefore stays blank, and "J" is still in cell 4 with as much ink as before, though two
        // more bytes stand ahead of it.
        QVERIFY(inkIn(2) > plainE);
        QCOMPARE(inkIn(3), 0);
        QCOMPARE(inkIn(4), plainJ);
    }

    void paintedPixelsShowBackgroundSelectionAndKeywordColours()
    {
        auto widget = MakeWidget(400, 200);
        TVorEdit& edit = widget->Editor();
        TPasHighlighter pascal;
        pascal.KeyAttri()->SetForeground(clRed);
        edit.SetHighlighter(&pascal);
        edit.SelectedColor().SetBackground(clLime);
        edit.Lines().SetText("begin\nx := 1;\nend.\n");
        edit.SetCaretAndSelection(TPoint{1, 3}, TPoint{1, 2}, TPoint{1, 3});
        const QImage image = widget->viewport()->grab().toImage();
        const int lineHeight = edit.LineHeight();
        QCOMPARE(image.pixelColor(300, 5 * lineHeight), QColor(Qt::white));
        // clLime is full green, the colour that Qt calls green.
        QCOMPARE(image.pixelColor(300, lineHeight + lineHeight / 2), QColor(Qt::green));
        // Somewhere in the cells of "begin" there is ink of the keyword's colour.
        bool red = false;
        for (int y = 0; y < lineHeight; ++y)
            for (int x = edit.GutterWidth() + 2; x < edit.GutterWidth() + 2 + 5 * edit.CharWidth(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The limits are loose because the edges of smoothed glyphs blend with the
                // background.
                red = red || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
            }
        QVERIFY(red);
        // The highlighter is declared after the widget and so is destroyed before it; the editor
        // must let go of it first.
        edit.SetHighlighter(nullptr);
    }

    // Lazily worked out range states: lines far below the known ones are first drawn with the
    // state the known part ends in, and repainted once the widget's idle slices reach them.
    void farLinesAreRecolouredWhenTheIdleScanArrives()
    {
        auto widget = MakeWidget(400, 200);
        TVorEdit& edit = widget->Editor();
        TPasHighlighter pascal;
        pascal.CommentAttri()->SetForeground(clRed);
        std::string text = "x\n{\n";
        for (int i = 0; i < 50000; ++i)
            text += "x\n";
        text += "}\n";
        for (int i = 0; i < 20; ++i)
            text += "x\n";
        edit.Lines().SetText(text);
        edit.SetLazyRanges(true);
        // Lazy ranges and the small work limit are set before the highlighter is attached, so that
        // they already apply when its states are first needed.
        edit.SetNearRangeWork(1000);
        edit.SetHighlighter(&pascal);
        edit.SetTopLine(edit.Lines().Count());
        const auto redOnTopLine = [&] {
            const QImage image = widget->viewport()->grab().toImage();
            bool red = false;
            for (int y = 0; y < edit.LineHeight(); ++y)
                for (int x = edit.GutterWidth() + 2; x < edit.GutterWidth() + 2 + edit.CharWidth(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red = red || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
                }
            return red;
        };
        QVERIFY(redOnTopLine());
        QVERIFY(edit.RangeScanPending());
        // This macro runs the event loop while it waits, which gives the widget the idle time for
        // its slices.
        QTRY_VERIFY(!edit.RangeScanPending());
        QVERIFY(!redOnTopLine());
        edit.SetHighlighter(nullptr);
    }

    // What a screen reader reads and edits: offsets count characters of the lines joined by "\n".
    void accessibleTextCaretSelectionAndEdits()
    {
        auto widget = MakeWidget();
        TVorEdit& edit = widget->Editor();
        edit.SetEncoding(TTextEncoding::Utf8);
        edit.Lines().SetText("a\xC3\xB1" "b\nxy\n");
        edit.SetCaretXY(TPoint{4, 1});
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget.get());
        QVERIFY(accessible);
        QAccessibleTextInterface* text = accessible->textInterface();
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(text && editable);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(text->text(0, text->characterCount()), QString::fromUtf8("a\xC3\xB1" "b\nxy"));
        // Caret column 4 counts bytes: "a" takes one and ñ two, so two characters lie before the
        // caret.
        QCOMPARE(text->cursorPosition(), 2);

        text->setCursorPosition(5);
        QCOMPARE(edit.CaretXY(), (TPoint{2, 2}));
        text->setSelection(0, 1, 5);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 5);
        // The line break counts as one character in the offsets, though the editor returns it as
        // CR LF.
        QCOMPARE(QString::fromStdString(edit.SelectedText()), QString::fromUtf8("\xC3\xB1" "b\r\nx"));

        editable->replaceText(1, 5, QString::fromUtf8("\xC3\xA9"));
        QCOMPARE(edit.Lines().Get(0), std::string("a\xC3\xA9y"));
        // An offset beyond the end is taken as the end.
        editable->insertText(99, QStringLiteral("!"));
        QCOMPARE(edit.Lines().Get(0), std::string("a\xC3\xA9y!"));
        editable->deleteText(0, 1);
        QCOMPARE(edit.Lines().Get(0), std::string("\xC3\xA9y!"));

        // A code-page document: one character per byte, and text that the code page lacks is refused.
        edit.SetEncoding(TTextEncoding::Windows1252);
        edit.Lines().SetText("\xE9t\xE9");
        QCOMPARE(text->text(0, 3), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
        editable->insertText(1, QString::fromUtf8("\xE2\x82\xAC"));
        QCOMPARE(edit.Lines().Get(0), std::string("\xE9\x80t\xE9"));
        // The snowman has no byte in Windows-1252. Unlike the paste from the clipboard, which
        // throws, this call has to leave the text alone quietly.
        editable->insertText(0, QString::fromUtf8("\xE2\x98\x83"));
        QCOMPARE(edit.Lines().Get(0), std::string("\xE9\x80t\xE9"));
        edit.SetReadOnly(true);
        editable->insertText(0, QStringLiteral("x"));
        QCOMPARE(edit.Lines().Get(0), std::string("\xE9\x80t\xE9"));
    }
};

// This supplies a main function that creates the application and runs the tests. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestVorEditWidget)
#include "voreditwidget_test.moc"
