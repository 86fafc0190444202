#include "highlight/lang/inno.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TInnoTokenKind;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Inno Setup script",
    .DefaultFilter = "Inno Setup Script Files (*.iss)|*.iss",
    .SampleSource = "; Installs the program and its read-me\n"
                    "[Setup]\n"
                    "AppName=My Program\n"
                    "AppVerName=My Program version 1.5\n"
                    "DefaultDirName={pf}\\My Program\n"
                    "UninstallDisplayIcon={app}\\MyProg.exe\n"
                    "\n"
                    "[Files]\n"
                    "Source: \"MyProg.exe\"; DestDir: \"{app}\"\n"
                    "Source: \"Readme.txt\"; DestDir: \"{app}\"; Flags: isreadme\n"
                    "\n"
                    "[Registry]\n"
                    "Root: HKCU; Subkey: \"Software\\My Company\"; ValueType: string; Flags: uninsdeletekey\n",
};

// The constructor and IdentProc must hash with the same letter values, or stored words would not
// be found; naming the table once here keeps them together.
constexpr const TLetterValues& kValues = kAnyCaseLetterValues;

// Class "Reserved word", in stored order.
constexpr std::string_view kReservedWords =
    "AdminPrivilegesRequired,AllowNoIcons,AllowRootDirectory,AllowUNCPath,AlwaysCreateUninstallIcon,"
    "AlwaysRestart,AlwaysShowComponentsList,AlwaysShowDirOnReadyPage,AlwaysShowGroupOnReadyPage,"
    "AlwaysUsePersonalGroup,AppCopyright,AppId,AppMutex,AppName,AppPublisher,AppPublisherURL,AppSupportURL,"
    "AppUpdatesURL,AppVerName,AppVersion,Attribs,BackColor,BackColor2,BackColorDirection,BackSolid,Bits,"
    "ChangesAssociations,Check,CodeFile,Comment,Components,Compression,CompressLevel,CopyMode,CreateAppDir,"
    "CreateUninstallRegKey,DefaultDirName,DefaultGroupName,Description,DestDir,DestName,DirExistsWarning,"
    "DisableAppendDir,DisableDirExistsWarning,DisableDirPage,DisableFinishedPage,DisableProgramGroupPage,"
    "DisableReadyMemo,DisableReadyPage,DisableStartupPrompt,DiskClusterSize,DiskSize,DiskSpaceMBLabel,"
    "DiskSpanning,DontMergeDuplicateFiles,EnableDirDoesntExistWarning,ExtraDiskSpaceRequired,Filename,Flags,"
    "FlatComponentsList,FontInstall,GroupDescription,HotKey,IconFilename,IconIndex,InfoAfterFile,"
    "InfoBeforeFile,InstallMode,InternalCompressLevel,Key,LicenseFile,MessagesFile,MinVersion,Name,"
    "OnlyBelowVersion,OutputBaseFilename,OutputDir,OverwriteUninstRegEntries,Parameters,Password,"
    "ReserveBytes,Root,RunOnceId,Section,ShowComponentSizes,Source,SourceDir,StatusMsg,Subkey,Tasks,Type,"
    "Types,UninstallDisplayIcon,UninstallDisplayName,UninstallFilesDir,UninstallIconName,UninstallLogMode,"
    "UninstallStyle,Uninstallable,UpdateUninstallLogAppName,UsePreviousAppDir,UsePreviousGroup,"
    "UsePreviousTasks,UsePreviousSetupType,UseSetupLdr,ValueData,ValueName,ValueType,WindowResizable,"
    "WindowShowCaption,WindowStartMaximized,WindowVisible,WizardImageBackColor,WizardImageFile,"
    "WizardSmallImageFile,WizardStyle,WorkingDir";

// Parameter values, painted with the "Preprocessor" attribute, in stored order.
constexpr std::string_view kParameters =
    "HKCC,HKCR,HKCU,HKLM,HKU,alwaysoverwrite,alwaysskipifsameorolder,append,binary,classic,closeonexit,"
    "comparetimestampalso,confirmoverwrite,createkeyifdoesntexist,createonlyiffileexists,"
    "createvalueifdoesntexist,deleteafterinstall,deletekey,deletevalue,dirifempty,dontcloseonexit,"
    "dontcreatekey,disablenouninstallwarning,dword,exclusive,expandsz,external,files,filesandordirs,fixed,"
    "fontisnttruetype,iscustom,isreadme,modern,multisz,new,noerror,none,normal,nowait,onlyifdestfileexists,"
    "onlyifdoesntexist,overwrite,overwritereadonly,postinstall,preservestringtype,regserver,regtypelib,"
    "restart,restartreplace,runmaximized,runminimized,sharedfile,shellexec,showcheckbox,skipifnotsilent,"
    "skipifsilent,silent,skipifdoesntexist,skipifsourcedoesntexist,unchecked,uninsalwaysuninstall,"
    "uninsclearvalue,uninsdeleteentry,uninsdeletekey,uninsdeletekeyifempty,uninsdeletesection,"
    "uninsdeletesectionifempty,uninsdeletevalue,uninsneveruninstall,useapppaths,verysilent,waituntilidle";

}  // namespace

