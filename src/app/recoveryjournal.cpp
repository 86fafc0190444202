/*
 * Drives one document's recovery copy as a chain of steps on the event loop: a change starts the
 * quiet timer, the timer takes a snapshot, the snapshot is copied in slices into a new text, and a
 * worker thread completes it and posts the result back. The copy reads the editor's live lines
 * between events, so TextChanged must be called for each change: it drops the unfinished copy,
 * which would otherwise mix old and new lines. The worker itself uses only the store and what it
 * was handed.
 */
#include "app/recoveryjournal.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include <QElapsedTimer>

#include "app/editordocument.h"
#include "app/editorform.h"
#include "base/encodedtext.h"
#include "editor/customvoredit.h"

namespace vor {

namespace {

constexpr std::int64_t kSliceNs = 4'000'000;
constexpr std::size_t kPieceSize = 1 << 20;
constexpr int kRetryMs = 10000;
constexpr int kIndexWaitMs = 250;

}  // namespace

TRecoveryJournal::TRecoveryJournal(TEditorForm& form, TRecoveryStore& store)
    : QObject(&form), form_(form), store_(store), entry_(store.NewEntry()),
      quiet_(store.Clock().NewTimer([this] { StartSnapshot(); }))
{
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, &TRecoveryJournal::CopySlice);
}

// The worker uses this object and the store, so it must be joined before the files are removed and
// the members go.
TRecoveryJournal::~TRecoveryJournal()
{
    AbandonSnapshot();
    WaitForWriter();
    if (hasFiles_)
        store_.Remove(entry_);
}

void TRecoveryJournal::TextChanged()
{
    AbandonSnapshot();
    if (!unwritten_) {
        unwritten_ = true;
        unwrittenSinceMs_ = store_.Clock().NowMs();
    }
    Schedule();
}

void TRecoveryJournal::Schedule()
{
    const std::int64_t untilInterval =
        std::int64_t{store_.IntervalSeconds()} * 1000 - (store_.Clock().NowMs() - unwrittenSinceMs_);
    // With an interval of 30 s, a change 5 s old leaves 25000 ms, cut to 2000; one 29 s old leaves
    // 1000; one 40 s old gives 0 and is due at once.
    quiet_->Start(std::clamp<std::int64_t>(untilInterval, 0, kQuietMs));
}

// The order matters: AbandonSnapshot may set unwritten_ and count up abandoned_, so both are reset
// after it, and the worker is joined before Remove so that it cannot write a description
// afterwards. The new serial makes a result already posted be ignored.
void TRecoveryJournal::Clear()
{
    quiet_->Stop();
    AbandonSnapshot();
    WaitForWriter();
    unwritten_ = false;
    abandoned_ = 0;
    ++writeSerial_;
    if (hasFiles_)
        store_.Remove(entry_);
    hasFiles_ = false;
}

// Takes the claimed entry's contents but keeps this journal's own names and process, because the
// store reads an entry back only when the owner in its description matches the one in its file
// name.
void TRecoveryJournal::Adopt(const TRecoveryEntry& claimed)
{
    Clear();
    const TRecoveryEntry names = entry_;
    entry_ = claimed;
    entry_.InfoPath = names.InfoPath;
    entry_.TextPath = names.TextPath;
    entry_.Pid = names.Pid;
    entry_.ProcessStart = names.ProcessStart;
    store_.Adopt(claimed, entry_);
    hasFiles_ = true;
}

void TRecoveryJournal::StartSnapshot()
{
    if (writing_) {
        // The write under way ends with a look at what changed meanwhile.
        return;
    }
    const TVorEdit& editor = form_.VorEditor();
    // A file whose lines are still being found: a copy now would keep only its first part as the
    // whole text. The index is quick; the copy waits for it.
    if (editor.Lines().Indexing()) {
        quiet_->Start(kIndexWaitMs);
        return;
    }
    const TEditor& document = *form_.Document();
    entry_.FileName = document.FileName();
    entry_.Title = form_.Document()->GetDisplayTitle();
    entry_.LineBreak = editor.Lines().LineBreakStyle();
    entry_.Encoding = EncodingName(editor.Encoding());
    entry_.Caret = editor.CaretXY();
    entry_.TopLine = editor.TopLine();
    entry_.DiskIdentity = document.DiskIdentity();
    entry_.DiskChecksum = document.DiskChecksum();
    entry_.SavedAt = store_.Clock().WallSeconds();
    const TSourceEdits& edits = form_.SourceEdits();
    entry_.Changes = KeepAsChanges();
    // entry_ is reused from snapshot to snapshot, so what an earlier changes form left must go.
    entry_.SourceIdentity.reset();
    entry_.SourceChecksum.reset();
    if (entry_.Changes) {
        entry_.SourceIdentity = edits.SourceIdentity();
        entry_.SourceChecksum = edits.SourceChecksum();
        copy_.emplace(edits);
    } else {
        copy_.emplace(editor.Lines().LineBreakStyle());
    }
    try {
        text_ = store_.NewText(entry_);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vormelin: recovery file not written: %s\n", e.what());
        copy_.reset();
        RetryLater();
        return;
    }
    if (!entry_.Changes)
        piece_.reserve(kPieceSize + 256);
    snapshotting_ = true;
    unwritten_ = false;
    if (abandoned_ >= 2) {
        // Changes keep coming faster than a copy in slices: one pause, then the text is safe.
        while (snapshotting_)
            CopySlice();
        return;
    }
    slice_.start();
}

