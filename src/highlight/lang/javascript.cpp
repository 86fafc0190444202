#include "highlight/lang/javascript.h"

#include "highlight/keywords.h"
#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TJScriptTokenKind;
using enum TJScriptRange;

constexpr THighlighterInfo kInfo{
    .LanguageName = "Javascript",
    .DefaultFilter = "Javascript Files (*.js)|*.js",
    .SampleSource = "// Fills the page's title\n"
                    "function greet(name) {\n"
                    "  var text = 'Hello, ' + name + \"!\";\n"
                    "  var count = 0;\n"
                    "  for (var i = 0; i < 10; i++) {\n"
                    "    count += i;\n"
                    "    count--;\n"
                    "  }\n"
                    "  document.write(text + count);\n"
                    "  @ // an illegal character\n"
                    "}\n"
                    "body.onLoad = greet;\n",
};

// Letters count by their place in the alphabet in either case, '_' 31, everything else 0; the
// comparison that follows is exact, so a word in another letter case reaches its hash and fails.
constexpr const TLetterValues& kValues = kAnyCaseUnderscoreLetterValues;
constexpr int kKeywordHashes = 253;

struct TKeyword {
    int hash;
    std::string_view word;
    TJScriptTokenKind kind;
};

constexpr auto R = tokKeyword;
constexpr auto N = tokNonReservedKeyword;
constexpr auto E = tokEvent;

