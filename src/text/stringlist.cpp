/*
 * Keeps the lines of a text as fixed-size records in one array with a movable gap, so edits close
 * to each other shift few records. A record's text is an owned heap string, a slice of the loaded
 * or mapped bytes, or stored inline; TextOf hides the difference from readers. Changing methods
 * adjust the records, the cached display lengths and, while it is counting, the tally of lengths,
 * then tell the listeners. Updates nest, and OnChanging and OnChange fire only around the
 * outermost one.
 */
#include "text/stringlist.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/exceptions.h"
#include "text/charsteps.h"
#include "text/editedcells.h"
#include "text/sourcefile.h"
#include "text/stringlistindex.h"
#include "text/stringlistrec.h"
#include "text/tabexpand.h"

namespace vor {

TVorEditStringList::TVorEditStringList() = default;

TVorEditStringList::~TVorEditStringList()
{
    // Destroying the buffer notifies nobody.
    OnChange = nullptr;
    OnChanging = nullptr;
    StopIndex();
    for (std::int32_t i = 0; i < StoredCount(); ++i)
        ReleaseText(Rec(i));
}

// ---- records ----

TVorEditStringList::LineRec& TVorEditStringList::Rec(std::int32_t index) const noexcept
{
    // Records from the gap on lie gapLength_ slots further up: with the gap at 3 and 5 slots long,
    // index 2 is slot 2 and index 3 is slot 8. A reference obtained here goes stale once the gap
    // moves or the array is resized.
    const std::int32_t physical = index < gapStart_ ? index : index + gapLength_;
    return reinterpret_cast<LineRec*>(records_.Data())[physical];
}

std::string_view TVorEditStringList::TextOf(const LineRec& rec) const noexcept
{
    if (rec.IsOwned())
        return rec.Owned()->text;
    // A lost slice reads as an empty line rather than as whatever now lies at its offset.
    if (rec.IsSlice())
        return IsLost(rec) ? std::string_view() : std::string_view(sliceBase_ + rec.SliceOffset(), rec.SliceLength());
    if (rec.IsInline())
        return rec.InlineText();
    return {};
}

TVorEditStringList::OwnedLine& TVorEditStringList::MakeOwned(LineRec& rec)
{
    if (rec.IsOwned())
        return *rec.Owned();
    // The text is copied while ref still describes the slice or inline bytes; the next assignment
    // overwrites that description.
    auto* owned = new OwnedLine{std::string(TextOf(rec)), nullptr};
    rec.ref = reinterpret_cast<std::uintptr_t>(owned);
    return *owned;
}

// An owned record stays owned however short the new text is, because its OwnedLine also carries
// the line's object. Other records become inline when the text fits, and owned otherwise.
void TVorEditStringList::SetOwnedText(LineRec& rec, std::string text)
{
    if (rec.IsOwned())
        rec.Owned()->text = std::move(text);
    else if (text.size() <= LineRec::kMaxInline)
        rec.SetInline(text);
    else
        rec.ref = reinterpret_cast<std::uintptr_t>(new OwnedLine{std::move(text), nullptr});
}

void TVorEditStringList::ReleaseText(LineRec& rec) noexcept
{
    if (rec.IsOwned())
        delete rec.Owned();
    // With ref cleared, the record no longer names the deleted string and cannot free it twice.
    rec.ref = 0;
}

// In a UTF-8 text a line beyond ASCII takes fewer cells than it has bytes.
std::int64_t TVorEditStringList::CellLength(std::string_view text, std::int64_t expandedBytes) const noexcept
{
    if (encoding_ != TTextEncoding::Utf8 ||
        std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return expandedBytes;
    // CellsBefore takes a 1-based position, so the whole line is measured up to size + 1. The size
    // is capped at INT32_MAX - 1 to keep that addition from overflowing.
    return charsteps::CellsBefore(text, static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX - 1)) + 1,
                                  tabWidth_, encoding_);
}

