// The worker threads that find a mapped file's lines while its first lines are shown (private to
// the line buffer).
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/utf8.h"
#include "text/breaktally.h"
#include "text/linecut.h"
#include "text/stringlist.h"
#include "text/stringlistrec.h"

namespace vor {

// Large enough that a worker's turn costs little, small enough that the first pieces come soon.
inline constexpr std::size_t kIndexPieceSize = std::size_t{4} << 20;
// Pieces found but not yet taken in hold their records twice; this many at most.
inline constexpr std::size_t kIndexPiecesAhead = 32;

// The first line start at or after `from`; size when the last line runs on from there.
[[nodiscard]] std::size_t NextLineStart(const char* data, std::size_t from, std::size_t size) noexcept;

// One piece of the file and what was found in it.
struct TVorEditStringList::IndexPiece {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<LineRec> recs;
    BreakTally breaks;
    bool valid = true;
    bool done = false;
    // The longest line's bytes, and whether any line has a tab.
    std::size_t longest = 0;
    bool tabs = false;

    IndexPiece() = default;
    IndexPiece(const IndexPiece&) = delete;
    IndexPiece& operator=(const IndexPiece&) = delete;
    ~IndexPiece()
    {
        for (LineRec& rec : recs)
            ReleaseText(rec);
    }
};

class TVorEditStringList::BackgroundIndex {
public:
    using Piece = IndexPiece;

    BackgroundIndex(const char* data, std::size_t begin, std::size_t size) : data_(data), size_(size)
    {
        // Even shares of the bytes; each worker moves its share's ends on to line starts, so that
        // neighbours agree without the main thread reading (perhaps from disk) at every boundary.
        for (std::size_t at = begin; at < size; at += kIndexPieceSize) {
            auto piece = std::make_unique<Piece>();
            piece->begin = at;
            piece->end = std::min(size, at + kIndexPieceSize);
            pieces_.push_back(std::move(piece));
        }
        begin_ = begin;
        const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
        const std::size_t workers = std::min<std::size_t>({cores, 8, pieces_.size()});
        for (std::size_t i = 0; i < workers; ++i)
            workers_.emplace_back([this] { Work(); });
    }

    BackgroundIndex(const BackgroundIndex&) = delete;
    BackgroundIndex& operator=(const BackgroundIndex&) = delete;

    ~BackgroundIndex()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        roomFreed_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

    // Cuts one piece into records, as the list would hold its lines.
    static void Index(const char* data, Piece& piece)
    {
        piece.recs.reserve((piece.end - piece.begin) / 32 + 16);
        CutLines(data, piece.begin, piece.end, [&](std::size_t offset, std::size_t length, std::size_t breakLength) {
            if (breakLength == 2)
                piece.breaks.Add(TLineBreakStyle::lbsCrLf);
            else if (breakLength == 1)
                piece.breaks.Add(data[offset + length] == '\n' ? TLineBreakStyle::lbsLf : TLineBreakStyle::lbsCr);
            LineRec rec = LineRec::Fresh();
            if (LineRec::FitsSlice(offset, length))
                rec.SetSlice(offset, length);
            else
                rec.ref = reinterpret_cast<std::uintptr_t>(new OwnedLine{std::string(data + offset, length), nullptr});
            piece.recs.push_back(rec);
            piece.longest = std::max(piece.longest, length);
        });
        piece.tabs = std::memchr(data + piece.begin, '\t', piece.end - piece.begin) != nullptr;
        // Pieces start at line starts, after an ASCII break, so no sequence is cut between two.
        piece.valid = utf8::IsValid(std::string_view(data + piece.begin, piece.end - piece.begin));
    }

    // The next finished piece in order, or nullptr; the caller takes it in and calls Taken.
    Piece* Ready()
    {
        const std::lock_guard lock(mutex_);
        if (taken_ < pieces_.size() && pieces_[taken_]->done)
            return pieces_[taken_].get();
        return nullptr;
    }

    void Taken()
    {
        {
            const std::lock_guard lock(mutex_);
            pieces_[taken_].reset();
            ++taken_;
        }
        roomFreed_.notify_all();
    }

    void WaitForNext()
    {
        std::unique_lock lock(mutex_);
        pieceDone_.wait(lock, [&] { return taken_ >= pieces_.size() || pieces_[taken_]->done; });
    }

    [[nodiscard]] bool Whole() const
    {
        const std::lock_guard lock(mutex_);
        return taken_ >= pieces_.size();
    }
    [[nodiscard]] std::size_t TakenBytes() const noexcept { return takenBytes_; }
    void AddTakenBytes(std::size_t bytes) noexcept { takenBytes_ += bytes; }
    [[nodiscard]] std::size_t Size() const noexcept { return size_; }

    // What the pieces taken in so far say about the file.
    BreakTally breaks;
    bool valid = true;

private:
    void Work()
    {
        for (;;) {
            Piece* piece = nullptr;
            {
                std::unique_lock lock(mutex_);
                roomFreed_.wait(lock, [&] { return stopping_ || next_ >= pieces_.size() || next_ < taken_ + kIndexPiecesAhead; });
                if (stopping_ || next_ >= pieces_.size())
                    return;
                piece = pieces_[next_++].get();
            }
            if (piece->begin != begin_)
                piece->begin = NextLineStart(data_, piece->begin, size_);
            piece->end = NextLineStart(data_, piece->end, size_);
            // A line longer than a share may start before it and end after it: nothing of it here.
            piece->end = std::max(piece->end, piece->begin);
            Index(data_, *piece);
            {
                const std::lock_guard lock(mutex_);
                piece->done = true;
            }
            pieceDone_.notify_all();
        }
    }

    const char* data_;
    std::size_t begin_ = 0;
    std::size_t size_;
    std::vector<std::unique_ptr<Piece>> pieces_;
    mutable std::mutex mutex_;
    std::condition_variable roomFreed_;
    std::condition_variable pieceDone_;
    std::size_t next_ = 0;
    std::size_t taken_ = 0;
    std::size_t takenBytes_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace vor
