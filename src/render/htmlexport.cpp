/*
 * Writes a highlighted document as an HTML page, gathered in one buffer and handed to the sink
 * piece by piece. The writer names a CSS class for each attribute on construction, because both
 * the style sheet and the spans look the names up afterwards. Write then puts out the head, the
 * optional number column and the text, whose tokens come line by line from a TLineStyler. Document
 * bytes are first turned into shown UTF-8 and then escaped, in that order. When progress stops the
 * export, the closing tags are not written.
 */
#include "render/htmlexport.h"

#include <cctype>
#include <unordered_map>

#include "base/color.h"
#include "base/exceptions.h"
#include "highlight/attributes.h"
#include "highlight/highlighter.h"
#include "render/linestyler.h"
#include "render/shownchars.h"
#include "text/stringlist.h"

namespace vor {

namespace {

// The page goes to the sink in pieces of about this size.
constexpr std::size_t kPieceSize = 64 * 1024;

// TColor keeps red in the low byte while CSS wants it first, so 0xFF8000 comes out as #0080ff.
// System colours are resolved before the bytes are taken.
std::string CssColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return Format("#%02x%02x%02x", static_cast<unsigned>(rgb & 0xFF), static_cast<unsigned>((rgb >> 8) & 0xFF),
                  static_cast<unsigned>((rgb >> 16) & 0xFF));
}

// The family as a CSS string, a fixed-pitch font behind it.
std::string CssFontFamily(std::string_view family)
{
    // An empty family leaves just monospace. Quotes and backslashes are dropped because they could
    // end or alter the quoted string.
    std::string css;
    if (!family.empty()) {
        css += '"';
        for (const char c : family)
            if (c != '"' && c != '\\' && c != '<' && c != '>' && c != '&' && static_cast<unsigned char>(c) >= 0x20)
                css += c;
        css += "\", ";
    }
    return css + "monospace";
}

// The background paper shows: the highlighter's white space gives none of its own here.
TColor WhitespaceBackground(const TCustomHighlighter* highlighter)
{
    // Without a highlighter or a whitespace attribute the result is clNone, and AttributeRules
    // then writes out every background that is set.
    const THighlighterAttributes* white = highlighter != nullptr ? highlighter->DefaultAttribute(arWhitespace) : nullptr;
    return white != nullptr ? white->Background() : clNone;
}

// Gives only the declarations that differ from the page's defaults, each with a leading space; a
// plain attribute yields an empty string. A background equal to the paper's is left out, so such
// tokens show the page's white instead of a coloured box.
std::string AttributeRules(const THighlighterAttributes& attribute, TColor paperBackground)
{
    std::string rules;
    if (attribute.Foreground() != clNone)
        rules += " color: " + CssColor(attribute.Foreground()) + ";";
    if (attribute.Background() != clNone && attribute.Background() != paperBackground)
        rules += " background-color: " + CssColor(attribute.Background()) + ";";
    const TFontStyles style = attribute.Style();
    if (style.Contains(TFontStyle::fsBold))
        rules += " font-weight: bold;";
    if (style.Contains(TFontStyle::fsItalic))
        rules += " font-style: italic;";
    // Both decorations share one declaration, since a second text-decoration in the same rule
    // would replace the first.
    if (style.Contains(TFontStyle::fsUnderline) || style.Contains(TFontStyle::fsStrikeOut)) {
        rules += " text-decoration:";
        if (style.Contains(TFontStyle::fsUnderline))
            rules += " underline";
        if (style.Contains(TFontStyle::fsStrikeOut))
            rules += " line-through";
        rules += ";";
    }
    return rules;
}

class THtmlWriter {
public:
    // Keeps references to the lines, options and sink, so these must outlive the writer.
    THtmlWriter(const TVorEditStringList& lines, TCustomHighlighter* highlighter, const THtmlExportOptions& options,
                const THtmlSink& sink)
        : lines_(lines), highlighter_(highlighter), options_(options), sink_(sink)
    {
        NameClasses();
    }

    bool Write(const THtmlProgress& progress)
    {
        WriteHead();
        // No blank between the body's elements: the body's only characters are the text's (and
        // the numbers'), for whoever reads the page back.
        if (options_.LineNumbers) {
            out_ += "<table><tr>";
            WriteLineNumbers();
            out_ += "<td>";
        }
        out_ += "<pre class=\"text\"><code>";
        TLineStyler styler(highlighter_, lines_);
        for (std::int32_t line = 0; line < lines_.Count(); ++line) {
            // Asked before the line is written, so the 0-based index equals the number of lines
            // done. On false, whatever is still in the buffer never reaches the sink.
            if (progress && !progress(line))
                return false;
            // Each line with its break, as the document is saved.
            WriteLine(line, styler.Tokens(line));
            out_ += '\n';
            FlushFull();
        }
        out_ += "</code></pre>";
        if (options_.LineNumbers)
            out_ += "</td></tr></table>";
        out_ += "</body>\n</html>\n";
        // Sends what the last flush left; the buffer holds at least the closing tags here.
        sink_(out_);
        return true;
    }

private:
    void NameClasses()
    {
        // With no names recorded, the style sheet gets no attribute rules and the text no spans.
        if (highlighter_ == nullptr || !highlighter_->Enabled())
            return;
        std::unordered_map<std::string, int> taken;
        for (int i = 0; i < highlighter_->AttributeCount(); ++i) {
            const THighlighterAttributes* attribute = highlighter_->AttributeAt(i);
            std::string name = AttributeClassName(attribute->Name());
            // Names that differ only in case or punctuation collapse to one class: after "Reserved
            // word", an attribute "reserved-word" becomes hl-reserved-word-2.
            if (const int uses = ++taken[name]; uses > 1)
                name += Format("-%d", uses);
            classes_.emplace(attribute, std::move(name));
        }
    }

