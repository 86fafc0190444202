// Buffered output of lines to a file descriptor, every write checked.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/stringlist.h"

namespace vor {

class TVorEditFiler {
public:
    TVorEditFiler(int fd, std::string fileName);
    TVorEditFiler(const TVorEditFiler&) = delete;
    TVorEditFiler& operator=(const TVorEditFiler&) = delete;
    virtual ~TVorEditFiler() = default;

    virtual void Flush() = 0;

    TLineBreakStyle LineBreakStyle = TLineBreakStyle::lbsLf;

protected:
    std::vector<char> buffer_;
    std::size_t fillPos_ = 0;
    int fd_;
    std::string fileName_;
};

// Writes to a descriptor the caller owns; Flush raises EFileError on a failed or short write.
class TVorEditFileWriter : public TVorEditFiler {
public:
    TVorEditFileWriter(int fd, std::string fileName) : TVorEditFiler(fd, std::move(fileName)) {}
    // Destroying a writer does not flush: a failure there could not be reported. Call Flush.
    ~TVorEditFileWriter() override = default;

    void WriteLine(std::string_view text);
    void WriteText(std::string_view text);
    void Flush() override;

private:
    void Append(std::string_view text, std::size_t needed);
};

}  // namespace vor
