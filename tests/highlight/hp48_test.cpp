/*
 * Checks the HP48 highlighter, whose lines may switch between several languages, and the hashed
 * word lists behind its keywords. Lines are scanned from a given range, and both the tokens and
 * the range they end in are compared, since that range decides how the next line is read. The
 * later tests cover attribute lookup, copying with Assign, and how the word list numbers and finds
 * its entries.
 */
#include "highlight/lang/hp48.h"

#include <gtest/gtest.h>

#include "scan.h"

namespace vor {
namespace {

using enum TRangeState;
using testing::ScanLine;

// Indexed by token kind, so the order has to follow the highlighter's kind values.
constexpr const char* kKindNames[] = {"Null",         "AsmKey", "Asm", "AsmComment", "SasmKey",
                                      "Sasm",         "SasmComment", "RplKey", "Rpl", "RplComment"};

// "Kind[text] ..." for the line scanned from `range`, and the range it ends in.
std::string Describe(std::string_view line, TRangeState range, TRangeState* end = nullptr)
{
    // A new highlighter for each call means that nothing but `range` can influence the scan.
    THP48Highlighter h;
    const auto scanned = ScanLine(h, line, static_cast<std::int32_t>(range));
    std::string out;
    for (const auto& t : scanned.tokens)
        out.append(out.empty() ? "" : " ").append(kKindNames[t.kind]).append("[").append(t.text).append("]");
    if (end)
        *end = static_cast<TRangeState>(scanned.endState);
    return out;
}

TEST(HP48Highlighter, TokensOfOneLine)
{
    // Certain words switch the language: CODE leads from rsRpl to rssasm1 and ENDCODE back, CODEM
    // leads to rsAsm and !RPL back. Case matters, so "code" stays a plain word. In rsAsm and rsRpl
    // a comment opener counts only as a word of its own: "( open" starts a comment, "(x)" does
    // not. Some tokens have no text, such as the SasmComment[] before a star line, so an empty
    // token does not mean the end of the line.
    const struct {
        std::string_view line;
        TRangeState start;
        const char* tokens;
        TRangeState end;
    } cases[] = {
        {":: DUP CODE", rsRpl, "RplKey[::] Rpl[ ] Rpl[DUP] Rpl[ ] SasmKey[CODE]", rssasm1},
        {"LBL   A=C   W    comment", rssasm1, "SasmKey[LBL   ] Sasm[A=C   W    ] SasmComment[comment]", rssasm1},
        {"* a comment line", rssasm1, "SasmComment[] SasmComment[* a comment line]", rssasm1},
        {"      RTN    no operand", rssasm1, "SasmKey[      ] Sasm[RTN] SasmComment[    no operand]", rssasm1},
        {"ENDCODE", rssasm1, "SasmKey[ENDCODE]", rsRpl},
        {"  ENDCODE", rssasm1, "SasmKey[  ] SasmKey[ENDCODE]", rsRpl},
        {"L", rssasm1, "SasmKey[L]", rssasm1},
        {"L                                 far", rssasm1, "SasmKey[L                                 ] Sasm[] "
                                                            "SasmComment[far]", rssasm1},
        {"GOTO A=C", rsAsm, "AsmKey[GOTO] Asm[ ] Asm[A=C]", rsAsm},
        {"A=C % note", rsAsm, "Asm[A=C] Asm[ ] AsmComment[% note]", rsAsm},
        {"A=C // note", rsAsm, "Asm[A=C] Asm[ ] AsmComment[// note]", rsAsm},
        {"(* note *) GOTO", rsAsm, "AsmComment[(*] AsmComment[ note *)] Asm[ ] AsmKey[GOTO]", rsAsm},
        {"(*x /*y *note", rsAsm, "Asm[(*x] Asm[ ] Asm[/*y] Asm[ ] AsmKey[*note]", rsAsm},
        {"/* open", rsAsm, "AsmComment[/*] AsmComment[ open]", rsComAsm2},
        {"still */ !RPL", rsComAsm2, "AsmComment[still */] Asm[ ] AsmKey[!RPL]", rsRpl},
        {"a*) b *)", rsComAsm1, "AsmComment[a*) b *)]", rsAsm},
        {"CODEM", rsRpl, "AsmKey[CODEM]", rsAsm},
        {"( comment ) DUP", rsRpl, "RplComment[(] RplComment[ comment )] Rpl[ ] Rpl[DUP]", rsRpl},
        {"( open", rsRpl, "RplComment[(] RplComment[ open]", rsComRpl},
        {"(x) % /", rsRpl, "Rpl[(x)] Rpl[ ] Rpl[%] Rpl[ ] Rpl[/]", rsRpl},
        {"* comment line", rsRpl, "RplComment[* comment line]", rsRpl},
        {"code ITE", rsRpl, "Rpl[code] Rpl[ ] RplKey[ITE]", rsRpl},
        {"", rsRpl, "", rsRpl},
    };
    for (const auto& c : cases) {
        TRangeState end{};
        EXPECT_EQ(Describe(c.line, c.start, &end), c.tokens) << c.line;
        EXPECT_EQ(end, c.end) << c.line;
    }
}

// A NUL inside the line belongs to a word and never ends a comment.
TEST(HP48Highlighter, InnerNulIsOrdinary)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length; a plain literal would be cut at the NUL and scan only
    // "A". The expected text needs it for the same reason.
    EXPECT_EQ(Describe("A\0B ITE"sv, rsRpl), std::string("Rpl[A\0B] Rpl[ ] RplKey[ITE]"sv));
    EXPECT_EQ(Describe("x\0) y"sv, rsComRpl), std::string("RplComment[x\0)] Rpl[ ] Rpl[y]"sv));
}

TEST(HP48Highlighter, AttributesByKind)
{
    THP48Highlighter h;
    EXPECT_EQ(h.AttributeCount(), 10);
    EXPECT_EQ(h.AttributeAt(0)->Name(), "Null");
    // This list is not sorted by name: "Rpl comment" is last although "SASM Key" would sort after
    // it.
    EXPECT_EQ(h.AttributeAt(9)->Name(), "Rpl comment");
    EXPECT_EQ(h.AttributeAt(10), nullptr);
    EXPECT_EQ(h.AttributeAt(-1), nullptr);
    EXPECT_EQ(h.sAsmKey()->Name(), "SASM Key");
    // None of the standard roles has an attribute here, so callers of DefaultAttribute must expect
    // null.
    for (int role = arComment; role <= arSymbol; ++role)
        EXPECT_EQ(h.DefaultAttribute(role), nullptr);
    // The base range is what ResetRangeState returns to, so it has to be set before the reset.
    h.SetBaseRange(rsAsm);
    h.ResetRangeState();
    EXPECT_EQ(h.RangeState(), static_cast<std::int32_t>(rsAsm));
}

TEST(HP48Highlighter, AssignTakesLooksAndWordLists)
{
    THP48Highlighter source;
    source.RplKey()->SetForeground(clRed);
    // SetText replaces the built-in words, which leaves "MINE" as the only entry to be copied.
    source.RplWords().SetText("MINE");
    THP48Highlighter target;
    target.Assign(source);
    EXPECT_EQ(target.RplKey()->Foreground(), clRed);
    EXPECT_EQ(target.RplKey()->Name(), "Rpl key");
    EXPECT_EQ(target.RplWords().Count(), 1);
    EXPECT_NE(target.RplWords().Find("MINE"), nullptr);
    // The list left alone in the source still has its built-in size after the copy.
    EXPECT_EQ(target.AsmWords().Count(), 83);
}

// A bucket number is the CRC modulo 127, plus 1, so it lies between 1 and 127. For the check
// value, 0x2189 is 8585, the remainder is 76 and the bucket is 77.
TEST(SpeedStringList, HashesFindsAndKeepsOrder)
{
    // The CRC-16/KERMIT check value of "123456789" is 0x2189.
    EXPECT_EQ(TSpeedStringList::BucketOf("123456789"), 0x2189 % 127 + 1);
    EXPECT_EQ(TSpeedStringList::BucketOf(""), 1);

    THP48Highlighter h;
    EXPECT_NE(h.AsmWords().Find("UP5"), nullptr);
    // Lookup is case-sensitive, unlike the keyword lookup of the general highlighter.
    EXPECT_EQ(h.AsmWords().Find("up5"), nullptr);
    EXPECT_EQ(h.RplWords().Count(), 200);  // repeated words are stored again
    EXPECT_EQ(h.SasmOpcodes().Count(), 128);

    TSpeedStringList list;
    list.SetText("A\nB");
    EXPECT_EQ(list.Count(), 2);
    // The new text replaces the old entries, giving 3 and not 5. CR LF, CR and LF all separate
    // words, and the final break adds no empty entry.
    list.SetText("A\r\nB\rC\n");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Find("C")->Owner, &list);

    // Entries are numbered bucket by bucket; the text lists them in that order.
    list.Clear();
    const std::string high(1, '\x7F');
    std::string low = "a";
    // Lengthens `low` until its bucket lies before that of `high`, so that the order below follows
    // from the buckets and not from the order of adding.
    while (TSpeedStringList::BucketOf(low) >= TSpeedStringList::BucketOf(high))
        low.push_back('a');
    // Add returns the entry's position at that moment. `high` gets 0 in the empty list, `low` then
    // takes 0 and pushes it to 1, and the second `high` follows at 2. Earlier results go stale
    // with later additions.
    EXPECT_EQ(list.Add(high), 0);
    EXPECT_EQ(list.Add(low), 0);
    EXPECT_EQ(list.Add(high), 2);
    EXPECT_EQ(list.Text(), low + "\r\n" + high + "\r\n" + high + "\r\n");
    // Capacity counts reserved places, not entries: this bucket holds two words.
    EXPECT_EQ(list.BucketCapacity(TSpeedStringList::BucketOf(high)), 3);
    // The bucket starts at 1 because one entry, `low`, is numbered before it.
    EXPECT_EQ(list.BucketStart(TSpeedStringList::BucketOf(high)), 1);
}

}  // namespace
}  // namespace vor
