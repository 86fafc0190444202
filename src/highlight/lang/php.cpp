#include "highlight/lang/php.h"

#include "highlight/keywords.h"

namespace vor {

namespace {

using enum TPHPTokenKind;
using enum TPHPRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "PHP",
    .DefaultFilter = "PHP Files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc",
    .SampleSource = "// Counts down and sums up\n"
                    "function countdown($from)\n"
                    "{\n"
                    "  $total = 0;\n"
                    "  $name = \"counter\";\n"
                    "  print \"Starting the $name\\n\";\n"
                    "  for ($i = 1; $i <= $from; $i++)\n"
                    "    $total += $i;\n"
                    "  $from--;\n"
                    "  $ratio = $total / 1.0;\n"
                    "  @unlink($name); // no complaint when it is missing\n"
                    "}\n",
    .FilterStoredWhenChanged = true,
};

// Letters of either case alike, '_' 31, digits 0.
constexpr const TLetterValues& kValues = kAnyCaseUnderscoreLetterValues;

struct TKeyword {
    int hash;
    std::string_view word;
};

// By hash; within a hash in the order they are compared.
constexpr TKeyword kKeywords[] = {
    {15, "if"},           {18, "die"},           {19, "and"},          {19, "do"},
    {28, "case"},         {31, "echo"},          {33, "or"},           {36, "real"},
    {37, "break"},        {38, "endif"},         {39, "for"},          {40, "eval"},
    {41, "var"},          {41, "else"},          {42, "new"},          {43, "false"},
    {43, "int"},          {49, "global"},        {54, "float"},        {54, "class"},
    {55, "object"},       {56, "elseif"},        {57, "while"},        {57, "xor"},
    {58, "exit"},         {59, "double"},        {60, "list"},         {62, "endfor"},
    {63, "array"},        {64, "true"},          {68, "include"},      {69, "default"},
    {71, "const"},        {72, "isset"},         {72, "static"},       {77, "print"},
    {78, "integer"},      {79, "empty"},         {79, "unset"},        {80, "endwhile"},
    {82, "switch"},       {87, "string"},        {91, "extends"},      {93, "require"},
    {96, "return"},       {101, "continue"},     {102, "function"},    {105, "cfunction"},
    {105, "endswitch"},   {151, "highlight_file"}, {156, "__FILE__"},  {164, "old_function"},
    {164, "__LINE__"},    {177, "show_source"},  {206, "highlight_string"},
};
static_assert(std::size(kKeywords) == 55);
static_assert(KeywordsHashedBy(kKeywords, kValues));

constexpr TKeywordTable<207, TKeyword> kKeywordTable(kKeywords);

constexpr TCharTable kNumberChars = kHexDigits | CharsOf("-.LlXx");

}  // namespace

constexpr TPHPHighlighter::TDispatchTable TPHPHighlighter::kDispatch = [] {
    // Every character without a routine below is white space (1..9, 11, 12, 14..32).
    TDispatchTable table = FamilyDispatch(&TPHPHighlighter::IdentProc, &TPHPHighlighter::UnknownProc);
    auto& r = table.routines;
    const auto set = [&r](std::string_view chars, TScanRoutine routine) {
        for (const char c : chars)
            r[static_cast<unsigned char>(c)] = routine;
    };
    set("!%*^", &TPHPHighlighter::OperatorEqualProc);
    set("\"", &TPHPHighlighter::DoubleQuoteProc);
    set("#", &TPHPHighlighter::HashCommentProc);
    set("$", &TPHPHighlighter::VariableProc);
    set("&+=>|", &TPHPHighlighter::OperatorDoublingProc);
    set("'", &TPHPHighlighter::ApostropheProc);
    set("-", &TPHPHighlighter::MinusProc);
    set("/", &TPHPHighlighter::SlashProc);
    set("<", &TPHPHighlighter::LowerProc);
    set("0123456789", &TPHPHighlighter::NumberProc);
    set("(),.:;?[]{}~", &TPHPHighlighter::SymbolProc);
    set("@", &TPHPHighlighter::InvalidSymbolProc);
    return table;
}();

TPHPHighlighter::TPHPHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngPhpNormal) {}

void TPHPHighlighter::NextToken()
{
    tokenPos_ = run_;
    switch (range_) {
    case rngPhpSingleString:
        StringContinuationProc('\'', false);
        break;
    case rngPhpDoubleString:
        StringContinuationProc('"', true);
        break;
    case rngPhpComment:
        if (!LineBreakProc()) {
            tokenKind_ = tokComment;
            CommentBodyProc();
        }
        break;
    default:
        range_ = rngPhpNormal;
        Dispatch();
    }
}