// Measures the line and caches the result in the record together with whether it holds tabs, which
// replaces the stale mark. It leaves the tally alone: callers remove the old length and add the
// new one.
void TVorEditStringList::UpdateExpandedLength(LineRec& rec) const noexcept
{
    const std::string_view text = TextOf(rec);
    if (text.empty()) {
        rec.SetExpanded(0, lfNoTabs);
        return;
    }
    bool hasTabs = false;
    const std::int64_t length = ExpandedLength(text, tabWidth_, hasTabs);
    rec.SetExpanded(CellLength(text, length), hasTabs ? lfTabsFound : lfNoTabs);
}

// ---- gap buffer ----

void TVorEditStringList::MoveGap(std::int32_t position) noexcept
{
    auto* recs = reinterpret_cast<LineRec*>(records_.Data());
    // Without a gap the records are contiguous, so only the position changes.
    if (gapLength_ == 0) {
        gapStart_ = position;
        return;
    }
    // Only the records between the old and the new position move. Taking the gap from 5 to 2 with
    // length 3 shifts slots 2 to 4 up to 5 to 7. The ranges can overlap, hence memmove.
    if (position < gapStart_) {
        std::memmove(recs + position + gapLength_, recs + position,
                     static_cast<std::size_t>(gapStart_ - position) * sizeof(LineRec));
    } else if (position > gapStart_) {
        std::memmove(recs + gapStart_, recs + gapStart_ + gapLength_,
                     static_cast<std::size_t>(position - gapStart_) * sizeof(LineRec));
    }
    gapStart_ = position;
}

void TVorEditStringList::SetCapacity(std::int32_t value)
{
    if (value < StoredCount())
        value = StoredCount();
    if (value == capacity_)
        return;
    // With the gap behind the last record, resizing the array adds or drops gap slots only.
    MoveGap(StoredCount());
    records_.Resize(static_cast<std::size_t>(value) * sizeof(LineRec));
    gapLength_ += value - capacity_;
    capacity_ = value;
}

void TVorEditStringList::Grow()
{
    // Steps of 16 up to 80, then a quarter more each time: 64 becomes 80, then 100, then 125.
    // Appending line by line therefore copies the array ever more rarely.
    SetCapacity(capacity_ + (capacity_ > 64 ? capacity_ / 4 : 16));
}

// Turns the first count slots of the gap into records at index. The gap must be at least that
// long, and the slots still hold old bytes, so callers must fill them before anything reads them.
void TVorEditStringList::OpenSlots(std::int32_t index, std::int32_t count)
{
    MoveGap(index);
    gapStart_ += count;
    gapLength_ -= count;
}

// The limit itself is allowed: callers pass count_ where a position after the last line is valid,
// and count_ - 1 where the line must exist.
void TVorEditStringList::CheckIndex(std::int32_t index, std::int32_t limit) const
{
    if (index < 0 || index > limit)
        throw EVorEditStringList(Format(msg::InvalidStringListIndex, index));
}

// Shared by Add and Insert, which check the index where needed and call their own listener
// afterwards.
void TVorEditStringList::InsertItem(std::int32_t index, std::string text)
{
    UpdateBracket bracket(*this);
    if (count_ == capacity_)
        Grow();
    OpenSlots(index, 1);
    LineRec& rec = Rec(index);
    rec = LineRec::Fresh();
    SetOwnedText(rec, std::move(text));
    // A counting tally needs the length at once, since a later removal subtracts the cached value.
    if (lengths_.Known()) {
        UpdateExpandedLength(rec);
        lengths_.Add(rec.ExpandedLength());
    }
    ++count_;
}

