// A document painted onto a printer's pages (paper, preview or PDF): the text in the editor's font
// and the light scheme's token colours, wrapped at the page's width, line numbers when the editor
// shows them, and a header with the file name and the page number.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/font.h"
#include "base/textencoding.h"
#include "render/printlayout.h"

class QPrinter;

namespace vor {

class TCustomHighlighter;
class TVorEditStringList;

struct TPrintJob {
    const TVorEditStringList* Lines = nullptr;
    TCustomHighlighter* Highlighter = nullptr;
    TTextEncoding Encoding = TTextEncoding::Windows1252;
    std::int32_t TabWidth = 8;
    TFont Font;
    bool LineNumbers = false;
    // The header's name of the document.
    std::string Title;
    // The whole text, or a selection of it.
    TPrintRange Range;
};

// Reports work done of the work there is; false stops the job.
using TJobProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

enum class TPrintResult : std::uint8_t { prPrinted = 0, prCancelled = 1, prFailed = 2 };

// Paints the pages of the printer's page range (all when it names none); a cancelled job is
// aborted, so that nothing of it is printed.
TPrintResult PrintPages(QPrinter& printer, const TPrintJob& job, const TJobProgress& progress = {});

}  // namespace vor
