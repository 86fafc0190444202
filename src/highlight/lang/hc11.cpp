#include "highlight/lang/hc11.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum THC11TokenKind;

constexpr THighlighterInfo kInfo{
    .LanguageName = "68HC11 assembler",
    .DefaultFilter = "68HC11 Assembler Files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC",
    .SampleSource = "* Blinks the lamp on port B\n"
                    "PORTB   EQU   $1004\n"
                    "        ORG   $F800\n"
                    "START   LDS   #$00FF     stack at the top of the RAM\n"
                    "LOOP    LDAA  #%00000001\n"
                    "        STAA  PORTB\n"
                    "        JSR   DELAY\n"
                    "        CLRA\n"
                    "        STAA  PORTB\n"
                    "        BRA   LOOP\n"
                    "DELAY   LDX   #10000\n"
                    "WAIT    DEX\n"
                    "        BNE   WAIT\n"
                    "        RTS\n"
                    "MSG     FCC   \"HC11\"\n"
                    "        END\n",
};

// Mnemonics (M) and directives (D); `operand` marks those followed by an operand field.
constexpr auto M = tokKey;
constexpr auto D = tokDirective;

struct TKeyword {
    int hash;
    std::string_view word;
    THC11TokenKind kind;
    // False unless a row says otherwise, so a new word that takes an operand must say so, or a
    // star in its operand would be read as a comment.
    bool operand = false;
};

// The sum of the character codes, modulo 256.
constexpr int HashOfWord(std::string_view word)
{
    // "ABA" gives 65+66+65 = 196, and "STY" gives 83+84+89 = 256, which wraps to 0. The order of
    // letters does not count, so "TSY" and "TYS" share that chain.
    int sum = 0;
    for (const char c : word)
        sum += static_cast<unsigned char>(c);
    return sum % 256;
}

