/*
 * Builds the program's configured highlighters from one static table. A row names a registered
 * class and may add a file filter and a function with further settings. CreateHighlighterComponent
 * looks the class up by name, creates an instance, then applies the filter and the settings in
 * that order; CreateHighlighterComponents does this for the whole table. The settings functions
 * cast without a check, so a row must pair its class name with the function written for that
 * class.
 */
#include "app/highlightercomponents.h"

#include <stdexcept>
#include <string>

#include "base/color.h"
#include "highlight/highlighterlist.h"
#include "highlight/lang/cpp.h"
#include "highlight/lang/galaxy.h"
#include "highlight/lang/general.h"
#include "highlight/lang/hp48.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/php.h"
#include "highlight/lang/sql.h"
#include "highlight/lang/xml.h"

namespace vor {

namespace {

// Sets the foreground of six attributes; whatever is not named here keeps the class default. The
// same holds for the other colour functions below.
void ConfigureCpp(TCustomHighlighter& h)
{
    // The cast is unchecked and rests on the table: this function belongs to the row whose class
    // name is "TCppHighlighter". Putting it in a row of an unrelated class would be undefined
    // behaviour, with no error at the lookup.
    auto& cpp = static_cast<TCppHighlighter&>(h);
    cpp.CommentAttri()->SetForeground(clGreen);
    cpp.DirecAttri()->SetForeground(clMaroon);
    cpp.IdentifierAttri()->SetForeground(clNavy);
    cpp.InvalidAttri()->SetForeground(clRed);
    cpp.NumberAttri()->SetForeground(clBlue);
    cpp.StringAttri()->SetForeground(clBlue);
}

// Gives comments, identifiers, numbers and strings the same colours as ConfigureCpp, so a change
// of palette has to be made in both, and in ConfigureSQL too.
void ConfigurePas(TCustomHighlighter& h)
{
    auto& pas = static_cast<TPasHighlighter&>(h);
    pas.CommentAttri()->SetForeground(clGreen);
    pas.IdentifierAttri()->SetForeground(clNavy);
    pas.NumberAttri()->SetForeground(clBlue);
    pas.StringAttri()->SetForeground(clBlue);
}

// The colours match ConfigurePas; the dialect is the one setting here that is not a colour.
void ConfigureSQL(TCustomHighlighter& h)
{
    auto& sql = static_cast<TSQLHighlighter&>(h);
    sql.CommentAttri()->SetForeground(clGreen);
    sql.IdentifierAttri()->SetForeground(clNavy);
    sql.NumberAttri()->SetForeground(clBlue);
    sql.StringAttri()->SetForeground(clBlue);
    sql.SetSQLDialect(TSQLDialect::sqlSybase);
}

// Sets up a general highlighter with no comment styles and no preprocessor detection, in which any
// byte from '!' upwards can be part of an identifier. Blanks and control characters below '!' are
// left to separate the words.
void ConfigureRadUvieral(TCustomHighlighter& h)
{
    auto& general = static_cast<TRadUvieralHighlighter&>(h);
    general.SetComments({});
    general.SetDetectPreprocessor(false);
    std::string everyCharacterFromExclamationMark;
    // The counter is an int because it must reach 256 to end the loop; an unsigned char would wrap
    // from 255 to 0 and run forever. The string gets 223 characters, codes 33 to 255, including
    // the bytes above 127 that are negative where char is signed.
    for (int c = '!'; c <= 255; ++c)
        everyCharacterFromExclamationMark += static_cast<char>(c);
    general.SetIdentifierChars(everyCharacterFromExclamationMark);
}

// Unlike the other colour functions, this one also sets symbols and variables, and it leaves
// identifiers alone.
void ConfigurePHP(TCustomHighlighter& h)
{
    auto& php = static_cast<TPHPHighlighter&>(h);
    php.CommentAttri()->SetForeground(clInactiveCaption);
    php.NumberAttri()->SetForeground(clHotLight);
    php.StringAttri()->SetForeground(clPurple);
    php.SymbolAttri()->SetForeground(clBlack);
    php.VariableAttri()->SetForeground(clNavy);
}

// The key words come from GalaxyOrderWords instead of being listed here.
void ConfigureGalaxy(TCustomHighlighter& h) { static_cast<TGalaxyHighlighter&>(h).SetKeyWords(GalaxyOrderWords()); }

void ConfigureHP48(TCustomHighlighter& h) { static_cast<THP48Highlighter&>(h).SetBaseRange(TRangeState::rsRpl); }

void ConfigureXML(TCustomHighlighter& h) { static_cast<TXMLHighlighter&>(h).SetWantBracesParsed(false); }

}  // namespace

// Returns a reference to the one shared table, so callers can keep pointers to its rows for the
// life of the program. The views in the rows point at string literals and stay valid as long.
const std::vector<THighlighterComponent>& HighlighterComponents()
{
    // Built on the first call. A row may stop early: a missing filter is empty and a missing
    // function is null, and {} skips the filter when a function follows. A filter is a
    // description, one '|' and the patterns separated by ';', with no '|' at the end, since
    // HighlighterFilters appends that. Extensions may repeat, as *.inc does in the PHP,
    // CA-Clipper, Cache and DSP rows; the choice then follows the list sorted by language name,
    // not the order here.
    static const std::vector<THighlighterComponent> components = {
        {"CppHighlighter1", "TCppHighlighter", "C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp", &ConfigureCpp},
        {"PasHighlighter1", "TPasHighlighter", {}, &ConfigurePas},
        {"SQLHighlighter1", "TSQLHighlighter", "SQL files (*.sql)|*.sql", &ConfigureSQL},
        {"FortranHighlighter1", "TFortranHighlighter", "Fortran Files (*.for)|*.for"},
        {"RadUvieralHighlighter1", "TRadUvieralHighlighter", {}, &ConfigureRadUvieral},
        {"JavaHighlighter1", "TJavaHighlighter", "Java Files (*.java)|*.java"},
        {"M3Highlighter1", "TM3Highlighter", "Modula-3 Files (*.m3)|*.m3"},
        {"VBHighlighter1", "TVBHighlighter", "Visual Basic Files (*.bas)|*.bas"},
        {"CssHighlighter1", "TCssHighlighter", "Cascading Stylesheets (*.css)|*.css"},
        {"HTMLHighlighter1", "THTMLHighlighter", "HTML Document (*.htm,*.html)|*.htm;*.html"},
        {"JScriptHighlighter1", "TJScriptHighlighter", "Javascript Files (*.js)|*.js"},
        {"PHPHighlighter", "TPHPHighlighter",
         "PHP Files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc", &ConfigurePHP},
        {"VBScriptHighlighter1", "TVBScriptHighlighter", "VBScript Files (*.vbs)|*.vbs"},
        {"XMLHighlighter1", "TXMLHighlighter", {}, &ConfigureXML},
        {"AWKHighlighter1", "TAWKHighlighter", "AWK Script (*.awk)|*.awk"},
        {"BatHighlighter1", "TBatHighlighter", "MS-DOS Batch Files (*.bat;*.cmd)|*.bat;*.cmd"},
        {"KixHighlighter1", "TKixHighlighter"},
        {"PerlHighlighter1", "TPerlHighlighter", "Perl Files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi"},
        {"PythonHighlighter1", "TPythonHighlighter", "Python Files (*.py)|*.py"},
        {"TclTkHighlighter1", "TTclTkHighlighter", "Tcl/Tk Files (*.tcl)|*.tcl"},
        {"GWScriptHighlighter1", "TGWScriptHighlighter", "GW-TEL Script Files (*.gws)|*.gws"},
        {"CACHighlighter1", "TCACHighlighter", "CA-Clipper Files (*.prg,*.ch,*.inc)|*.prg;*.ch;*.inc"},
        {"FoxproHighlighter1", "TFoxproHighlighter", "Foxpro Files (*.prg)|*.prg"},
        {"SDDHighlighter1", "TSDDHighlighter"},
        {"CacheHighlighter1", "TCacheHighlighter", "Cache Files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int"},
        {"ADSP21xxHighlighter1", "TADSP21xxHighlighter", "DSP Files (*.dsp,*.inc)|*.DSP;*.INC"},
        {"AsmHighlighter1", "TAsmHighlighter"},
        {"HC11Highlighter1", "THC11Highlighter", "68HC11 Assembler Files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC"},
        {"HP48Highlighter1", "THP48Highlighter", "HP48 Files (*.s,*.sou,*.a,*.hp)|*.s;*.sou;*.a;*.hp", &ConfigureHP48},
        {"DmlHighlighter1", "TDmlHighlighter", "GEMBASE Files (*.dml,*.gem)|*.DML;*.GEM"},
        {"ModelicaHighlighter1", "TModelicaHighlighter", "Modelica Files (*.mo)|*.mo"},
        {"SMLHighlighter1", "TSMLHighlighter", "Standard ML Files (*.sml)|*.sml"},
        {"DfmHighlighter1", "TDfmHighlighter", "Borland Form Files (*.dfm;*.xfm)|*.dfm;*.xfm"},
        {"IniHighlighter1", "TIniHighlighter", "INI Files (*.ini)|*.ini"},
        {"InnoHighlighter1", "TInnoHighlighter", "Inno Setup Script Files (*.iss)|*.iss"},
        {"BaanHighlighter1", "TBaanHighlighter", "Baan 4GL Files (*.cln)|*.cln"},
        {"GalaxyHighlighter1", "TGalaxyHighlighter",
         "Galaxy Files (*.gtv,*.galrep,*.txt)|*.gtv;*.galrep;*.txt", &ConfigureGalaxy},
        {"ProgressHighlighter1", "TProgressHighlighter", "Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i"},
        {"MsgHighlighter1", "TMsgHighlighter"},
        {"IdlHighlighter1", "TIdlHighlighter"},
        {"UnrealHighlighter1", "TUnrealHighlighter"},
        {"CPMHighlighter1", "TCPMHighlighter"},
        {"ShellHighlighter1", "TShellHighlighter"},
        {"MakefileHighlighter1", "TMakefileHighlighter"},
        {"CMakeHighlighter1", "TCMakeHighlighter"},
        {"JSONHighlighter1", "TJSONHighlighter"},
        {"YAMLHighlighter1", "TYAMLHighlighter"},
        {"TOMLHighlighter1", "TTOMLHighlighter"},
        {"MarkdownHighlighter1", "TMarkdownHighlighter"},
        {"ConfigHighlighter1", "TConfigHighlighter"},
        {"DiffHighlighter1", "TDiffHighlighter"},
        {"DockerfileHighlighter1", "TDockerfileHighlighter"},
        {"GasHighlighter1", "TGasHighlighter"},
    };
    return components;
}

// The caller owns the result. Every call makes a new instance, so changing one does not affect
// another made from the same row.
std::unique_ptr<TCustomHighlighter> CreateHighlighterComponent(const THighlighterComponent& component)
{
    const THighlighterClass* highlighterClass = HighlighterClasses().Find(component.ClassName);
    // A miss means that the table and the registered classes disagree, which is a programming
    // error and not something the user's input can cause, hence logic_error.
    if (highlighterClass == nullptr)
        throw std::logic_error("no registered highlighter class " + std::string(component.ClassName));
    auto highlighter = highlighterClass->Create();
    // An empty filter must not be passed on, as it would replace the class's own filter with
    // nothing.
    if (!component.Filter.empty())
        highlighter->SetDefaultFilter(std::string(component.Filter));
    // Runs last, on a complete object, so a function here has the final word over both the class
    // defaults and the row's filter.
    if (component.Configure != nullptr)
        component.Configure(*highlighter);
    return highlighter;
}

// A row that fails ends the whole build: the exception passes through, and the highlighters made
// so far are destroyed with the vector.
std::vector<std::unique_ptr<TCustomHighlighter>> CreateHighlighterComponents()
{
    std::vector<std::unique_ptr<TCustomHighlighter>> result;
    for (const THighlighterComponent& component : HighlighterComponents())
        result.push_back(CreateHighlighterComponent(component));
    return result;
}

}  // namespace vor
