// A document as one self-contained HTML page: its text in UTF-8 as the editor shows it, each token
// attribute a CSS class of the page's own style sheet, the light scheme's colours, line numbers
// beside it when asked for. The page is also well-formed XML, so it can be read back as such.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/textencoding.h"

namespace vor {

class TCustomHighlighter;
class TVorEditStringList;

struct THtmlExportOptions {
    std::string Title;
    std::string FontFamily;
    std::int32_t FontPoints = 10;
    std::int32_t TabWidth = 8;
    TTextEncoding Encoding = TTextEncoding::Windows1252;
    bool LineNumbers = false;
};

// Receives the page in pieces.
using THtmlSink = std::function<void(std::string_view piece)>;
// Reports the lines written so far; false stops the export.
using THtmlProgress = std::function<bool(std::int32_t linesDone)>;

// Writes the whole page; false when progress stopped it (what was written so far is then incomplete).
bool ExportHtml(const TVorEditStringList& lines, TCustomHighlighter* highlighter, const THtmlExportOptions& options,
                const THtmlSink& sink, const THtmlProgress& progress = {});

// The CSS class of an attribute: its name in lower case, each run of other characters one '-'
// ("Reserved word" gives "reserved-word"), behind a prefix that keeps it apart from the page's own.
[[nodiscard]] std::string AttributeClassName(std::string_view attributeName);

// Text with &, <, >, " and ' written as references.
void AppendEscapedHtml(std::string_view text, std::string& out);

}  // namespace vor
