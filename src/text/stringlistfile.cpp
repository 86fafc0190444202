// Reading and writing the line buffer: files, streams, and the line-break style.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "base/atomicsave.h"
#include "base/exceptions.h"
#include "base/fileio.h"
#include "base/utf8.h"
#include "text/breaktally.h"
#include "text/filewriter.h"
#include "text/sourcefile.h"
#include "text/stringlist.h"
#include "text/stringlistindex.h"
#include "text/stringlistrec.h"

namespace vor {

namespace {

// Small enough to stay in the cache between the read and the copy into the block.
constexpr std::size_t kChunkSize = 256 * 1024;

}  // namespace

const char* LineBreakText(TLineBreakStyle style) noexcept
{
    switch (style) {
    case TLineBreakStyle::lbsLf:
        return "\n";
    case TLineBreakStyle::lbsCr:
        return "\r";
    case TLineBreakStyle::lbsCrLf:
        break;
    }
    return "\r\n";
}

const char* LineBreakName(TLineBreakStyle style) noexcept
{
    switch (style) {
    case TLineBreakStyle::lbsLf:
        return "LF";
    case TLineBreakStyle::lbsCr:
        return "CR";
    case TLineBreakStyle::lbsCrLf:
        break;
    }
    return "CR LF";
}

// Cuts arriving bytes into lines at CR LF, LF or CR. Line texts collect in the list's loaded
// block without their breaks; short lines live in their records instead and leave no trace there.
class TVorEditStringList::LineLoader {
public:
    LineLoader(TVorEditStringList& list, std::size_t expectedSize) : list_(list)
    {
        list_.loaded_.Resize(expectedSize > 0 ? expectedSize : 4096);
        list_.sliceBase_ = list_.loaded_.Data();
    }

    void Feed(const char* data, std::size_t size)
    {
        // Checked while the piece is still in the cache: a second pass over a large file would cost
        // a trip through memory.
        utf8.Feed(std::string_view(data, size));
        std::size_t pos = 0;
        if (pendingCr_ && size > 0) {
            pendingCr_ = false;
            const bool pair = data[0] == '\n';
            breaks.Add(pair ? TLineBreakStyle::lbsCrLf : TLineBreakStyle::lbsCr);
            pos = pair ? 1 : 0;
        }
        const bool hasCr = std::memchr(data + pos, '\r', size - pos) != nullptr;
        while (pos < size) {
            const auto* lf = static_cast<const char*>(std::memchr(data + pos, '\n', size - pos));
            std::size_t end = lf != nullptr ? static_cast<std::size_t>(lf - data) : size;
            if (hasCr) {
                const auto* cr = static_cast<const char*>(std::memchr(data + pos, '\r', end - pos));
                if (cr != nullptr)
                    end = static_cast<std::size_t>(cr - data);
            }
            Append(data + pos, end - pos);
            pos = end;
            if (pos == size)
                break;  // the line goes on in the next piece
            EndLine();
            if (data[pos++] == '\n') {
                breaks.Add(TLineBreakStyle::lbsLf);
            } else if (pos == size) {
                pendingCr_ = true;  // a CR LF pair may be split between two pieces
            } else if (data[pos] == '\n') {
                breaks.Add(TLineBreakStyle::lbsCrLf);
                ++pos;
            } else {
                breaks.Add(TLineBreakStyle::lbsCr);
            }
        }
    }

    // A last line without a break still counts; a final break makes no empty line.
    void Finish()
    {
        if (pendingCr_)
            breaks.Add(TLineBreakStyle::lbsCr);
        endedWithoutBreak = lineOpen_;
        if (lineOpen_)
            EndLine();
        list_.loaded_.Resize(used_);
        list_.sliceBase_ = list_.loaded_.Data();
    }

    BreakTally breaks;
    utf8::TStreamValidator utf8;
    bool endedWithoutBreak = false;

private:
    void Append(const char* data, std::size_t size)
    {
        lineOpen_ = true;
        TBigBlock& block = list_.loaded_;
        if (block.Size() - used_ < size) {
            std::size_t grown = block.Size() * 2;
            while (grown - used_ < size)
                grown *= 2;
            block.Resize(grown);
            list_.sliceBase_ = block.Data();
        }
        std::memcpy(block.Data() + used_, data, size);
        used_ += size;
    }

    void EndLine()
    {
        if (list_.AppendLoadedLine(lineStart_, used_ - lineStart_))
            lineStart_ = used_;
        else
            used_ = lineStart_;
        lineOpen_ = false;
    }

