#include "highlight/lang/kix.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TKixTokenKind;

constexpr THighlighterInfo kInfo{
    .LanguageName = "KiXtart script",
    .DefaultFilter = "KiXtart scripts (*.kix)|*.kix",
    .SampleSource = "; Connects the drives of the user's groups\n"
                    "CLS\n"
                    "? \"Good morning, \" + @FULLNAME\n"
                    "$Count = 0\n"
                    "IF INGROUP(\"Sales\") = 1\n"
                    "    USE S: \"\\\\server\\sales\"\n"
                    "    $Count = $Count + 1\n"
                    "ENDIF\n"
                    "IF $Count = 0 GOTO End\n"
                    "SLEEP 2\n",
    .FilterStoredWhenChanged = true,
};

constexpr const TLetterValues& kValues = kAnyCaseLetterValues;
constexpr int kKeywordHashes = 274;

struct TKeyword {
    int hash;
    std::string_view word;
};

// Class "Key", by hash.
constexpr TKeyword kKeywords[] = {
    {7, "CD"}, {15, "IF"}, {17, "MD"}, {18, "BIG"}, {19, "DO"}, {21, "DEL"}, {21, "AT"}, {22, "GO"},
    {22, "RD"}, {23, "ASC"}, {25, "LM"}, {26, "DIM"}, {28, "BEEP"}, {28, "CASE"}, {28, "CALL"}, {29, "CHR"},
    {30, "DAY"}, {30, "DATE"}, {31, "DIR"}, {31, "LEN"}, {32, "SID"}, {32, "GET"}, {34, "CLS"}, {35, "VAL"},
    {36, "RND"}, {37, "BREAK"}, {38, "DOS"}, {38, "RAS"}, {38, "ENDIF"}, {40, "LCASE"}, {41, "ELSE"},
    {41, "BOX"}, {44, "KIX"}, {44, "SET"}, {45, "USE"}, {47, "TIME"}, {49, "YEAR"}, {49, "UCASE"},
    {49, "GLOBAL"}, {50, "ADDKEY"}, {50, "OPEN"}, {51, "GETS"}, {52, "PWAGE"}, {53, "RUN"}, {53, "SITE"},
    {54, "PLAY"}, {54, "CLOSE"}, {55, "SRND"}, {56, "DOMAIN"}, {56, "SETL"}, {56, "SHELL"}, {57, "WHILE"},
    {57, "SMALL"}, {57, "SETM"}, {57, "GOTO"}, {57, "SLEEP"}, {58, "COOKIE1"}, {58, "LOOP"}, {58, "EXIT"},
    {59, "COPY"}, {61, "LOGOFF"}, {62, "DELKEY"}, {63, "COLOR"}, {64, "GOSUB"}, {64, "SELECT"}, {65, "PRIV"},
    {67, "QUIT"}, {68, "LDOMAIN"}, {68, "READLINE"}, {69, "DELTREE"}, {69, "INWIN"}, {70, "LDRIVE"},
    {70, "MONTH"}, {70, "ADDRESS"}, {72, "MDAYNO"}, {72, "HOMEDIR"}, {72, "LTRIM"}, {73, "CURDIR"},
    {73, "LOADKEY"}, {74, "WKSTA"}, {74, "ERROR"}, {76, "LOADHIVE"}, {76, "USERID"}, {76, "UNTIL"},
    {77, "EXIST"}, {78, "RTRIM"}, {79, "FLUSHKB"}, {80, "INSTR"}, {82, "WDAYNO"}, {82, "DELVALUE"},
    {83, "COMMENT"}, {83, "EXECUTE"}, {84, "DECTOHEX"}, {84, "YDAYNO"}, {84, "FULLNAME"}, {85, "SETASCII"},
    {86, "DISPLAY"}, {86, "HOMESHR"}, {87, "ENDSELECT"}, {88, "SAVEKEY"}, {89, "READVALUE"},
    {90, "MAXPWAGE"}, {91, "SETTIME"}, {93, "SERROR"}, {94, "READTYPE"}, {94, "ENUMKEY"}, {95, "LANROOT"},
    {95, "IPADDRESS"}, {95, "HOSTNAME"}, {96, "RETURN"}, {97, "SYSLANG"}, {97, "USERLANG"},
    {99, "HOMEDRIVE"}, {99, "WUSERID"}, {99, "MONTHNO"}, {99, "LSERVER"}, {99, "SUBSTR"}, {100, "LOGEVENT"},
    {100, "INGROUP"}, {102, "SENDKEYS"}, {104, "OLECALLFUNC"}, {105, "RSERVER"}, {108, "SETFOCUS"},
    {109, "STARTDIR"}, {110, "MESSAGEBOX"}, {111, "SENDMESSAGE"}, {111, "UNLOADHIVE"}, {111, "GETFILETIME"},
    {112, "OLECALLPROC"}, {114, "ENUMVALUE"}, {115, "WRITELINE"}, {115, "PASSWORD"}, {116, "SCRIPTDIR"},
    {118, "EXISTKEY"}, {119, "GETDISKSPACE"}, {119, "OLEGETOBJECT"}, {120, "LONGHOMEDIR"},
    {123, "GETFILESIZE"}, {123, "GETFILEATTR"}, {124, "SHUTDOWN"}, {127, "SETCONSOLE"}, {130, "ENUMGROUP"},
    {135, "SETFILEATTR"}, {136, "WRITEVALUE"}, {139, "OLECREATEOBJECT"}, {139, "CLEAREVENTLOG"},
    {140, "OLEENUMOBJECT"}, {144, "ADDPROGRAMITEM"}, {148, "SETWALLPAPER"}, {152, "OLERELEASEOBJECT"},
    {154, "BACKUPEVENTLOG"}, {156, "DELPROGRAMITEM"}, {161, "OLEGETSUBOBJECT"}, {166, "GETFILEVERSION"},
    {169, "COMPAREFILETIMES"}, {173, "ENUMLOCALGROUP"}, {174, "ADDPROGRAMGROUP"}, {177, "PRIMARYGROUP"},
    {186, "DELPROGRAMGROUP"}, {195, "REDIRECTOUTPUT"}, {196, "READPROFILESTRING"}, {197, "OLEGETPROPERTY"},
    {213, "SETDEFAULTPRINTER"}, {221, "ADDPRINTERCONNECTION"}, {222, "OLEPUTPROPERTY"},
    {230, "SHOWPROGRAMGROUP"}, {233, "DELPRINTERCONNECTION"}, {243, "WRITEPROFILESTRING"},
    {273, "EXPANDENVIRONMENTVARS"},
};

