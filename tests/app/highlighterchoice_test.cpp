// Gathering highlighters by language, the open dialog's filter and the choice by file extension.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/filenames.h"
#include "app/highlightercomponents.h"
#include "app/highlighterprocs.h"
#include "app/namedhighlighter.h"
#include "base/color.h"
#include "highlight/highlighter.h"
#include "highlight/lang/general.h"
#include "highlight/lang/php.h"

namespace vor {
namespace {

using testing::NamedHighlighter;

// Gives a missing highlighter a name of its own, so the tables can expect "none" without testing
// for null.
std::string LanguageOf(const TCustomHighlighter* highlighter)
{
    return highlighter ? highlighter->LanguageName() : "none";
}

TEST(HighlighterChoice, ModuleComponentsByFileName)
{
    // The list made below refers to these objects without owning them, so they must live as long
    // as the list is used.
    const auto components = CreateHighlighterComponents();
    THighlighterItems list;
    CollectHighlighters(components, list, false);

    struct Case {
        const char* file;
        const char* language;
    };
    // Matching ignores case, as in PROJECT.DPR, and needs the whole extension: neither .pa nor
    // .pass finds the Pascal pattern.
    const Case cases[] = {
        {"/src/unit.pas", "ObjectPascal"},   {"/src/PROJECT.DPR", "ObjectPascal"},
        {"pkg.dpk", "ObjectPascal"},         {"/src/unit.pa", "none"},
        {"/src/unit.pass", "none"},          {"/src/Makefile", "none"},
        {"/src/dir.pas/readme", "none"},     {"/src/archive.tar.pas", "ObjectPascal"},
        // Several filters list these; the language whose name sorts first has them.
        {"defs.Inc", "ADSP21xx"},            {"boot.asm", "68HC11 assembler"},
        {"notes.txt", "Galaxy"},
        {"page.js", "Javascript"},           {"site.CSS", "Cascading style sheets"},
        {"setup.ini", "INI file"},           {"run.bat", "MS-DOS batch language"},
        {"run.cmd", "MS-DOS batch language"}, {"sum.awk", "AWK Script"},
        {"gui.tcl", "Tcl/Tk"},               {"job.vbs", "MS VBScript"},
        {"setup.iss", "Inno Setup script"},  {"filter.dsp", "ADSP21xx"},
        {"dial.gws", "GW-TEL script"},       {"logon.kix", "KiXtart script"},
        {"words.msg", "RadUvi Msg files"},   {"turn.gtv", "Galaxy"},
        {"main.dfm", "Borland Form definition"}, {"main.xfm", "Borland Form definition"},
        {"blink.hc11", "68HC11 assembler"},  {"blink.asc", "68HC11 assembler"},
        {"/bin/tool.pl", "Perl"},            {"Module.PM", "Perl"},
        {"form.cgi", "Perl"},                {"script.plx", "none"},
        // The GNU assembler's filter, which sorts before HP48's, lists .s.
        {"/calc/prog.s", "GNU assembler"},   {"lib.SOU", "HP48"},
        {"x.hp", "HP48"},                    {"x.a", "HP48"},
        {"x.jsx", "none"},                   {"x.in", "none"},
        {"main.prg", "CA-Clipper"},          {"std.ch", "CA-Clipper"},
        {"Shapes.java", "Java"},             {"solver.FOR", "Fortran"},
        {"module.bas", "Visual Basic"},      {"report.rxf", "COAS Product Manager report"},
        {"bank.idl", "CORBA IDL"},           {"session.cln", "Baan 4GL"},
        {"list.sml", "Standard ML"},         {"Circuit.mo", "Modelica"},
        {"menu.gem", "Gembase"},             {"MENU.DML", "Gembase"},
        {"dict.sdd", "Semanta data dictionary"},
        // The Unreal class keeps the C++ filter that lists .c.
        {"main.c", "Unreal"},
        {"/lib/os.py", "Python"},            {"INDEX.PHP", "PHP"},
        {"page.phtml", "PHP"},               {"old.php3", "PHP"},
        {"routine.mac", "Cache Object script"}, {"routine.INT", "Cache Object script"},
        {"script.pyw", "none"},              {"notes.php4", "none"},
        {"/db/x.sql", "SQL"},                {"SCHEMA.SQL", "SQL"},
        {"/db/x.sqlite", "none"},
        {"index.html", "HTML document"},     {"OLD.HTM", "HTML document"},
        {"x.shtml", "none"},
        {"/src/Main.m3", "Modula 3"},        {"LIST.M3", "Modula 3"},
        {"List.i3", "none"},                 {"/src/order.p", "Progress"},
        {"Window.W", "Progress"},            {"defs.i", "Progress"},
        {"x.cpp", "C++"},                    {"x.H", "C++"},
        {"x.hpp", "C++"},                    {"x.xml", "XML document"},
        {"schema.XSD", "XML document"},      {"x.dtd", "XML document"},
    };
    // Only the extension is passed on. "Makefile" has none, so it finds nothing although a filter
    // lists that very name; the dot in the folder dir.pas does not count, and archive.tar.pas is
    // judged by its last part.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOf(HighlighterForExtension(list, ExtractFileExt(c.file))), c.language) << c.file;
}

// The whole filter string is compared, so adding a language, or changing its name or its patterns,
// means changing the text below at the place where its name sorts.
TEST(HighlighterChoice, ModuleFilterHasEveryLanguageOnce)
{
    const auto components = CreateHighlighterComponents();
    THighlighterItems list;
    CollectHighlighters(components, list, false);
    // Of two components with equal language names only one would be kept, so equal sizes show that
    // all names differ.
    EXPECT_EQ(list.size(), components.size());
    // In the order of the language names: "MS VBScript" sorts before "MS-DOS batch language". The
    // general highlighter has no filter.
    EXPECT_EQ(HighlighterFilters(list),
              "68HC11 Assembler Files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC|"
              "DSP Files (*.dsp,*.inc)|*.DSP;*.INC|"
              "AWK Script (*.awk)|*.awk|"
              "Baan 4GL Files (*.cln)|*.cln|"
              "Borland Form Files (*.dfm;*.xfm)|*.dfm;*.xfm|"
              "C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp|"
              "CA-Clipper Files (*.prg,*.ch,*.inc)|*.prg;*.ch;*.inc|"
              "Cache Files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int|"
              "Cascading Stylesheets (*.css)|*.css|"
              "CMake Files (*.cmake)|*.cmake|"
              "CPM reports (*.rdf,*.rif,*.rmf,*.rxf)|*.rdf;*.rif;*.rmf;*.rxf|"
              "Configuration Files (*.conf,*.cfg,*.cnf,*.rc,*.desktop,*.service,*.socket,*.timer,*.target,*.mount,"
              "*.path)|*.conf;*.cfg;*.cnf;*.rc;*.desktop;*.service;*.socket;*.timer;*.target;*.mount;*.path|"
              "CORBA IDL files (*.idl)|*.idl|"
              "Diff Files (*.diff,*.patch)|*.diff;*.patch|"
              "Dockerfiles (Dockerfile,Containerfile,*.dockerfile)|Dockerfile;Containerfile;*.dockerfile|"
              "Fortran Files (*.for)|*.for|"
              "Foxpro Files (*.prg)|*.prg|"
              "Galaxy Files (*.gtv,*.galrep,*.txt)|*.gtv;*.galrep;*.txt|"
              "GEMBASE Files (*.dml,*.gem)|*.DML;*.GEM|"
              "GNU Assembler Files (*.s,*.S,*.sx)|*.s;*.S;*.sx|"
              "GW-TEL Script Files (*.gws)|*.gws|"
              "HP48 Files (*.s,*.sou,*.a,*.hp)|*.s;*.sou;*.a;*.hp|"
              "HTML Document (*.htm,*.html)|*.htm;*.html|"
              "INI Files (*.ini)|*.ini|"
              "Inno Setup Script Files (*.iss)|*.iss|"
              "Java Files (*.java)|*.java|"
              "Javascript Files (*.js)|*.js|"
              "JSON Files (*.json,*.jsonc,*.geojson)|*.json;*.jsonc;*.geojson|"
              "KiXtart scripts (*.kix)|*.kix|"
              "Makefiles (Makefile,GNUmakefile,makefile,*.mk,*.mak,*.am)|Makefile;GNUmakefile;makefile;*.mk;*.mak;*.am|"
              "Markdown Files (*.md,*.markdown)|*.md;*.markdown|"
              "Modelica Files (*.mo)|*.mo|"
              "Modula-3 Files (*.m3)|*.m3|"
              "VBScript Files (*.vbs)|*.vbs|"
              "MS-DOS Batch Files (*.bat;*.cmd)|*.bat;*.cmd|"
              "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc|"
              "Perl Files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi|"
              "PHP Files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc|"
              "Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i|"
              "Python Files (*.py)|*.py|"
              "Msg files (*.msg)|*.msg|"
              "Semanta DD files (*.sdd)|*.sdd|"
              "Shell Scripts (*.sh,*.bash,*.ksh)|*.sh;*.bash;*.ksh|"
              "SQL files (*.sql)|*.sql|"
              "Standard ML Files (*.sml)|*.sml|"
              "Tcl/Tk Files (*.tcl)|*.tcl|"
              "TOML Files (*.toml)|*.toml|"
              "C++ Files (*.c,*.cpp,*.h,*.hpp)|*.c;*.cpp;*.h;*.hpp|"
              "Visual Basic Files (*.bas)|*.bas|"
              "x86 Assembly Files (*.asm)|*.ASM|"
              "XML Document (*.xml,*.xsd,*.xsl,*.xslt,*.dtd)|*.xml;*.xsd;*.xsl;*.xslt;*.dtd|"
              "YAML Files (*.yaml,*.yml)|*.yaml;*.yml|");
}

TEST(HighlighterChoice, ModuleComponentsCarryTheirSettings)
{
    const auto components = CreateHighlighterComponents();
    // Finds a component by the name in its table row. Row i describes component i, so both lists
    // must keep the same order and length.
    const auto named = [&](std::string_view name) -> TCustomHighlighter& {
        const auto& rows = HighlighterComponents();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Name == name)
                return *components[i];
        // A misspelt name ends the test with an exception that carries it, instead of returning
        // some other component.
        throw std::out_of_range(std::string(name));
    };

