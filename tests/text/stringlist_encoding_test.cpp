// What a loaded file's bytes read as, and that saving gives those bytes back whatever they are.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/tempdir.h"
#include "text/stringlist.h"

namespace vor {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

constexpr auto kUtf8 = TTextEncoding::Utf8;
constexpr auto k1252 = TTextEncoding::Windows1252;
// The UTF-8 byte order mark. It does not force the verdict: with a lone E9 behind it the file
// still reads as code-page text.
const std::string kMark = "\xEF\xBB\xBF";

struct EncodingCase {
    const char* name;
    std::string bytes;
    TTextEncoding encoding;
};

TEST(StringListEncoding, ValidUtf8ReadsAsUtf8AndAnythingElseAsTheCodePageSavedByteForByte)
{
    // One bad sequence anywhere makes the whole file code-page text, even after 5000 valid bytes.
    // Overlong forms, surrogates and values beyond U+10FFFF count as bad although their bytes look
    // like lead and trail bytes. Some literals are split, as in "\xAF" "b", because b is a hex
    // digit and would otherwise be read into the escape.
    const EncodingCase cases[] = {
        {"empty file", "", kUtf8},
        {"ascii", "int main() { return 0; }\n", kUtf8},
        {"two, three and four bytes", "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\n", kUtf8},
        {"mark only", kMark, kUtf8},
        {"mark and ascii", kMark + "abc\r\ndef\r\n", kUtf8},
        {"mark and multi-byte text", kMark + "\xCE\xB1\xCE\xB2\n\xE4\xB8\xAD\n", kUtf8},
        {"largest code point", "\xF4\x8F\xBF\xBF\n", kUtf8},
        {"latin-1 byte", "caf\xE9\n", k1252},
        {"mark and a latin-1 byte", kMark + "caf\xE9\n", k1252},
        {"sequence cut by a line break", "ab\xE6\x97\nc\n", k1252},
        {"sequence cut at the end of the file", "ab\xE6\x97", k1252},
        {"lead byte at the end of the file", "ab\xC3", k1252},
        {"overlong slash", "a\xC0\xAF" "b\n", k1252},
        {"overlong three bytes", "\xE0\x80\xAF\n", k1252},
        {"surrogate", "\xED\xA0\x80\n", k1252},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80\n", k1252},
        {"stray trail byte", "a\x80" "b\n", k1252},
        {"invalid byte late in valid text", std::string(5000, 'x') + "\xC3\xA9\n" + std::string(5000, 'y') + "\xFF\n",
         k1252},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir.File("in.txt"), c.bytes);
        TVorEditStringList list;
        list.LoadFromFile(dir.File("in.txt"));
        EXPECT_EQ(list.LoadedEncoding(), c.encoding);
        list.SaveToFile(dir.File("out.txt"));
        // Every line is saved with a break, the last one included.
        const bool broken = c.bytes.empty() || c.bytes.back() == '\n';
        // The cases without a final break contain no break at all, so there is no style to take
        // over and the default CR LF is added.
        EXPECT_EQ(ReadFile(dir.File("out.txt")), broken ? c.bytes : c.bytes + "\r\n");

        // The stream path must come to the same verdict as the file path for the same bytes.
        std::istringstream stream(c.bytes);
        list.LoadFromStream(stream);
        EXPECT_EQ(list.LoadedEncoding(), c.encoding) << "from a stream";
    }
}

TEST(StringListEncoding, SequenceAcrossTheReadBoundaryIsJudgedWhole)
{
    // Files are read in pieces of 256 KiB; each sequence here has its lead byte before the cut.
    constexpr std::size_t kPiece = 256 * 1024;
    const struct {
        const char* name;
        std::string sequence;
        TTextEncoding encoding;
    } cases[] = {
        {"two bytes", "\xC3\xA9", kUtf8},
        {"three bytes", "\xE6\x97\xA5", kUtf8},
        {"four bytes", "\xF0\x9F\x98\x80", kUtf8},
        {"lead byte then ascii", "\xE6" "ab", k1252},
        {"surrogate", "\xED\xA0\x80", k1252},
        {"overlong", "\xF0\x80\x80\xAF", k1252},
    };
    TempDir dir;
    for (const auto& c : cases)
        for (std::size_t before = 1; before < c.sequence.size(); ++before) {
            SCOPED_TRACE(std::string(c.name) + ", bytes before the cut: " + std::to_string(before));
            // The filler places exactly the wanted number of sequence bytes before the cut. With
            // three bytes and before = 2, the filler is 262142 bytes long, the first two bytes
            // take offsets 262142 and 262143, and the third opens the next piece. A check that
            // started afresh with each piece would see a cut sequence and then a stray trail byte.
            const std::string bytes = std::string(kPiece - before, 'a') + c.sequence + "z\n";
            WriteFile(dir.File("in.txt"), bytes);
            TVorEditStringList list;
            list.LoadFromFile(dir.File("in.txt"));
            EXPECT_EQ(list.LoadedEncoding(), c.encoding);
            list.SaveToFile(dir.File("out.txt"));
            // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 256 KiB.
            EXPECT_TRUE(ReadFile(dir.File("out.txt")) == bytes);
        }
}

TEST(StringListEncoding, EachLoadJudgesItsOwnBytes)
{
    TempDir dir;
    WriteFile(dir.File("latin.txt"), "caf\xE9\n");
    WriteFile(dir.File("utf8.txt"), "caf\xC3\xA9\n");
    TVorEditStringList list;
    // A list that has loaded nothing reports UTF-8, the same as for an empty file.
    EXPECT_EQ(list.LoadedEncoding(), kUtf8);
    list.LoadFromFile(dir.File("latin.txt"));
    EXPECT_EQ(list.LoadedEncoding(), k1252);
    // Loading valid UTF-8 after the Latin-1 file shows that a code-page verdict does not stick to
    // the list.
    list.LoadFromFile(dir.File("utf8.txt"));
    EXPECT_EQ(list.LoadedEncoding(), kUtf8);
}

}  // namespace
}  // namespace vor
