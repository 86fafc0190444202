// Finding the lines of a large mapped file on worker threads while its first lines are shown:
// the file is cut at line starts into pieces that the workers take in turn, each cut into line
// records, its breaks counted and its bytes checked for UTF-8 while they are in the cache; the
// main thread takes the finished pieces in order.
#include <algorithm>
#include <cstring>
#include <memory>

#include "text/sourcefile.h"
#include "text/stringlist.h"
#include "text/stringlistindex.h"

namespace vor {

namespace {

// What is shown at once: some screens' worth of lines.
constexpr std::size_t kFirstPieceSize = std::size_t{256} << 10;

}  // namespace

std::size_t NextLineStart(const char* data, std::size_t from, std::size_t size) noexcept
{
    constexpr std::size_t kWindow = 64 * 1024;
    for (std::size_t at = from; at < size; at += kWindow) {
        const std::size_t length = std::min(kWindow, size - at);
        const auto* lf = static_cast<const char*>(std::memchr(data + at, '\n', length));
        const std::size_t crLength = lf != nullptr ? static_cast<std::size_t>(lf - (data + at)) : length;
        const auto* cr = static_cast<const char*>(std::memchr(data + at, '\r', crLength));
        if (cr != nullptr) {
            const auto i = static_cast<std::size_t>(cr - data);
            return i + 1 < size && data[i + 1] == '\n' ? i + 2 : i + 1;
        }
        if (lf != nullptr)
            return static_cast<std::size_t>(lf - data) + 1;
    }
    return size;
}

void TVorEditStringList::LoadMappedInBackground(std::unique_ptr<TSourceFile> source)
{
    {
        UpdateBracket bracket(*this);
        TakeSource(std::move(source));
        const char* data = source_->Data();
        const std::size_t size = source_->Size();
        IndexPiece first;
        first.end = NextLineStart(data, std::min(size, kFirstPieceSize), size);
        index_ = std::make_unique<BackgroundIndex>(data, first.end, size);
        BackgroundIndex::Index(data, first);
        TakeIn(first);
        if (OnLinesAdded)
            OnLinesAdded(0, {});
    }
    if (index_->Whole())
        index_.reset();
}

void TVorEditStringList::TakeIn(IndexPiece& piece)
{
    const auto added = static_cast<std::int32_t>(piece.recs.size());
    if (count_ + added > capacity_)
        SetCapacity(std::max(count_ + added, capacity_ + capacity_ / 2));
    OpenSlots(count_, added);
    if (added > 0)
        std::memcpy(static_cast<void*>(&Rec(count_)), piece.recs.data(), static_cast<std::size_t>(added) * sizeof(LineRec));
    piece.recs.clear();  // the list owns their texts now
    count_ += added;
    lengths_.Forget();
    index_->breaks.Append(piece.breaks);
    index_->valid = index_->valid && piece.valid;
    const std::int64_t width = static_cast<std::int64_t>(piece.longest) * (piece.tabs ? tabWidth_ : 1);
    indexedWidthBound_ = std::max(indexedWidthBound_, width);
    index_->AddTakenBytes(piece.end - piece.begin);
    loadedEncoding_ = index_->valid ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
    lineBreakStyle_ = platformLineBreak_ ? index_->breaks.Majority(*platformLineBreak_) : index_->breaks.OwnRule();
}

bool TVorEditStringList::AbsorbIndexedLines()
{
    if (!index_)
        return true;
    IndexPiece* piece = index_->Ready();
    if (piece != nullptr) {
        UpdateBracket bracket(*this);
        const std::int32_t first = count_;
        for (; piece != nullptr; piece = index_->Ready()) {
            TakeIn(*piece);
            index_->Taken();
        }
        if (OnLinesAdded && count_ > first)
            OnLinesAdded(first, {});
    }
    if (index_->Whole())
        index_.reset();
    return !index_;
}

void TVorEditStringList::WaitForIndexedLines()
{
    if (index_)
        index_->WaitForNext();
}

void TVorEditStringList::WaitUntilWhole()
{
    while (index_) {
        WaitForIndexedLines();
        AbsorbIndexedLines();
    }
}



std::uint64_t TVorEditStringList::IndexedBytes() const noexcept { return index_ ? index_->TakenBytes() : 0; }

std::uint64_t TVorEditStringList::IndexTotalBytes() const noexcept { return index_ ? index_->Size() : 0; }

void TVorEditStringList::StopIndex() noexcept { index_.reset(); }

}  // namespace vor