// By hash; the reserved words (R), the non-reserved keywords (N) and the event names (E).
constexpr TKeyword kKeywords[] = {
    {5, "E", N}, {15, "if", R}, {17, "back", N}, {18, "big", N}, {19, "do", R}, {22, "abs", N},
    {22, "go", N}, {23, "in", R}, {25, "Area", N}, {25, "PI", N}, {25, "All", N}, {25, "all", N},
    {26, "LN10", N}, {26, "LN2", N}, {28, "case", R}, {28, "call", N}, {29, "NaN", R}, {29, "Embed", N},
    {29, "ceil", N}, {30, "char", R}, {30, "Date", N}, {33, "bold", N}, {33, "name", N}, {33, "find", N},
    {34, "log", N}, {34, "java", N}, {35, "catch", R}, {35, "Image", N}, {35, "tan", N}, {36, "min", N},
    {36, "hash", N}, {36, "atan2", N}, {36, "atan", N}, {37, "break", R}, {37, "href", N}, {37, "cos", N},
    {38, "callee", R}, {38, "click", N}, {38, "acos", N}, {38, "max", N}, {39, "for", R}, {39, "LOG10E", N},
    {39, "LOG2E", N}, {39, "checked", N}, {39, "clear", N}, {40, "eval", N}, {40, "src", N}, {41, "else", R},
    {41, "var", R}, {41, "home", N}, {42, "new", R}, {42, "final", R}, {42, "self", N}, {42, "Math", N},
    {42, "sin", N}, {42, "sub", N}, {43, "false", R}, {43, "int", R}, {43, "asin", N}, {43, "Frame", N},
    {43, "left", N}, {43, "align", N}, {44, "package", R}, {44, "Hidden", N}, {44, "UTC", N}, {45, "exp", N},
    {45, "match", N}, {46, "Link", N}, {46, "link", N}, {46, "body", N}, {47, "Radio", N}, {47, "tags", N},
    {48, "long", R}, {48, "join", N}, {48, "embeds", N}, {48, "blink", N}, {48, "fixed", N},
    {48, "slice", N}, {49, "escape", N}, {49, "Global", N}, {50, "void", R}, {50, "open", N},
    {51, "delete", R}, {51, "charAt", N}, {51, "top", N}, {51, "URL", N}, {51, "caller", N}, {52, "byte", R},
    {52, "Form", N}, {52, "form", N}, {52, "hspace", N}, {53, "enum", R}, {53, "blur", N}, {53, "pageX", N},
    {54, "class", R}, {54, "float", R}, {54, "pow", N}, {54, "close", N}, {54, "search", N},
    {54, "images", N}, {54, "Float", N}, {54, "pageY", N}, {55, "reload", N}, {55, "Object", N},
    {55, "watch", N}, {56, "this", R}, {56, "alert", N}, {56, "sup", N}, {56, "domain", N}, {56, "index", N},
    {56, "concat", N}, {57, "while", R}, {57, "goto", R}, {57, "isNaN", N}, {57, "small", N},
    {57, "height", N}, {58, "cookie", N}, {58, "closed", N}, {59, "double", R}, {59, "null", R},
    {59, "parse", N}, {59, "Anchor", N}, {59, "anchor", N}, {59, "Null", N}, {60, "with", R},
    {60, "replace", N}, {61, "value", N}, {61, "Layer", N}, {61, "onLoad", E}, {62, "action", N},
    {62, "getDate", N}, {62, "getDay", N}, {62, "border", N}, {62, "host", N}, {62, "frames", N},
    {62, "right", N}, {63, "try", R}, {63, "public", R}, {63, "Array", N}, {63, "next", N},
    {63, "Packages", N}, {63, "logon", N}, {63, "color", N}, {64, "boolean", R}, {64, "true", R},
    {64, "Boolean", N}, {64, "Select", N}, {64, "select", N}, {64, "taint", N}, {64, "focus", N},
    {64, "width", N}, {64, "screen", N}, {65, "filename", N}, {65, "links", N}, {65, "method", N},
    {65, "random", N}, {66, "vspace", N}, {66, "length", N}, {66, "title", N}, {66, "type", N},
    {66, "appName", N}, {66, "floor", N}, {66, "event", N}, {67, "reset", N}, {67, "Reset", N},
    {67, "onClick", E}, {67, "onChange", E}, {69, "default", R}, {69, "debugger", R}, {69, "port", N},
    {69, "Text", N}, {69, "text", N}, {70, "Applet", N}, {70, "stop", N}, {71, "const", R},
    {71, "native", R}, {71, "target", N}, {71, "Checkbox", N}, {71, "encoding", N}, {71, "forms", N},
    {72, "static", R}, {72, "round", N}, {72, "sort", N}, {72, "bgColor", N}, {73, "italics", N},
    {73, "Number", N}, {73, "opener", N}, {73, "selected", N}, {74, "sqrt", N}, {74, "SQRT2", N},
    {74, "parent", N}, {74, "setDate", N}, {74, "menubar", N}, {75, "write", N}, {75, "RegExp", N},
    {76, "fgColor", N}, {76, "split", N}, {77, "javaEnabled", N}, {77, "indexOf", N}, {77, "print", N},
    {78, "start", R}, {78, "anchors", N}, {78, "confirm", N}, {78, "pathname", N}, {78, "charCodeAt", N},
    {79, "finally", R}, {79, "super", R}, {79, "Plugin", N}, {79, "getTime", N}, {79, "refresh", N},
    {79, "scroll", N}, {80, "short", R}, {80, "layers", N}, {80, "input", N}, {81, "interface", R},
    {81, "getYear", N}, {81, "style", N}, {82, "switch", R}, {82, "strike", N}, {82, "valueOf", N},
    {82, "moveBy", N}, {82, "zIndex", N}, {82, "Undefined", N}, {82, "undefined", N}, {82, "onBlur", E},
    {83, "netscape", N}, {83, "toolbar", N}, {84, "throw", R}, {84, "abstract", R}, {84, "Submit", N},
    {84, "submit", N}, {84, "unescape", N}, {85, "forward", N}, {85, "bottom", N}, {85, "onAbort", E},
    {85, "onDblClick", E}, {86, "display", N}, {87, "typeof", R}, {87, "String", N}, {88, "Window", N},
    {88, "window", N}, {89, "Location", N}, {89, "location", N}, {89, "complete", N}, {89, "applets", N},
    {89, "Option", N}, {90, "lowsrc", N}, {90, "moveTo", N}, {90, "unwatch", N}, {91, "import", R},
    {91, "extends", R}, {91, "private", R}, {91, "setTime", N}, {91, "isFinite", N}, {92, "Button", N},
    {92, "reverse", N}, {93, "appCodeName", N}, {93, "setYear", N}, {93, "referrer", N}, {93, "elements", N},
    {93, "onFocus", E}, {93, "onSelect", E}, {94, "Textarea", N}, {95, "hostname", N}, {95, "document", N},
    {96, "return", R}, {96, "background", N}, {96, "onUnload", E}, {96, "onReset", E}, {98, "export", R},
    {98, "prompt", N}, {98, "plugins", N}, {99, "current", N}, {99, "untaint", N}, {99, "substr", N},
    {100, "status", N}, {101, "continue", R}, {101, "FileUpload", N}, {101, "writeln", N},
    {101, "platform", N}, {102, "function", R}, {102, "getMonth", N}, {102, "Function", N},
    {102, "parseInt", N}, {103, "throws", R}, {103, "onError", E}, {105, "SQRT1_2", N},
    {106, "instanceof", R}, {106, "protected", R}, {106, "MimeType", N}, {106, "Infinity", N},
    {106, "scrollBy", N}, {106, "getUTCDate", N}, {106, "getUTCDay", N}, {107, "taintEnabled", N},
    {107, "Navigator", N}, {107, "navigator", N}, {107, "onKeyUp", E}, {108, "defaultChecked", N},
    {108, "options", N}, {109, "suffixes", N}, {109, "linkColor", N}, {109, "resizeBy", N},
    {109, "fromCharCode", N}, {110, "userAgent", N}, {110, "alinkColor", N}, {110, "locationbar", N},
    {110, "handleEvent", N}, {111, "getSeconds", N}, {113, "parseFloat", N}, {113, "getHours", N},
    {113, "onSubmit", E}, {114, "fontsize", N}, {114, "History", N}, {114, "history", N},
    {114, "setMonth", N}, {114, "protocol", N}, {114, "scrollTo", N}, {115, "Password", N},
    {116, "toSource", N}, {117, "lastModified", N}, {117, "resizeTo", N}, {117, "innerHeight", N},
    {118, "fontcolor", N}, {118, "Arguments", N}, {118, "arguments", N}, {118, "setUTCDate", N},
    {119, "scrollbars", N}, {120, "transient", R}, {121, "personalbar", N}, {121, "statusbar", N},
    {122, "toString", N}, {122, "enabledPlugin", N}, {123, "setSeconds", N}, {124, "innerWidth", N},
    {124, "pageXOffset", N}, {125, "previous", N}, {125, "setHours", N}, {125, "mimeTypes", N},
    {125, "pageYOffset", N}, {126, "implements", R}, {126, "onKeyDown", E}, {128, "MIN_VALUE", N},
    {129, "lastIndexOf", N}, {129, "substring", N}, {129, "selectedIndex", N}, {130, "defaultValue", N},
    {130, "MAX_VALUE", N}, {131, "vlinkColor", N}, {132, "description", N}, {132, "getFullYear", N},
    {133, "getMinutes", N}, {135, "appVersion", N}, {136, "toLowerCase", N}, {136, "outerHeight", N},
    {136, "visibility", N}, {139, "toUpperCase", N}, {139, "onMouseUp", E}, {140, "clearInterval", N},
    {142, "defaultSelected", N}, {142, "clearTimeout", N}, {143, "outerWidth", N}, {144, "setFullYear", N},
    {145, "setMinutes", N}, {145, "setInterval", N}, {145, "routeEvent", N}, {146, "getUTCMonth", N},
    {146, "getElementById", N}, {147, "setTimeout", N}, {147, "onKeyPress", E}, {150, "prototype", R},
    {150, "releaseEvents", N}, {155, "getUTCSeconds", N}, {157, "getUTCHours", N}, {157, "onMouseMove", E},
    {158, "setUTCMonth", N}, {158, "onMouseOut", E}, {158, "onMouseDown", E}, {160, "synchronized", R},
    {162, "toGMTString", N}, {162, "onMouseOver", E}, {166, "constructor", R}, {166, "getMilliseconds", N},
    {166, "toUTCString", N}, {167, "setUTCSeconds", N}, {169, "defaultStatus", N}, {169, "captureEvents", N},
    {169, "setUTCHours", N}, {170, "toLocaleString", N}, {176, "getUTCFullYear", N},
    {177, "getUTCMinutes", N}, {178, "setMilliseconds", N}, {188, "setUTCFullYear", N},
    {189, "setUTCMinutes", N}, {210, "getTimezoneOffset", N}, {210, "getUTCMilliseconds", N},
    {220, "NEGATIVE_INFINITY", N}, {222, "setUTCMilliseconds", N}, {252, "POSITIVE_INFINITY", N},
};