static_assert(std::size(kKeywords) == 169);
static_assert(KeywordsHashedBy(kKeywords, kValues), "a keyword is listed under the wrong hash");

constexpr TKeywordTable<kKeywordHashes, TKeyword> kKeywordTable(kKeywords);

}  // namespace

constexpr TKixHighlighter::TDispatchTable TKixHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TKixHighlighter::IdentProc, &TKixHighlighter::OtherProc);
    auto& r = table.routines;
    r['"'] = &TKixHighlighter::StringProc;
    r['\''] = &TKixHighlighter::StringProc;
    r['#'] = &TKixHighlighter::StringProc;
    r['$'] = &TKixHighlighter::VariableProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TKixHighlighter::NumberProc;
    r[';'] = &TKixHighlighter::CommentProc;
    r['?'] = &TKixHighlighter::PrintProc;
    r['@'] = &TKixHighlighter::MacroProc;
    return table;
}();

TKixHighlighter::TKixHighlighter() : TCatalogueScanner(kInfo, kDispatch) {}

// --- Scanner routines -------------------------------------------------------------------------------

// Between double quotes, single quotes or '#' signs, without escapes; a string ends with its line.
void TKixHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeNone);
}

void TKixHighlighter::PrefixedWordProc(TKixTokenKind kind)
{
    tokenKind_ = kind;
    ++run_;
    SkipChars(kIdentChars);
}

// $name is a variable, @name a macro.
void TKixHighlighter::VariableProc() { PrefixedWordProc(tokVariable); }
void TKixHighlighter::MacroProc() { PrefixedWordProc(tokMiscellaneous); }

void TKixHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    run_ = DecimalNumberEnd(line_, run_);
}

void TKixHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// '?' is the command that starts a new output line.
void TKixHighlighter::PrintProc() { CharTokenProc(tokKey); }

void TKixHighlighter::IdentProc()
{
    std::int32_t length = 0;
    const int hash = HashRun(line_ + run_, kIdentChars, kValues, kKeywordHashes, length);
    tokenKind_ = kKeywordTable.Find(hash, line_ + run_, length, SameIgnoringCase) ? tokKey : tokIdentifier;
    run_ += length;
}

void TKixHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
