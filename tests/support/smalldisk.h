// A tiny file system of its own for one test, so that "disk full" and file ownership can be
// tried for real. Mounting needs root; check Mounted() and skip otherwise.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <string>

#include "support/tempdir.h"

namespace vor::testing {

class SmallDisk {
public:
    explicit SmallDisk(const std::string& size)
    {
        const std::string options = "size=" + size + ",mode=0755";
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", dir_.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(dir_.Path().c_str(), MNT_DETACH);
    }

    [[nodiscard]] bool Mounted() const { return mounted_; }
    [[nodiscard]] std::string Path() const { return dir_.Path(); }
    [[nodiscard]] std::string File(const std::string& name) const { return dir_.File(name); }

private:
    TempDir dir_;
    bool mounted_ = false;
};

}  // namespace vor::testing
