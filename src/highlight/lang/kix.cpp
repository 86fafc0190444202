/*
 * Cuts a line of KiXtart script into tokens by the first character of each. kDispatch maps that
 * character to a routine, which sets tokenKind_ and moves run_ behind the token; words fall to
 * IdentProc and leftover punctuation to OtherProc. Words are looked up in a hash table worked out
 * at compile time from kKeyWords. The routines here leave no state behind for the next line, so a
 * line can be scanned without the ones before it.
 */
#include "highlight/lang/kix.h"

#include "highlight/tokenshapes.h"
#include "highlight/wordclasses.h"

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
    .Comments = {";", "", ""},
};

// "Key" (169), in stored order.
constexpr std::string_view kKeyWords[] = {
    "CD", "IF", "MD", "BIG", "DO", "DEL", "AT", "GO", "RD", "ASC", "LM", "DIM", "BEEP", "CASE", "CALL", "CHR",
    "DAY", "DATE", "DIR", "LEN", "SID", "GET", "CLS", "VAL", "RND", "BREAK", "DOS", "RAS", "ENDIF", "LCASE", "ELSE",
    "BOX", "KIX", "SET", "USE", "TIME", "YEAR", "UCASE", "GLOBAL", "ADDKEY", "OPEN", "GETS", "PWAGE", "RUN", "SITE",
    "PLAY", "CLOSE", "SRND", "DOMAIN", "SETL", "SHELL", "WHILE", "SMALL", "SETM", "GOTO", "SLEEP", "COOKIE1",
    "LOOP", "EXIT", "COPY", "LOGOFF", "DELKEY", "COLOR", "GOSUB", "SELECT", "PRIV", "QUIT", "LDOMAIN", "READLINE",
    "DELTREE", "INWIN", "LDRIVE", "MONTH", "ADDRESS", "MDAYNO", "HOMEDIR", "LTRIM", "CURDIR", "LOADKEY", "WKSTA",
    "ERROR", "LOADHIVE", "USERID", "UNTIL", "EXIST", "RTRIM", "FLUSHKB", "INSTR", "WDAYNO", "DELVALUE", "COMMENT",
    "EXECUTE", "DECTOHEX", "YDAYNO", "FULLNAME", "SETASCII", "DISPLAY", "HOMESHR", "ENDSELECT", "SAVEKEY",
    "READVALUE", "MAXPWAGE", "SETTIME", "SERROR", "READTYPE", "ENUMKEY", "LANROOT", "IPADDRESS", "HOSTNAME",
    "RETURN", "SYSLANG", "USERLANG", "HOMEDRIVE", "WUSERID", "MONTHNO", "LSERVER", "SUBSTR", "LOGEVENT", "INGROUP",
    "SENDKEYS", "OLECALLFUNC", "RSERVER", "SETFOCUS", "STARTDIR", "MESSAGEBOX", "SENDMESSAGE", "UNLOADHIVE",
    "GETFILETIME", "OLECALLPROC", "ENUMVALUE", "WRITELINE", "PASSWORD", "SCRIPTDIR", "EXISTKEY", "GETDISKSPACE",
    "OLEGETOBJECT", "LONGHOMEDIR", "GETFILESIZE", "GETFILEATTR", "SHUTDOWN", "SETCONSOLE", "ENUMGROUP",
    "SETFILEATTR", "WRITEVALUE", "OLECREATEOBJECT", "CLEAREVENTLOG", "OLEENUMOBJECT", "ADDPROGRAMITEM",
    "SETWALLPAPER", "OLERELEASEOBJECT", "BACKUPEVENTLOG", "DELPROGRAMITEM", "OLEGETSUBOBJECT", "GETFILEVERSION",
    "COMPAREFILETIMES", "ENUMLOCALGROUP", "ADDPROGRAMGROUP", "PRIMARYGROUP", "DELPROGRAMGROUP", "REDIRECTOUTPUT",
    "READPROFILESTRING", "OLEGETPROPERTY", "SETDEFAULTPRINTER", "ADDPRINTERCONNECTION", "OLEPUTPROPERTY",
    "SHOWPROGRAMGROUP", "DELPRINTERCONNECTION", "WRITEPROFILESTRING", "EXPANDENVIRONMENTVARS"
};

constexpr TWordClass<TKixTokenKind> kWordClasses[] = {{tokKey, kKeyWords}};
// Word count and table limit are both derived from kWordClasses, so a word added to kKeyWords
// needs no other constant changed.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TKixTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

}  // namespace

constexpr TKixHighlighter::TDispatchTable TKixHighlighter::kDispatch = [] {
    // The defaults come first and the entries below overwrite them; in the other order the digits
    // and signs would lose their own routines.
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

// Steps over the prefix unconditionally, so a '$' or '@' with no word behind it still makes a
// token of one character and the scan moves on.
void TKixHighlighter::PrefixedWordProc(TKixTokenKind kind)
{
    tokenKind_ = kind;
    ++run_;
    SkipChars(kIdentChars);
}

// $name is a variable, @name a macro.
void TKixHighlighter::VariableProc() { PrefixedWordProc(tokVariable); }
// No word list is consulted: @FULLNAME is a macro whatever its name, while a bare FULLNAME goes
// through IdentProc and is a key.
void TKixHighlighter::MacroProc() { PrefixedWordProc(tokMiscellaneous); }

void TKixHighlighter::NumberProc()
{
    // Only a digit leads here. A sign in front has no entry of its own, so -5 is two tokens.
    tokenKind_ = tokNumber;
    run_ = DecimalNumberEnd(line_, run_);
}

void TKixHighlighter::CommentProc()
{
    // A ';' inside a string does not get here, because StringProc has already moved run_ past it.
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// '?' is the command that starts a new output line.
void TKixHighlighter::PrintProc() { CharTokenProc(tokKey); }

void TKixHighlighter::IdentProc()
{
    // The list is in capitals, but TLetterCase::Any lets endif and EndIf match ENDIF.
    tokenKind_ = ScanWord(kWords, kIdentChars, TLetterCase::Any) ? tokKey : tokIdentifier;
}

// Takes what has no routine of its own, such as the '=' in $Count = 0, and gives it the identifier
// kind.
void TKixHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
