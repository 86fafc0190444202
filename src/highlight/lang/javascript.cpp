#include "highlight/lang/javascript.h"

#include "highlight/tokenshapes.h"
#include "highlight/wordclasses.h"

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
    .Comments = {"//", "/*", "*/"},
};

// Letters count by their place in the alphabet in either case, '_' 31, everything else 0; the
// comparison that follows is exact, so a word in another letter case reaches its hash and fails.
constexpr const TLetterValues& kValues = kAnyCaseUnderscoreLetterValues;

// "Non-reserved keyword" (316), in stored order.
constexpr std::string_view kNonReservedKeywords[] = {
    "E", "back", "big", "abs", "go", "Area", "PI", "All", "all", "LN10", "LN2", "call", "Embed", "ceil", "Date",
    "bold", "name", "find", "log", "java", "Image", "tan", "min", "hash", "atan2", "atan", "href", "cos", "click",
    "acos", "max", "LOG10E", "LOG2E", "checked", "clear", "eval", "src", "home", "self", "Math", "sin", "sub",
    "asin", "Frame", "left", "align", "Hidden", "UTC", "exp", "match", "Link", "link", "body", "Radio", "tags",
    "join", "embeds", "blink", "fixed", "slice", "escape", "Global", "open", "charAt", "top", "URL", "caller",
    "Form", "form", "hspace", "blur", "pageX", "pow", "close", "search", "images", "Float", "pageY", "reload",
    "Object", "watch", "alert", "sup", "domain", "index", "concat", "isNaN", "small", "height", "cookie", "closed",
    "parse", "Anchor", "anchor", "Null", "replace", "value", "Layer", "action", "getDate", "getDay", "border",
    "host", "frames", "right", "Array", "next", "Packages", "logon", "color", "Boolean", "Select", "select",
    "taint", "focus", "width", "screen", "filename", "links", "method", "random", "vspace", "length", "title",
    "type", "appName", "floor", "event", "reset", "Reset", "port", "Text", "text", "Applet", "stop", "target",
    "Checkbox", "encoding", "forms", "round", "sort", "bgColor", "italics", "Number", "opener", "selected", "sqrt",
    "SQRT2", "parent", "setDate", "menubar", "write", "RegExp", "fgColor", "split", "javaEnabled", "indexOf",
    "print", "anchors", "confirm", "pathname", "charCodeAt", "Plugin", "getTime", "refresh", "scroll", "layers",
    "input", "getYear", "style", "strike", "valueOf", "moveBy", "zIndex", "Undefined", "undefined", "netscape",
    "toolbar", "Submit", "submit", "unescape", "forward", "bottom", "display", "String", "Window", "window",
    "Location", "location", "complete", "applets", "Option", "lowsrc", "moveTo", "unwatch", "setTime", "isFinite",
    "Button", "reverse", "appCodeName", "setYear", "referrer", "elements", "Textarea", "hostname", "document",
    "background", "prompt", "plugins", "current", "untaint", "substr", "status", "FileUpload", "writeln",
    "platform", "getMonth", "Function", "parseInt", "SQRT1_2", "MimeType", "Infinity", "scrollBy", "getUTCDate",
    "getUTCDay", "taintEnabled", "Navigator", "navigator", "defaultChecked", "options", "suffixes", "linkColor",
    "resizeBy", "fromCharCode", "userAgent", "alinkColor", "locationbar", "handleEvent", "getSeconds", "parseFloat",
    "getHours", "fontsize", "History", "history", "setMonth", "protocol", "scrollTo", "Password", "toSource",
    "lastModified", "resizeTo", "innerHeight", "fontcolor", "Arguments", "arguments", "setUTCDate", "scrollbars",
    "personalbar", "statusbar", "toString", "enabledPlugin", "setSeconds", "innerWidth", "pageXOffset", "previous",
    "setHours", "mimeTypes", "pageYOffset", "MIN_VALUE", "lastIndexOf", "substring", "selectedIndex",
    "defaultValue", "MAX_VALUE", "vlinkColor", "description", "getFullYear", "getMinutes", "appVersion",
    "toLowerCase", "outerHeight", "visibility", "toUpperCase", "clearInterval", "defaultSelected", "clearTimeout",
    "outerWidth", "setFullYear", "setMinutes", "setInterval", "routeEvent", "getUTCMonth", "getElementById",
    "setTimeout", "releaseEvents", "getUTCSeconds", "getUTCHours", "setUTCMonth", "toGMTString", "getMilliseconds",
    "toUTCString", "setUTCSeconds", "defaultStatus", "captureEvents", "setUTCHours", "toLocaleString",
    "getUTCFullYear", "getUTCMinutes", "setMilliseconds", "setUTCFullYear", "setUTCMinutes", "getTimezoneOffset",
    "getUTCMilliseconds", "NEGATIVE_INFINITY", "setUTCMilliseconds", "POSITIVE_INFINITY"
};

