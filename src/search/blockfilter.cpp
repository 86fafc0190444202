/*
 * Prepares the vectors of the block test: Build finds the text bytes that fold to the pattern's
 * first and last byte and repeats each across a vector for FirstCandidate to compare with.
 */
#include "search/blockfilter.h"

namespace vor {

namespace {

// The text bytes that fold to value, twice the same when there is just one.
bool Forms(const TVorFoldTable& fold, unsigned char value, unsigned char (&forms)[2]) noexcept
{
    int count = 0;
    for (int c = 0; c < 256; ++c) {
        if (fold[c] != value)
            continue;
        // A third form has no slot, and leaving it out would make the filter skip real
        // occurrences.
        if (count == 2)
            return false;
        forms[count++] = static_cast<unsigned char>(c);
    }
    if (count == 1)
        forms[1] = forms[0];
    return count > 0;
}

}  // namespace

bool TVorBlockFilter::Build(const TVorFoldTable& fold, unsigned char first, unsigned char last,
                            std::ptrdiff_t distance) noexcept
{
    unsigned char firstForms[2];
    unsigned char lastForms[2];
    // Both look-ups come before any member is written, so a failed Build leaves the former vectors
    // whole.
    if (!Forms(fold, first, firstForms) || !Forms(fold, last, lastForms))
        return false;
    for (int i = 0; i < 2; ++i) {
        std::memset(&first_[i], firstForms[i], sizeof first_[i]);
        std::memset(&last_[i], lastForms[i], sizeof last_[i]);
    }
    distance_ = distance;
    return true;
}

}  // namespace vor