    void WriteHead()
    {
        const TColor paper = WhitespaceBackground(highlighter_);
        out_ += "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                "<meta charset=\"utf-8\" />\n<title>";
        // The title passes through the same decoding as the text, so its bytes must be in
        // options_.Encoding.
        AppendEscapedHtml(Shown(options_.Title), out_);
        out_ += "</title>\n<style>\n";
        out_ += Format("body { margin: 1em; background-color: #ffffff; color: #000000; }\n"
                       "table { border-collapse: collapse; }\n"
                       "td { vertical-align: top; padding: 0; }\n"
                       "pre { margin: 0; white-space: pre; font-size: %dpt; tab-size: %d; -moz-tab-size: %d; }\n"
                       "pre, code { font-family: ",
                       options_.FontPoints, options_.TabWidth, options_.TabWidth);
        // A style sheet's text is read as it stands by HTML and as XML by others: the family keeps
        // no character either would read otherwise.
        out_ += CssFontFamily(options_.FontFamily);
        out_ += "; }\n"
                ".numbers { color: #808080; text-align: right; padding-right: 1ch; user-select: none; }\n";
        // Walks the highlighter's own order, not the map's, so the order of the rules does not
        // depend on hashing.
        for (int i = 0; highlighter_ != nullptr && i < highlighter_->AttributeCount(); ++i) {
            const THighlighterAttributes* attribute = highlighter_->AttributeAt(i);
            const auto found = classes_.find(attribute);
            if (found != classes_.end())
                out_ += "." + found->second + " {" + AttributeRules(*attribute, paper) + " }\n";
        }
        out_ += "</style>\n</head>\n<body>";
    }

    // The numbers stand in a column of their own, so they neither move the text's tab stops nor
    // come along when the text is copied.
    void WriteLineNumbers()
    {
        out_ += "<td><pre class=\"numbers\">";
        // One break per number, as in the text column, keeps the rows level. Progress is not asked
        // during this loop.
        for (std::int32_t line = 1; line <= lines_.Count(); ++line) {
            out_ += std::to_string(line);
            out_ += '\n';
            FlushFull();
        }
        out_ += "</pre></td>";
    }

    void WriteLine(std::int32_t line, const std::vector<TStyledToken>& tokens)
    {
        const std::string_view text = lines_.LineView(line);
        // Only bytes covered by a token are written. Classes are found by the attribute's address,
        // so the attributes must be the same objects that NameClasses saw.
        for (const TStyledToken& token : tokens) {
            const std::string_view bytes = text.substr(static_cast<std::size_t>(token.Start),
                                                       static_cast<std::size_t>(token.Length));
            const auto found = token.Attribute != nullptr ? classes_.find(token.Attribute) : classes_.end();
            if (found != classes_.end())
                out_ += "<span class=\"" + found->second + "\">";
            // AppendShownUtf8 appends, so the reused buffer has to be emptied for each token.
            shown_.clear();
            AppendShownUtf8(bytes, options_.Encoding, shown_);
            AppendEscapedHtml(shown_, out_);
            if (found != classes_.end())
                out_ += "</span>";
        }
    }

    [[nodiscard]] std::string Shown(std::string_view bytes) const
    {
        std::string shown;
        AppendShownUtf8(bytes, options_.Encoding, shown);
        return shown;
    }

    // Called after whole lines, so a piece may exceed kPieceSize by the length of a line. The
    // buffer is cleared right after the call, so a sink must copy what it wants to keep.
    void FlushFull()
    {
        if (out_.size() >= kPieceSize) {
            sink_(out_);
            out_.clear();
        }
    }

    const TVorEditStringList& lines_;
    TCustomHighlighter* highlighter_;
    const THtmlExportOptions& options_;
    const THtmlSink& sink_;
    std::unordered_map<const THighlighterAttributes*, std::string> classes_;
    std::string out_;
    std::string shown_;
};

}  // namespace

bool ExportHtml(const TVorEditStringList& lines, TCustomHighlighter* highlighter, const THtmlExportOptions& options,
                const THtmlSink& sink, const THtmlProgress& progress)
{
    return THtmlWriter(lines, highlighter, options, sink).Write(progress);
}

std::string AttributeClassName(std::string_view attributeName)
{
    std::string name = "hl";
    // Starting with a dash due separates the prefix from the name. A dash is written only ahead of
    // a further letter or digit, so "C++ (x)" gives hl-c-x with nothing trailing, and a name
    // without either gives just hl.
    bool dash = true;
    for (const char c : attributeName) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (dash)
                name += '-';
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            dash = false;
        } else {
            dash = true;
        }
    }
    return name;
}

// Appends in a single pass, so the ampersands of the references it writes are not escaped again.
// The text must not be a view into out, which may reallocate.
void AppendEscapedHtml(std::string_view text, std::string& out)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
}

}  // namespace vor
