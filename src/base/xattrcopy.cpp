#include "base/xattrcopy.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vor {

namespace {

// Reads a list or a value whose size the system tells on a first call with no buffer; the size
// may grow in between, so it asks again until the value fits.
template <class Read>
bool ReadSized(std::vector<char>& buffer, Read&& read)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return false;
        buffer.resize(static_cast<std::size_t>(size));
        const ssize_t got = read(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

}  // namespace

void CopyExtendedAttributes(const std::string& path, int fd)
{
    std::vector<char> names;
    if (!ReadSized(names, [&](char* data, std::size_t size) { return ::listxattr(path.c_str(), data, size); }))
        return;
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        if (ReadSized(value, [&](char* data, std::size_t size) { return ::getxattr(path.c_str(), name, data, size); }))
            ::fsetxattr(fd, name, value.data(), value.size(), 0);
    }
}

}  // namespace vor
