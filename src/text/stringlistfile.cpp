// Reading and writing the line buffer: files, streams, and the line-break style.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "base/exceptions.h"
#include "text/atomicsave.h"
#include "text/filewriter.h"
#include "text/stringlist.h"
#include "text/stringlistrec.h"

namespace vor {

namespace {

const char* BreakOf(TLineBreakStyle style) noexcept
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

// Reads a whole file into a block with a NUL after the last byte; *size gets the byte count.
TBigBlock ReadWholeFile(const std::string& fileName, std::size_t& size)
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
    // Files that report no size (pipes, /proc) are read until they end all the same.
    TBigBlock block(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 4096);
    size = 0;
    for (;;) {
        if (block.Size() - size < 2)
            block.Resize(block.Size() * 2);
        const ssize_t got = ::read(fd, block.Data() + size, block.Size() - size - 1);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw EFileError(FileErrorText("read file", fileName, errno));
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    block.Data()[size] = '\0';
    return block;
}

}  // namespace

void TVorEditStringList::LoadFromFile(const std::string& fileName)
{
    std::size_t size = 0;
    TBigBlock block = ReadWholeFile(fileName, size);
    LoadFromBlock(std::move(block), size);
}

void TVorEditStringList::LoadFromStream(std::istream& stream)
{
    stream.clear();
    stream.seekg(0);
    TBigBlock block(1U << 16);
    std::size_t size = 0;
    while (stream) {
        if (block.Size() - size < 2)
            block.Resize(block.Size() * 2);
        stream.read(block.Data() + size, static_cast<std::streamsize>(block.Size() - size - 1));
        size += static_cast<std::size_t>(stream.gcount());
    }
    if (stream.bad())
        throw EFileError("Cannot read stream");
    block.Data()[size] = '\0';
    LoadFromBlock(std::move(block), size);
}

void TVorEditStringList::LoadFromBlock(TBigBlock block, std::size_t size)
{
    bool sawCr = false;
    bool sawLf = false;
    {
        UpdateBracket bracket(*this);
        Clear();
        loaded_ = std::move(block);
        const char* data = loaded_.Data();
        // Most files have no CR at all; they need only one search per line.
        const bool hasCr = std::memchr(data, '\r', size) != nullptr;
        std::size_t pos = 0;
        while (pos < size) {
            const auto* lf = static_cast<const char*>(std::memchr(data + pos, '\n', size - pos));
            std::size_t end = lf != nullptr ? static_cast<std::size_t>(lf - data) : size;
            if (hasCr) {
                const auto* cr = static_cast<const char*>(std::memchr(data + pos, '\r', end - pos));
                if (cr != nullptr)
                    end = static_cast<std::size_t>(cr - data);
            }
            AppendBlockLine(pos, end - pos);
            pos = end;
            if (pos < size && data[pos] == '\r') {
                ++pos;
                sawCr = true;
            }
            if (pos < size && data[pos] == '\n') {
                ++pos;
                sawLf = true;
            }
        }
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
    const char* lineBreak = BreakOf(style);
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
