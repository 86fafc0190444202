/*
 * Picks a file's language by asking rules in a fixed order: the user's choice, a mode line, the
 * file name, the extension, the first line. A rule turns its clue into a language name, mostly
 * through a constant table, and checks it against the languages the caller has; one without an
 * answer returns nullopt and the next is asked. An empty language name means plain text, which is
 * an answer and ends the search. TakeChoiceLines prepares the lines that the mode line and first
 * line rules read, as views into the text, so that text must outlive them.
 */
#include "highlight/highlighterchoice.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace vor {

namespace {

// The tables name languages; a language the program does not have falls through to the next
// rule, so a table may name a member before it exists.
struct TNamed {
    // Must be lower case wherever the looked-up text is lowered first: mode names, extensions and
    // "*suffix" patterns. Exact names and "prefix*" patterns are compared as written, and
    // interpreters too.
    std::string_view key;
    std::string_view language;
};

// Empty on purpose: Available passes an empty name as found without asking the set, so rows with
// it can always be answered.
constexpr std::string_view kPlainText;
constexpr std::string_view kCpp = "C++";
constexpr std::string_view kShell = "Shell";
constexpr std::string_view kMake = "Makefile";
constexpr std::string_view kCMake = "CMake";
constexpr std::string_view kDocker = "Dockerfile";
constexpr std::string_view kConfig = "Config";
constexpr std::string_view kPython = "Python";
constexpr std::string_view kPerl = "Perl";
constexpr std::string_view kTcl = "Tcl/Tk";
constexpr std::string_view kAwk = "AWK Script";
constexpr std::string_view kJavaScript = "Javascript";
constexpr std::string_view kPhp = "PHP";
constexpr std::string_view kHtml = "HTML document";
constexpr std::string_view kXml = "XML document";
constexpr std::string_view kX86 = "x86 assembly language";
constexpr std::string_view kGas = "GNU assembler";

// Names of mode lines (vim's filetypes, Emacs's modes), lower case.
constexpr TNamed kModeNames[] = {
    {"c", kCpp}, {"cpp", kCpp}, {"c++", kCpp}, {"cc", kCpp}, {"cxx", kCpp},
    {"python", kPython}, {"python3", kPython}, {"py", kPython},
    {"sh", kShell}, {"bash", kShell}, {"zsh", kShell}, {"ksh", kShell}, {"dash", kShell}, {"shell", kShell},
    {"shell-script", kShell},
    {"make", kMake}, {"makefile", kMake}, {"gnumakefile", kMake}, {"makefile-gmake", kMake},
    {"makefile-automake", kMake}, {"automake", kMake}, {"makefile-bsdmake", kMake},
    {"cmake", kCMake},
    {"json", "JSON"}, {"jsonc", "JSON"},
    {"yaml", "YAML"}, {"yml", "YAML"},
    {"toml", "TOML"},
    {"markdown", "Markdown"}, {"md", "Markdown"}, {"gfm", "Markdown"},
    {"conf", kConfig}, {"config", kConfig}, {"cfg", kConfig}, {"conf-unix", kConfig}, {"conf-space", kConfig},
    {"conf-colon", kConfig}, {"systemd", kConfig}, {"desktop", kConfig}, {"gitconfig", kConfig},
    {"editorconfig", kConfig},
    {"dosini", "INI file"}, {"ini", "INI file"}, {"conf-windows", "INI file"},
    {"diff", "Diff"}, {"patch", "Diff"},
    {"dockerfile", kDocker},
    {"asm", kX86}, {"nasm", kX86}, {"masm", kX86},
    {"gas", kGas},
    {"perl", kPerl}, {"cperl", kPerl},
    {"tcl", kTcl},
    {"awk", kAwk},
    {"php", kPhp},
    {"html", kHtml}, {"xhtml", kHtml},
    {"xml", kXml}, {"nxml", kXml},
    {"javascript", kJavaScript}, {"js", kJavaScript},
    {"css", "Cascading style sheets"},
    {"sql", "SQL"},
    {"pascal", "ObjectPascal"}, {"delphi", "ObjectPascal"}, {"opascal", "ObjectPascal"},
    {"java", "Java"},
    {"fortran", "Fortran"}, {"f90", "Fortran"},
    {"vb", "Visual Basic"},
    {"sml", "Standard ML"},
    {"modelica", "Modelica"},
    {"idl", "CORBA IDL"},
    {"dosbatch", "MS-DOS batch language"}, {"bat", "MS-DOS batch language"},
    {"vbscript", "MS VBScript"},
    {"ruby", "Ruby"}, {"lua", "Lua"},
    {"text", kPlainText}, {"txt", kPlainText}, {"fundamental", kPlainText}, {"none", kPlainText},
};

// File names: exact, "*suffix" (letter case ignored) or "prefix*".
constexpr TNamed kFileNames[] = {
    {"Makefile", kMake}, {"GNUmakefile", kMake}, {"makefile", kMake}, {"BSDmakefile", kMake},
    {"Makefile.*", kMake}, {"*.mk", kMake}, {"*.am", kMake},
    {"CMakeLists.txt", kCMake}, {"*.cmake", kCMake},
    {"Dockerfile", kDocker}, {"Containerfile", kDocker}, {"Dockerfile.*", kDocker}, {"Containerfile.*", kDocker},
    {"*.dockerfile", kDocker},
    {".bashrc", kShell}, {"bash.bashrc", kShell}, {".bash_profile", kShell}, {".bash_login", kShell},
    {".bash_logout", kShell}, {".bash_aliases", kShell}, {".profile", kShell}, {".zshrc", kShell},
    {".zshenv", kShell}, {".zprofile", kShell}, {".zlogin", kShell}, {".zlogout", kShell}, {".kshrc", kShell},
    {".mkshrc", kShell}, {"PKGBUILD", kShell}, {"APKBUILD", kShell}, {"*.ebuild", kShell}, {"*.eclass", kShell},
    {".gitconfig", kConfig}, {"gitconfig", kConfig}, {".gitmodules", kConfig}, {".editorconfig", kConfig},
    {"Gemfile", "Ruby"}, {"Rakefile", "Ruby"},
    {"meson.build", "Meson"},
};

// Extensions as Linux means them, before the highlighters' filters are asked (letter case ignored).
constexpr TNamed kExtensions[] = {
    {".c", kCpp}, {".cc", kCpp}, {".cxx", kCpp}, {".c++", kCpp}, {".cpp", kCpp}, {".h", kCpp}, {".hh", kCpp},
    {".hpp", kCpp}, {".hxx", kCpp}, {".h++", kCpp}, {".tcc", kCpp}, {".ipp", kCpp}, {".inl", kCpp},
    {".txt", kPlainText}, {".log", kPlainText}, {".asc", kPlainText},
    {".asm", kX86}, {".nasm", kX86},
    {".s", kGas},
    {".pyw", kPython}, {".pyi", kPython},
    {".t", kPerl},
    {".mjs", kJavaScript}, {".cjs", kJavaScript}, {".jsx", kJavaScript},
    {".xhtml", kHtml}, {".shtml", kHtml},
    {".svg", kXml}, {".ui", kXml}, {".policy", kXml}, {".xbel", kXml}, {".glade", kXml}, {".qrc", kXml},
    {".kml", kXml}, {".plist", kXml}, {".rss", kXml}, {".atom", kXml}, {".metainfo.xml", kXml},
    {".appdata.xml", kXml}, {".xsl", kXml}, {".csproj", kXml},
    {".tk", kTcl}, {".itcl", kTcl}, {".msg", kTcl},
    {".sh", kShell}, {".bash", kShell}, {".zsh", kShell}, {".ksh", kShell}, {".dash", kShell},
    {".mk", kMake}, {".mak", kMake}, {".make", kMake},
    {".cmake", kCMake},
    {".json", "JSON"}, {".jsonc", "JSON"}, {".jsonl", "JSON"}, {".geojson", "JSON"}, {".webmanifest", "JSON"},
    {".yaml", "YAML"}, {".yml", "YAML"},
    {".toml", "TOML"},
    {".md", "Markdown"}, {".markdown", "Markdown"}, {".mkd", "Markdown"}, {".mdown", "Markdown"},
    {".conf", kConfig}, {".cfg", kConfig}, {".cnf", kConfig}, {".rc", kConfig}, {".desktop", kConfig},
    {".directory", kConfig}, {".service", kConfig}, {".socket", kConfig}, {".timer", kConfig},
    {".target", kConfig}, {".mount", kConfig}, {".automount", kConfig}, {".path", kConfig}, {".swap", kConfig},
    {".slice", kConfig}, {".network", kConfig}, {".netdev", kConfig}, {".link", kConfig},
    {".diff", "Diff"}, {".patch", "Diff"}, {".rej", "Diff"}, {".debdiff", "Diff"},
    {".dockerfile", kDocker}, {".containerfile", kDocker},
};

// Programs of #! lines, their version digits taken off.
constexpr TNamed kInterpreters[] = {
    {"sh", kShell}, {"bash", kShell}, {"dash", kShell}, {"zsh", kShell}, {"ksh", kShell}, {"mksh", kShell},
    {"ash", kShell},
    {"python", kPython}, {"pypy", kPython},
    {"perl", kPerl},
    {"tclsh", kTcl}, {"wish", kTcl},
    {"awk", kAwk}, {"gawk", kAwk}, {"mawk", kAwk}, {"nawk", kAwk},
    {"ruby", "Ruby"}, {"lua", "Lua"},
    {"node", kJavaScript}, {"nodejs", kJavaScript},
    {"php", kPhp},
    {"make", kMake},
};

// Changes only A to Z, whatever the locale. Bytes above 127 pass unchanged and the length stays
// the same, which ByExtension relies on.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Only `text` is lowered, so `prefix` has to be given in lower case or it never matches.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && LowerAscii(text.substr(0, prefix.size())) == prefix;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the same characters, and empty when the text holds nothing but blanks.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first matching row wins. nullopt means that no row has the key, while an empty view means a
// row that asks for plain text; callers must keep the two apart.
std::optional<std::string_view> Lookup(std::span<const TNamed> table, std::string_view key)
{
    for (const TNamed& row : table)
        if (row.key == key)
            return row.language;
    return std::nullopt;
}

// The language as the set names it: plain text stays plain; a language it lacks gives none.
std::optional<std::string> Available(std::string_view language, const TChoiceLanguages& languages)
{
    // Plain text gives an optional that holds an empty string, which counts as an answer. Below,
    // an empty string from Find means the opposite, a missing language, and becomes nullopt. A set
    // without a Find function has plain text only.
    if (language.empty())
        return std::string();
    std::string found = languages.Find ? languages.Find(language) : std::string();
    if (found.empty())
        return std::nullopt;
    return found;
}

// A mode name in the table, or else the name of a language the set has ("mode: Tcl/Tk").
std::optional<std::string> ModeLanguage(std::string_view mode, const TChoiceLanguages& languages)
{
    const std::string key = LowerAscii(mode);
    // A mode in the table is settled here, even when its language is missing; the mode's own text
    // is then not tried as a language name.
    if (const auto named = Lookup(kModeNames, key))
        return Available(*named, languages);
    // An empty mode must stop here, because Available would take it for plain text. Otherwise the
    // mode goes on in its own letter case: "Tcl/Tk" is not in the table as "tcl/tk", so Find is
    // asked for "Tcl/Tk".
    if (key.empty() || !languages.Find)
        return std::nullopt;
    return Available(mode, languages);
}

// "vim: set ft=python :", "vi: syntax=sh", "ex:ft=make": the file type word, or empty.
std::string_view VimFileType(std::string_view line)
{
    for (std::string_view marker : {"vim:", "vi:", "ex:", "Vim:"}) {
        std::size_t at = line.find(marker);
        // A marker counts only at the line's start or after a blank. In "navi: x vi:ft=c" the
        // "vi:" at 2 follows an 'a' and is passed over, and the one at 8 is taken.
        while (at != std::string_view::npos && at > 0 && !IsBlank(line[at - 1]))
            at = line.find(marker, at + 1);
        if (at == std::string_view::npos)
            continue;
        std::string_view rest = line.substr(at + marker.size());
        while (!rest.empty()) {
            // Blanks and colons both end a word, so " set ft=python :" gives an empty word, "set"
            // and then "ft=python", whose value is returned. Empty words between neighbouring
            // separators match no option.
            const auto end = rest.find_first_of(" \t:");
            const std::string_view word = rest.substr(0, end);
            for (std::string_view option : {"ft=", "filetype=", "syntax=", "syn="})
                if (word.starts_with(option)) {
                    const std::string_view value = word.substr(option.size());
                    // "syntax=cpp.doxygen" layers types; the first is the language.
                    return value.substr(0, value.find('.'));
                }
            // The last word has no separator after it. npos + 1 would wrap to 0 and remove
            // nothing, so the loop would not end; removing the whole rest ends it.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
    return {};
}

// "-*- mode: python; coding: utf-8 -*-" or "-*- C++ -*-": the mode, or empty.
std::string_view EmacsMode(std::string_view line)
{
    const auto open = line.find("-*-");
    if (open == std::string_view::npos)
        return {};
    // The search begins behind the opening mark, so that mark is not found again as the closing
    // one.
    const auto close = line.find("-*-", open + 3);
    if (close == std::string_view::npos)
        return {};
    // In "-*- C++ -*-" the marks are at 0 and 8, so five characters from 3 on are cut out and
    // trimmed to "C++". Without a colon the whole inside is the mode.
    std::string_view inside = Trimmed(line.substr(open + 3, close - open - 3));
    if (inside.find(':') == std::string_view::npos)
        return inside;
    // Goes through the "key: value" pairs between semicolons until the key is "mode" in any letter
    // case. For "coding: utf-8; mode: python" the first pair is dropped and the second gives
    // "python". A list without that key gives an empty mode.
    while (!inside.empty()) {
        const auto semicolon = inside.find(';');
        const std::string_view pair = inside.substr(0, semicolon);
        const auto colon = pair.find(':');
        if (colon != std::string_view::npos && LowerAscii(Trimmed(pair.substr(0, colon))) == "mode")
            return Trimmed(pair.substr(colon + 1));
        inside.remove_prefix(semicolon == std::string_view::npos ? inside.size() : semicolon + 1);
    }
    return {};
}

std::optional<THighlighterChoice> ByModeLine(const TChoiceFile& file, const TChoiceLanguages& languages)
{
    // The first lines are asked before the last ones, and in a line the vim form before the Emacs
    // form. The first mode with an available language wins.
    for (const auto* lines : {&file.FirstLines, &file.LastLines})
        for (std::string_view line : *lines)
            for (std::string_view mode : {VimFileType(line), EmacsMode(line)}) {
                if (mode.empty())
                    continue;
                // A mode that leads to no available language does not end the search; the next
                // form or line may still give one. "ft=text" does end it, as plain text is an
                // answer.
                if (auto language = ModeLanguage(mode, languages))
                    return THighlighterChoice{std::move(*language), TChoiceRule::crModeLine, std::string(Trimmed(line))};
            }
    return std::nullopt;
}

std::string_view BaseName(std::string_view fileName)
{
    // A path that ends in a slash gives an empty name, and ChooseHighlighter then leaves out the
    // file name and extension rules.
    const auto slash = fileName.find_last_of('/');
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

bool NameMatches(std::string_view pattern, std::string_view name)
{
    if (pattern.starts_with('*')) {
        const std::string_view suffix = pattern.substr(1);
        // The star must stand for at least one character: "*.mk" matches "rules.MK" but not ".mk".
        // The size test also comes first because the subtraction would wrap for a name shorter
        // than the suffix.
        return name.size() > suffix.size() && LowerAscii(name.substr(name.size() - suffix.size())) == suffix;
    }
    if (pattern.ends_with('*')) {
        const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
        // Letter case counts here, unlike for a suffix. "Makefile.*" matches "Makefile.in", but
        // neither "makefile.in" nor "Makefile." with nothing after the dot.
        return name.size() > prefix.size() && name.starts_with(prefix);
    }
    return name == pattern;
}

std::optional<THighlighterChoice> ByFileName(std::string_view name, const TChoiceLanguages& languages)
{
    // A matching row whose language is missing does not end the loop; later rows are still tried,
    // and after them the next rule.
    for (const TNamed& row : kFileNames)
        if (NameMatches(row.key, name))
            if (auto language = Available(row.language, languages))
                return THighlighterChoice{std::move(*language), TChoiceRule::crFileName, std::string(name)};
    return std::nullopt;
}

std::string_view ExtensionOf(std::string_view name)
{
    // The dot belongs to the result, and only the last one counts: "a.tar.gz" gives ".gz" and
    // ".bashrc" gives all of itself.
    const auto dot = name.find_last_of('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

std::optional<THighlighterChoice> ByExtension(std::string_view name, const TChoiceLanguages& languages)
{
    // Lowering keeps every byte in its place, so a length measured here also cuts the original
    // name: "Main.CPP" matches ".cpp" and its clue is ".CPP".
    const std::string lowerName = LowerAscii(name);
    // The end of the whole name is compared, not just the part after the last dot, so that a key
    // with two dots such as ".metainfo.xml" can match. A name that is nothing but the key, such as
    // ".conf", is not taken.
    for (const TNamed& row : kExtensions)
        if (lowerName.size() > row.key.size() && lowerName.ends_with(row.key))
            if (auto language = Available(row.language, languages))
                return THighlighterChoice{std::move(*language), TChoiceRule::crExtension,
                                          std::string(name.substr(name.size() - row.key.size()))};
    // Reached when no row matched or none of the matching languages is available. The filters get
    // the extension in the letter case of the file name.
    const std::string_view extension = ExtensionOf(name);
    if (extension.empty() || !languages.ByFilter)
        return std::nullopt;
    std::string language = languages.ByFilter(extension);
    // An empty answer means that no filter fits, so it must not be passed on as a choice, where it
    // would read as plain text.
    if (language.empty())
        return std::nullopt;
    return THighlighterChoice{std::move(language), TChoiceRule::crExtensionFilter, std::string(extension)};
}

// "#!/usr/bin/env -S python3 -u" → "python3".
std::string_view Interpreter(std::string_view line)
{
    // The caller has already found "#!" at the start, so there are two characters to skip.
    std::string_view rest = Trimmed(line.substr(2));
    // Each call takes the next word off `rest`. When nothing is left it gives an empty word, which
    // ends the loop over the words after env.
    const auto nextWord = [&rest] {
        rest = Trimmed(rest);
        const auto end = rest.find_first_of(" \t");
        const std::string_view word = rest.substr(0, end);
        rest.remove_prefix(word.size());
        return word;
    };
    std::string_view program = BaseName(nextWord());
    // The program then stands further on. In "/usr/bin/env -S python3 -u" the first word gives
    // "env", "-S" is passed over and "python3" is kept; what follows it is not read.
    if (program == "env")
        do
            program = BaseName(nextWord());
        while (!program.empty() && (program.starts_with('-') || program.find('=') != std::string_view::npos));
    return program;
}

// "python3.11" and "tclsh8.6" are python and tclsh.
std::string_view WithoutVersion(std::string_view program)
{
    // Takes off digits and dots in any mixture, but only from the end. A name made of nothing else
    // becomes empty, and no row has an empty key.
    while (!program.empty() && ((program.back() >= '0' && program.back() <= '9') || program.back() == '.'))
        program.remove_suffix(1);
    return program;
}

std::optional<std::string_view> FirstLineLanguage(std::string_view line)
{
    // A UTF-8 byte order mark would otherwise stand before the marks tested below and hide them.
    if (line.starts_with("\xEF\xBB\xBF"))
        line.remove_prefix(3);
    // A "#!" line is settled by its program alone; with an unknown one the tests below are not
    // made.
    if (line.starts_with("#!"))
        return Lookup(kInterpreters, WithoutVersion(Interpreter(line)));
    // This test and the next come before the trimming, so the mark must be the very first thing in
    // the line and in this letter case. The HTML tests allow leading blanks and any case.
    if (line.starts_with("<?xml"))
        return kXml;
    if (line.starts_with("<?php"))
        return kPhp;
    line = Trimmed(line);
    if (StartsWithNoCase(line, "<!doctype html"))
        return kHtml;
    // The character after "<html" must end the tag name, so "<html>" and "<html lang=..." match
    // and "<html5>" does not. The test for size 5 guards the access to line[5].
    if (StartsWithNoCase(line, "<html") && (line.size() == 5 || line[5] == '>' || IsBlank(line[5])))
        return kHtml;
    return std::nullopt;
}

std::optional<THighlighterChoice> ByFirstLine(const TChoiceFile& file, const TChoiceLanguages& languages)
{
    if (file.FirstLines.empty())
        return std::nullopt;
    const std::string_view line = file.FirstLines.front();
    const auto named = FirstLineLanguage(line);
    if (!named)
        return std::nullopt;
    auto language = Available(*named, languages);
    if (!language)
        return std::nullopt;
    return THighlighterChoice{std::move(*language), TChoiceRule::crFirstLine, std::string(Trimmed(line))};
}

std::optional<THighlighterChoice> ByUserChoice(std::string_view choice, const TChoiceLanguages& languages)
{
    if (choice.empty())
        return std::nullopt;
    // Tested before the set is asked, because this is not a language name. The empty language is
    // returned as the user's choice, so no clue in the file can overrule it.
    if (choice == kNoHighlighting)
        return THighlighterChoice{{}, TChoiceRule::crUserChoice, std::string(choice)};
    auto language = Available(choice, languages);
    // A chosen language that the set lacks counts as no choice, and the other rules decide.
    if (!language)
        return std::nullopt;
    return THighlighterChoice{std::move(*language), TChoiceRule::crUserChoice, std::string(choice)};
}

}  // namespace

THighlighterChoice ChooseHighlighter(const TChoiceFile& file, const TChoiceLanguages& languages)
{
    const std::string_view name = BaseName(file.FileName);
    // The order of these calls is the precedence. "notes.txt" with "vim: ft=python" in its first
    // line becomes Python, provided the set has it, because mode lines are asked before
    // extensions.
    std::optional<THighlighterChoice> choice = ByUserChoice(file.UserChoice, languages);
    if (!choice)
        choice = ByModeLine(file, languages);
    // Must come before the extension rule: "CMakeLists.txt" is known by its name here, while its
    // ".txt" would make it plain text.
    if (!choice && !name.empty())
        choice = ByFileName(name, languages);
    if (!choice && !name.empty())
        choice = ByExtension(name, languages);
    if (!choice)
        choice = ByFirstLine(file, languages);
    return choice ? std::move(*choice) : THighlighterChoice{};
}

void TakeChoiceLines(std::string_view text, TChoiceFile& file)
{
    // Both lists are emptied first, so lines of an earlier text do not remain when the same object
    // is filled again.
    file.FirstLines.clear();
    file.LastLines.clear();
    std::string_view rest = text;
    while (!rest.empty() && file.FirstLines.size() < kModeLineReach) {
        const auto end = rest.find_first_of("\r\n");
        file.FirstLines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // "\r\n" is a single break. In "a\r\nb" the break is at 1, so three characters go and "b"
        // is left; a step of one would produce an empty line between the two.
        rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    // From the end backwards, a final break making no empty line.
    rest = text;
    // Only one final break is taken off, so "a\n\n" still ends with an empty line.
    if (rest.ends_with("\r\n"))
        rest.remove_suffix(2);
    else if (rest.ends_with('\n') || rest.ends_with('\r'))
        rest.remove_suffix(1);
    std::vector<std::string_view> last;
    while (!rest.empty() && last.size() < kModeLineReach) {
        const auto start = rest.find_last_of("\r\n");
        // With a break as the last character of `rest`, start + 1 equals its size, which substr
        // allows and answers with an empty line.
        last.push_back(start == std::string_view::npos ? rest : rest.substr(start + 1));
        if (start == std::string_view::npos)
            break;
        // Cuts off the break as well, both characters of a "\r\n": in "a\r\nb" it is found at 2
        // and one character is kept, "a". The test for start > 0 guards the look at the character
        // before.
        rest = rest.substr(0, start > 0 && rest[start] == '\n' && rest[start - 1] == '\r' ? start - 1 : start);
    }
    // The lines were collected from the end, so they are turned back into file order. In a short
    // text the same lines can stand in both lists.
    file.LastLines.assign(last.rbegin(), last.rend());
}

std::string ChoiceRuleText(const THighlighterChoice& choice)
{
    const auto quoted = [&choice](const char* what) { return std::string(what) + " \"" + choice.Clue + "\""; };
    // There is no default label, so a compiler can warn about a rule without a case. Such a rule
    // would leave the switch and get the last text, as crPlainText does.
    switch (choice.Rule) {
    case TChoiceRule::crUserChoice: return quoted("the user's choice");
    case TChoiceRule::crModeLine: return quoted("mode line");
    case TChoiceRule::crFileName: return quoted("file name");
    case TChoiceRule::crExtension: return quoted("extension");
    case TChoiceRule::crExtensionFilter: return quoted("extension in the highlighters' filters");
    case TChoiceRule::crFirstLine: return quoted("first line");
    case TChoiceRule::crPlainText: break;
    }
    return "no rule matched";
}

}  // namespace vor
