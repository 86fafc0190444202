/*
 * Hashes bytes with XXH3's 64-bit form; pieces passed to Add in order give the value ChecksumOf
 * gives their concatenation.
 */
#include "base/checksum.h"

#include <xxhash.h>

namespace vor {

struct TChecksum::TState {
    XXH3_state_t* State = XXH3_createState();
    ~TState() { XXH3_freeState(State); }
};

TChecksum::TChecksum() : state_(std::make_unique<TState>()) { XXH3_64bits_reset(state_->State); }

// Defined here because unique_ptr needs the complete TState to delete it.
TChecksum::~TChecksum() = default;

void TChecksum::Add(std::string_view bytes) { XXH3_64bits_update(state_->State, bytes.data(), bytes.size()); }

std::uint64_t TChecksum::Value() const { return XXH3_64bits_digest(state_->State); }

std::uint64_t ChecksumOf(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

}  // namespace vor
