#include "search/searchtables.h"

#include <bitset>

#include "base/codepage.h"

namespace vor {

namespace {

struct SearchTables {
    std::bitset<256> delimiter;
    TVorFoldTable identity{};
    TVorFoldTable lower{};
};

// Built on first use rather than at static initialisation, so the code page's own tables exist.
const SearchTables& Tables() noexcept
{
    static const SearchTables tables = [] {
        SearchTables t;
        for (int c = 0; c < 256; ++c) {
            const auto byte = static_cast<unsigned char>(c);
            t.delimiter[c] = !codepage::IsCharAlphaNumeric(byte) && byte != '_';
            t.identity[c] = byte;
            t.lower[c] = codepage::CharLower(byte);
        }
        return t;
    }();
    return tables;
}

}  // namespace

bool IsWordDelimiter(unsigned char c) noexcept { return Tables().delimiter[c]; }

const TVorFoldTable& CaseFoldTable(bool caseSensitive) noexcept
{
    return caseSensitive ? Tables().identity : Tables().lower;
}

}  // namespace vor
