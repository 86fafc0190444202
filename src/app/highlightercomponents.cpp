#include "app/highlightercomponents.h"

#include "base/color.h"
#include "highlight/lang/hp48.h"
#include "highlight/lang/adsp21xx.h"
#include "highlight/lang/asm.h"
#include "highlight/lang/awk.h"
#include "highlight/lang/baan.h"
#include "highlight/lang/batch.h"
#include "highlight/lang/cache.h"
#include "highlight/lang/clipper.h"
#include "highlight/lang/cpm.h"
#include "highlight/lang/cpp.h"
#include "highlight/lang/css.h"
#include "highlight/lang/dfm.h"
#include "highlight/lang/dml.h"
#include "highlight/lang/fortran.h"
#include "highlight/lang/foxpro.h"
#include "highlight/lang/galaxy.h"
#include "highlight/lang/general.h"
#include "highlight/lang/gwscript.h"
#include "highlight/lang/hc11.h"
#include "highlight/lang/html.h"
#include "highlight/lang/idl.h"
#include "highlight/lang/ini.h"
#include "highlight/lang/inno.h"
#include "highlight/lang/java.h"
#include "highlight/lang/javascript.h"
#include "highlight/lang/json.h"
#include "highlight/lang/config.h"
#include "highlight/lang/diff.h"
#include "highlight/lang/kix.h"
#include "highlight/lang/m3.h"
#include "highlight/lang/modelica.h"
#include "highlight/lang/msg.h"
#include "highlight/lang/pascal.h"
#include "highlight/lang/perl.h"
#include "highlight/lang/php.h"
#include "highlight/lang/progress.h"
#include "highlight/lang/python.h"
#include "highlight/lang/sdd.h"
#include "highlight/lang/sml.h"
#include "highlight/lang/sql.h"
#include "highlight/lang/tcltk.h"
#include "highlight/lang/unreal.h"
#include "highlight/lang/vb.h"
#include "highlight/lang/vbscript.h"
#include "highlight/lang/xml.h"

