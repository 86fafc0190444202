// Keeps one modified document's text in the recovery folder: a few seconds after the last change,
// and at least every interval while changes go on. The text is copied in short slices between
// events into the recovery file (never whole in memory) and completed on a worker thread, so
// typing never waits on a large document. A document
// read from a file that is not small is kept as its changes against the file, unless it has
// changed so much that the whole text is the smaller record.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <QObject>
#include <QTimer>

#include "app/recoverychanges.h"
#include "app/recoveryclock.h"
#include "app/recoverystore.h"

namespace vor {

class TEditorForm;

class TRecoveryJournal : public QObject {
public:
    TRecoveryJournal(TEditorForm& form, TRecoveryStore& store);
    // Waits for a write under way; the document's recovery files go (saved, or closed by choice).
    ~TRecoveryJournal() override;

    // The text changed: a write is due after a quiet moment, or at the interval at the latest.
    void TextChanged();
    // The document was saved or its changes undone: nothing is left to recover.
    void Clear();
    // Takes over a recovered entry's files for this document.
    void Adopt(const TRecoveryEntry& claimed);

    // Nothing waits to be written and no write is under way.
    [[nodiscard]] bool UpToDate() const noexcept { return !unwritten_ && !snapshotting_ && !writing_; }
    // A copy or a write is under way.
    [[nodiscard]] bool Busy() const noexcept { return snapshotting_ || writing_; }
    [[nodiscard]] const TRecoveryEntry& Entry() const noexcept { return entry_; }
    // The quiet time after the last change before a write.
    static constexpr int kQuietMs = 2000;

private:
    // Starts the quiet timer: the quiet time, or less when the interval since the oldest
    // unwritten change runs out sooner.
    void Schedule();
    void StartSnapshot();
    // Are the document's changes against its file the better record than its whole text?
    [[nodiscard]] bool KeepAsChanges() const;
    void CopySlice();
    void AbandonSnapshot();
    // Stops the copy under way and removes its unfinished text.
    void DropSnapshot();
    // Appends the piece to the text; false, with the snapshot given up for a retry, when that fails.
    bool AppendPiece();
    // A write that failed (a full disk, a vanished folder): tried again later, not in a loop.
    void RetryLater();
    void StartWrite();
    // textPath is empty when the write failed.
    void WriteFinished(const std::string& textPath, int serial);
    void WaitForWriter();

    TEditorForm& form_;
    TRecoveryStore& store_;
    TRecoveryEntry entry_;
    bool hasFiles_ = false;
    std::unique_ptr<TRecoveryClock::TTimer> quiet_;
    QTimer slice_;
    // The time of the oldest change not yet written.
    std::int64_t unwrittenSinceMs_ = 0;
    bool unwritten_ = false;
    // A snapshot being copied: the text being written, the piece not yet appended to it, and
    // where the copy stands.
    bool snapshotting_ = false;
    std::unique_ptr<TRecoveryText> text_;
    std::string piece_;
    std::optional<TRecoveryCopy> copy_;
    // Copies given up because the text changed meanwhile; after two, the copy is made at once.
    int abandoned_ = 0;
    // Counts the clearings: a write started before one reports to nobody.
    int writeSerial_ = 0;
    std::thread writer_;
    std::atomic<bool> writing_ = false;
};

}  // namespace vor
