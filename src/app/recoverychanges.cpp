/*
 * Writes a document for recovery in small steps and puts kept changes back onto their source.
 * TRecoveryCopy writes either the full text or a changes form: a header, the line counts of source
 * and document, then runs of kept source lines ("S first count") and of edited lines ("E count"
 * and the lines themselves), closed by "End". ApplyRecoveryChanges reads that form and turns the
 * source's lines into the document's. SourceUnchanged tells whether the file on disk is still that
 * source.
 */
#include "app/recoverychanges.h"

#include <charconv>

#include "app/diskchecksum.h"
#include "app/recoverystore.h"
#include "base/exceptions.h"

namespace vor {

namespace {

constexpr std::string_view kHeader = "Vormelin changes 1\n";

void AppendNumber(std::string& text, std::int64_t value) { text += std::to_string(value); }

// Reads the changes form front to back; any surprise is damage.
class TChangesReader {
public:
    explicit TChangesReader(std::string_view text) : text_(text) {}

    void Expect(std::string_view word)
    {
        if (!text_.starts_with(word))
            Fail();
        text_.remove_prefix(word.size());
    }
    [[nodiscard]] bool Next(std::string_view word)
    {
        if (!text_.starts_with(word))
            return false;
        text_.remove_prefix(word.size());
        return true;
    }
    // Reads a number and the one character that must follow it: "12 abc" with a blank as end gives
    // 12 and leaves "abc". A minus sign, an overflow and a text that stops after the digits are
    // all damage.
    std::int64_t Number(char end)
    {
        std::int64_t value = -1;
        const auto [rest, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (ec != std::errc() || value < 0 || rest == text_.data() + text_.size() || *rest != end)
            Fail();
        text_.remove_prefix(static_cast<std::size_t>(rest - text_.data()) + 1);
        return value;
    }
    // The length comes before the line, so the line may hold any bytes: "3 a b" and a line break
    // give "a b". The length must be below what is left, as the break has to follow.
    std::string_view Line()
    {
        const std::int64_t length = Number(' ');
        if (static_cast<std::uint64_t>(length) >= text_.size() || text_[static_cast<std::size_t>(length)] != '\n')
            Fail();
        const std::string_view line = text_.substr(0, static_cast<std::size_t>(length));
        text_.remove_prefix(static_cast<std::size_t>(length) + 1);
        return line;
    }
    [[nodiscard]] bool AtEnd() const noexcept { return text_.empty(); }
    [[noreturn]] static void Fail() { throw EFileError("The kept changes are damaged: they cannot be applied."); }

private:
    std::string_view text_;
};

}  // namespace

TRecoveryCopy::TRecoveryCopy(TLineBreakStyle lineBreak) : changes_(false), lineBreak_(LineBreakText(lineBreak)) {}

TRecoveryCopy::TRecoveryCopy(const TSourceEdits& edits)
    : changes_(true), runs_(edits.Runs()), sourceLines_(edits.SourceLineCount()), lineCount_(edits.LineCount())
{
}

// Appends one small piece per call: a line, the header, a run of kept lines or the end mark. The
// line texts are read only now, so the lines must stay unchanged from the first step to the last.
void TRecoveryCopy::Step(const TVorEditStringList& lines, std::string& text)
{
    if (!changes_) {
        if (line_ < lines.Count()) {
            text.append(lines.LineView(line_++));
            text.append(lineBreak_);
        }
        done_ = line_ >= lines.Count();
        return;
    }
    if (!started_) {
        started_ = true;
        text += kHeader;
        text += "Source ";
        AppendNumber(text, sourceLines_);
        text += "\nLines ";
        AppendNumber(text, lineCount_);
        text += '\n';
        return;
    }
    if (run_ == runs_.size()) {
        text += "End\n";
        done_ = true;
        return;
    }
    const TLineRun& run = runs_[run_];
    if (!run.Edited()) {
        text += "S ";
        AppendNumber(text, run.SourceFirst);
        text += ' ';
        AppendNumber(text, run.Count);
        text += '\n';
        // Kept lines are not written but must be passed over, or the next edited run would read
        // the wrong lines.
        line_ += run.Count;
        ++run_;
        return;
    }
    if (inRun_ == 0) {
        text += "E ";
        AppendNumber(text, run.Count);
        text += '\n';
    }
    const std::string_view line = lines.LineView(line_++);
    AppendNumber(text, static_cast<std::int64_t>(line.size()));
    text += ' ';
    text.append(line);
    text += '\n';
    if (++inRun_ == run.Count) {
        inRun_ = 0;
        ++run_;
    }
}

// Changes the lines in place, front to back, and returns the runs it read. Damage found on the way
// throws with part of the changes already made, so the caller must not go on using the lines then.
std::vector<TLineRun> ApplyRecoveryChanges(std::string_view changes, TVorEditStringList& lines)
{
    TChangesReader reader(changes);
    reader.Expect(kHeader);
    reader.Expect("Source ");
    const std::int64_t sourceLines = reader.Number('\n');
    reader.Expect("Lines ");
    const std::int64_t lineCount = reader.Number('\n');
    if (sourceLines != lines.Count())
        throw EFileError("The file no longer has the lines the kept changes were made to.");
    std::vector<TLineRun> runs;
    lines.BeginUpdate();
    // Ends the update on every way out, the exceptions included.
    struct TEnd {
        TVorEditStringList& lines;
        ~TEnd() { lines.EndUpdate(); }
    } end{lines};
    // The document's line being made, and the source line that stands there now.
    std::int32_t at = 0;
    std::int64_t source = 0;
    while (!reader.Next("End\n")) {
        if (reader.Next("S ")) {
            const std::int64_t first = reader.Number(' ');
            const std::int64_t count = reader.Number('\n');
            // Runs must come in the source's order, without overlap and within its lines.
            // Subtracting instead of adding first and count keeps huge numbers from overflowing.
            if (first < source || count == 0 || count > sourceLines - first)
                TChangesReader::Fail();
            lines.DeleteLineRange(at, static_cast<std::int32_t>(first - source));
            runs.push_back({static_cast<std::int32_t>(first), static_cast<std::int32_t>(count)});
            at += static_cast<std::int32_t>(count);
            source = first + count;
        } else {
            reader.Expect("E ");
            const std::int64_t count = reader.Number('\n');
            // Checked before the loop, so that a damaged count cannot ask for more lines than the
            // document has.
            if (count == 0 || count > lineCount)
                TChangesReader::Fail();
            for (std::int64_t i = 0; i < count; ++i)
                lines.Insert(at++, std::string(reader.Line()));
            runs.push_back({TLineRun::kEdited, static_cast<std::int32_t>(count)});
        }
        if (at > lineCount)
            TChangesReader::Fail();
    }
    if (!reader.AtEnd() || at != lineCount)
        TChangesReader::Fail();
    // What remains of the source after the last kept run was deleted in the document.
    lines.DeleteLineRange(at, static_cast<std::int32_t>(sourceLines - source));
    return runs;
}

bool SourceUnchanged(const TRecoveryEntry& entry)
{
    if (!entry.Changes || !entry.SourceIdentity || !entry.SourceChecksum)
        return false;
    const TFileIdentity now = ReadFileIdentity(entry.FileName);
    // A different size settles the matter without reading the file.
    if (!now.Exists || now.Size != entry.SourceIdentity->Size)
        return false;
    // Read on a worker, with progress when it takes a while: a file of gigabytes must not
    // freeze the window. Cancelled, it does not count as the same file.
    TDiskChecksum checksum;
    checksum.Start(entry.FileName, now);
    return checksum.Wait(nullptr) && checksum.Value() && checksum.Value() == entry.SourceChecksum;
}

}  // namespace vor
