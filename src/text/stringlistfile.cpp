// Reading and writing the line buffer: files, streams, and the line-break style.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "base/exceptions.h"
#include "text/atomicsave.h"
#include "text/filewriter.h"
#include "text/stringlist.h"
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

// Cuts arriving bytes into lines at CR LF, LF or CR. Line texts collect in the list's loaded
// block without their breaks; short lines live in their records instead and leave no trace there.
class TVorEditStringList::LineLoader {
public:
    LineLoader(TVorEditStringList& list, std::size_t expectedSize) : list_(list)
    {
        list_.loaded_.Resize(expectedSize > 0 ? expectedSize : 4096);
    }

    void Feed(const char* data, std::size_t size)
    {
        std::size_t pos = 0;
        if (pendingCr_ && size > 0) {
            pendingCr_ = false;
            if (data[0] == '\n') {
                pos = 1;
                sawLf = true;
            }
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
            if (data[pos] == '\r') {
                sawCr = true;
                if (++pos == size) {
                    pendingCr_ = true;
                    break;
                }
            }
            if (data[pos] == '\n') {
                sawLf = true;
                ++pos;
            }
        }
    }

    // A last line without a break still counts; a final break makes no empty line.
    void Finish()
    {
        if (lineOpen_)
            EndLine();
        list_.loaded_.Resize(used_);
    }

    bool sawCr = false;
    bool sawLf = false;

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

void TVorEditStringList::LoadFromFile(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EFileError(FileErrorText("open file", fileName, errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw EFileError(FileErrorText("open file", fileName, errno));
    if (S_ISDIR(st.st_mode))
        throw EFileError(FileErrorText("open file", fileName, EISDIR));
    std::vector<char> chunk(kChunkSize);
    // Files that report no size (pipes, /proc) are read until they end all the same.
    LoadLines(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0, [&](LineLoader& loader) {
        for (;;) {
            const ssize_t got = ::read(fd, chunk.data(), chunk.size());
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
    bool sawCr = false;
    bool sawLf = false;
    {
        UpdateBracket bracket(*this);
        Clear();
        LineLoader loader(*this, expectedSize);
        read(loader);
        loader.Finish();
        sawCr = loader.sawCr;
        sawLf = loader.sawLf;
    }
    if (sawCr && !sawLf)
        lineBreakStyle_ = TLineBreakStyle::lbsCr;
    else if (sawLf && !sawCr)
        lineBreakStyle_ = TLineBreakStyle::lbsLf;
    else
        lineBreakStyle_ = TLineBreakStyle::lbsCrLf;
}

std::string TVorEditStringList::BuildText(TLineBreakStyle style) const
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
        result.append(lineBreak, breakSize);
    }
    return result;
}

void TVorEditStringList::SaveToStream(std::ostream& stream) const
{
    const std::string text = BuildText(lineBreakStyle_);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!stream)
        throw EFileError("Cannot write stream");
}

void TVorEditStringList::SaveToFile(const std::string& fileName) const
{
    SaveFileAtomically(fileName, [&](int fd) {
        TVorEditFileWriter writer(fd, fileName);
        writer.LineBreakStyle = lineBreakStyle_;
        for (std::int32_t i = 0; i < StoredCount(); ++i)
            writer.WriteLine(TextOf(Rec(i)));
        writer.Flush();
    });
}

}  // namespace vor