static_assert(std::size(kKeywords) == 63 + 316 + 20);
static_assert(KeywordsHashedBy(kKeywords, kValues), "a keyword is listed under the wrong hash");

constexpr TKeywordTable<kKeywordHashes, TKeyword> kKeywordTable(kKeywords);

}  // namespace

// --- Dispatch ---------------------------------------------------------------------------------------

constexpr TJScriptHighlighter::TDispatchTable TJScriptHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TJScriptHighlighter::IdentProc, &TJScriptHighlighter::SymbolProc);
    auto& r = table.routines;
    r['"'] = &TJScriptHighlighter::StringProc;
    r['\''] = &TJScriptHighlighter::StringProc;
    for (const unsigned char c : std::string_view("#$@\\^`\x7F"))
        r[c] = &TJScriptHighlighter::UnknownProc;
    for (int c = 128; c < 256; ++c)
        r[c] = &TJScriptHighlighter::UnknownProc;
    r['%'] = &TJScriptHighlighter::PercentProc;
    r['&'] = &TJScriptHighlighter::AmpersandProc;
    r['*'] = &TJScriptHighlighter::StarProc;
    r['+'] = &TJScriptHighlighter::PlusProc;
    r['-'] = &TJScriptHighlighter::MinusProc;
    r['.'] = &TJScriptHighlighter::PointProc;
    r['/'] = &TJScriptHighlighter::SlashProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TJScriptHighlighter::NumberProc;
    r['|'] = &TJScriptHighlighter::BarProc;
    table.innerNul = &TJScriptHighlighter::UnknownProc;
    return table;
}();

