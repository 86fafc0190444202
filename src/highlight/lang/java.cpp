#include "highlight/lang/java.h"

#include "highlight/wordclasses.h"

namespace vor {

namespace {

using enum TJavaTokenKind;
using enum TJavaRange;

// "Reserved word" (52), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "do", "case", "char", "catch", "for", "break", "else", "new", "int", "final", "false", "package",
    "long", "void", "byte", "class", "float", "this", "goto", "while", "null", "double", "try", "true",
    "public", "boolean", "default", "const", "native", "static", "super", "short", "finally", "switch",
    "assert", "throw", "interface", "abstract", "import", "extends", "private", "return", "volatile",
    "continue", "throws", "protected", "instanceof", "strictfp", "transient", "implements", "synchronized"
};

// Every reserved word has the one kind tokKey, so "true" and "null" are painted like "while".
constexpr TWordClass<TJavaTokenKind> kWordClasses[] = {{tokKey, kReservedWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TJavaTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// Identifiers run over these; '$' is one of them.
constexpr TCharTable kJavaIdentChars = kIdentChars | CharsOf("$");

constexpr THighlighterInfo kInfo{
    .LanguageName = "Java",
    .DefaultFilter = "Java Files (*.java)|*.java",
    .SampleSource = "/**\n"
                    " * Counts the words of a text.\n"
                    " */\n"
                    "public class WordCount {\n"
                    "    private static final int LIMIT = 0x100; // at most this many\n"
                    "\n"
                    "    public static int count(String text) {\n"
                    "        int words = 0;\n"
                    "        boolean inWord = false;\n"
                    "        for (char c : text.toCharArray()) {\n"
                    "            /* a blank ends a word */\n"
                    "            if (c == ' ' || c == '\\t') inWord = false;\n"
                    "            else if (!inWord) { inWord = true; words++; }\n"
                    "        }\n"
                    "        System.out.println(\"words: \" + words * 1.0);\n"
                    "        return words > LIMIT ? LIMIT : words;\n"
                    "    }\n"
                    "}\n",
    .IdentifierChars = kFamilyIdentifierChars | CharsOf("$"),
    .Comments = {"//", "/*", "*/"},
};

}  // namespace

// The family's table comes first and the entries below overwrite it, so this order must stay. A
// character not set here keeps the family's routine.
constexpr TJavaHighlighter::TDispatchTable TJavaHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TJavaHighlighter::IdentProc, &TJavaHighlighter::InvalidProc);
    auto& r = table.routines;
    r['"'] = &TJavaHighlighter::StringProc;
    r['\''] = &TJavaHighlighter::StringProc;
    // The operators ! % * = ^ are symbols as well: calling them invalid would be plainly wrong.
    for (const char c : std::string_view("!%&()*+,-:;<=>?[]^{|}~"))
        r[static_cast<unsigned char>(c)] = &TJavaHighlighter::SymbolProc;
    r['.'] = &TJavaHighlighter::PointProc;
    r['/'] = &TJavaHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TJavaHighlighter::NumberProc;
    return table;
}();

TJavaHighlighter::TJavaHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

// Either comment range leads to CommentProc, which reads range_ to tell the two apart.
void TJavaHighlighter::NextToken() { ContinueOrDispatch(range_ != rngNormal, &TJavaHighlighter::CommentProc); }

// Strings and characters alike: a backslash escapes the next character; they end with the line.
void TJavaHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeBackslash);
}

// A point before a digit begins a number.
void TJavaHighlighter::PointProc()
{
    // In ".5" the digit makes the point part of the number; in "System.out" the point is a symbol
    // of its own.
    if (kDigits[Char(run_ + 1)])
        NumberProc();
    else
        SymbolProc();
}

// Two slashes comment the rest of the line; /* opens a comment and /** a documentation comment
// (but /**/ is an empty comment).
void TJavaHighlighter::SlashProc()
{
    if (LooksAt("/**") && Char(run_ + 3) != '/') {
        range_ = rngDocument;
        run_ += 3;
        CommentProc();
    } else {
        SlashCommentProc(rngComment, rngNormal);
    }
}

void TJavaHighlighter::CommentProc()
{
    // The kind is read before the scan, because BlockCommentProc is handed rngNormal as the range
    // to return to, and after the close range_ no longer tells which comment it was.
    const TJavaTokenKind kind = range_ == rngDocument ? tokDocument : tokComment;
    BlockCommentProc(rngNormal);
    tokenKind_ = kind;
}

void TJavaHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipCNumber();
}

void TJavaHighlighter::IdentProc()
{
    // With '$' among the characters, "if$" is read as one word and stays an identifier. Case
    // counts too: "If" is not reserved.
    const auto* word = ScanWord(kWords, kJavaIdentChars, TLetterCase::Exact);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

void TJavaHighlighter::SymbolProc()
{
    // Operators are not joined: "+=" gives two symbol tokens.
    tokenKind_ = tokSymbol;
    ++run_;
}

void TJavaHighlighter::InvalidProc() { CharTokenProc(tokInvalid); }

}  // namespace vor