// Appends a line of the bytes at sliceBase_. True means the record refers to those bytes, which
// must then outlive it; false means the text was copied.
bool TVorEditStringList::AppendLoadedLine(std::size_t offset, std::size_t length)
{
    UpdateBracket bracket(*this);
    if (count_ == capacity_)
        Grow();
    const std::int32_t index = count_;
    OpenSlots(index, 1);
    LineRec& rec = Rec(index);
    rec = LineRec::Fresh();
    // A mapped file's lines all stay where they lie, short ones too, so that runs of them hold together.
    const bool slice = (source_ != nullptr || length > LineRec::kMaxInline) && LineRec::FitsSlice(offset, length);
    if (slice)
        rec.SetSlice(offset, length);
    else
        SetOwnedText(rec, std::string(sliceBase_ + offset, length));
    // Lines are not measured while loading; LongestLineLength counts afresh when it is next asked.
    lengths_.Forget();
    ++count_;
    if (OnLinesAdded)
        OnLinesAdded(index, TextOf(rec));
    return slice;
}

// ---- reading ----

std::string TVorEditStringList::Get(std::int32_t index) const { return std::string(LineView(index)); }

// An index out of range gives an empty view, where the changing methods throw. The view lasts only
// until the line or the storage behind it changes.
std::string_view TVorEditStringList::LineView(std::int32_t index) const noexcept
{
    if (index < 0 || index >= StoredCount())
        return {};
    return TextOf(Rec(index));
}

TObject* TVorEditStringList::Objects(std::int32_t index) const noexcept
{
    if (index < 0 || index >= StoredCount())
        return nullptr;
    const LineRec& rec = Rec(index);
    return rec.IsOwned() ? rec.Owned()->object : nullptr;
}

TLineRange TVorEditStringList::LineRange(std::int32_t index) const noexcept
{
    if (index < 0 || index >= StoredCount())
        return 0;
    return Rec(index).range;
}

TLineFlags TVorEditStringList::LineFlags(std::int32_t index) const noexcept
{
    if (index < 0 || index >= StoredCount())
        return 0;
    return Rec(index).Flags();
}

std::string TVorEditStringList::ExpandedLine(std::int32_t index)
{
    if (index < 0 || index >= StoredCount())
        return {};
    LineRec& rec = Rec(index);
    const std::string_view text = TextOf(rec);
    // Without tabs the line is its own expansion.
    if (rec.Flags() & lfNoTabs)
        return std::string(text);
    if (text.empty()) {
        rec.SetExpanded(0, lfNoTabs);
        return {};
    }
    bool hasTabs = false;
    std::string expanded = ExpandTabs(text, tabWidth_, hasTabs);
    // The expansion has just been paid for, so the length and tab flag are cached along the way.
    rec.SetExpanded(CellLength(text, static_cast<std::int64_t>(expanded.size())), hasTabs ? lfTabsFound : lfNoTabs);
    return expanded;
}

// One pass over the lines the first time; from then on every change keeps the tally, and every
// line's cached length with it.
std::int32_t TVorEditStringList::LongestLineLength()
{
    if (!lengths_.Known()) {
        lengths_.Start();
        for (std::int32_t i = 0; i < StoredCount(); ++i) {
            LineRec& rec = Rec(i);
            if (rec.Flags() & lfLengthStale)
                UpdateExpandedLength(rec);
            lengths_.Add(rec.ExpandedLength());
        }
    }
    return lengths_.Longest();
}

std::string TVorEditStringList::Text() const { return BuildText(TLineBreakStyle::lbsCrLf); }

// ---- changing ----

std::int32_t TVorEditStringList::Add(std::string text)
{
    UpdateBracket bracket(*this);
    const std::int32_t index = count_;
    InsertItem(index, std::move(text));
    if (OnLinesAdded)
        OnLinesAdded(index, TextOf(Rec(index)));
    return index;
}

void TVorEditStringList::Insert(std::int32_t index, std::string text)
{
    CheckIndex(index, count_);
    UpdateBracket bracket(*this);
    InsertItem(index, std::move(text));
    if (OnLineInserted)
        OnLineInserted(index, TextOf(Rec(index)));
}

