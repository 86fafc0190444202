// The lines of one document, with per-line range state and cached display length; file load/save.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/exceptions.h"
#include "base/object.h"
#include "base/textencoding.h"
#include "text/bigblock.h"
#include "text/lengthtally.h"

namespace vor {

enum class TLineBreakStyle : std::uint8_t { lbsCrLf = 0, lbsLf = 1, lbsCr = 2 };

// The characters that end a line in this style.
[[nodiscard]] const char* LineBreakText(TLineBreakStyle style) noexcept;
// "LF", "CR LF" or "CR", as a status bar names the style.
[[nodiscard]] const char* LineBreakName(TLineBreakStyle style) noexcept;

// The highlighter's opaque state in which a line begins.
using TLineRange = std::int32_t;

enum TLineFlag : std::uint8_t { lfTabsFound = 1, lfNoTabs = 2, lfLengthStale = 4 };
using TLineFlags = std::uint8_t;

class TSourceFile;

// A save stopped through OnSaveProgress; the old file is as it was.
class ESaveCancelled : public EFileError {
    using EFileError::EFileError;
};

// Consecutive unmodified lines that lie one after the other in the source file.
struct TSourceRun {
    std::int32_t FirstLine = 0;
    std::int32_t LineCount = 0;
    // Where the first line starts in the file.
    std::uint64_t Offset = 0;
    // The lines' bytes as the file has them, their breaks included (the last one's too, where the
    // file has one after it).
    std::string_view Bytes;
};

class TVorEditStringList : public TObject {
public:
    using TIndexEvent = std::function<void(std::int32_t Index)>;
    using TIndexTextEvent = std::function<void(std::int32_t Index, std::string_view Text)>;

    TVorEditStringList();
    ~TVorEditStringList() override;

    // Reading never raises: an index out of range gives the empty value.
    [[nodiscard]] std::int32_t Count() const noexcept { return count_; }
    [[nodiscard]] std::int32_t Capacity() const noexcept { return capacity_; }
    void SetCapacity(std::int32_t value);
    [[nodiscard]] std::string Get(std::int32_t index) const;
    // The line's characters without a copy; valid until the line or the list changes.
    [[nodiscard]] std::string_view LineView(std::int32_t index) const noexcept;
    [[nodiscard]] std::string operator[](std::int32_t index) const { return Get(index); }
    [[nodiscard]] TObject* Objects(std::int32_t index) const noexcept;
    void SetObjects(std::int32_t index, TObject* object);
    [[nodiscard]] TLineRange LineRange(std::int32_t index) const noexcept;
    void SetLineRange(std::int32_t index, TLineRange value);
    // As SetLineRange, but outside any update bracket: a state worked out while painting or in
    // idle time changes no text, and tells no listener.
    void StoreLineRange(std::int32_t index, TLineRange value) noexcept;
    [[nodiscard]] TLineFlags LineFlags(std::int32_t index) const noexcept;
    [[nodiscard]] std::string ExpandedLine(std::int32_t index);
    [[nodiscard]] std::int32_t LongestLineLength();
    // The line's display length as ExpandedLine counts it, from the cached value when it is known;
    // kMaxLineCells stands for that many or more.
    [[nodiscard]] std::int32_t LineCells(std::int32_t index);
    static constexpr std::int32_t kMaxLineCells = (1 << 29) - 1;

    std::int32_t Add(std::string text);
    void Insert(std::int32_t index, std::string text);
    void Put(std::int32_t index, std::string text);
    // Replaces `count` bytes at byte offset `at` of the line by `text` and then cuts `cutEnd` bytes
    // (trailing blanks) off the line's end, in the line's own string: the rest of the line is not copied, and its
    // display length follows from the changed piece wherever that is enough. One OnLineReplaced.
    // `text` must not lie in the line itself. At index Count it adds the line, as Put does.
    void ReplaceInLine(std::int32_t index, std::size_t at, std::size_t count, std::string_view text,
                       std::size_t cutEnd = 0);
    void Delete(std::int32_t index);
    void DeleteLineRange(std::int32_t index, std::int32_t count);
    void InsertEmptyLines(std::int32_t index, std::int32_t count);
    void Exchange(std::int32_t index1, std::int32_t index2);
    void Clear();
    void AddStrings(const TVorEditStringList& source);

    // All lines, each followed by CR LF.
    [[nodiscard]] std::string Text() const;
    // Cuts at CR LF, LF or CR; a final break gives no empty last line.
    void SetText(std::string_view text);