// "Reserved word" (63), in stored order.
constexpr std::string_view kReservedWords[] = {
    "if", "do", "in", "case", "NaN", "char", "catch", "break", "callee", "for", "else", "var", "new", "final",
    "false", "int", "package", "long", "void", "delete", "byte", "enum", "class", "float", "this", "while", "goto",
    "double", "null", "with", "try", "public", "boolean", "true", "default", "debugger", "const", "native",
    "static", "start", "finally", "super", "short", "interface", "switch", "throw", "abstract", "typeof", "import",
    "extends", "private", "return", "export", "continue", "function", "throws", "instanceof", "protected",
    "transient", "implements", "prototype", "synchronized", "constructor"
};

// "Event" (20), in stored order.
constexpr std::string_view kEventWords[] = {
    "onLoad", "onClick", "onChange", "onBlur", "onAbort", "onDblClick", "onFocus", "onSelect", "onUnload",
    "onReset", "onError", "onKeyUp", "onSubmit", "onKeyDown", "onMouseUp", "onKeyPress", "onMouseMove",
    "onMouseOut", "onMouseDown", "onMouseOver"
};

constexpr TWordClass<TJScriptTokenKind> kWordClasses[] = {
    {tokNonReservedKeyword, kNonReservedKeywords}, {tokKeyword, kReservedWords}, {tokEvent, kEventWords}};
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
constexpr TWordTable<TJScriptTokenKind, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);

}  // namespace

// --- Dispatch ---------------------------------------------------------------------------------------

