#include "text/fileidentity.h"

#include <sys/stat.h>

namespace vor {

TFileIdentity ReadFileIdentity(const std::string& fileName)
{
    struct stat st {};
    if (fileName.empty() || ::stat(fileName.c_str(), &st) != 0)
        return {};
    return TFileIdentity{true,
                         static_cast<std::uint64_t>(st.st_dev),
                         static_cast<std::uint64_t>(st.st_ino),
                         static_cast<std::int64_t>(st.st_size),
                         static_cast<std::int64_t>(st.st_mtim.tv_sec),
                         static_cast<std::int64_t>(st.st_mtim.tv_nsec),
                         static_cast<std::int64_t>(st.st_ctim.tv_sec),
                         static_cast<std::int64_t>(st.st_ctim.tv_nsec)};
}

}  // namespace vor