    TVorEditStringList& list_;
    std::size_t used_ = 0;
    std::size_t lineStart_ = 0;
    bool lineOpen_ = false;
    bool pendingCr_ = false;
};

void TVorEditStringList::LoadFromFile(const std::string& fileName) { LoadFile(fileName, false); }

void TVorEditStringList::StartLoadingFile(const std::string& fileName) { LoadFile(fileName, true); }

void TVorEditStringList::LoadFile(const std::string& fileName, bool inBackground)
{
    struct stat st {};
    TFileDescriptor fd = OpenRegularFileForReading(fileName, "open file", st);
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size >= mappingThreshold_) {
        if (auto source = TSourceFile::Map(fd, size)) {
            if (inBackground || !OnLinesAdded) {
                // Nobody counts the lines one by one: the workers find them, whole on return unless
                // the caller asked for the first ones only.
                UpdateBracket bracket(*this);
                LoadMappedInBackground(std::move(source));
                if (!inBackground)
                    WaitUntilWhole();
            } else {
                LoadMapped(std::move(source));
            }
            return;
        }
    }
    // Small, empty as far as stat knows (files of /proc say so and still have text), or not mappable.
    std::vector<char> chunk(kChunkSize);
    LoadLines(static_cast<std::size_t>(st.st_size), [&](LineLoader& loader) {
        for (;;) {
            const ssize_t got = ::read(fd.Get(), chunk.data(), chunk.size());
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                throw EFileError(FileErrorText("read file", fileName, errno));
            }
            if (got == 0)
                return;
            loader.Feed(chunk.data(), static_cast<std::size_t>(got));
        }
    });
}

void TVorEditStringList::LoadFromStream(std::istream& stream)
{
    stream.clear();
    stream.seekg(0);
    std::vector<char> chunk(kChunkSize);
    LoadLines(0, [&](LineLoader& loader) {
        while (stream) {
            stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            loader.Feed(chunk.data(), static_cast<std::size_t>(stream.gcount()));
        }
        if (stream.bad())
            throw EFileError("Cannot read stream");
    });
}

void TVorEditStringList::LoadLines(std::size_t expectedSize, const std::function<void(LineLoader&)>& read)
{
    BreakTally breaks;
    {
        UpdateBracket bracket(*this);
        Clear();
        LineLoader loader(*this, expectedSize);
        read(loader);
        loader.Finish();
        breaks = loader.breaks;
        loadedWithoutFinalBreak_ = loader.endedWithoutBreak;
        loadedEncoding_ = loader.utf8.Valid() ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
    }
    lineBreakStyle_ = platformLineBreak_ ? breaks.Majority(*platformLineBreak_) : breaks.OwnRule();
}

void TVorEditStringList::SetPlatformLineBreak(TLineBreakStyle style) noexcept
{
    platformLineBreak_ = style;
    lineBreakStyle_ = style;
}

std::string TVorEditStringList::BuildText(TLineBreakStyle style, bool finalBreak) const
{
    const char* lineBreak = LineBreakText(style);
    const std::size_t breakSize = std::strlen(lineBreak);
    std::size_t size = 0;
    for (std::int32_t i = 0; i < StoredCount(); ++i)
        size += TextOf(Rec(i)).size() + breakSize;
    std::string result;
    result.reserve(size);
    for (std::int32_t i = 0; i < StoredCount(); ++i) {
        result.append(TextOf(Rec(i)));
        if (finalBreak || i + 1 < StoredCount())
            result.append(lineBreak, breakSize);
    }
    return result;
}

void TVorEditStringList::SaveToStream(std::ostream& stream) const
{
    // Saving half a file would cut the rest off.
    const_cast<TVorEditStringList*>(this)->WaitUntilWhole();
    const std::string text = BuildText(lineBreakStyle_, SavesFinalBreak());
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!stream)
        throw EFileError("Cannot write stream");
}

void TVorEditStringList::SaveToFile(const std::string& fileName) const
{
    const WrittenFile written = WriteFile(fileName);
    // A file with several links is written over in place: when that is the source, its mapping
    // now shows the new text, which the lines must follow.
    if (source_ && written.device == source_->Device() && written.inode == source_->Inode())
        const_cast<TVorEditStringList*>(this)->AdoptSavedFile(fileName, written);
}

void TVorEditStringList::SaveToFileAsSource(const std::string& fileName)
{
    AdoptSavedFile(fileName, WriteFile(fileName));
}

}  // namespace vor
