// The line buffer's source file: loading by mapping, runs of unmodified lines, saving them
// straight from the mapping, and what a file cut short by another program leaves.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>

#include "base/atomicsave.h"
#include "base/exceptions.h"
#include "base/fileio.h"
#include "base/utf8.h"
#include "text/breaktally.h"
#include "text/filewriter.h"
#include "text/linecut.h"
#include "text/sourcefile.h"
#include "text/stringlist.h"
#include "text/stringlistindex.h"
#include "text/stringlistrec.h"

namespace vor {

namespace {

// Large enough for whole-block writes, small enough for a progress bar and Cancel to answer.
constexpr std::size_t kSaveReportStep = std::size_t{8} << 20;

// Takes two bytes as CR LF without reading them; a single byte is told apart by its value.
TLineBreakStyle StyleOfBreak(const char* at, std::size_t length) noexcept
{
    if (length == 2)
        return TLineBreakStyle::lbsCrLf;
    return *at == '\n' ? TLineBreakStyle::lbsLf : TLineBreakStyle::lbsCr;
}

}  // namespace

// Tallies the breaks while the lines are cut; the style is chosen after the walk, when the tally
// has seen them all.
void TVorEditStringList::LoadMapped(std::unique_ptr<TSourceFile> source)
{
    BreakTally breaks;
    {
        UpdateBracket bracket(*this);
        TakeSource(std::move(source));
        const char* data = source_->Data();
        const std::size_t size = source_->Size();
        CutLines(data, 0, size, [&](std::size_t offset, std::size_t length, std::size_t breakLength) {
            if (breakLength > 0)
                breaks.Add(StyleOfBreak(data + offset + length, breakLength));
            AppendLoadedLine(offset, length);
        });
        // The whole text is checked at once, so one invalid UTF-8 sequence anywhere makes the file
        // Windows-1252.
        loadedEncoding_ = utf8::IsValid(std::string_view(data, size)) ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
    }
    lineBreakStyle_ = platformLineBreak_ ? breaks.Majority(*platformLineBreak_) : breaks.OwnRule();
}

void TVorEditStringList::TakeSource(std::unique_ptr<TSourceFile> source)
{
    // The old records go first: their slices are offsets into the text that source_ is about to
    // give up.
    Clear();
    source_ = std::move(source);
    sliceBase_ = source_->Data();
    const char* data = source_->Data();
    const std::size_t size = source_->Size();
    // An empty file does not count as lacking its final break.
    loadedWithoutFinalBreak_ = size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r';
}

// Meant for slices, as other records keep no offset in these bits. A line is lost as soon as its
// end lies past the intact size: offset 100 and length 20 end at 120, so with 110 intact bytes the
// line is lost although its first half is still there.
bool TVorEditStringList::IsLost(const LineRec& rec) const noexcept
{
    return source_ != nullptr && rec.SliceOffset() + rec.SliceLength() > source_->IntactSize();
}

// ---- runs ----

// Walks lines [firstLine, lastLine]: onRun(run) for each run of source lines, onLine(index) for
// every other line. With a style, a run holds only lines whose break in the source is of that
// style, so that it can be written as it lies.
template <class OnRun, class OnLine>
void TVorEditStringList::WalkSourceRuns(std::int32_t firstLine, std::int32_t lastLine, const TLineBreakStyle* style,
                                        OnRun&& onRun, OnLine&& onLine) const
{
    firstLine = std::max(firstLine, 0);
    lastLine = std::min(lastLine, StoredCount() - 1);
    const char* data = source_ ? source_->Data() : nullptr;
    const std::size_t intact = source_ ? source_->IntactSize() : 0;
    const std::size_t wanted = style == nullptr ? 0 : std::strlen(LineBreakText(*style));
    // The length of the source's break after [offset, end), 0 where there is none or it does not fit.
    const auto breakAfter = [&](std::size_t end) -> std::size_t {
        // Bytes past the intact size are not read; a CR that is the last intact byte counts as a
        // break of one.
        if (end >= intact)
            return 0;
        const std::size_t length = data[end] == '\r' ? (end + 1 < intact && data[end + 1] == '\n' ? 2 : 1)
                                                     : (data[end] == '\n' ? 1 : 0);
        // LF and CR are both one byte long, so an equal length does not settle the style and the
        // byte is compared as well.
        if (style != nullptr && (length != wanted || StyleOfBreak(data + end, length) != *style))
            return 0;
        return length;
    };
    const auto isSource = [&](const LineRec& rec) {
        return data != nullptr && rec.IsSlice() && rec.SliceOffset() + rec.SliceLength() <= intact;
    };
    std::int32_t i = firstLine;
    while (i <= lastLine) {
        const LineRec& first = Rec(i);
        // With a style, a line without a matching break cannot be copied as it lies, not even an
        // unbroken last line of the file; onLine gets it, so that the saver can add the break.
        if (!isSource(first) || (style != nullptr && breakAfter(first.SliceOffset() + first.SliceLength()) == 0)) {
            onLine(i);
            ++i;
            continue;
        }
        const std::size_t start = first.SliceOffset();
        std::size_t end = start + first.SliceLength();
        std::size_t brk = breakAfter(end);
        std::int32_t j = i + 1;
        // Grows the run while each line starts right where the previous break ended. Three
        // two-letter lines ended by LF start at 0, 3 and 6: the first ends at 2, its break leads
        // to 3, and so on to one run of 9 bytes. With the middle line deleted, 6 is not 3 and a
        // new run begins.
        while (j <= lastLine && brk > 0) {
            const LineRec& next = Rec(j);
            if (!isSource(next) || next.SliceOffset() != end + brk)
                break;
            const std::size_t nextEnd = next.SliceOffset() + next.SliceLength();
            const std::size_t nextBreak = breakAfter(nextEnd);
            if (style != nullptr && nextBreak == 0)
                break;
            end = nextEnd;
            brk = nextBreak;
            ++j;
        }
        TSourceRun run;
        run.FirstLine = i;
        run.LineCount = j - i;
        run.Offset = start;
        run.Bytes = std::string_view(data + start, end + brk - start);
        if (!onRun(run))
            return;
        i = j;
    }
}

// No style is passed, so one run may mix break styles and may end in an unbroken line. Lines that
// are not intact source slices are skipped, and visit returns false to stop.
void TVorEditStringList::ForEachSourceRun(std::int32_t firstLine, std::int32_t lastLine,
                                          const std::function<bool(const TSourceRun&)>& visit) const
{
    bool going = true;
    WalkSourceRuns(firstLine, lastLine, nullptr, [&](const TSourceRun& run) { return going = visit(run); },
                   [](std::int32_t) {});
    (void)going;
}

std::int32_t TVorEditStringList::SourceRunLineAt(const TSourceRun& run, std::size_t offset) const noexcept
{
    const std::uint64_t at = run.Offset + offset;
    std::int32_t low = run.FirstLine;
    std::int32_t high = run.FirstLine + run.LineCount - 1;
    // The last line whose start is at or before the byte.
    while (low < high) {
        // Rounded up so that `low = mid` makes progress; rounded down, low 4 and high 5 would give
        // 4 again and again.
        const std::int32_t mid = low + (high - low + 1) / 2;
        if (Rec(mid).SliceOffset() <= at)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

std::optional<std::uint64_t> TVorEditStringList::SourceOffset(std::int32_t index) const noexcept
{
    if (source_ == nullptr || index < 0 || index >= StoredCount())
        return std::nullopt;
    const LineRec& rec = Rec(index);
    if (!rec.IsSlice() || IsLost(rec))
        return std::nullopt;
    return rec.SliceOffset();
}

// ---- damage ----

bool TVorEditStringList::SourceDamaged() const noexcept { return source_ != nullptr && source_->Damaged(); }

bool TVorEditStringList::CheckSource() noexcept { return source_ == nullptr || source_->CheckSize(); }

std::int32_t TVorEditStringList::LostLineCount() const noexcept
{
    if (!SourceDamaged())
        return 0;
    std::int32_t lost = 0;
    for (std::int32_t i = 0; i < StoredCount(); ++i)
        if (Rec(i).IsSlice() && IsLost(Rec(i)))
            ++lost;
    return lost;
}

std::int32_t TVorEditStringList::DropLostLines()
{
    if (!SourceDamaged())
        return 0;
    UpdateBracket bracket(*this);
    std::int32_t dropped = 0;
    // From the end, so that the indexes still to come stay where they are.
    for (std::int32_t i = count_ - 1; i >= 0;) {
        if (!(Rec(i).IsSlice() && IsLost(Rec(i)))) {
            --i;
            continue;
        }
        std::int32_t first = i;
        while (first > 0 && Rec(first - 1).IsSlice() && IsLost(Rec(first - 1)))
            --first;
        DeleteLineRange(first, i - first + 1);
        dropped += i - first + 1;
        i = first - 1;
    }
    return dropped;
}

// ---- saving ----

TVorEditStringList::WrittenFile TVorEditStringList::WriteFile(const std::string& fileName) const
{
    // Saving half a file would cut the rest off: the lines still being found are waited for.
    const_cast<TVorEditStringList*>(this)->WaitUntilWhole();
    const auto refuseLost = [&] {
        const std::int32_t lost = LostLineCount();
        if (lost > 0)
            throw EFileError(Format("Cannot save \"%s\": another program cut the file short while it was open, and "
                                    "%d lines past its new end are lost. Reload the file, or keep your "
                                    "version without them, then save.",
                                    fileName.c_str(), lost));
    };
    // The size is checked anew before counting, because LostLineCount answers 0 as long as no
    // damage is known.
    if (source_)
        source_->CheckSize();
    refuseLost();
    WrittenFile written;
    SaveFileAtomically(fileName, [&](int fd) {
        TVorEditFileWriter writer(fd, fileName);
        writer.LineBreakStyle = lineBreakStyle_;
        written.size = 0;
        const std::size_t breakSize = std::strlen(LineBreakText(lineBreakStyle_));
        std::uint64_t total = 0;
        // The total costs a walk over all lines, so it is made just for a progress handler.
        if (OnSaveProgress)
            for (std::int32_t i = 0; i < StoredCount(); ++i)
                total += TextOf(Rec(i)).size() + breakSize;
        std::uint64_t nextReport = 0;
        const auto report = [&] {
            if (!OnSaveProgress || written.size < nextReport)
                return;
            nextReport = written.size + kSaveReportStep;
            if (!OnSaveProgress(written.size, total))
                throw ESaveCancelled(Format("Saving \"%s\" was cancelled", fileName.c_str()));
        };
        // Passing the save style lets unmodified stretches go out byte for byte; a line with
        // another break or changed text is written singly with the new break.
        WalkSourceRuns(
            0, StoredCount() - 1, &lineBreakStyle_,
            [&](const TSourceRun& run) {
                for (std::size_t at = 0; at < run.Bytes.size(); at += kSaveReportStep) {
                    const std::string_view piece = run.Bytes.substr(at, kSaveReportStep);
                    writer.WriteText(piece);
                    written.size += piece.size();
                    report();
                }
                return true;
            },
            [&](std::int32_t i) {
                const std::string_view text = TextOf(Rec(i));
                writer.WriteLine(text);
                // Must match what WriteLine puts out, because the cut below and the size test in
                // AdoptSavedFile rely on this sum.
                written.size += text.size() + breakSize;
                report();
            });
        // Bytes the writer still holds must reach the file before ftruncate, or they would be
        // written past the cut.
        writer.Flush();
        // Kept as loaded: the break every line was written with goes again after the last one.
        if (!SavesFinalBreak() && StoredCount() > 0) {
            // Two lines "a" and "b" with LF were written as 4 bytes; the file is cut to 3.
            written.size -= breakSize;
            if (::ftruncate(fd, static_cast<off_t>(written.size)) != 0)
                throw EFileError(FileErrorText("save", fileName, errno));
        }
        // Cut short while being written: what came from past the new end are zeros, not the text.
        if (source_)
            source_->CheckSize();
        refuseLost();
    });
    struct stat st {};
    // Device and inode let AdoptSavedFile recognise this very file; size alone would accept
    // another file of equal length.
    if (::stat(fileName.c_str(), &st) == 0) {
        written.device = st.st_dev;
        written.inode = st.st_ino;
    }
    return written;
}

// Makes the lines slices of the file just saved. It needs the same lines and break style as at
// WriteFile, since the offsets are computed from them, not found in the file. The early returns
// come before the first record changes, so the buffer then goes on with its old text.
void TVorEditStringList::AdoptSavedFile(const std::string& fileName, const WrittenFile& written)
{
    struct stat st {};
    TFileDescriptor fd;
    try {
        fd = OpenRegularFileForReading(fileName, "open file", st);
    } catch (const EFileError&) {
        return;
    }
    // Changed again since the save: that is no text these lines could be read from.
    if (static_cast<std::uint64_t>(st.st_size) != written.size || st.st_dev != written.device ||
        st.st_ino != written.inode)
        return;
    std::unique_ptr<TSourceFile> saved;
    TBigBlock copy;
    // Large files are mapped, smaller ones read into memory; after the latter source_ is null and
    // WalkSourceRuns finds no runs.
    if (written.size >= mappingThreshold_) {
        saved = TSourceFile::Map(fd, written.size);
        if (!saved)
            return;
    } else {
        copy.Resize(written.size);
        std::size_t got = 0;
        while (got < written.size) {
            const ssize_t n = ::read(fd.Get(), copy.Data() + got, written.size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            got += static_cast<std::size_t>(n);
        }
    }
    const std::size_t breakSize = std::strlen(LineBreakText(lineBreakStyle_));
    std::uint64_t offset = 0;
    for (std::int32_t i = 0; i < StoredCount(); ++i) {
        LineRec& rec = Rec(i);
        const std::string_view text = TextOf(rec);
        // A slice has no room for an object pointer, so such a line keeps its OwnedLine.
        const bool hasObject = rec.IsOwned() && rec.Owned()->object != nullptr;
        if (!hasObject && LineRec::FitsSlice(offset, text.size())) {
            // The release may free what `text` points at; from here on just its size is used.
            ReleaseText(rec);
            rec.SetSlice(offset, text.size());
        } else if (rec.IsSlice()) {
            (void)MakeOwned(rec);  // it cannot stay where the old text was
        }
        // With CR LF, lines of 2, 3 and 0 bytes start at 0, 4 and 9.
        offset += text.size() + breakSize;
    }
    // The old text is let go after the loop, since TextOf and MakeOwned still read from it there.
    source_ = std::move(saved);
    loaded_ = std::move(copy);
    sliceBase_ = source_ ? source_->Data() : loaded_.Data();
}

}  // namespace vor