TJScriptHighlighter::TJScriptHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngJScriptNormal) {}

void TJScriptHighlighter::NextToken()
{
    ContinueOrDispatch(range_ == rngJScriptComment, &TJScriptHighlighter::CommentProc);
}

// --- Scanner routines -------------------------------------------------------------------------------

void TJScriptHighlighter::UnknownProc() { CharTokenProc(tokUnknown); }

void TJScriptHighlighter::OperatorProc(std::string_view followers)
{
    tokenKind_ = tokSymbol;
    run_ = OperatorEnd(line_, lineLength_, run_, followers);
}

void TJScriptHighlighter::PercentProc() { OperatorProc("="); }
void TJScriptHighlighter::AmpersandProc() { OperatorProc("&="); }
void TJScriptHighlighter::StarProc() { OperatorProc("="); }
void TJScriptHighlighter::PlusProc() { OperatorProc("+="); }
void TJScriptHighlighter::MinusProc() { OperatorProc("-=>"); }
void TJScriptHighlighter::BarProc() { OperatorProc("|="); }

void TJScriptHighlighter::PointProc()
{
    tokenKind_ = tokSymbol;
    // Three points are one token; two are two.
    run_ += line_[run_ + 1] == '.' && line_[run_ + 2] == '.' ? 3 : 1;
}

void TJScriptHighlighter::SlashProc()
{
    if (Char(run_ + 1) == '=')
        PairTokenProc(tokSymbol, "=");
    else
        SlashCommentProc(rngJScriptComment, rngJScriptNormal);
}

void TJScriptHighlighter::CommentProc() { BlockCommentProc(rngJScriptNormal); }

void TJScriptHighlighter::StringProc()
{
    tokenKind_ = tokString;
    const char quote = line_[run_];
    // Two more quotes right after the opening one are taken into the string.
    if (line_[run_ + 1] == quote && line_[run_ + 2] == quote)
        run_ += 2;
    // A backslash escapes the character after it, so an escaped quote does not close the string
    // and an escaped backslash does not keep the quote after it from closing it.
    for (++run_; !IsLineBreakOrEnd(run_) && line_[run_] != quote; ++run_)
        if (line_[run_] == '\\' && !IsLineBreakOrEnd(run_ + 1))
            ++run_;
    if (!IsEnd(run_))
        ++run_;
}

void TJScriptHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    const std::int32_t first = run_;
    bool hex = false;
    ++run_;
    for (;; ++run_) {
        const unsigned char c = Current();
        if (kDigits[c] || (hex && kHexDigits[c]))
            continue;
        if (c == '.') {
            if (line_[run_ + 1] == '.')
                return;
            continue;
        }
        // 0x followed by a hexadecimal digit begins a hexadecimal number.
        if ((c == 'x' || c == 'X') && run_ == first + 1 && line_[first] == '0' && kHexDigits[Char(run_ + 1)]) {
            hex = true;
            continue;
        }
        return;
    }
}

void TJScriptHighlighter::IdentProc()
{
    std::int32_t length = 0;
    const int hash = HashRun(line_ + run_, kIdentChars, kValues, kKeywordHashes, length);
    const TKeyword* keyword = kKeywordTable.Find(hash, line_ + run_, length, SameChars);
    tokenKind_ = keyword ? keyword->kind : tokIdentifier;
    run_ += length;
}

}  // namespace vor
