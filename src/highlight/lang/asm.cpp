/*
 * Splits lines of x86 assembly into tokens for highlighting. The constructor fills a hash list
 * with the instruction names; after that a table indexed by character picks the routine for each
 * token, which sets tokenKind_ and moves run_ past the text. IdentProc hashes a word while it
 * measures it and then searches the list for it. No state is carried from line to line, since
 * comments and strings end with their line.
 */
#include "highlight/lang/asm.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TAsmTokenKind;

constexpr THighlighterInfo kInfo{
    .LanguageName = "x86 assembly language",
    .DefaultFilter = "x86 Assembly Files (*.asm)|*.ASM",
    .SampleSource = "; Writes a greeting and ends the program\n"
                    "        .model small\n"
                    "        .data\n"
                    "msg     db 'Hello, world', 13, 10, '$'\n"
                    "        .code\n"
                    "start:  mov ax, @data\n"
                    "        mov ds, ax\n"
                    "        lea dx, msg         ; the text\n"
                    "        mov ah, 09h\n"
                    "        int 21h\n"
                    "        mov ax, 4C00h\n"
                    "        int 21h\n"
                    "        end start\n",
    .FilterStoredWhenChanged = true,
    .Comments = {";", "", ""},
};

// Used both when the constructor stores a word and when IdentProc looks one up. The two must
// agree, or stored words would not be found.
constexpr const TLetterValues& kValues = kAnyCaseLetterValues;

// Class "Reserved word", in stored order.
constexpr std::string_view kKeywords =
    "aaa,aad,aam,adc,add,and,arpl,bound,bsf,bsr,bswap,bt,btc,btr,bts,call,cbw,cdq,clc,cld,cli,clts,cmc,cmp,"
    "cmps,cmpsb,cmpsd,cmpsw,cmpxchg,cwd,cwde,daa,das,dec,div,emms,enter,f2xm1,fabs,fadd,faddp,fbld,fbstp,"
    "fchs,fclex,fcmovb,fcmovbe,fcmove,fcmovnb,fcmovnbe,fcmovne,fcmovnu,fcmovu,fcom,fcomi,fcomip,fcomp,"
    "fcompp,fcos,fdecstp,fdiv,fdivp,fdivr,fdivrp,femms,ffree,fiadd,ficom,ficomp,fidiv,fidivr,fild,fimul,"
    "fincstp,finit,fist,fistp,fisub,fisubr,fld,fld1,fldcw,fldenv,fldl2e,fldl2t,fldlg2,fldln2,fldpi,fldz,"
    "fmul,fmulp,fnclex,fninit,fnop,fnsave,fnstcw,fnstenv,fnstsw,fpatan,fprem1,fptan,frndint,frstor,fsave,"
    "fscale,fsin,fsincos,fsqrt,fst,fstcw,fstenv,fstp,fstsw,fsub,fsubp,fsubr,fsubrp,ftst,fucom,fucomi,"
    "fucomip,fucomp,fucompp,fwait,fxch,fxtract,fyl2xp1,hlt,idiv,imul,in,inc,ins,insb,insd,insw,int,into,"
    "invd,invlpg,iret,iretd,iretw,ja,jae,jb,jbe,jc,jcxz,je,jecxz,jg,jge,jl,jle,jmp,jna,jnae,jnb,jnbe,jnc,"
    "jne,jng,jnge,jnl,jnle,jno,jnp,jns,jnz,jo,jp,jpe,jpo,js,jz,lahf,lar,lds,lea,leave,les,lfs,lgdt,lgs,lidt,"
    "lldt,lmsw,lock,lods,lodsb,lodsd,lodsw,loop,loope,loopne,loopnz,loopz,lsl,lss,ltr,mov,movd,movq,movs,"
    "movsb,movsd,movsw,movsx,movzx,mul,neg,nop,not,or,out,outs,outsb,outsd,outsw,packssdw,packsswb,packuswb,"
    "paddb,paddd,paddsb,paddsw,paddusb,paddusw,paddw,pand,pandn,pavgusb,pcmpeqb,pcmpeqd,pcmpeqw,pcmpgtb,"
    "pcmpgtd,pcmpgtw,pf2id,pfacc,pfadd,pfcmpeq,pfcmpge,pfcmpgt,pfmax,pfmin,pfmul,pfrcp,pfrcpit1,pfrcpit2,"
    "pfrsqit1,pfrsqrt,pfsub,pfsubr,pi2fd,pmaddwd,pmulhrw,pmulhw,pmullw,pop,popa,popad,popaw,popf,popfd,"
    "popfw,por,prefetch,prefetchw,pslld,psllq,psllw,psrad,psraw,psrld,psrlq,psrlw,psubb,psubd,psubsb,psubsw,"
    "psubusb,psubusw,psubw,punpckhbw,punpckhdq,punpckhwd,punpcklbw,punpckldq,punpcklwd,push,pusha,pushad,"
    "pushaw,pushf,pushfd,pushfw,pxor,rcl,rcr,rep,repe,repne,repnz,repz,ret,rol,ror,sahf,sal,sar,sbb,scas,"
    "scasb,scasd,scasw,seta,setae,setb,setbe,setc,sete,setg,setge,setl,setle,setna,setnae,setnb,setnbe,"
    "setnc,setne,setng,setnge,setnl,setnle,setno,setnp,setns,setnz,seto,setp,setpo,sets,setz,sgdt,shl,shld,"
    "shr,shrd,sidt,sldt,smsw,stc,std,sti,stos,stosb,stosd,stosw,str,sub,test,verr,verw,wait,wbinvd,xadd,"
    "xchg,xlat,xlatb,xor";