    [[nodiscard]] std::int32_t TabWidth() const noexcept { return tabWidth_; }
    void SetTabWidth(std::int32_t value);
    // How the expanded lengths count: in display cells of UTF-8 characters, or one per byte.
    [[nodiscard]] TTextEncoding Encoding() const noexcept { return encoding_; }
    void SetEncoding(TTextEncoding value);
    [[nodiscard]] TLineBreakStyle LineBreakStyle() const noexcept { return lineBreakStyle_; }
    // The break saving writes, as a load of a file with that style would choose it.
    void SetLineBreakStyle(TLineBreakStyle style) noexcept { lineBreakStyle_ = style; }
    // The line break of the platform the text is edited on; none unless set. Without it a load
    // keeps the line buffer's own rule: CR alone or LF alone keep their style, and a file with no
    // break or with a mix of styles is saved with CR LF. With it, a new document and a file with
    // no break are saved with the platform's break, and a mix with the style most of its breaks
    // have (on a tie, the one of them met first). Setting it makes it the style of the text held
    // now, as for a new document.
    void SetPlatformLineBreak(TLineBreakStyle style) noexcept;
    [[nodiscard]] std::optional<TLineBreakStyle> PlatformLineBreak() const noexcept { return platformLineBreak_; }

    void BeginUpdate();
    void EndUpdate();
    [[nodiscard]] std::int32_t UpdateCount() const noexcept { return updateCount_; }

    // Errors of opening, reading or writing raise EFileError naming the file and the reason. Only
    // regular files are read (a FIFO, device, socket or folder is refused) and saved over.
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(std::istream& stream);
    // What the bytes last loaded read as: UTF-8 when all of them form valid sequences (an empty
    // text and pure ASCII included, with or without the byte-order mark), Windows-1252 otherwise.
    // The bytes themselves are kept as they were either way. UTF-8 before any load.
    [[nodiscard]] TTextEncoding LoadedEncoding() const noexcept { return loadedEncoding_; }
    // Whether the text last loaded from a file or stream ended without a line break; an empty text
    // and a cleared list did not.
    [[nodiscard]] bool LoadedWithoutFinalBreak() const noexcept { return loadedWithoutFinalBreak_; }
    // Off by default: saving writes a break after every line, the last one included. On: a text
    // loaded without a final break is saved without one, so that such a file keeps its bytes.
    [[nodiscard]] bool KeepMissingFinalBreak() const noexcept { return keepMissingFinalBreak_; }
    void SetKeepMissingFinalBreak(bool keep) noexcept { keepMissingFinalBreak_ = keep; }
    // Loads as LoadFromFile does, except that a large file is shown at once: its first lines are
    // there on return, and worker threads find the rest, which joins the list as
    // AbsorbIndexedLines is called (one OnLinesAdded per batch, with an empty text). The encoding
    // and the break style count what is known so far: a file first read as UTF-8 turns out
    // Windows-1252 once an invalid byte is found. Clear or another load stops the search.
    void StartLoadingFile(const std::string& fileName);
    // Takes in the lines found so far; true once the list holds the whole file.
    bool AbsorbIndexedLines();
    [[nodiscard]] bool Indexing() const noexcept { return index_ != nullptr; }
    // How much of the file the list holds, and the file's size (0 and 0 when not indexing).
    [[nodiscard]] std::uint64_t IndexedBytes() const noexcept;
    [[nodiscard]] std::uint64_t IndexTotalBytes() const noexcept;
    // Waits until the next batch of lines is ready for AbsorbIndexedLines, or the index is whole.
    void WaitForIndexedLines();
    // Waits for the rest of the file and takes it in.
    void WaitUntilWhole();
    // No line found in the background since the last load is wider on screen than this (a line
    // with tabs is counted as if every byte were one).
    [[nodiscard]] std::int64_t IndexedWidthBound() const noexcept { return indexedWidthBound_; }
    // Atomic: the old file is untouched when anything fails.
    void SaveToFile(const std::string& fileName) const;
    void SaveToStream(std::ostream& stream) const;
    // Saves as SaveToFile does, and the new file becomes the source the unmodified lines are read
    // from (the old one is let go, so an old file replaced on disk frees its space).
    void SaveToFileAsSource(const std::string& fileName);

    // A large file is read where it lies: its lines are views on its mapped bytes until they
    // change. A smaller one is copied in, so that another program cutting it short takes nothing
    // from the document. Nullptr for a stream, a small file, or one that could not be mapped.
    [[nodiscard]] const TSourceFile* Source() const noexcept { return source_.get(); }
    // The size from which a file is mapped rather than copied.
    [[nodiscard]] std::size_t MappingThreshold() const noexcept { return mappingThreshold_; }
    void SetMappingThreshold(std::size_t bytes) noexcept { mappingThreshold_ = bytes; }
    // Where the line starts in the source while it is still the source's unmodified line.
    [[nodiscard]] std::optional<std::uint64_t> SourceOffset(std::int32_t index) const noexcept;
    // Calls visit for each run of lines in [firstLine, lastLine] (clipped to the list) that are
    // unmodified and follow each other in the source as they do here, in order; visit returns
    // false to stop. Lines between runs are lines of their own.
    void ForEachSourceRun(std::int32_t firstLine, std::int32_t lastLine,
                          const std::function<bool(const TSourceRun&)>& visit) const;
    // The line of a run that holds the byte at offset (counted from the run's start).
    [[nodiscard]] std::int32_t SourceRunLineAt(const TSourceRun& run, std::size_t offset) const noexcept;
    // The source was cut short by another program while it was open: lines past its new end are
    // lost and read as empty, and saving is refused until they are dropped.
    [[nodiscard]] bool SourceDamaged() const noexcept;
    // Looks at the source file's size now and tells whether it still holds all its lines.
    bool CheckSource() noexcept;
    [[nodiscard]] std::int32_t LostLineCount() const noexcept;
    // Deletes the lost lines (a run at a time, as DeleteLineRange does); gives how many went.
    std::int32_t DropLostLines();

