/*
 * Classifies and folds single bytes by table lookup, for both 8-bit and UTF-8 text. The functions
 * below share one SearchTables object, filled by whichever call comes first and constant from then
 * on, so the references they return stay valid while the program runs.
 */
#include "search/searchtables.h"

#include <bitset>

#include "base/codepage.h"

namespace vor {

namespace {

struct SearchTables {
    std::bitset<256> delimiter;
    std::bitset<256> utf8Delimiter;
    TVorFoldTable identity{};
    TVorFoldTable lower{};
    TVorFoldTable asciiLower{};
    TVorFoldTable latin1Lower{};
};

// Built on first use rather than at static initialisation, so the code page's own tables exist.
const SearchTables& Tables() noexcept
{
    // A local static is initialised exactly once, even when several threads arrive here together.
    static const SearchTables tables = [] {
        SearchTables t;
        for (int c = 0; c < 256; ++c) {
            const auto byte = static_cast<unsigned char>(c);
            const bool asciiAlphaNumeric = c < 0x80 && codepage::IsCharAlphaNumeric(byte);
            t.delimiter[c] = !codepage::IsCharAlphaNumeric(byte) && byte != '_';
            t.utf8Delimiter[c] = c < 0x80 && !asciiAlphaNumeric && byte != '_';
            t.identity[c] = byte;
            t.lower[c] = codepage::CharLower(byte);
            // Reads t.lower[c], so that entry has to be filled first.
            t.asciiLower[c] = c < 0x80 ? t.lower[c] : byte;
            // 0xC3 0x80-0x9E is U+00C0-U+00DE; 0x97 is the multiplication sign.
            t.latin1Lower[c] = c >= 0x80 && c <= 0x9E && c != 0x97 ? static_cast<unsigned char>(c + 0x20)
                                                                    : t.asciiLower[c];
        }
        return t;
    }();
    return tables;
}

}  // namespace

bool IsWordDelimiter(unsigned char c) noexcept { return Tables().delimiter[c]; }

bool IsUtf8WordDelimiter(unsigned char c) noexcept { return Tables().utf8Delimiter[c]; }

const TVorFoldTable& CaseFoldTable(bool caseSensitive) noexcept
{
    return caseSensitive ? Tables().identity : Tables().lower;
}

// The table depends on the preceding byte: 0x89 becomes 0xA9 after 0xC3 (É to é) but stays 0x89
// elsewhere.
const TVorFoldTable& Utf8FoldTable(bool afterC3) noexcept
{
    return afterC3 ? Tables().latin1Lower : Tables().asciiLower;
}

// Scans the table backwards, from result to sources, so value must already be folded: with the
// ASCII table 'a' gives 'A' and 'a', '1' gives '1' twice, and 'A' gives false.
bool FoldForms(const TVorFoldTable& fold, unsigned char value, unsigned char (&forms)[2]) noexcept
{
    int count = 0;
    for (int c = 0; c < 256; ++c) {
        if (fold[c] != value)
            continue;
        if (count == 2)
            return false;
        forms[count++] = static_cast<unsigned char>(c);
    }
    if (count == 1)
        forms[1] = forms[0];
    return count > 0;
}

}  // namespace vor
