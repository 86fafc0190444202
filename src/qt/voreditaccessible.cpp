/*
 * Presents an editor widget to Qt's accessibility layer as one flat string with its lines joined
 * by "\n". Queries about text, caret or selection take a fresh snapshot, and two conversions carry
 * places between the engine's byte columns and the snapshot's QString offsets. Edits select a
 * range in the engine and replace that selection. Announcing compares a new snapshot with the one
 * kept from the previous announcement and sends only the differences. The factory must be
 * installed before Qt can build this object for a widget.
 */
#include "qt/voreditaccessible.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>

#include "base/encodedtext.h"
#include "qt/voreditwidget.h"

namespace vor {

namespace {

// Goes through code points, so a character outside the basic plane becomes two QString units, and
// offsets built from the result's size count both.
QString DecodeLine(std::string_view bytes, TTextEncoding encoding)
{
    const std::u32string text = DecodeText(bytes, encoding);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Offsets count the QString units of the lines joined by "\n", as Qt's interfaces take them.
class TEditorAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit TEditorAccessible(TVorEditWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText), widget_(widget)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The object has several base classes at different addresses, so the pointer must be cast
        // to the requested interface before it turns into void*; a plain this would point Qt at
        // the wrong base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit().ReadOnly();
        state.readOnly = Edit().ReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Snapshot().text;
        return QAccessibleWidget::text(kind);
    }

