// Points the process-wide registry store at a scratch file for as long as the object lives.
#pragma once

#include <string>

#include "base/registry.h"
#include "support/tempdir.h"

namespace vor::testing {

class ScratchRegistry {
public:
    ScratchRegistry() : saved_(RegistryFileName()) { SetRegistryFileName(File()); }
    ScratchRegistry(const ScratchRegistry&) = delete;
    ScratchRegistry& operator=(const ScratchRegistry&) = delete;
    ~ScratchRegistry() { SetRegistryFileName(saved_); }

    [[nodiscard]] std::string File() const { return dir_.File("registry.ini"); }
    [[nodiscard]] const TempDir& Dir() const noexcept { return dir_; }

private:
    TempDir dir_;
    std::string saved_;
};

}  // namespace vor::testing
