// The C/C++ highlighter: keywords by exact case, numbers and their suffixes, preprocessor lines,
// strings, asm statements and blocks, as lines and their end states.
#include <gtest/gtest.h>

#include "highlight/lang/cpp.h"
#include "scan.h"

namespace vor {
namespace {

using enum TCppRange;

// "kind:text" per token, white-space tokens left out (a token's own trailing blank shows as a
// second blank); kinds by their attribute's first word.
std::string Tokens(std::string_view line, TCppRange from = rngCppNormal, TCppRange* end = nullptr)
{
    // The highlighter is new for each call, so the start state is the only thing a line can
    // inherit from the one before.
    TCppHighlighter h;
    const auto scanned = testing::ScanLine(h, line, static_cast<std::int32_t>(from));
    std::string out;
    for (const auto& t : scanned.tokens) {
        if (t.attribute == "Space")
            continue;
        // "Reserved word" is shortened to "Reserved"; a name without a blank gives npos and is
        // kept whole.
        out += (out.empty() ? "" : " ") + t.attribute.substr(0, t.attribute.find(' ')) + ":" + t.text;
    }
    if (end)
        *end = static_cast<TCppRange>(scanned.endState);
    return out;
}

TEST(CppHighlighter, KeywordsMatchInExactCaseOnly)
{
    // "int8" begins with a keyword but is one longer identifier, so the whole word has to match.
    EXPECT_EQ(Tokens("int char while Int WHILE int8 __int64 reinterpret_cast"),
              "Reserved:int Reserved:char Reserved:while Identifier:Int Identifier:WHILE Identifier:int8 "
              "Reserved:__int64 Reserved:reinterpret_cast");
}

TEST(CppHighlighter, OperatorsTakeTheLongestForm)
{
    EXPECT_EQ(Tokens("x->y += a << 2;"),
              "Identifier:x Symbol:-> Identifier:y Symbol:+= Identifier:a Symbol:<< Number:2 Symbol:;");
    // Each operator is taken whole: "<<=" must not fall apart into "<<" and "=", nor "..." into
    // single dots.
    EXPECT_EQ(Tokens("a<<=b>>=c...d||e|=f"),
              "Identifier:a Symbol:<<= Identifier:b Symbol:>>= Identifier:c Symbol:... Identifier:d Symbol:|| "
              "Identifier:e Symbol:|= Identifier:f");
}

TEST(CppHighlighter, NumbersAndTheirSuffixes)
{
    // An illegal number ends where it goes wrong, and scanning resumes right there: "10LL" gives
    // the illegal "10L" and then an identifier "L", and "1e+x" stops after the sign because no
    // digit follows. In "1..2" the second dot keeps the first from joining the 1, which leaves a
    // number, a symbol and the float ".2".
    const struct {
        std::string_view line;
        std::string_view tokens;
    } cases[] = {
        {"0x1F", "Hexadecimal:0x1F"},      {"023", "Octal:023"},         {"08", "Illegal:08"},
        {"0", "Number:0"},                 {"123", "Number:123"},        {"1.0", "Float:1.0"},
        {".5", "Float:.5"},                {"1e10", "Float:1e10"},       {"1e+5", "Float:1e+5"},
        {"1.5f", "Float:1.5f"},            {"10UL", "Number:10UL"},      {"0x", "Illegal:0x"},
        {"123abc", "Illegal:123 Identifier:abc"},
        {"10LL", "Illegal:10L Identifier:L"},
        {"1..2", "Number:1 Symbol:. Float:.2"},
        {"0x1.5", "Illegal:0x1 Float:.5"},
        {"1e+x", "Illegal:1e+ Identifier:x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(c.line), c.tokens) << c.line;
}

TEST(CppHighlighter, PreprocessorLines)
{
    TCppRange end{};
    EXPECT_EQ(Tokens("#include <stdio.h>", rngCppNormal, &end), "Preprocessor:#include <stdio.h>");
    EXPECT_EQ(Tokens("#define X 1 // one"), "Preprocessor:#define X 1  Comment:// one");
    // A "#" starts a directive only if no other token stands before it on the line.
    EXPECT_EQ(Tokens("x # y"), "Identifier:x Illegal:# Identifier:y");
    EXPECT_EQ(Tokens("#define A \\", rngCppNormal, &end), "Preprocessor:#define A \\");
    EXPECT_EQ(end, rngCppDirective);
    // The backslash on the line before makes this whole line directive text, apart from the
    // comment. It has no backslash of its own, so the state returns to normal.
    EXPECT_EQ(Tokens("  int x; // still", rngCppDirective, &end), "Preprocessor:  int x;  Comment:// still");
    EXPECT_EQ(end, rngCppNormal);
    // An empty line keeps the directive state; it does not end the continuation.
    EXPECT_EQ(Tokens("", rngCppDirective, &end), "");
    EXPECT_EQ(end, rngCppDirective);
    EXPECT_EQ(Tokens("#define X 1 /* c */", rngCppNormal, &end), "Preprocessor:#define X 1  Comment:/* c */");
    EXPECT_EQ(end, rngCppNormal);
    EXPECT_EQ(Tokens("#define X /* c */ 1"), "Preprocessor:#define X  Comment:/* c */ Preprocessor: 1");
    // The comment's opening slash cannot close it.
    EXPECT_EQ(Tokens("#define X /*/ c */ 1"), "Preprocessor:#define X  Comment:/*/ c */ Preprocessor: 1");
    EXPECT_EQ(Tokens("#define X /* c", rngCppNormal, &end), "Preprocessor:#define X  Comment:/* c");
    // A comment opened inside a directive has its own state, so that the text after its end on a
    // later line is directive text again, as the next check shows, and not ordinary code.
    EXPECT_EQ(end, rngCppDirectiveComment);
    EXPECT_EQ(Tokens("c */ 1", rngCppDirectiveComment, &end), "Comment:c */ Preprocessor: 1");
    EXPECT_EQ(end, rngCppNormal);
}

TEST(CppHighlighter, StringsAndCharacters)
{
    TCppRange end{};
    // In the last literal the first backslash escapes the second, so the quote after them closes
    // it.
    EXPECT_EQ(Tokens(R"("a\"b" '\'' '\\')"), R"(String:"a\"b" Character:'\'' Character:'\\')");
    // An open string continues on the next line only if the line ends in a backslash. Without one,
    // as in the last check of this test, it stops at the line's end and the state is normal.
    EXPECT_EQ(Tokens(R"(s = "go on \)", rngCppNormal, &end), R"(Identifier:s Symbol:= String:"go on \)");
    EXPECT_EQ(end, rngCppString);
    EXPECT_EQ(Tokens(R"(next \" line" x)", rngCppString, &end), R"(String:next \" line" Identifier:x)");
    EXPECT_EQ(end, rngCppNormal);
    EXPECT_EQ(Tokens(R"("open)", rngCppNormal, &end), R"(String:"open)");
    EXPECT_EQ(end, rngCppNormal);
}

TEST(CppHighlighter, AsmStatementsAndBlocks)
{
    TCppRange end{};
    // With a brace, assembler text runs to the closing brace; without one, as in the next check,
    // it ends at the semicolon and "x" is ordinary code.
    EXPECT_EQ(Tokens("asm { mov ax, 1 }", rngCppNormal, &end),
              "Reserved:asm Symbol:{ Assembler:mov Assembler:ax Assembler:, Assembler:1 Symbol:}");
    EXPECT_EQ(end, rngCppNormal);
    EXPECT_EQ(Tokens("__asm mov eax, 1; x", rngCppNormal, &end),
              "Reserved:__asm Assembler:mov Assembler:eax Assembler:, Assembler:1 Symbol:; Identifier:x");
    EXPECT_EQ(Tokens("_asm", rngCppNormal, &end), "Reserved:_asm");
    // Neither a brace nor a statement has followed yet, so the state keeps waiting for one, and
    // the "{" on the next line opens a block.
    EXPECT_EQ(end, rngCppAsm);
    EXPECT_EQ(Tokens("{ push /* c", rngCppAsm, &end), "Symbol:{ Assembler:push Comment:/* c");
    EXPECT_EQ(end, rngCppCommentAsmBlock);
    EXPECT_EQ(Tokens("*/ pop }", rngCppCommentAsmBlock, &end), "Comment:*/ Assembler:pop Symbol:}");
    EXPECT_EQ(end, rngCppNormal);
}

TEST(CppHighlighter, CharactersThatCannotStandOutsideLiterals)
{
    // A backslash in the middle of an ordinary line continues nothing and is illegal like the
    // others, and so is a byte above 0x7F.
    EXPECT_EQ(Tokens("@ $ \\ ` \xE9"), "Illegal:@ Illegal:$ Illegal:\\ Illegal:` Illegal:\xE9");
}

}  // namespace
}  // namespace vor