constexpr TInnoHighlighter::TDispatchTable TInnoHighlighter::kDispatch = [] {
    // Characters without an entry of their own below, such as a backslash, fall to OtherProc.
    TDispatchTable table = FamilyDispatch(&TInnoHighlighter::IdentProc, &TInnoHighlighter::OtherProc);
    auto& r = table.routines;
    r['"'] = &TInnoHighlighter::StringProc;
    // A string_view leaves out the literal's closing null; looping over the bare literal would
    // also overwrite the entry for character 0. The unsigned type keeps the index from being
    // negative.
    for (const unsigned char c : std::string_view("#(),:"))
        r[c] = &TInnoHighlighter::SymbolProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TInnoHighlighter::NumberProc;
    r[';'] = &TInnoHighlighter::SemicolonProc;
    r['='] = &TInnoHighlighter::ValueProc;
    r['['] = &TInnoHighlighter::SectionProc;
    r['{'] = &TInnoHighlighter::ConstantProc;
    return table;
}();

TInnoHighlighter::TInnoHighlighter() : TCatalogueScanner(kInfo, kDispatch)
{
    const auto add = [this](TCustomHighlighter*, std::string_view word, int kind) {
        keywords_.AddEntry(HashOf(word, kValues), std::make_unique<TVorHashEntry>(std::string(word), kind));
    };
    const TVorCharSet wordChars = CharSetOf(kIdentChars);
    ForEachKeyword(static_cast<int>(tokKey), kReservedWords, wordChars, add, this);
    ForEachKeyword(static_cast<int>(tokParameter), kParameters, wordChars, add, this);
    ForEachKeyword(static_cast<int>(tokKeyOrParameter), "string", wordChars, add, this);
}

void TInnoHighlighter::StartLine(std::string_view line, std::int32_t lineIndex)
{
    headEnd_ = 0;
    unclosedBraceUntil_ = 0;
    while (headEnd_ < static_cast<std::int32_t>(line.size()) && IsBlank(static_cast<unsigned char>(line[headEnd_])))
        ++headEnd_;
    TScanningHighlighter::StartLine(line, lineIndex);
}

TInnoTokenKind TInnoHighlighter::ReportedKind() const noexcept
{
    // stringIsKey_ is read just for the double kind, for which IdentProc has set it afresh; a
    // value left from an earlier word does no harm with other kinds.
    if (tokenKind_ != tokKeyOrParameter)
        return tokenKind_;
    return stringIsKey_ ? tokKey : tokParameter;
}

// --- Scanner routines -------------------------------------------------------------------------------

// A doubled quote stays inside; a string ends with its line.
void TInnoHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeDoubled);
}

void TInnoHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    // Only digits are taken, so the dot in 1.5 ends the first number and the 5 begins another.
    SkipChars(kDigits);
}

// A ';' at the head of a line begins a comment; elsewhere it parts the parameters of an entry.
void TInnoHighlighter::SemicolonProc()
{
    // In an entry such as Source: "a"; Flags: isreadme the ';' is not at the head, so it becomes a
    // one-character identifier token and the scan goes on with Flags.
    if (run_ != headEnd_) {
        OtherProc();
        return;
    }
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// The value of a directive: from the '=' to the end of the line.
void TInnoHighlighter::ValueProc()
{
    // The '=' is part of the string token, and nothing after it is looked at: in
    // DefaultDirName={pf}\My Program the constant is painted as string, too. The place of the '='
    // is not tested, so the first one met outside another token takes the rest of the line.
    tokenKind_ = tokString;
    SkipToLineBreak();
}

// A section name in brackets at the head of a line; the token ends after the ']' or with the line.
void TInnoHighlighter::SectionProc()
{
    if (run_ != headEnd_) {
        OtherProc();
        return;
    }
    tokenKind_ = tokSection;
    SkipPast("]");
}

// A constant in braces such as {app}; a brace without its closing one on the line stands alone.
void TInnoHighlighter::ConstantProc()
{
    if (run_ < unclosedBraceUntil_) {
        OtherProc();
        return;
    }
    const TShapeEnd constant = DelimitedEnd(line_, lineLength_, run_, "}");
    if (!constant.closed) {
        unclosedBraceUntil_ = constant.end;
        OtherProc();
        return;
    }
    tokenKind_ = tokConstant;
    run_ = constant.end;
}

void TInnoHighlighter::IdentProc()
{
    std::int32_t length = 0;
    // HashRun also reports the length of the word, which the lookup needs and which moves run_
    // afterwards, whether or not the word is known. The comparison ignores letter case, so appname
    // is found as AppName.
    const int hash = HashRun(line_ + run_, kIdentChars, kValues, keywords_.Count(), length);
    const TVorHashEntry* keyword = FindInChain(keywords_, hash, line_ + run_, length, SameIgnoringCase);
    tokenKind_ = keyword ? static_cast<TInnoTokenKind>(keyword->Kind()) : tokIdentifier;
    run_ += length;
    if (tokenKind_ == tokKeyOrParameter) {
        // The look ahead uses its own position, so the blanks it passes are left for a space
        // token. In "String : x" run_ is 6 and next stops at 7 on the ':', making the word a key;
        // in "ValueType: string; Flags" it stops on the ';', making it a parameter.
        std::int32_t next = run_;
        while (IsBlank(Char(next)))
            ++next;
        stringIsKey_ = line_[next] == ':' || line_[next] == '=';
    }
}

// Takes one character as an identifier, also for the ';', '[' and '{' that their own routines turn
// down.
void TInnoHighlighter::OtherProc() { CharTokenProc(tokIdentifier); }

}  // namespace vor