// Numbers run over digits, the hexadecimal letters and the radix letters (0x1F, 0FFh, 17o, 101q).
constexpr TCharTable kNumberChars = kHexDigits | CharsOf("HhOoQqXx");

}  // namespace

constexpr TAsmHighlighter::TDispatchTable TAsmHighlighter::kDispatch = [] {
    // OtherProc is the fallback here and yields identifiers, so each operator character that
    // should be a symbol has to be named below.
    TDispatchTable table = FamilyDispatch(&TAsmHighlighter::IdentProc, &TAsmHighlighter::OtherProc);
    auto& r = table.routines;
    r['"'] = &TAsmHighlighter::StringProc;
    r['\''] = &TAsmHighlighter::StringProc;
    // '#' and ';' begin a comment on their own, while '/' needs a second slash and therefore has a
    // routine that looks ahead.
    r['#'] = &TAsmHighlighter::CommentProc;
    r[';'] = &TAsmHighlighter::CommentProc;
    for (const unsigned char c : std::string_view("&()*+-.:=^{}"))
        r[c] = &TAsmHighlighter::SymbolProc;
    r['/'] = &TAsmHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TAsmHighlighter::NumberProc;
    r['<'] = &TAsmHighlighter::LowerProc;
    r['>'] = &TAsmHighlighter::GreaterProc;
    return table;
}();

TAsmHighlighter::TAsmHighlighter() : TCatalogueScanner(kInfo, kDispatch)
{
    // Each word of the comma-separated list becomes an entry with its own copy of the text, and
    // the list takes ownership of it. The entry also records the kind, but IdentProc only asks
    // whether an entry was found; a second class of words would need IdentProc to read the kind
    // from the entry.
    ForEachKeyword(static_cast<int>(tokKey), kKeywords, CharSetOf(kIdentChars),
                   [this](TCustomHighlighter*, std::string_view word, int kind) {
                       keywords_.AddEntry(HashOf(word, kValues), std::make_unique<TVorHashEntry>(std::string(word), kind));
                   },
                   this);
}

// --- Scanner routines -------------------------------------------------------------------------------

// No escapes; a string ends with its line.
void TAsmHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeNone);
}

void TAsmHighlighter::CommentProc()
{
    // SlashProc also comes here with run_ still on the first slash, so both slashes belong to the
    // comment.
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// Two slashes begin a line comment; one is a symbol.
void TAsmHighlighter::SlashProc()
{
    // For a '/' at the end of the line this reads the position just after the text, so line_ must
    // be readable there.
    if (line_[run_ + 1] == '/')
        CommentProc();
    else
        SymbolProc();
}

// <, <=, <> and <<; >, >= and >>.
void TAsmHighlighter::LowerProc()
{
    tokenKind_ = tokSymbol;
    // At most one follower is taken: "<<=" gives "<<" and then "=".
    run_ = OperatorEnd(line_, lineLength_, run_, "=><");
}

void TAsmHighlighter::GreaterProc()
{
    tokenKind_ = tokSymbol;
    // '<' is not among the followers, so "><" is two symbols, while "<>" is one.
    run_ = OperatorEnd(line_, lineLength_, run_, "=>");
}

void TAsmHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    // The characters are not checked for making sense together: "4C00h" is one token, but so is
    // "12xq". A point is not in the set, so "1.5" becomes a number, a symbol and a number. Only a
    // digit leads here, which makes "FFh" an identifier and "0FFh" a number.
    SkipChars(kNumberChars);
}

void TAsmHighlighter::IdentProc()
{
    std::int32_t length = 0;
    // One pass yields both the hash and, through the last argument, the length of the word.
    const int hash = HashRun(line_ + run_, kIdentChars, kValues, keywords_.Count(), length);
    // Different words can share a hash, so the text is compared as well, ignoring case to match
    // the letter values. In "MOV ax, 1" the first word is found as mov; ax is not in the list and
    // becomes an identifier.
    tokenKind_ = FindInChain(keywords_, hash, line_ + run_, length, SameIgnoringCase) ? tokKey : tokIdentifier;
    // Moved only now, because the search above still needs line_ + run_ to point at the start of
    // the word.
    run_ += length;
}

// Commas, brackets and every other character are identifiers of their own.
void TAsmHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