// The 256 chains, by hash; within a chain in stored order.
constexpr TKeyword kKeywords[] = {
    {0, "STY", M, true}, {0, "TSY", M}, {0, "TYS", M}, {9, "ADCA", M, true}, {10, "ADCB", M, true},
    {10, "ADDA", M, true}, {11, "ADDB", M, true}, {13, "ADDD", M, true}, {13, "DECA", M}, {14, "DECB", M},
    {18, "LDAA", M, true}, {19, "LDAB", M, true}, {20, "ANDA", M, true}, {21, "ANDB", M, true},
    {25, "SBCA", M, true}, {26, "SBCB", M, true}, {27, "INCA", M}, {27, "NEGA", M}, {28, "INCB", M},
    {28, "NEGB", M}, {29, "PAGE", D}, {32, "BITA", M, true}, {32, "COMA", M}, {33, "ASLA", M},
    {33, "BITB", M, true}, {33, "CMPA", M, true}, {33, "COMB", M}, {34, "ASLB", M}, {34, "CLRA", M},
    {34, "CMPB", M, true}, {35, "BCLR", M, true}, {35, "CLRB", M}, {35, "ORAA", M, true}, {36, "ASLD", M},
    {36, "ORAB", M, true}, {39, "ASRA", M}, {39, "EORA", M, true}, {40, "ASRB", M}, {40, "EORB", M, true},
    {41, "FDIV", M}, {41, "STAA", M, true}, {42, "STAB", M, true}, {43, "SUBA", M, true}, {44, "IDIV", M},
    {44, "LSLA", M}, {44, "PSHA", M}, {44, "SUBB", M, true}, {45, "LSLB", M}, {45, "PSHB", M},
    {46, "BSET", M, true}, {46, "ROLA", M}, {46, "SUBD", M, true}, {47, "LSLD", M}, {47, "ROLB", M},
    {50, "LSRA", M}, {50, "PULA", M}, {51, "LSRB", M}, {51, "PULB", M}, {52, "RORA", M}, {53, "LSRD", M},
    {53, "RORB", M}, {59, "XGDX", M}, {60, "TSTA", M}, {60, "XGDY", M}, {61, "TSTB", M}, {64, "TEST", M},
    {67, "PSHX", M}, {68, "PSHY", M}, {70, "STOP", M}, {73, "PULX", M}, {74, "PULY", M},
    {117, "BRCLR", M, true}, {128, "BRSET", M, true}, {196, "ABA", M}, {198, "CBA", M}, {198, "DAA", M},
    {200, "BCC", M, true}, {203, "FCB", M, true}, {204, "DEC", M, true}, {204, "FCC", M, true},
    {204, "FDB", M, true}, {206, "BGE", M, true}, {210, "CLC", M}, {211, "BHI", M, true},
    {211, "BLE", M, true}, {212, "LDD", M, true}, {213, "BNE", M, true}, {213, "BRA", M, true},
    {214, "SBA", M}, {215, "CPD", M, true}, {215, "TAB", M}, {215, "TBA", M}, {215, "END", D},
    {216, "BCS", M, true}, {216, "BEQ", M, true}, {216, "BMI", M, true}, {216, "CLI", M},
    {218, "INC", M, true}, {218, "NEG", M, true}, {219, "ABX", M}, {219, "BVC", M, true}, {219, "SEC", M},
    {220, "ABY", M}, {220, "DES", M}, {221, "BGT", M, true}, {221, "BHS", M, true}, {221, "BLO", M, true},
    {222, "BPL", M, true}, {223, "COM", M, true}, {224, "ASL", M, true}, {225, "BLS", M, true},
    {225, "CLR", M, true}, {225, "DEX", M}, {225, "SEI", M}, {225, "WAI", M}, {225, "RMB", D, true},
    {226, "BLT", M, true}, {226, "BRN", M, true}, {226, "DEY", M}, {227, "LDS", M, true}, {229, "CLV", M},
    {229, "TAP", M}, {229, "TPA", M}, {230, "ASR", M, true}, {231, "BSR", M, true}, {231, "JMP", M, true},
    {232, "LDX", M, true}, {232, "ORG", D, true}, {233, "LDY", M, true}, {234, "INS", M},
    {235, "BVS", M, true}, {235, "CPX", M, true}, {235, "LSL", M, true}, {235, "STD", M, true},
    {235, "EQU", D, true}, {236, "CPY", M, true}, {237, "NOP", M}, {237, "ROL", M, true}, {238, "MUL", M},
    {238, "SEV", M}, {239, "INX", M}, {239, "JSR", M, true}, {239, "RTI", M}, {239, "BSZ", M, true},
    {240, "INY", M}, {241, "LSR", M, true}, {243, "ROR", M, true}, {243, "SWI", M}, {243, "OPT", D, true},
    {249, "RTS", M}, {250, "STS", M, true}, {251, "TST", M, true}, {255, "STX", M, true}, {255, "TSX", M},
    {255, "TXS", M},
};

// 149 rows marked M and 6 marked D: PAGE, END, RMB, ORG, EQU and OPT. FCB, FCC, FDB and BSZ are
// counted, and coloured, with the mnemonics.
static_assert(std::size(kKeywords) == 149 + 6);
// IdentProc searches only the chain of the hash it computes, so a word in a wrong chain would pass
// for an identifier.
static_assert(std::ranges::all_of(kKeywords, [](const TKeyword& k) { return HashOfWord(k.word) == k.hash; }),
              "a keyword is listed under the wrong hash");

// The 256 chains match the modulus in HashOfWord; the two must change together.
constexpr TKeywordTable<256, TKeyword> kKeywordTable(kKeywords);

constexpr TCharTable kBinaryDigits = CharsOf("01");

}  // namespace