constexpr TJScriptHighlighter::TDispatchTable TJScriptHighlighter::kDispatch = [] {
    // The family's table is the base, with SymbolProc for characters that have no routine of their
    // own. The assignments below replace single entries and so have to come after it.
    TDispatchTable table = FamilyDispatch(&TJScriptHighlighter::IdentProc, &TJScriptHighlighter::SymbolProc);
    auto& r = table.routines;
    r['"'] = &TJScriptHighlighter::StringProc;
    r['\''] = &TJScriptHighlighter::StringProc;
    // These characters would otherwise be left to the defaults. Since '$' is among them, a token
    // that starts with '$' is unknown and does not reach IdentProc.
    for (const unsigned char c : std::string_view("#$@\\^`\x7F"))
        r[c] = &TJScriptHighlighter::UnknownProc;
    // The index runs over the upper half of the unsigned byte range, so a token that begins with a
    // character outside ASCII is unknown as well.
    for (int c = 128; c < 256; ++c)
        r[c] = &TJScriptHighlighter::UnknownProc;
    r['%'] = &TJScriptHighlighter::PercentProc;
    r['&'] = &TJScriptHighlighter::AmpersandProc;
    r['*'] = &TJScriptHighlighter::StarProc;
    r['+'] = &TJScriptHighlighter::PlusProc;
    r['-'] = &TJScriptHighlighter::MinusProc;
    r['.'] = &TJScriptHighlighter::PointProc;
    r['/'] = &TJScriptHighlighter::SlashProc;
    // Only digits lead to NumberProc. A point goes to PointProc even when a digit follows, so ".5"
    // is a symbol and then a number.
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

// The character at run_ is already known to be an operator, so only what comes after it is tested.
// With the followers "+=", the text "+= 1" gives the token "+=", while "+ 1" gives "+".
void TJScriptHighlighter::OperatorProc(std::string_view followers)
{
    tokenKind_ = tokSymbol;
    run_ = OperatorEnd(line_, lineLength_, run_, followers);
}

// Each of these routines names the characters that may join its operator. '%' and '*' accept only
// '=', so "*=" is one token but "**" is two.
void TJScriptHighlighter::PercentProc() { OperatorProc("="); }
// Accepts "&&" and "&=".
void TJScriptHighlighter::AmpersandProc() { OperatorProc("&="); }
void TJScriptHighlighter::StarProc() { OperatorProc("="); }
void TJScriptHighlighter::PlusProc() { OperatorProc("+="); }
// Accepts "--", "-=" and "->".
void TJScriptHighlighter::MinusProc() { OperatorProc("-=>"); }
void TJScriptHighlighter::BarProc() { OperatorProc("|="); }

void TJScriptHighlighter::PointProc()
{
    // The character at run_ + 2 is read only if a point stands at run_ + 1, so a single point at
    // the end of a line looks no further than one character ahead.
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

// Expects run_ on the opening quote. In "" the character after next is no quote, so the loop stops
// at once on the second quote and the token has two characters. With three quotes in a row, run_
// moves to the third and the string runs on to the next quote of the same sort. No range is
// stored, so a string is not carried over to the next line.
void TJScriptHighlighter::StringProc()
{
    tokenKind_ = tokString;
    // Only the sort of quote that opened the string can close it, so 'say "hi"' is one token.
    const char quote = line_[run_];
    // Two more quotes right after the opening one are taken into the string.
    if (line_[run_ + 1] == quote && line_[run_ + 2] == quote)
        run_ += 2;
    // A backslash escapes the character after it, so an escaped quote does not close the string
    // and an escaped backslash does not keep the quote after it from closing it.
    for (++run_; !IsLineBreakOrEnd(run_) && line_[run_] != quote; ++run_)
        if (line_[run_] == '\\' && !IsLineBreakOrEnd(run_ + 1))
            ++run_;
    // At the end of the text there is no closing quote to take, and run_ must not move past the
    // end.
    if (!IsEnd(run_))
        ++run_;
}

// Takes the first digit unseen, since dispatch has already checked it, and then goes on until a
// character does not fit. "0x1F" runs through to the F; in "0xg" the x has no hexadecimal digit
// after it, so the number is just "0" and "xg" is left for the next token.
void TJScriptHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    // Kept to recognise the prefix: an x counts only as the second character and only after a '0',
    // so "1x2" stops after the 1.
    const std::int32_t first = run_;
    bool hex = false;
    ++run_;
    for (;; ++run_) {
        const unsigned char c = Current();
        // Letters from a to f belong to the number only after the prefix has been seen, so "12ab"
        // ends after the 2 while "0x12ab" is taken whole.
        if (kDigits[c] || (hex && kHexDigits[c]))
            continue;
        if (c == '.') {
            // A point followed by another is left to PointProc. "1...x" therefore gives "1", "..."
            // and "x", whereas the point in "1.5" stays in the number.
            if (line_[run_ + 1] == '.')
                return;
            continue;
        }
        // 0x followed by a hexadecimal digit begins a hexadecimal number.
        if ((c == 'x' || c == 'X') && run_ == first + 1 && line_[first] == '0' && kHexDigits[Char(run_ + 1)]) {
            // Set at most once for each number, because the position test fails from the third
            // character on; a second x ends the number.
            hex = true;
            continue;
        }
        // Any character that fits none of the cases ends the number and is left unread as the
        // start of the next token.
        return;
    }
}

void TJScriptHighlighter::IdentProc()
{
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Exact);
    tokenKind_ = word ? word->kind : tokIdentifier;
}

}  // namespace vor
