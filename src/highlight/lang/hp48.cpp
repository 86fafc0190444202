/*
 * Colours HP48 sources that switch between RPL, an assembler and SASM within one text. range_
 * tells which of them the scan is in, and whether it is in a comment or, for SASM, in which field
 * of the line; it outlives the line, so lines must be scanned in order. StartLine keeps the text
 * and reads the first token, NextToken reads each further one, and Scan picks the routine by
 * range_ first and by character second. WordProc and the SASM field routines change the language
 * when they meet certain words. The assembler and RPL word lists and the attributes can be stored
 * in the registry.
 */
#include "highlight/lang/hp48.h"

#include <exception>
#include <span>
#include <typeinfo>

#include "base/registry.h"

namespace vor {

namespace {

using enum TRangeState;
using enum THP48TokenKind;

// The position of a name is the index of its attribute in attributes_, which AttributeAt also
// takes, so the order matters.
constexpr std::string_view kAttributeNames[THP48Highlighter::kAttributeCount] = {
    "Null", "Asm key", "Asm", "Asm comment", "SASM Key", "SASM", "SASM Comment", "Rpl key", "Rpl", "Rpl comment",
};

// The default word lists, in the order they are loaded (the RPL list repeats some words).
constexpr std::string_view kAsmWords[] = {
    "!RPL", "ENDCODE", "{", "}", "GOTO", "GOSUB", "GOSBVL", "GOVLNG", "GOLONG", "SKIP", "SKIPYES", "->",
    "SKUB", "SKUBL", "SKC", "SKNC", "SKELSE", "SKEC", "SKENC", "SKLSE", "GOTOL", "GOSUBL", "RTN", "RTNC",
    "RTNNC", "RTNSC", "RTNCC", "RTNSXM", "RTI", "UP", "UP1", "UP2", "UP3", "UP4", "UP5", "UP6", "UP7", "UP8",
    "EXIT", "EXIT1", "EXIT2", "EXIT3", "EXIT4", "EXIT5", "EXIT6", "EXIT7", "EXIT8", "UPC", "UPC1", "UPC2",
    "UPC3", "UPC4", "UPC5", "UPC6", "UPC7", "UPC8", "EXITC", "EXITC1", "EXITC2", "EXITC3", "EXITC4", "EXITC5",
    "EXITC6", "EXITC7", "EXITC8", "UPNC", "UPNC1", "UPNC2", "UPNC3", "UPNC4", "UPNC5", "UPNC6", "UPNC7",
    "UPNC8", "EXITNC", "EXITNC1", "EXITNC2", "EXITNC3", "EXITNC4", "EXITNC5", "EXITNC6", "EXITNC7", "EXITNC8",
};
// CODEM, ASSEMBLEM, CODE and ASSEMBLE do more than get a colour: WordProc looks for the change of
// language only after finding the word in this list. Without them in the list the text after them
// would be scanned as RPL. The same holds for !RPL and ENDCODE in the assembler list.
constexpr std::string_view kRplWords[] = {
    "CODEM", "ASSEMBLEM", "CODE", "ASSEMBLE", "IT", "ITE", "case", "::", ";", "?SEMI", "'", "#=case", "{",
    "}", "NAMELESS", "LOCAL", "LOCALNAME", "LABEL", "LOCALLABEL", "xNAME", "tNAMECOLA", "NULLNAME", "xROMID",
    "#0=ITE", "#<ITE", "#=ITE", "#>ITE", "2'RCOLARPITE", "ANDITE", "COLAITE", "COLARPITE", "DUP#0=ITE",
    "EQITE", "ITE", "RPITE", "SysITE", "UNxSYMRPITE", "UserITE", "snnSYMRPITE", "snsSYMRPITE", "ssnSYMRPITE",
    "sssSYMRPITE", "$_EXIT", "DA1OK?NOTIT", "DA2aOK?NOTIT", "DA2bOK?NOTIT", "DA3OK?NOTIT", "DO#EXIT",
    "DO$EXIT", "DO%EXIT", "DOHXSEXIT", "DUP#0=IT", "EQIT", "GCDHEULPEXIT", "GSPLIT", "NOT_IT", "POINTEXIT",
    "POLYARIT", "RPIT", "parleftIT", "parrightIT", "'", "IT", "ITE", "SEMI", "UNTIL", "LOOP", "?SEMI",
    "NOT?SEMI", "#0=case", "#1=case", "#<>case", "#<case", "#=case", "#=casedrop", "#=casedrpfls", "#>2case",
    "#>33case", "#>case", "%-1=case", "%0=case", "%1=case", "%2=case", "AEQ1stcase", "AEQopscase",
    "ANDNOTcase", "ANDcase", "C%-1=case", "C%0=case", "C%1=case", "C%2=case", "COLANOTcase", "COLAcase",
    "DUP#0=case", "EQUALNOTcase", "EQUALcase", "EQUALcasedrop", "EQUALcasedrp", "EQcase", "EQcaseDROP",
    "EQcasedrop", "EnvNGcase", "M-1stcasechs", "MEQ*case", "MEQ+case", "MEQ-case", "MEQ/case", "MEQ1stcase",
    "MEQCHScase", "MEQFCNcase", "MEQINVcase", "MEQSQcase", "MEQ^case", "MEQopscase", "Mid1stcase",
    "NOTBAKcase", "NOTLIBcase", "NOTLISTcase", "NOTMATRIXcase", "NOTROMPcase", "NOTSECOcase", "NOTTYPEcase",
    "NOTcase", "NOTcase2DROP", "NOTcase2drop", "NOTcaseDROP", "NOTcaseFALSE", "NOTcaseTRUE", "NOTcasedrop",
    "NULLargcase", "NcaseSIZEERR", "NcaseTYPEERR", "NoEdit?case", "ORcase", "OVER#=case", "REALcase",
    "REQcase", "REQcasedrop", "Z-1=case", "Z0=case", "Z1=case", "accNBAKcase", "accNLIBcase", "case",
    "case2DROP", "case2drop", "case2drpfls", "caseDEADKEY", "caseDROP", "caseDoBadKey", "caseDrpBadKy",
    "caseERRJMP", "caseFALSE", "caseSIZEERR", "caseTRUE", "casedrop", "casedrpfls", "casedrptru", "caseout",
    "cxcasecheck", "dARRYcase", "dIDNTNcase", "dLISTcase", "dMATRIXcase", "dREALNcase", "dREALcase",
    "dZINTNcase", "delimcase", "estcase", "idntcase", "idntlamcase", "j#-1=case", "j#0=case", "j#1=case",
    "j%-1=case", "j%0=case", "j%1=case", "jEQcase", "jZ-1=case", "jZ0=case", "jZ1=case", "namelscase",
    "need'case", "negrealcase", "ngsizecase", "nonopcase", "nonrmcase", "num#-1=case", "num#0=case",
    "num#1=case", "num-1=case", "num0=case", "num0case", "num1=case", "num2=case", "numb1stcase",
    "rebuildcase", "tok=casedrop", "wildcase", "zerdercase",
};
// Opcodes complete in themselves. SasmOpcodeField takes the word after any other opcode as its
// operand, so an opcode missing here would draw the first word of its comment into the opcode
// field.
constexpr std::string_view kSasmOpcodes[] = {
    "LOOP", "RTNSXM", "RTN", "RTNSC", "RTNCC", "SETDEC", "SETHEX", "RSTK=C", "C=RSTK", "CLRST", "C=ST",
    "ST=C", "CSTEX", "RTI", "R0=A", "R1=A", "R2=A", "R3=A", "R4=A", "R0=C", "R1=C", "R2=C", "R3=C", "R4=C",
    "A=R0", "A=R1", "A=R2", "A=R3", "A=R4", "C=R0", "C=R1", "C=R2", "C=R3", "C=R4", "AR0EX", "AR1EX", "AR2EX",
    "AR3EX", "AR4EX", "CR0EX", "CR1EX", "CR2EX", "CR3EX", "CR4EX", "D0=A", "D0=C", "D1=A", "D1=C", "AD0EX",
    "AD1EX", "CD0EX", "CD1EX", "D0=AS", "D1=AS", "D0=CS", "D1=CD", "CD1XS", "CD0XS", "AD1XS", "AD0XS", "RTNC",
    "RTNNC", "OUT=CS", "OUT=C", "A=IN", "C=IN", "SHUTDN", "INTON", "C=ID", "CONFIG", "UNCNFG", "RSI",
    "PC=(A)", "PC=(C)", "INTOFF", "C+P+1", "RESET", "SREQ?", "ASLC", "BSLC", "CSLC", "DSLC", "ASRC", "BSRC",
    "CSRC", "DSRC", "ASRB", "BSRB", "CSRB", "DSRB", "PC=A", "PC=C", "A=PC", "C=PC", "APCEX", "CPCEX", "XM=0",
    "SB=0", "SR=0", "MP=0", "CLRHST", "?XM=0", "?SR=0", "?MP=0", "?SB=0", "RTNYES", "SKIPYES{", "{", "}",
    "UP", "EXIT", "EXITNC", "EXITC", "UPC", "UPNC}SKELSE{", "SKC{", "SKNC{", "SKUB{", "SKUBL{", "SKIPC{",
    "SKIPNC{", "EXIT2", "EXIT3", "UP2", "UP3", "}SKLSE{", "}SKEC{", "}SKENC{",
};

// The opcode field ends at this column; a word beyond it starts the comment.
constexpr std::int32_t kOpcodeFieldEnd = 30;

void Load(TSpeedStringList& list, std::span<const std::string_view> words)
{
    for (const std::string_view word : words)
        list.Add(word);
}

}  // namespace

THP48Highlighter::THP48Highlighter()
{
    for (std::size_t kind = 0; kind < attributes_.size(); ++kind) {
        attributes_[kind] = std::make_unique<THighlighterAttributes>(std::string(kAttributeNames[kind]));
        // The handler holds a plain pointer to this highlighter, which owns the attributes through
        // attributes_.
        attributes_[kind]->OnChange = [this](TObject* sender) { AttributeChanged(sender); };
        // Done while the attribute still has the values it was created with, before any settings
        // are loaded.
        attributes_[kind]->CaptureDefaults();
    }
    Load(asmWords_, kAsmWords);
    Load(rplWords_, kRplWords);
    Load(sasmOpcodes_, kSasmOpcodes);
    SetDefaultFilter("HP48 Files (*.s,*.sou,*.a,*.hp)|*.s;*.sou;*.a;*.hp");
}

THighlighterAttributes* THP48Highlighter::AttributeAt(int index) const
{
    // An index outside 0 to kAttributeCount - 1 gives null. The attribute returned stays owned by
    // the highlighter.
    if (index < 0 || index >= kAttributeCount)
        return nullptr;
    return attributes_[static_cast<std::size_t>(index)].get();
}

// --- Settings ---------------------------------------------------------------------------------------

bool THP48Highlighter::SaveSettingsToRegistry(HKEY rootKey, std::string_view key)
{
    // An exception from the registry is reported as false, like an ordinary failure.
    try {
        TRegistry registry;
        registry.SetRootKey(rootKey);
        if (!registry.OpenKey(key, true))
            return false;
        // The SASM opcodes are not stored; they come from the built-in list.
        registry.WriteString("AsmKeyWordList", asmWords_.Text());
        registry.WriteString("RplKeyWordList", rplWords_.Text());
        bool written = true;
        // After the first failure the remaining attributes are not attempted, but the word lists
        // and attributes written before it stay in the registry.
        for (const auto& attribute : attributes_)
            written = written && attribute->SaveAttributeToRegistry(registry);
        registry.CloseKey();
        return written;
    } catch (const std::exception&) {
        return false;
    }
}

bool THP48Highlighter::LoadSettingsFromRegistry(HKEY rootKey, std::string_view key)
{
    try {
        TRegistry registry;
        registry.SetRootKey(rootKey);
        if (!registry.OpenKeyReadOnly(key))
            return false;
        // A missing value leaves the current list as it is.
        if (registry.ValueExists("AsmKeyWordList"))
            asmWords_.SetText(registry.ReadString("AsmKeyWordList"));
        if (registry.ValueExists("RplKeyWordList"))
            rplWords_.SetText(registry.ReadString("RplKeyWordList"));
        // Stops at the first attribute that fails. There is no way back: the word lists and the
        // attributes loaded so far keep their new values although the result is false.
        for (const auto& attribute : attributes_)
            if (!attribute->LoadAttributeFromRegistry(registry))
                return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void THP48Highlighter::Assign(const TCustomHighlighter& source)
{
    // Null when the source is a highlighter of another type, which is left to the base class.
    const auto* other = dynamic_cast<const THP48Highlighter*>(&source);
    if (!other) {
        TCustomHighlighter::Assign(source);
        return;
    }
    for (std::size_t kind = 0; kind < attributes_.size(); ++kind) {
        const THighlighterAttributes& theirs = *other->attributes_[kind];
        // Copies the look only; each attribute keeps its own name and the OnChange handler that
        // leads to this highlighter.
        attributes_[kind]->SetColorsAndStyle(theirs.Background(), theirs.Foreground(), theirs.Style());
    }
    asmWords_.SetText(other->asmWords_.Text());
    rplWords_.SetText(other->rplWords_.Text());
}

// --- Token protocol ---------------------------------------------------------------------------------

std::string_view THP48Highlighter::TokenText() const
{
    // A view of the kept line, not a copy, so it should be used before StartLine takes another
    // line.
    return {LineChars() + tokenPos_, static_cast<std::size_t>(run_ - tokenPos_)};
}

// range_ is deliberately absent from the reset, since a comment or a language goes on over the
// line end. The text must be kept before NextToken reads it, and the first token is ready on
// return.
void THP48Highlighter::StartLine(std::string_view line, std::int32_t)
{
    KeepLine(line);
    run_ = 0;
    atLineEnd_ = false;
    NextToken();
}

void THP48Highlighter::NextToken()
{
    tokenPos_ = run_;
    kind_ = Scan();
}

// --- Scanner ----------------------------------------------------------------------------------------

// Blanks are 1..32; a NUL inside the line is an ordinary character of a word.
bool THP48Highlighter::IsBlankAt(std::int32_t pos) const noexcept
{
    const auto c = static_cast<unsigned char>(At(pos));
    return c >= 1 && c <= 32;
}

void THP48Highlighter::SkipBlanks() noexcept
{
    while (!IsPastEnd(run_) && IsBlankAt(run_))
        ++run_;
}

std::string_view THP48Highlighter::SkipWord() noexcept
{
    // Gives an empty word when run_ does not stand on a word character; SasmLabelField relies on
    // this for lines that begin with a blank.
    const std::int32_t start = run_;
    while (IsWordAt(run_))
        ++run_;
    return {LineChars() + start, static_cast<std::size_t>(run_ - start)};
}

THP48TokenKind THP48Highlighter::Scan()
{
    // Tested before range_, so an empty line gives tkNull in every state and leaves the state
    // unchanged.
    if (IsPastEnd(run_)) {
        atLineEnd_ = true;
        return tkNull;
    }
    // Comments and SASM fields have routines of their own; only RPL and assembler text goes on to
    // the tests by character.
    switch (range_) {
    case rsComRpl:
        return RplCommentContinuation();
    case rssasm1:
        return SasmLabelField();
    case rssasm2:
        return SasmOpcodeField();
    case rssasm3:
        return SasmCommentField();
    case rsComAsm2:
        return AsmCommentContinuation('/');
    case rsComAsm1:
        return AsmCommentContinuation(')');
    default:
        break;
    }
    if (IsBlankAt(run_))
        return SpaceProc();
    switch (At(run_)) {
    case '%':
        return PercentProc();
    case '(':
        return ParenProc();
    case '/':
        return SlashProc();
    case '*':
        // In RPL a star in the first column makes the whole line a comment; anywhere else it
        // begins an ordinary word.
        if (run_ == 0 && range_ == rsRpl) {
            SkipToEnd();
            return tkRplComment;
        }
        break;
    default:
        break;
    }
    return WordProc();
}

THP48TokenKind THP48Highlighter::SpaceProc()
{
    SkipBlanks();
    // Blanks take the kind of the text around them and so its colours, as there is no separate
    // kind for space.
    switch (range_) {
    case rsRpl:
        return tkRpl;
    case rsComRpl:
        return tkRplComment;
    case rssasm1:
        return tksAsmKey;
    case rssasm2:
        return tksAsm;
    case rssasm3:
        return tksAsmComment;
    case rsAsm:
        return tkAsm;
    case rsComAsm2:
    case rsComAsm1:
        return tkAsmComment;
    }
    return tkNull;  // a stored value outside the states
}

THP48TokenKind THP48Highlighter::WordProc()
{
    const std::string_view word = SkipWord();
    if (range_ == rsAsm) {
        if (asmWords_.Find(word)) {
            // The closing word still counts as assembler; the new state applies from the next
            // token, which may be on the same line.
            if (word == "!RPL" || word == "ENDCODE")
                range_ = rsRpl;
            return tkAsmKey;
        }
        // A word that begins with a star is coloured as a key without being listed. Scan has ruled
        // out blanks and the line end, so there is a first character to test.
        return word.front() == '*' ? tkAsmKey : tkAsm;
    }
    if (!rplWords_.Find(word))
        return tkRpl;
    // The word is found in the RPL list but gets the colour of the language it opens.
    if (word == "CODEM" || word == "ASSEMBLEM") {
        range_ = rsAsm;
        return tkAsmKey;
    }
    if (word == "CODE" || word == "ASSEMBLE") {
        range_ = rssasm1;
        return tksAsmKey;
    }
    return tkRplKey;
}

THP48TokenKind THP48Highlighter::PercentProc()
{
    // Outside the assembler a '%' begins ordinary words, such as "%0=case" in the RPL list.
    if (range_ != rsAsm)
        return WordProc();
    SkipToEnd();
    return tkAsmComment;
}

THP48TokenKind THP48Highlighter::ParenProc()
{
    if (range_ == rsAsm && StartsField(run_) && At(run_ + 1) == '*' && !IsPastEnd(run_ + 1) && EndsField(run_ + 2)) {
        run_ += 2;
        range_ = rsComAsm1;
        return tkAsmComment;
    }
    // The same rule for RPL: a parenthesis joined to other text is part of a word and opens no
    // comment.
    if (range_ == rsRpl && StartsField(run_) && EndsField(run_ + 1)) {
        ++run_;
        range_ = rsComRpl;
        return tkRplComment;
    }
    return WordProc();
}

THP48TokenKind THP48Highlighter::SlashProc()
{
    if (range_ == rsAsm) {
        if (StartsField(run_) && At(run_ + 1) == '*' && !IsPastEnd(run_ + 1) && EndsField(run_ + 2)) {
            run_ += 2;
            range_ = rsComAsm2;
            return tkAsmComment;
        }
        if (At(run_ + 1) == '/' && !IsPastEnd(run_ + 1)) {
            SkipToEnd();
            return tkAsmComment;
        }
    }
    return WordProc();
}

THP48TokenKind THP48Highlighter::RplCommentContinuation()
{
    while (!IsPastEnd(run_)) {
        // The first ')' closes the comment wherever it stands, and is taken into it. Openers are
        // not counted: "( a (b) c )" ends after "b)", and "c" is RPL again.
        if (At(run_++) == ')') {
            range_ = rsRpl;
            break;
        }
    }
    return tkRplComment;
}

THP48TokenKind THP48Highlighter::AsmCommentContinuation(char closer)
{
    for (; !IsPastEnd(run_); ++run_)
        if (At(run_) == '*' && StartsField(run_) && At(run_ + 1) == closer && !IsPastEnd(run_ + 1) &&
            EndsField(run_ + 2)) {
            run_ += 2;
            range_ = rsAsm;
            break;
        }
    return tkAsmComment;
}

// A line of SASM is a label, an opcode with its operand, and a comment.
THP48TokenKind THP48Highlighter::SasmLabelField()
{
    if (At(run_) == '*') {
        // As the token is empty, the change of state is what moves the scan on; with the same
        // state Scan would come back here without end.
        range_ = rssasm3;  // an empty token; the comment follows
        return tksAsmComment;
    }
    const std::string_view label = SkipWord();
    if (label == "RPL" || label == "ENDCODE") {
        range_ = rsRpl;
        return tksAsmKey;
    }
    // The blanks join the label's token. A line that begins with blanks has an empty label, and
    // the token is those blanks alone.
    SkipBlanks();
    // With nothing after the label the next token is on a new line, which begins with a label
    // again.
    range_ = IsPastEnd(run_) ? rssasm1 : rssasm2;
    return tksAsmKey;
}

THP48TokenKind THP48Highlighter::SasmOpcodeField()
{
    SkipBlanks();
    // run_ counts from 0 and the column from 1: a word at run_ 29 is in column 30 and still an
    // opcode, one at run_ 30 begins the comment. The token may be empty here, and again the new
    // state moves the scan on.
    if (run_ + 1 > kOpcodeFieldEnd) {
        range_ = rssasm3;
        return tksAsm;
    }
    const std::string_view opcode = SkipWord();
    if (opcode == "ENDCODE" || opcode == "RPL") {
        range_ = rsRpl;
        return tksAsmKey;
    }
    // An opcode not in the list takes the next word as its operand, all in one token: "GOTO next
    // text" gives "GOTO next  " and then the comment. "RTN  text" stops after "RTN", and the
    // blanks go to the comment.
    if (!sasmOpcodes_.Find(opcode)) {
        SkipBlanks();
        SkipWord();
        SkipBlanks();
    }
    range_ = IsPastEnd(run_) ? rssasm1 : rssasm3;
    return tksAsm;
}

THP48TokenKind THP48Highlighter::SasmCommentField()
{
    SkipToEnd();
    // The comment takes the rest of the line, so the next line starts at its label field.
    range_ = rssasm1;
    return tksAsmComment;
}

}  // namespace vor