    // ---- QAccessibleTextInterface ----
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !Edit().HasSelection())
            return;
        const TSnapshot now = Snapshot();
        *start = now.selStart;
        *end = now.selEnd;
    }
    int selectionCount() const override { return Edit().HasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        // Setting the caret to where it already is passes one point as caret, anchor and head,
        // which collapses the selection.
        if (index == 0)
            setCursorPosition(cursorPosition());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        // Both ends are converted with the same snapshot. The caret goes to end, and a start
        // beyond end is passed on in that order, not swapped.
        const TSnapshot now = Snapshot();
        const TPoint anchor = Position(now, start);
        const TPoint head = Position(now, end);
        Edit().SetCaretAndSelection(head, anchor, head);
    }
    int cursorPosition() const override { return Snapshot().cursor; }
    void setCursorPosition(int offset) override
    {
        const TPoint place = Position(Snapshot(), offset);
        Edit().SetCaretAndSelection(place, place, place);
    }
    QString text(int start, int end) const override
    {
        const QString all = Snapshot().text;
        // start is clamped first because it is the lower bound for end. With 10 units of text, a
        // request for 12 to 5 becomes 10 to 10 and gives an empty string.
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Snapshot().text.size()); }
    QRect characterRect(int offset) const override
    {
        // The engine answers in viewport pixels, while accessibility tools expect screen
        // coordinates. The size is the editor's general character cell, at least one pixel each
        // way, whatever stands at the offset.
        const TPoint pixel = Edit().PositionToPixel(Position(Snapshot(), offset));
        const QPoint origin = widget_->viewport()->mapToGlobal(QPoint(pixel.X, pixel.Y));
        return QRect(origin, QSize(std::max(Edit().CharWidth(), 1), std::max(Edit().LineHeight(), 1)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = widget_->viewport()->mapFromGlobal(point);
        return Offset(Snapshot(), Edit().PixelToPosition(local.x(), local.y()));
    }
    void scrollToSubstring(int start, int) override
    {
        Edit().PlaceCaret(Position(Snapshot(), start), true);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    // ---- QAccessibleEditableTextInterface ----
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    // An insertion replaces the empty range at offset, so it passes the same read-only and
    // encoding checks as a replacement.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        // Tested before the selection is touched, so a refused edit leaves caret and selection
        // where they were.
        if (Edit().ReadOnly())
            return;
        // The engine replaces whatever is selected, so the range has to be selected first. Text
        // that the editor's encoding cannot hold is not inserted.
        setSelection(0, start, end);
        const std::u32string chars = text.toStdU32String();
        if (std::optional<std::string> bytes = EncodeText(chars, Edit().Encoding()))
            Edit().ReplaceSelectionRecorded(*bytes);
    }

    // Sends what changed since the last announcement.
    void Announce()
    {
        TSnapshot now = Snapshot();
        // The first call has nothing to compare with and only stores the snapshot.
        if (announced_) {
            const TSnapshot& before = *announced_;
            if (before.text != now.text)
                AnnounceTextChange(before.text, now.text);
            // Without a selection both ends equal the caret, so a plain move from 5 to 6 is sent
            // as a selection event with the empty range 6 to 6. The cursor event remains for a
            // caret that moves while both ends stay.
            if (before.selStart != now.selStart || before.selEnd != now.selEnd) {
                QAccessibleTextSelectionEvent event(widget_, now.selStart, now.selEnd);
                event.setCursorPosition(now.cursor);
                QAccessible::updateAccessibility(&event);
            } else if (before.cursor != now.cursor) {
                QAccessibleTextCursorEvent event(widget_, now.cursor);
                QAccessible::updateAccessibility(&event);
            }
        }
        announced_ = std::move(now);
    }

private:
    struct TSnapshot {
        QString text;
        // Where each line starts.
        std::vector<int> lineStarts;
        // These offsets count units of text. With nothing selected, both ends equal cursor.
        int cursor = 0;
        int selStart = 0;
        int selEnd = 0;
    };

    TVorEdit& Edit() const { return widget_->Editor(); }

    // Decodes the whole document on each call, so its cost grows with the text.
    TSnapshot Snapshot() const
    {
        const TVorEdit& edit = Edit();
        TSnapshot snapshot;
        const std::int32_t count = edit.Lines().Count();
        for (std::int32_t i = 0; i < count; ++i) {
            if (i > 0)
                snapshot.text += QLatin1Char('\n');
            // Recorded after the line break is added: the lines "ab" and "c" start at 0 and 3.
            snapshot.lineStarts.push_back(static_cast<int>(snapshot.text.size()));
            snapshot.text += DecodeLine(edit.Lines().LineView(i), edit.Encoding());
        }
        // Keeps at least one entry, so the search in Position finds a line for offset 0 even in an
        // empty document.
        if (snapshot.lineStarts.empty())
            snapshot.lineStarts.push_back(0);
        // Offset reads lineStarts, so these conversions must follow the loop that fills it.
        snapshot.cursor = Offset(snapshot, edit.CaretXY());
        if (edit.HasSelection()) {
            snapshot.selStart = Offset(snapshot, edit.SelFirst());
            snapshot.selEnd = Offset(snapshot, edit.SelLast());
        } else {
            snapshot.selStart = snapshot.selEnd = snapshot.cursor;
        }
        return snapshot;
    }

    // A buffer position (1-based byte column and line) as an offset into the text.
    int Offset(const TSnapshot& snapshot, TPoint position) const
    {
        // Decodes the bytes before the column and counts the units. In UTF-8, column 4 of "éx" has
        // three bytes before it, which decode to 2 units; if the line starts at 10, the offset is
        // 12. A column past the line's end counts as its end.
        const std::int32_t count = Edit().Lines().Count();
        if (count == 0)
            return 0;
        const std::int32_t y = std::clamp(position.Y, 1, count);
        const std::string_view line = Edit().Lines().LineView(y - 1);
        const auto bytes = static_cast<std::size_t>(std::max(position.X - 1, 0));
        return snapshot.lineStarts[static_cast<std::size_t>(y - 1)] +
               static_cast<int>(DecodeLine(line.substr(0, std::min(bytes, line.size())), Edit().Encoding()).size());
    }

    // An offset into the text as a buffer position; beyond the end is the end.
    TPoint Position(const TSnapshot& snapshot, int offset) const
    {
        offset = std::clamp(offset, 0, static_cast<int>(snapshot.text.size()));
        const auto next = std::upper_bound(snapshot.lineStarts.begin(), snapshot.lineStarts.end(), offset);
        const auto index = static_cast<std::int32_t>(next - snapshot.lineStarts.begin()) - 1;
        if (Edit().Lines().Count() == 0)
            return TPoint{1, 1};
        const QString prefix = snapshot.text.mid(snapshot.lineStarts[static_cast<std::size_t>(index)],
                                                 offset - snapshot.lineStarts[static_cast<std::size_t>(index)]);
        // The column is the encoded size of the text before it, plus one; a prefix that cannot be
        // encoded counts its QString units instead.
        const std::optional<std::string> bytes = EncodeText(prefix.toStdU32String(), Edit().Encoding());
        return TPoint{static_cast<std::int32_t>(bytes ? bytes->size() : prefix.size()) + 1, index + 1};
    }

    // The changed middle of the text, as a removal and an insertion.
    void AnnounceTextChange(const QString& before, const QString& after)
    {
        qsizetype prefix = 0;
        const qsizetype shorter = std::min(before.size(), after.size());
        while (prefix < shorter && before[prefix] == after[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // The bound keeps the suffix from overlapping the prefix. From "aa" to "aaa" the prefix
        // takes 2 units, leaving none for the suffix, and one "a" is inserted at 2.
        while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
            ++suffix;
        const QString removed = before.mid(prefix, before.size() - prefix - suffix);
        const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
        // The removal goes out first, so the insertion's position fits the text that remains after
        // it.
        if (!removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(widget_, static_cast<int>(prefix), removed);
            QAccessible::updateAccessibility(&event);
        }
        if (!inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(widget_, static_cast<int>(prefix), inserted);
            QAccessible::updateAccessibility(&event);
        }
    }

    TVorEditWidget* widget_;
    // Empty until the first announcement.
    std::optional<TSnapshot> announced_;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object)
{
    // Qt offers the factory other objects too; a null result leaves them to its other factories.
    if (auto* widget = dynamic_cast<TVorEditWidget*>(object))
        return new TEditorAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallEditorAccessibility()
{
    // The static's initializer runs once, so further widgets do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

void AnnounceEditorChanges(TVorEditWidget& widget)
{
    // Leaves before the snapshots are made, which would decode the whole document.
    if (!QAccessible::isActive())
        return;
    if (auto* accessible = dynamic_cast<TEditorAccessible*>(QAccessible::queryAccessibleInterface(&widget)))
        accessible->Announce();
}

}  // namespace vor