    // The cast to a reference throws if the named component is of another class, so the checks
    // below never work on a wrong type.
    auto& php = dynamic_cast<TPHPHighlighter&>(named("PHPHighlighter"));
    EXPECT_EQ(php.CommentAttri()->Foreground(), clInactiveCaption);
    EXPECT_EQ(php.NumberAttri()->Foreground(), clHotLight);
    EXPECT_EQ(php.StringAttri()->Foreground(), clPurple);
    EXPECT_EQ(php.SymbolAttri()->Foreground(), clBlack);
    EXPECT_EQ(php.VariableAttri()->Foreground(), clNavy);
    EXPECT_EQ(php.KeyAttri()->Foreground(), clNone);

    // Every character from '!' up is a word character of the general highlighter.
    auto& general = dynamic_cast<TRadUvieralHighlighter&>(named("RadUvieralHighlighter1"));
    EXPECT_TRUE(general.Comments().Empty());
    EXPECT_FALSE(general.DetectPreprocessor());
    // A copy of the set, indexed by character code from 0 to 255.
    const TVorCharSet words = general.IdentifierChars();
    EXPECT_FALSE(words[' ']);
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. It covers 223 characters, from 33 to 255.
    for (int c = '!'; c <= 255; ++c)
        EXPECT_TRUE(words[static_cast<std::size_t>(c)]) << c;
}

// Tests build their own small set: first Add for each highlighter, then Collect. The order of the
// Add calls matters where two names are equal.
class HighlighterListTest : public ::testing::Test {
protected:
    void Add(std::string language, std::string filter)
    {
        components.push_back(std::make_unique<NamedHighlighter>(std::move(language), std::move(filter)));
    }
    // The items point into the components held by the fixture. They remain usable after this
    // returns, but a highlighter added later is not in a list already made.
    THighlighterItems Collect()
    {
        THighlighterItems list;
        CollectHighlighters(components, list, false);
        return list;
    }