void TVorEditStringList::Put(std::int32_t index, std::string text)
{
    if (index == count_) {
        Add(std::move(text));
        return;
    }
    CheckIndex(index, count_ - 1);
    UpdateBracket bracket(*this);
    LineRec& rec = Rec(index);
    // The old length has to leave the tally before the record's cached value is overwritten.
    if (lengths_.Known())
        lengths_.Remove(rec.ExpandedLength());
    SetOwnedText(rec, std::move(text));
    if (lengths_.Known()) {
        UpdateExpandedLength(rec);
        lengths_.Add(rec.ExpandedLength());
    } else {
        rec.SetExpanded(0, lfLengthStale);
    }
    if (OnLineReplaced)
        OnLineReplaced(index, TextOf(rec));
}

// Replaces count bytes at the 0-based offset at, then cuts cutEnd bytes off the end of the result.
// For "int x;" followed by two blanks, at 4, count 1, text "yy" and cutEnd 2, edited is 8 - 1 + 2
// = 9 and 7 bytes remain: "int yy;". Values beyond the line are clamped.
void TVorEditStringList::ReplaceInLine(std::int32_t index, std::size_t at, std::size_t count, std::string_view text,
                                       std::size_t cutEnd)
{
    // As with Put, the line after the last is a new one.
    if (index == count_) {
        std::string line(text);
        line.resize(line.size() - std::min(cutEnd, line.size()));
        Add(std::move(line));
        return;
    }
    CheckIndex(index, count_ - 1);
    UpdateBracket bracket(*this);
    LineRec& rec = Rec(index);
    const std::string_view old = TextOf(rec);
    at = std::min(at, old.size());
    count = std::min(count, old.size() - at);
    const std::size_t edited = old.size() - count + text.size();
    cutEnd = std::min(cutEnd, edited);
    const TLineFlags flags = rec.Flags();
    std::optional<std::int64_t> cells;
    // Derives the new length from the cached one instead of measuring the whole line. This must
    // come before the edit, since it reads the old text.
    if ((flags & lfLengthStale) == 0 && rec.ExpandedLength() < LineRec::kMaxExpanded)
        cells = CellsAfterReplace(old, rec.ExpandedLength(), (flags & lfTabsFound) != 0, at, count, text, tabWidth_,
                                  encoding_);
    // A line that loses its last tab stays marked as having tabs; that costs one needless
    // expansion, after which ExpandedLine corrects the flag.
    const bool tabs = (flags & lfTabsFound) != 0 || text.find('\t') != std::string_view::npos;
    if (lengths_.Known())
        lengths_.Remove(rec.ExpandedLength());
    // A short result needs no heap string unless the record already has one. Dropping cells has
    // the line measured again, which is cheap at this size.
    if (!rec.IsOwned() && edited - cutEnd <= LineRec::kMaxInline) {
        std::string small(old);
        small.replace(at, count, text);
        small.resize(edited - cutEnd);
        SetOwnedText(rec, std::move(small));
        cells.reset();
    } else {
        // From here on old must not be read: the record's text is converted or edited in place.
        std::string& line = MakeOwned(rec).text;
        line.replace(at, count, text);
        // Blanks cut off the end are a cell each, unless the character before them could join them.
        if (cutEnd > 0 && (line.find_first_not_of(' ', edited - cutEnd) != std::string::npos ||
                           (edited > cutEnd && static_cast<unsigned char>(line[edited - cutEnd - 1]) >= 0x80)))
            cells.reset();
        line.resize(edited - cutEnd);
    }
    const std::string_view now = TextOf(rec);
    // The derived length still includes the blanks cut off, one cell each: in the example above, 9
    // - 2 = 7.
    if (cells)
        rec.SetExpanded(*cells - static_cast<std::int64_t>(cutEnd), tabs ? lfTabsFound : lfNoTabs);
    else if (lengths_.Known())
        UpdateExpandedLength(rec);
    else
        rec.SetExpanded(0, lfLengthStale);
    if (lengths_.Known())
        lengths_.Add(rec.ExpandedLength());
    if (OnLineReplaced)
        OnLineReplaced(index, now);
}

