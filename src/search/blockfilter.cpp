/*
 * Turns a pattern's first and last bytes into the vectors FirstCandidate compares with the text.
 */
#include "search/blockfilter.h"

namespace vor {

bool TVorBlockFilter::Build(const TVorFoldTable& fold, unsigned char first, unsigned char last,
                            std::ptrdiff_t distance) noexcept
{
    unsigned char firstForms[2];
    unsigned char lastForms[2];
    // Both checks come before any member is written, so a false return leaves the earlier filter
    // unchanged.
    if (!FoldForms(fold, first, firstForms) || !FoldForms(fold, last, lastForms))
        return false;
    // Each form is repeated in all 16 lanes, one per start.
    for (int i = 0; i < 2; ++i) {
        std::memset(&first_[i], firstForms[i], sizeof first_[i]);
        std::memset(&last_[i], lastForms[i], sizeof last_[i]);
    }
    distance_ = distance;
    return true;
}

}  // namespace vor