    // Owns the highlighters; the position in this vector is the order of adding, which the tests
    // use to tell two highlighters of equal name apart.
    std::vector<std::unique_ptr<TCustomHighlighter>> components;
};

TEST_F(HighlighterListTest, SortedByNameAndTheLaterOfTwoEqualNamesWins)
{
    Add("Zeta", "Z|*.z");
    Add("alpha", "A|*.a");
    // Equal to "alpha" but for case, and added after it, so it takes the place of the earlier one.
    Add("ALPHA", "Later A|*.a2");
    // An empty filter does not keep a highlighter out of the list; it only adds nothing to the
    // filter string.
    Add("General", "");
    const THighlighterItems list = Collect();
    // Four were added and one was replaced. The check stops the test here if the size is wrong,
    // since the next lines index the list.
    ASSERT_EQ(list.size(), 3u);
    // Compares addresses, because the name alone would not tell which of the two objects was kept.
    EXPECT_EQ(list[0].Highlighter, components[2].get());
    EXPECT_EQ(list[1].LanguageName, "General");
    EXPECT_EQ(list[2].LanguageName, "Zeta");
    // One pair per non-empty filter, each closed by a bar, none doubled.
    EXPECT_EQ(HighlighterFilters(list), "Later A|*.a2|Z|*.z|");
}

TEST_F(HighlighterListTest, ExtensionMatchesOnlyWholePatternsAndTheFirstNameWins)
{
    // Both this filter and the next list *.cpp. Cpp sorts before Unreal and gets it, while *.c is
    // left to Unreal, since .c must not match the beginning of *.cpp.
    Add("Cpp", "C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp");
    Add("Unreal", "C++ files (*.c,*.cpp)|*.c;*.cpp");
    Add("Asm", "Assembler (*.ASM)|*.ASM");
    // Without a bar there is no pattern part, so the word "description" must not be taken for an
    // extension.
    Add("NoPatterns", "just a description");
    const THighlighterItems list = Collect();

    struct Case {
        const char* ext;
        const char* language;
    };
    // Case is ignored in both directions: .H finds *.h, and .asm finds *.ASM. The unfinished .hp
    // does not match *.hpp, and an empty extension matches nothing.
    const Case cases[] = {
        {".H", "Cpp"},      {".h", "Cpp"},   {".cpp", "Cpp"}, {".c", "Unreal"},
        {".asm", "Asm"},    {"", "none"},    {".hp", "none"}, {"description", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOf(HighlighterForExtension(list, c.ext)), c.language) << c.ext;
}

TEST(FileNames, Parts)
{
    // The last dot belongs to the folder, so the file has no extension.
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    // A name that begins with its only dot counts as all extension.
    EXPECT_EQ(ExtractFileExt("/a/.profile"), ".profile");
    EXPECT_EQ(ExtractFileExt("/a/x.tar.GZ"), ".GZ");
    EXPECT_EQ(ExtractFileName("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(ExtractFileDir("/a/b/c.txt"), "/a/b");
    // The slash of the root is kept; elsewhere the folder comes without a closing slash, as in the
    // line above.
    EXPECT_EQ(ExtractFileDir("/c.txt"), "/");
    // The single dot is dropped and "b/.." cancels itself out.
    EXPECT_EQ(ExpandFileName("/a/./b/../c.txt"), "/a/c.txt");
    // An empty name stays empty and does not become the current folder.
    EXPECT_EQ(ExpandFileName(""), "");
    EXPECT_TRUE(SameTextAscii("/Home/A.TXT", "/home/a.txt"));
    // Only A to Z fold: the bytes of other letters must match exactly.
    EXPECT_FALSE(SameTextAscii("\xC4.txt", "\xE4.txt"));
}

}  // namespace
}  // namespace vor