// --- Symbols and operators --------------------------------------------------------------------------

void TPHPHighlighter::SymbolProc() { PairTokenProc(tokSymbol, {}); }

void TPHPHighlighter::OperatorEqualProc() { PairTokenProc(tokSymbol, "="); }  // != %= *= ^=

void TPHPHighlighter::OperatorDoublingProc()
{
    switch (Current()) {
    case '&':
        return PairTokenProc(tokSymbol, "&=");
    case '+':
        return PairTokenProc(tokSymbol, "+=");
    case '=':
        return PairTokenProc(tokSymbol, "=>");
    case '>':
        return PairTokenProc(tokSymbol, "=>");
    default:  // the vertical bar
        return PairTokenProc(tokSymbol, "|=");
    }
}

void TPHPHighlighter::MinusProc() { PairTokenProc(tokSymbol, "-=>"); }  // -- -= ->

void TPHPHighlighter::LowerProc()
{
    tokenKind_ = tokSymbol;
    if (line_[run_ + 1] == '<')
        run_ += line_[run_ + 2] == '=' ? 3 : 2;  // <<= and <<
    else
        run_ += line_[run_ + 1] == '=' ? 2 : 1;  // <= and <
}

void TPHPHighlighter::InvalidSymbolProc() { PairTokenProc(tokInvalidSymbol, {}); }

void TPHPHighlighter::UnknownProc() { PairTokenProc(tokUnknown, {}); }

// --- Comments ---------------------------------------------------------------------------------------

void TPHPHighlighter::SlashProc()
{
    if (line_[run_ + 1] == '*') {
        range_ = rngPhpComment;
        tokenKind_ = tokComment;
        run_ += 2;  // so that "/*/" does not close
        CommentBodyProc();
    } else if (line_[run_ + 1] == '/') {
        tokenKind_ = tokComment;
        SkipToLineBreak();
    } else {
        PairTokenProc(tokSymbol, "=");  // /=
    }
}

void TPHPHighlighter::CommentBodyProc()
{
    for (; !IsLineBreakOrEnd(run_); ++run_)
        if (line_[run_] == '*' && line_[run_ + 1] == '/') {
            run_ += 2;
            range_ = rngPhpNormal;
            return;
        }
}

void TPHPHighlighter::HashCommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// --- Names and numbers ------------------------------------------------------------------------------

void TPHPHighlighter::VariableProc()
{
    tokenKind_ = tokVariable;
    ++run_;
    SkipChars(kIdentChars);
}

void TPHPHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    ++run_;
    // "1..5" is the number 1 followed by two points.
    while (kNumberChars[Current()] && !(line_[run_] == '.' && line_[run_ + 1] == '.'))
        ++run_;
}

void TPHPHighlighter::IdentProc()
{
    std::int32_t length = 0;
    const bool keyword = kKeywordTable.FindRun(line_ + run_, kIdentChars, kValues, length) != nullptr;
    tokenKind_ = keyword ? tokKeyword : tokIdentifier;
    run_ += length;
}

// --- Strings ----------------------------------------------------------------------------------------

void TPHPHighlighter::ApostropheProc() { StringProc('\'', rngPhpSingleString); }

void TPHPHighlighter::DoubleQuoteProc() { StringProc('"', rngPhpDoubleString); }

void TPHPHighlighter::StringProc(char quote, TPHPRange openRange)
{
    range_ = openRange;
    tokenKind_ = tokString;
    for (++run_; !IsLineBreakOrEnd(run_); ++run_) {
        if (line_[run_] == '\\' && (line_[run_ + 1] == quote || line_[run_ + 1] == '\\')) {
            ++run_;  // the escaped character
        } else if (line_[run_] == quote) {
            ++run_;
            range_ = rngPhpNormal;
            return;
        }
    }
}

void TPHPHighlighter::StringContinuationProc(char quote, bool backslashEscapesQuote)
{
    if (LineBreakProc())
        return;
    tokenKind_ = tokString;
    for (; !IsLineBreakOrEnd(run_); ++run_) {
        if (backslashEscapesQuote && line_[run_] == '\\' && line_[run_ + 1] == quote) {
            ++run_;
        } else if (line_[run_] == quote) {
            ++run_;
            range_ = rngPhpNormal;
            return;
        }
    }
}

}  // namespace vor
