/*
 * Checks the keyword table, which keeps a linked chain of entries under each integer key, and the
 * helper that splits a keyword text into words. Entries are handed over as unique pointers, and
 * the tests then follow the chains through Get and Next without owning them.
 */
#include "highlight/hashentries.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"

namespace vor {
namespace {

std::string Chain(const TVorHashEntry* entry)
{
    std::string words;
    for (; entry; entry = entry->Next())
        words += (words.empty() ? "" : " ") + entry->Keyword();
    return words;
}

TEST(HashEntryList, ChainsAreOrderedByLengthThenByArrival)
{
    TVorHashEntryList list;
    for (const char* word : {"end", "do", "begin", "xor", "if"})
        list.AddEntry(7, std::make_unique<TVorHashEntry>(word, 1));
    // Shorter words come first and equal lengths keep their arrival order: do and if have 2
    // letters, end and xor 3, begin 5.
    EXPECT_EQ(Chain(list.Get(7)), "do if end xor begin");
    EXPECT_EQ(list.Get(7)->KeywordLength(), 2);
    // Count is the highest used key plus one, not the number of words: five words under key 7 give
    // 8.
    EXPECT_EQ(list.Count(), 8);
    EXPECT_EQ(list.Get(6), nullptr);
    EXPECT_EQ(list.Get(8), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Get(7), nullptr);
}

TEST(HashEntryList, AKeywordInAnyLetterCaseIsAddedOnlyOnce)
{
    TVorHashEntryList list;
    list.AddEntry(3, std::make_unique<TVorHashEntry>("FROM", 2));
    list.AddEntry(3, std::make_unique<TVorHashEntry>("SELECT", 2));
    try {
        list.AddEntry(3, std::make_unique<TVorHashEntry>("Select", 5));
        FAIL() << "no error";
    } catch (const EVorHighlighterError& e) {
        // The message names the entry already stored, "SELECT", not the rejected spelling
        // "Select".
        EXPECT_STREQ(e.what(), "Keyword \"SELECT\" already in list");
    }
    EXPECT_EQ(Chain(list.Get(3)), "FROM SELECT");
    // The refused entry must not overwrite the kind of the stored one: it stays 2, not 5.
    EXPECT_EQ(list.Get(3)->Next()->Kind(), 2);
}

TEST(HashEntryList, KeywordTextsSplitAtEveryNonWordCharacter)
{
    TVorCharSet letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters.set(static_cast<unsigned char>(c));
    struct Case {
        const char* text;
        const char* words;
    } cases[] = {{",,a,,b,", "a b "}, {"", ""}, {"one two", "one two "}, {"x", "x "}, {"@@ab-c", "ab c "}};
    // Runs of separators yield no empty words, and a word that ends with the text is still
    // reported: ",,a,,b," gives a and b, "x" gives x.
    for (const Case& c : cases) {
        std::string words;
        ForEachKeyword(9, c.text, letters,
                       [&](TCustomHighlighter* h, std::string_view word, int kind) {
                           EXPECT_EQ(h, nullptr);
                           EXPECT_EQ(kind, 9);
                           words += std::string(word) + " ";
                       },
                       nullptr);
        EXPECT_EQ(words, c.words) << c.text;
    }
    ForEachKeyword(9, "a,b", letters, nullptr, nullptr);  // no callback: nothing to do
}

}  // namespace
}  // namespace vor
