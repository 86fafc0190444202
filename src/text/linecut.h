// Cutting bytes into lines at CR LF, LF or CR where they lie, memchr at a time.
#pragma once

#include <cstddef>
#include <cstring>

namespace vor {

// Calls onLine(offset, length, breakLength) for each line of data[begin, end) in order. The break
// is 2 for CR LF and 1 for CR or LF alone; a last line without a break gets 0, and a final break
// makes no empty line after it.
template <class OnLine>
void CutLines(const char* data, std::size_t begin, std::size_t end, OnLine&& onLine)
{
    const auto find = [&](char c, std::size_t from) -> std::size_t {
        const void* at = std::memchr(data + from, c, end - from);
        return at != nullptr ? static_cast<std::size_t>(static_cast<const char*>(at) - data) : end;
    };
    std::size_t nextCr = find('\r', begin);
    std::size_t pos = begin;
    while (pos < end) {
        if (nextCr < pos)
            nextCr = find('\r', pos);
        std::size_t stop = find('\n', pos);
        if (nextCr < stop)
            stop = nextCr;
        if (stop == end) {
            onLine(pos, end - pos, std::size_t{0});
            return;
        }
        const std::size_t breakLength = data[stop] == '\r' && stop + 1 < end && data[stop + 1] == '\n' ? 2 : 1;
        onLine(pos, stop - pos, breakLength);
        pos = stop + breakLength;
    }
}

}  // namespace vor