    // Called now and then while a file is saved, with the bytes written and the bytes to write;
    // false stops the save with ESaveCancelled.
    std::function<bool(std::uint64_t done, std::uint64_t total)> OnSaveProgress;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;
    TIndexTextEvent OnLinesAdded;
    TNotifyEvent OnLinesCleared;
    TIndexEvent OnLinesDeleted;
    TIndexTextEvent OnLineInserted;
    TIndexTextEvent OnLineReplaced;

private:
    struct LineRec;
    struct OwnedLine;
    class UpdateBracket;

    class LineLoader;
    class BackgroundIndex;
    struct IndexPiece;
    void LoadFile(const std::string& fileName, bool inBackground);
    void LoadMappedInBackground(std::unique_ptr<TSourceFile> source);
    void TakeIn(IndexPiece& piece);
    void StopIndex() noexcept;
    void LoadLines(std::size_t expectedSize, const std::function<void(LineLoader&)>& read);
    void LoadMapped(std::unique_ptr<TSourceFile> source);
    // Empties the list and makes this mapped file the one its lines will be slices of.
    void TakeSource(std::unique_ptr<TSourceFile> source);
    [[nodiscard]] bool IsLost(const LineRec& rec) const noexcept;
    struct WrittenFile {
        std::uint64_t size = 0;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };
    // Writes the lines to a new file in place of fileName.
    [[nodiscard]] WrittenFile WriteFile(const std::string& fileName) const;
    // Makes the file just saved the source, where it is still what was written.
    void AdoptSavedFile(const std::string& fileName, const WrittenFile& written);
    template <class OnRun, class OnLine>
    void WalkSourceRuns(std::int32_t firstLine, std::int32_t lastLine, const TLineBreakStyle* style, OnRun&& onRun,
                        OnLine&& onLine) const;
    // Every line followed by the break, the last one only when finalBreak.
    [[nodiscard]] std::string BuildText(TLineBreakStyle style, bool finalBreak = true) const;
    [[nodiscard]] bool SavesFinalBreak() const noexcept { return !(keepMissingFinalBreak_ && loadedWithoutFinalBreak_); }

    [[nodiscard]] LineRec& Rec(std::int32_t index) const noexcept;
    [[nodiscard]] std::string_view TextOf(const LineRec& rec) const noexcept;
    void SetOwnedText(LineRec& rec, std::string text);
    [[nodiscard]] OwnedLine& MakeOwned(LineRec& rec);
    static void ReleaseText(LineRec& rec) noexcept;
    void UpdateExpandedLength(LineRec& rec) const noexcept;
    [[nodiscard]] std::int64_t CellLength(std::string_view text, std::int64_t expandedBytes) const noexcept;
    // Every line's length is counted again when next needed.
    void ForgetLengths() noexcept;

    void InsertItem(std::int32_t index, std::string text);
    // Appends a line whose text lies in the loaded block; false when it did not stay there.
    bool AppendLoadedLine(std::size_t offset, std::size_t length);
    void Grow();
    void MoveGap(std::int32_t position) noexcept;
    void OpenSlots(std::int32_t index, std::int32_t count);
    [[nodiscard]] std::int32_t StoredCount() const noexcept { return capacity_ - gapLength_; }
    void CheckIndex(std::int32_t index, std::int32_t limit) const;

    // Line records in a gap buffer: inserting or deleting near the last edit moves few records.
    TBigBlock records_;
    std::int32_t capacity_ = 0;
    std::int32_t gapStart_ = 0;
    std::int32_t gapLength_ = 0;
    // Reported count; lags the stored one only while a range deletion finishes its bracket.
    std::int32_t count_ = 0;
    // The texts of the last loaded stream; unchanged lines keep referring to them.
    TBigBlock loaded_;
    // The file loaded or saved last, where unchanged lines lie.
    std::unique_ptr<TSourceFile> source_;
    // Finds the lines of source_ past the first ones, while StartLoadingFile's load goes on.
    std::unique_ptr<BackgroundIndex> index_;
    std::int64_t indexedWidthBound_ = 0;
    // Where slices point: into source_ or loaded_.
    const char* sliceBase_ = nullptr;
    std::size_t mappingThreshold_ = std::size_t{16} << 20;
    TLineBreakStyle lineBreakStyle_ = TLineBreakStyle::lbsCrLf;
    TTextEncoding loadedEncoding_ = TTextEncoding::Utf8;
    bool loadedWithoutFinalBreak_ = false;
    bool keepMissingFinalBreak_ = false;
    std::optional<TLineBreakStyle> platformLineBreak_;
    TLengthTally lengths_;
    std::int32_t tabWidth_ = 8;
    TTextEncoding encoding_ = TTextEncoding::Windows1252;
    std::int32_t updateCount_ = 0;
};

}  // namespace vor