std::int32_t TVorEditStringList::LineCells(std::int32_t index)
{
    if (index < 0 || index >= StoredCount())
        return 0;
    LineRec& rec = Rec(index);
    if (rec.Flags() & lfLengthStale)
        UpdateExpandedLength(rec);
    return rec.ExpandedLength();
}

void TVorEditStringList::SetObjects(std::int32_t index, TObject* object)
{
    CheckIndex(index, count_ - 1);
    UpdateBracket bracket(*this);
    LineRec& rec = Rec(index);
    // Only owned records hold an object, so clearing one that was never set must not turn a slice
    // or inline line into a heap string.
    if (object == nullptr && !rec.IsOwned())
        return;
    MakeOwned(rec).object = object;
}

void TVorEditStringList::SetLineRange(std::int32_t index, TLineRange value)
{
    CheckIndex(index, count_ - 1);
    UpdateBracket bracket(*this);
    Rec(index).range = value;
}

// Unlike SetLineRange, this ignores a bad index and opens no update, so no change is announced.
void TVorEditStringList::StoreLineRange(std::int32_t index, TLineRange value) noexcept
{
    if (index >= 0 && index < StoredCount())
        Rec(index).range = value;
}

void TVorEditStringList::Delete(std::int32_t index)
{
    CheckIndex(index, count_ - 1);
    UpdateBracket bracket(*this);
    if (lengths_.Known())
        lengths_.Remove(Rec(index).ExpandedLength());
    ReleaseText(Rec(index));
    // With the gap just before the line, lengthening it by one slot swallows the record; no other
    // record has to move for that.
    MoveGap(index);
    ++gapLength_;
    --count_;
    if (OnLinesDeleted)
        OnLinesDeleted(index);
}

void TVorEditStringList::DeleteLineRange(std::int32_t index, std::int32_t count)
{
    if (count <= 0)
        return;
    CheckIndex(index, count_);
    // Compared by subtraction, as index + count could overflow. With 10 lines, index 8 and count 5
    // delete 2 lines; index 10 passes the check and deletes none.
    if (count > count_ - index)
        count = count_ - index;
    if (count == 0)
        return;
    for (std::int32_t i = index; i < index + count; ++i) {
        if (lengths_.Known())
            lengths_.Remove(Rec(i).ExpandedLength());
        ReleaseText(Rec(i));
    }
    {
        // Listeners of this bracket still see the old Count.
        UpdateBracket bracket(*this);
        MoveGap(index);
        gapLength_ += count;
    }
    count_ -= count;
    if (OnLinesDeleted)
        OnLinesDeleted(index);
}

void TVorEditStringList::InsertEmptyLines(std::int32_t index, std::int32_t count)
{
    if (count <= 0)
        return;
    CheckIndex(index, count_);
    UpdateBracket bracket(*this);
    // Grown by a share of the capacity, so that repeated insertions do not copy every record each time.
    if (capacity_ < count_ + count)
        SetCapacity(std::max(count_ + count, capacity_ + capacity_ / 4));
    OpenSlots(index, count);
    // An all-zero record is an empty line of length 0, which is also what the tally is given
    // below.
    std::memset(static_cast<void*>(&Rec(index)), 0, static_cast<std::size_t>(count) * sizeof(LineRec));
    count_ += count;
    if (lengths_.Known())
        lengths_.Add(0, count);
    // One call covers the whole block, with its first index and no text.
    if (OnLinesAdded)
        OnLinesAdded(index, {});
}

