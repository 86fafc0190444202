/*
 * Collects lines and short texts in a buffer and hands them to a file descriptor in larger writes.
 * Append makes room, flushing first and enlarging the buffer if one piece is still too big, so
 * WriteLine can store the break bytes it reserved without another check. What remains in the
 * buffer reaches the file only with a final Flush.
 */
#include "text/filewriter.h"

#include <cstring>

#include "base/fileio.h"

namespace vor {

namespace {
constexpr std::size_t kBufferSize = 16384;
}

TVorEditFiler::TVorEditFiler(int fd, std::string fileName)
    : buffer_(kBufferSize), fd_(fd), fileName_(std::move(fileName))
{
}

void TVorEditFileWriter::Append(std::string_view text, std::size_t needed)
{
    while (buffer_.size() - fillPos_ < needed) {
        Flush();
        if (buffer_.size() < needed)
            buffer_.resize(needed);
    }
    std::memcpy(buffer_.data() + fillPos_, text.data(), text.size());
    fillPos_ += text.size();
}

void TVorEditFileWriter::WriteLine(std::string_view text)
{
    const std::size_t breakSize = LineBreakStyle == TLineBreakStyle::lbsCrLf ? 2 : 1;
    Append(text, text.size() + breakSize);
    if (LineBreakStyle != TLineBreakStyle::lbsLf)
        buffer_[fillPos_++] = '\r';
    if (LineBreakStyle != TLineBreakStyle::lbsCr)
        buffer_[fillPos_++] = '\n';
}

// A large text goes straight to the file: copying it through the buffer would only cost time.
void TVorEditFileWriter::WriteText(std::string_view text)
{
    if (text.size() < buffer_.size()) {
        Append(text, text.size());
        return;
    }
    Flush();
    WriteAll(fd_, text.data(), text.size(), fileName_);
}

void TVorEditFileWriter::Flush()
{
    if (fillPos_ == 0)
        return;
    const std::size_t size = fillPos_;
    // Reset before the write, so bytes whose write threw are not sent again.
    fillPos_ = 0;
    WriteAll(fd_, buffer_.data(), size, fileName_);
}

}  // namespace vor