// More than half the lines edited means a whole copy: of 1000 lines, 500 edited still go as
// changes, 501 do not.
bool TRecoveryJournal::KeepAsChanges() const
{
    const TSourceEdits& edits = form_.SourceEdits();
    // The record must still describe the lines held (a count that differs means an edit it missed).
    if (!edits.Known() || edits.LineCount() != form_.VorEditor().Lines().Count() ||
        edits.SourceIdentity().Size < store_.WholeCopyBelow() || edits.EditedLines() * 2 > edits.LineCount() ||
        form_.Document()->FileName() != edits.SourceName())
        return false;
    // Changes against a file that another program has changed since could never be replayed.
    const TFileIdentity now = ReadFileIdentity(edits.SourceName());
    const TFileIdentity& then = edits.SourceIdentity();
    // ChangedSeconds and ChangedNanoseconds take no part in the comparison.
    return now.Exists && now.Device == then.Device && now.Inode == then.Inode && now.Size == then.Size &&
           now.ModifiedSeconds == then.ModifiedSeconds && now.ModifiedNanoseconds == then.ModifiedNanoseconds;
}

void TRecoveryJournal::CopySlice()
{
    const TVorEditStringList& lines = form_.VorEditor().Lines();
    QElapsedTimer clock;
    clock.start();
    const bool whole = abandoned_ >= 2;
    std::int32_t steps = 0;
    while (!copy_->Done()) {
        copy_->Step(lines, piece_);
        if (piece_.size() >= kPieceSize && !AppendPiece())
            return;
        // The clock is read only on each 256th step; a slice past 4 ms returns, and the
        // zero-interval timer calls again after waiting events.
        if (!whole && (++steps & 255) == 0 && clock.nsecsElapsed() > kSliceNs)
            return;
    }
    if (!AppendPiece())
        return;
    copy_.reset();
    // Swapping frees the piece's memory; clear would keep its capacity.
    std::string().swap(piece_);
    slice_.stop();
    snapshotting_ = false;
    abandoned_ = 0;
    StartWrite();
}

bool TRecoveryJournal::AppendPiece()
{
    try {
        text_->Append(piece_);
        piece_.clear();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vormelin: recovery file not written: %s\n", e.what());
    }
    DropSnapshot();
    RetryLater();
    return false;
}

void TRecoveryJournal::DropSnapshot()
{
    slice_.stop();
    snapshotting_ = false;
    store_.Abandon(*text_);
    text_.reset();
    copy_.reset();
    std::string().swap(piece_);
}

void TRecoveryJournal::RetryLater()
{
    unwritten_ = true;
    quiet_->Start(kRetryMs);
}

void TRecoveryJournal::AbandonSnapshot()
{
    if (!snapshotting_)
        return;
    DropSnapshot();
    ++abandoned_;
    // Still unwritten since the same change: the interval keeps counting from it.
    unwritten_ = true;
}

// The thread gets its own copy of the entry and takes over the text, so the journal may change
// entry_ meanwhile. The earlier thread is joined first, since assigning to a joinable std::thread
// ends the program. hasFiles_ is set before the outcome is known, so Clear and the destructor
// remove whatever the write leaves.
void TRecoveryJournal::StartWrite()
{
    WaitForWriter();
    writing_ = true;
    writer_ = std::thread([this, entry = entry_, text = std::move(text_), serial = writeSerial_] {
        std::string written;
        try {
            written = store_.Complete(entry, *text);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vormelin: recovery file not written: %s\n", e.what());
        }
        QMetaObject::invokeMethod(
            this, [this, written = std::move(written), serial] { WriteFinished(written, serial); },
            Qt::QueuedConnection);
    });
    hasFiles_ = true;
}

void TRecoveryJournal::WriteFinished(const std::string& textPath, int serial)
{
    // A write the document's save or undo made pointless: its files are already gone.
    if (serial != writeSerial_)
        return;
    WaitForWriter();
    if (textPath.empty()) {
        RetryLater();
        return;
    }
    entry_.TextPath = textPath;
    // Changes made while writing are due like any others.
    if (unwritten_ && !quiet_->Active())
        Schedule();
}

void TRecoveryJournal::WaitForWriter()
{
    if (writer_.joinable())
        writer_.join();
    writing_ = false;
}

}  // namespace vor