constexpr THC11Highlighter::TDispatchTable THC11Highlighter::kDispatch = [] {
    // The entries set below replace those of the family's table, so this has to come first.
    // OtherProc takes what is claimed by neither.
    TDispatchTable table = FamilyDispatch(&THC11Highlighter::IdentProc, &THC11Highlighter::OtherProc);
    auto& r = table.routines;
    r['"'] = &THC11Highlighter::StringProc;
    r['\''] = &THC11Highlighter::StringProc;
    for (const unsigned char c : std::string_view("#(),:;"))
        r[c] = &THC11Highlighter::SymbolProc;
    // A '$' or '%' is the prefix of a number here, not an operator.
    r['$'] = &THC11Highlighter::HexProc;
    r['%'] = &THC11Highlighter::BinaryProc;
    r['*'] = &THC11Highlighter::StarProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &THC11Highlighter::NumberProc;
    return table;
}();

THC11Highlighter::THC11Highlighter() : TCatalogueScanner(kInfo, kDispatch) {}

void THC11Highlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    // Reset before the base class takes the line, so that its first token is scanned from the
    // state before the mnemonic.
    field_ = TField::fldNoOperand;
    TScanningHighlighter::StartLine(line, lineIndex);
}

// The operand field is the first run of characters without blanks after a mnemonic that takes one.
void THC11Highlighter::NextToken()
{
    tokenPos_ = run_;
    // Kept because IdentProc may change field_ during the call. After "LDAA" field_ is
    // fldOperandNext but `before` is still fldNoOperand, so the mnemonic is not taken for its own
    // operand.
    const TField before = field_;
    Dispatch();
    if (tokenKind_ == tokSpace) {
        // Only a blank after the operand ends it; the blanks between mnemonic and operand leave
        // fldOperandNext in place.
        if (field_ == TField::fldOperand)
            field_ = TField::fldAfterOperand;
    } else if (before == TField::fldOperandNext) {
        // In "LDAA #5 * text" the '#' enters the operand, "5" stays in it, the next blank leaves
        // it, and the star then begins a comment.
        field_ = TField::fldOperand;
    }
}

// --- Scanner routines -------------------------------------------------------------------------------

// Without escapes; a string ends with its line.
void THC11Highlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeNone);
}

void THC11Highlighter::HexProc()
{
    tokenKind_ = tokNumber;
    // The prefix is not a hexadecimal digit and has to be passed first. A '$' without digits is
    // still a token of one character, so the scan moves on.
    ++run_;
    SkipChars(kHexDigits);
}

void THC11Highlighter::BinaryProc()
{
    tokenKind_ = tokNumber;
    ++run_;
    SkipChars(kBinaryDigits);
}

// In an operand a star is the location counter; anywhere else it begins a comment.
void THC11Highlighter::StarProc()
{
    // Both states are needed: in "BRA *" the star is the first character of the operand, and
    // NextToken sets fldOperand only after this routine has returned. After "RTS", which takes no
    // operand, a star begins a comment.
    if (field_ == TField::fldOperandNext || field_ == TField::fldOperand) {
        SymbolProc();
        return;
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

void THC11Highlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    // Letters after the digits start a new token.
    SkipChars(kDigits);
}

void THC11Highlighter::IdentProc()
{
    const std::int32_t start = run_;
    SkipChars(kIdentChars);
    const std::string_view word(line_ + start, static_cast<std::size_t>(run_ - start));
    // The letter case must match, so "ldaa" is an identifier.
    const TKeyword* keyword = kKeywordTable.Find(HashOfWord(word), word.data(), static_cast<std::int32_t>(word.size()), SameChars);
    // A label that is not in the table leaves field_ alone: in "START LDS #1" it is LDS that
    // decides. A keyword inside an operand is coloured as one but does not change the field.
    tokenKind_ = keyword ? keyword->kind : tokIdentifier;
    // The first mnemonic of the line decides whether an operand follows.
    if (keyword && field_ == TField::fldNoOperand)
        field_ = keyword->operand ? TField::fldOperandNext : TField::fldAfterOperand;
}

// Characters without a routine of their own are coloured as identifiers, one at a time, and not
// marked as illegal.
void THC11Highlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