void TVorEditStringList::Exchange(std::int32_t index1, std::int32_t index2)
{
    CheckIndex(index1, count_ - 1);
    CheckIndex(index2, count_ - 1);
    UpdateBracket bracket(*this);
    // Text, object and range travel together, and the tally stays right because the same lengths
    // remain.
    std::swap(Rec(index1), Rec(index2));
}

void TVorEditStringList::Clear()
{
    StopIndex();
    indexedWidthBound_ = 0;
    lengths_.Forget();
    loadedWithoutFinalBreak_ = false;
    if (count_ > 0) {
        UpdateBracket bracket(*this);
        // Texts are released while the records still exist, and the loaded bytes and the mapping
        // go only after the records that refer to them. A list that is already empty tells no
        // listener.
        for (std::int32_t i = 0; i < StoredCount(); ++i)
            ReleaseText(Rec(i));
        records_.Release();
        capacity_ = gapStart_ = gapLength_ = count_ = 0;
        loaded_.Release();
        source_.reset();
        sliceBase_ = nullptr;
        if (OnLinesCleared)
            OnLinesCleared(this);
    }
}

void TVorEditStringList::AddStrings(const TVorEditStringList& source)
{
    const std::int32_t added = source.count_;
    if (added == 0)
        return;
    lengths_.Forget();
    UpdateBracket bracket(*this);
    const std::int32_t first = count_;
    // Rounded up to a multiple of 16: 20 lines plus 15 give 48. Reserving everything first means
    // the loop never has to grow the array.
    if (count_ + added > capacity_)
        SetCapacity((count_ + added + 15) / 16 * 16);
    for (std::int32_t i = 0; i < added; ++i) {
        const LineRec& from = source.Rec(i);
        const std::string_view text = source.TextOf(from);
        TObject* object = source.Objects(i);
        OpenSlots(count_, 1);
        LineRec& rec = Rec(count_);
        rec = LineRec::Fresh();
        if (object != nullptr)
            rec.ref = reinterpret_cast<std::uintptr_t>(new OwnedLine{std::string(text), object});
        else
            SetOwnedText(rec, std::string(text));
        ++count_;
    }
    if (OnLinesAdded)
        OnLinesAdded(first, {});
}

// The outer bracket joins the clearing and all the additions into one change. The text must not be
// a view into this list, as Clear releases the lines before it is read.
void TVorEditStringList::SetText(std::string_view text)
{
    UpdateBracket bracket(*this);
    Clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        Add(std::string(text.substr(pos, end - pos)));
        pos = end;
        // Taking an LF right after a CR makes CR LF one break, while a second LF still yields an
        // empty line. A break at the very end adds no line.
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;
    }
}

void TVorEditStringList::SetTabWidth(std::int32_t value)
{
    if (value == tabWidth_)
        return;
    tabWidth_ = value;
    ForgetLengths();
}

void TVorEditStringList::SetEncoding(TTextEncoding value)
{
    if (value == encoding_)
        return;
    encoding_ = value;
    ForgetLengths();
}

void TVorEditStringList::ForgetLengths() noexcept
{
    lengths_.Forget();
    for (std::int32_t i = 0; i < StoredCount(); ++i) {
        LineRec& rec = Rec(i);
        // Whether tabs were found depends on neither tab width nor encoding, so that flag
        // survives; the length does not.
        rec.SetExpanded(0, static_cast<TLineFlags>((rec.Flags() & lfTabsFound) | lfLengthStale));
    }
}

void TVorEditStringList::BeginUpdate()
{
    if (updateCount_ == 0 && OnChanging)
        OnChanging(this);
    ++updateCount_;
}

void TVorEditStringList::EndUpdate()
{
    // The count is already 0 when OnChange runs, so a change made by the handler starts an update
    // of its own. Each BeginUpdate needs exactly one EndUpdate.
    if (--updateCount_ == 0 && OnChange)
        OnChange(this);
}

}  // namespace vor
