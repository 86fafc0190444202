// The checksum of a document's file, read on a worker: opening or saving a huge file never waits
// for a pass over all its bytes; only the checks that compare bytes wait, with progress.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "text/fileidentity.h"

class QWidget;

namespace vor {

class TDiskChecksum {
public:
    // Runs a job away from the window; tests put in one that holds the jobs until they let them go.
    using TStarter = std::function<void(std::function<void()> job)>;
    // An empty starter brings back the worker threads.
    static void SetStarter(TStarter starter);

    // onKnown is told on the window's thread when a started reading ends (not when cancelled).
    explicit TDiskChecksum(std::function<void()> onKnown = {});
    ~TDiskChecksum();
    TDiskChecksum(const TDiskChecksum&) = delete;
    TDiskChecksum& operator=(const TDiskChecksum&) = delete;

    // Reads the file's bytes anew. The result stands only if the file still has this identity when
    // the reading ends: bytes of a later state of the file never pass for those of this one.
    void Start(const std::string& fileName, const TFileIdentity& identity);
    // A value known otherwise (none: unknown); a reading under way is dropped.
    void Set(std::optional<std::uint64_t> value);

    // True while a reading has not ended yet.
    [[nodiscard]] bool Pending();
    // The checksum; none while pending (as last seen: Pending or Wait first), when the file could
    // not be read or changed meanwhile.
    [[nodiscard]] std::optional<std::uint64_t> Value() const;
    // The identity the value belongs to (of the last Start).
    [[nodiscard]] const TFileIdentity& Identity() const noexcept { return identity_; }
    // Waits for the reading, showing progress over the parent when it takes a while; false when
    // the user cancelled (the reading goes on).
    [[nodiscard]] bool Wait(QWidget* parent);
    // Both known, of readable files, and equal. Waits for neither: call Wait first.
    [[nodiscard]] bool SameBytes(TDiskChecksum& other);

private:
    struct TJob;
    void Drop();
    void Adopt();

    std::function<void()> onKnown_;
    std::shared_ptr<TJob> job_;
    TFileIdentity identity_;
    std::optional<std::uint64_t> value_;
    // The file changed while it was read: its bytes match nothing known.
    bool stale_ = false;
};

}  // namespace vor