namespace vor {

namespace {

std::unique_ptr<TCustomHighlighter> CreateCppHighlighter()
{
    auto highlighter = std::make_unique<TCppHighlighter>();
    highlighter->SetDefaultFilter("C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp");
    highlighter->CommentAttri()->SetForeground(clGreen);
    highlighter->DirecAttri()->SetForeground(clMaroon);
    highlighter->IdentifierAttri()->SetForeground(clNavy);
    highlighter->InvalidAttri()->SetForeground(clRed);
    highlighter->NumberAttri()->SetForeground(clBlue);
    highlighter->StringAttri()->SetForeground(clBlue);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreatePasHighlighter()
{
    auto highlighter = std::make_unique<TPasHighlighter>();
    highlighter->CommentAttri()->SetForeground(clGreen);
    highlighter->IdentifierAttri()->SetForeground(clNavy);
    highlighter->NumberAttri()->SetForeground(clBlue);
    highlighter->StringAttri()->SetForeground(clBlue);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreateSQLHighlighter()
{
    auto highlighter = std::make_unique<TSQLHighlighter>();
    highlighter->SetDefaultFilter("SQL files (*.sql)|*.sql");
    highlighter->CommentAttri()->SetForeground(clGreen);
    highlighter->IdentifierAttri()->SetForeground(clNavy);
    highlighter->NumberAttri()->SetForeground(clBlue);
    highlighter->StringAttri()->SetForeground(clBlue);
    highlighter->SetSQLDialect(TSQLDialect::sqlSybase);
    return highlighter;
}

// A component with no settings of its own.
template <class T>
std::unique_ptr<TCustomHighlighter> Create()
{
    return std::make_unique<T>();
}

// A component whose only setting of its own is its filter.
template <class T>
std::unique_ptr<TCustomHighlighter> CreateWithFilter(std::string_view filter)
{
    auto highlighter = std::make_unique<T>();
    highlighter->SetDefaultFilter(std::string(filter));
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreateRadUvieralHighlighter()
{
    auto highlighter = std::make_unique<TRadUvieralHighlighter>();
    highlighter->SetComments({});
    highlighter->SetDetectPreprocessor(false);
    std::string everyCharacterFromExclamationMark;
    for (int c = '!'; c <= 255; ++c)
        everyCharacterFromExclamationMark += static_cast<char>(c);
    highlighter->SetIdentifierChars(everyCharacterFromExclamationMark);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreatePHPHighlighter()
{
    auto highlighter = std::make_unique<TPHPHighlighter>();
    highlighter->SetDefaultFilter("PHP Files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc");
    highlighter->CommentAttri()->SetForeground(clInactiveCaption);
    highlighter->NumberAttri()->SetForeground(clHotLight);
    highlighter->StringAttri()->SetForeground(clPurple);
    highlighter->SymbolAttri()->SetForeground(clBlack);
    highlighter->VariableAttri()->SetForeground(clNavy);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreateGalaxyHighlighter()
{
    auto highlighter = std::make_unique<TGalaxyHighlighter>();
    highlighter->SetDefaultFilter("Galaxy Files (*.gtv,*.galrep,*.txt)|*.gtv;*.galrep;*.txt");
    highlighter->SetKeyWords(GalaxyOrderWords());
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreateHP48Highlighter()
{
    auto highlighter = std::make_unique<THP48Highlighter>();
    highlighter->SetDefaultFilter("HP48 Files (*.s,*.sou,*.a,*.hp)|*.s;*.sou;*.a;*.hp");
    highlighter->SetBaseRange(TRangeState::rsRpl);
    return highlighter;
}

std::unique_ptr<TCustomHighlighter> CreateXMLHighlighter()
{
    auto highlighter = std::make_unique<TXMLHighlighter>();
    highlighter->SetWantBracesParsed(false);
    return highlighter;
}

}  // namespace

const std::vector<THighlighterComponent>& HighlighterComponents()
{
    static const std::vector<THighlighterComponent> components = {
        {"CppHighlighter1", &CreateCppHighlighter},
        {"PasHighlighter1", &CreatePasHighlighter},
        {"SQLHighlighter1", &CreateSQLHighlighter},
        {"FortranHighlighter1", [] { return CreateWithFilter<TFortranHighlighter>("Fortran Files (*.for)|*.for"); }},
        {"RadUvieralHighlighter1", &CreateRadUvieralHighlighter},
        {"JavaHighlighter1", [] { return CreateWithFilter<TJavaHighlighter>("Java Files (*.java)|*.java"); }},
        {"M3Highlighter1", [] { return CreateWithFilter<TM3Highlighter>("Modula-3 Files (*.m3)|*.m3"); }},
        {"VBHighlighter1", [] { return CreateWithFilter<TVBHighlighter>("Visual Basic Files (*.bas)|*.bas"); }},
        {"CssHighlighter1", [] { return CreateWithFilter<TCssHighlighter>("Cascading Stylesheets (*.css)|*.css"); }},
        {"HTMLHighlighter1",
         [] { return CreateWithFilter<THTMLHighlighter>("HTML Document (*.htm,*.html)|*.htm;*.html"); }},
        {"JScriptHighlighter1", [] { return CreateWithFilter<TJScriptHighlighter>("Javascript Files (*.js)|*.js"); }},
        {"PHPHighlighter", &CreatePHPHighlighter},
        {"VBScriptHighlighter1", [] { return CreateWithFilter<TVBScriptHighlighter>("VBScript Files (*.vbs)|*.vbs"); }},
        {"XMLHighlighter1", &CreateXMLHighlighter},
        {"AWKHighlighter1", [] { return CreateWithFilter<TAWKHighlighter>("AWK Script (*.awk)|*.awk"); }},
        {"BatHighlighter1",
         [] { return CreateWithFilter<TBatHighlighter>("MS-DOS Batch Files (*.bat;*.cmd)|*.bat;*.cmd"); }},
        {"KixHighlighter1", &Create<TKixHighlighter>},
        {"PerlHighlighter1",
         [] { return CreateWithFilter<TPerlHighlighter>("Perl Files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi"); }},
        {"PythonHighlighter1", [] { return CreateWithFilter<TPythonHighlighter>("Python Files (*.py)|*.py"); }},
        {"TclTkHighlighter1", [] { return CreateWithFilter<TTclTkHighlighter>("Tcl/Tk Files (*.tcl)|*.tcl"); }},
        {"GWScriptHighlighter1",
         [] { return CreateWithFilter<TGWScriptHighlighter>("GW-TEL Script Files (*.gws)|*.gws"); }},
        {"CACHighlighter1",
         [] { return CreateWithFilter<TCACHighlighter>("CA-Clipper Files (*.prg,*.ch,*.inc)|*.prg;*.ch;*.inc"); }},
        {"FoxproHighlighter1", [] { return CreateWithFilter<TFoxproHighlighter>("Foxpro Files (*.prg)|*.prg"); }},
        {"SDDHighlighter1", &Create<TSDDHighlighter>},
        {"CacheHighlighter1",
         [] { return CreateWithFilter<TCacheHighlighter>("Cache Files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int"); }},
        {"ADSP21xxHighlighter1",
         [] { return CreateWithFilter<TADSP21xxHighlighter>("DSP Files (*.dsp,*.inc)|*.DSP;*.INC"); }},
        {"AsmHighlighter1", &Create<TAsmHighlighter>},
        {"HC11Highlighter1",
         [] {
             return CreateWithFilter<THC11Highlighter>(
                 "68HC11 Assembler Files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC");
         }},
        {"HP48Highlighter1", &CreateHP48Highlighter},
        {"DmlHighlighter1",
         [] { return CreateWithFilter<TDmlHighlighter>("GEMBASE Files (*.dml,*.gem)|*.DML;*.GEM"); }},
        {"ModelicaHighlighter1", [] { return CreateWithFilter<TModelicaHighlighter>("Modelica Files (*.mo)|*.mo"); }},
        {"SMLHighlighter1",
         [] { return CreateWithFilter<TSMLHighlighter>("Standard ML Files (*.sml)|*.sml"); }},
        {"DfmHighlighter1",
         [] { return CreateWithFilter<TDfmHighlighter>("Borland Form Files (*.dfm;*.xfm)|*.dfm;*.xfm"); }},
        {"IniHighlighter1", [] { return CreateWithFilter<TIniHighlighter>("INI Files (*.ini)|*.ini"); }},
        {"InnoHighlighter1",
         [] { return CreateWithFilter<TInnoHighlighter>("Inno Setup Script Files (*.iss)|*.iss"); }},
        {"BaanHighlighter1", [] { return CreateWithFilter<TBaanHighlighter>("Baan 4GL Files (*.cln)|*.cln"); }},
        {"GalaxyHighlighter1", &CreateGalaxyHighlighter},
        {"ProgressHighlighter1",
         [] { return CreateWithFilter<TProgressHighlighter>("Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i"); }},
        {"MsgHighlighter1", &Create<TMsgHighlighter>},
        {"IdlHighlighter1", &Create<TIdlHighlighter>},
        {"UnrealHighlighter1", &Create<TUnrealHighlighter>},
        {"CPMHighlighter1", &Create<TCPMHighlighter>},
        // The languages added after the first 42, in their registration order.
        {"JSONHighlighter1", &Create<TJSONHighlighter>},
        {"ConfigHighlighter1", &Create<TConfigHighlighter>},
        {"DiffHighlighter1", &Create<TDiffHighlighter>},
    };
    return components;
}

std::vector<std::unique_ptr<TCustomHighlighter>> CreateHighlighterComponents()
{
    std::vector<std::unique_ptr<TCustomHighlighter>> result;
    for (const THighlighterComponent& component : HighlighterComponents())
        result.push_back(component.Create());
    return result;
}

}  // namespace vor
