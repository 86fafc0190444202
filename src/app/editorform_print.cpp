// The editor form's printing: File -> Print..., Print Preview..., Export as PDF... and as HTML...
#include <algorithm>
#include <filesystem>
#include <optional>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include "app/appdialogs.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/filenames.h"
#include "app/progresswindow.h"
#include "base/atomicsave.h"
#include "base/exceptions.h"
#include "base/fileio.h"
#include "editor/customvoredit.h"
#include "editor/gutter.h"
#include "render/htmlexport.h"

namespace vor {

namespace {

constexpr const char* kPdfFilter = "PDF files|*.pdf|";
constexpr const char* kHtmlFilter = "HTML files|*.html;*.htm|";
constexpr const char* kPrintFailed = "The document could not be printed.";
constexpr const char* kOwnFile = "\"%s\" is the document's own file: export to another name.";
constexpr std::size_t kCopyBlock = 1 << 20;

// Thrown out of a save the user cancelled, so that the file saved over stays as it was.
struct TExportCancelled {};

// The printer and page chosen last, for the session's later jobs: a user prints one document
// after another on the same paper.
struct TPrinterChoice {
    QString PrinterName;
    // Empty until a first job has been accepted. Until then UseLastChoice leaves the printer's own
    // page layout alone.
    std::optional<QPageLayout> Layout;
};

TPrinterChoice& LastPrinterChoice()
{
    static TPrinterChoice choice;
    return choice;
}

// Pass named as false for PDF output: QPrinter goes back to its native format when it is given the
// name of a valid printer, and the pages would then go to that printer and not to the file.
void UseLastChoice(QPrinter& printer, bool named)
{
    const TPrinterChoice& choice = LastPrinterChoice();
    if (named && !choice.PrinterName.isEmpty())
        printer.setPrinterName(choice.PrinterName);
    // Set after the name, because choosing another printer can change the layout, and the
    // remembered one has to win.
    if (choice.Layout)
        printer.setPageLayout(*choice.Layout);
}

void RememberChoice(const QPrinter& printer)
{
    TPrinterChoice& choice = LastPrinterChoice();
    // A job the user sent to a PDF file from the print dialog has no real printer behind it. The
    // printer name remembered earlier is kept then, and only the page layout is taken over.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        choice.PrinterName = printer.printerName();
    choice.Layout = printer.pageLayout();
}

// Only prFailed brings up a message. Other results pass silently, so a user who cancels is not
// told about it.
void ReportFailure(IAppDialogs& dialogs, TPrintResult result)
{
    if (result == TPrintResult::prFailed)
        dialogs.ShowError(kPrintFailed);
}

// The selected text: a column selection's block, a line selection's whole lines.
TPrintRange SelectedRange(const TCustomVorEdit& edit)
{
    TPoint start = edit.SelAnchor();
    TPoint end = edit.SelHead();
    if (end.Y < start.Y || (end.Y == start.Y && end.X < start.X))
        std::swap(start, end);
    TPrintRange range;
    // The editor counts lines from 1, the print range from 0. Last is the last line itself, not
    // the one behind it.
    range.First = start.Y - 1;
    range.Last = end.Y - 1;
    switch (edit.SelectionMode()) {
    case TVorSelectionMode::smNormal:
        range.FirstColumn = start.X;
        range.EndColumn = end.X;
        break;
    case TVorSelectionMode::smColumn:
        // The block's edges are display columns, each found on its own line.
        range.FirstColumn = edit.LogicalToDisplay(start).X;
        range.EndColumn = edit.LogicalToDisplay(end).X;
        if (range.FirstColumn > range.EndColumn)
            std::swap(range.FirstColumn, range.EndColumn);
        range.Block = true;
        break;
    // Only the line numbers count, so the columns stay as TPrintRange initialises them.
    case TVorSelectionMode::smLine:
        break;
    }
    return range;
}

}  // namespace

// Gathers what the print, preview and both export commands need from the editor. Lines points at
// the editor's own list, so a job must not outlive the editor. Range is left alone, which stands
// for the whole document; only PrintDocument sets it.
TPrintJob TEditorForm::PrintJob() const
{
    TVorEdit& edit = VorEditor();
    TPrintJob job;
    job.Lines = &edit.Lines();
    job.Highlighter = edit.Highlighter();
    job.Encoding = edit.Encoding();
    job.TabWidth = edit.TabWidth();
    job.Font = edit.Font();
    job.LineNumbers = edit.Gutter().Visible() && edit.Gutter().ShowLineNumbers();
    job.Title = document_->GetDisplayTitle();
    return job;
}

void TEditorForm::PrintDocument()
{
    if (!WaitForWholeFile())
        return;
    TPrintJob job = PrintJob();
    QPrinter printer(QPrinter::HighResolution);
    UseLastChoice(printer, true);
    printer.setDocName(QString::fromStdString(job.Title));
    QPrintDialog dialog(&printer, this);
    // Offers the selection as a choice only when there is one.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, VorEditor().HasSelection());
    if (dialogs_.ExecModal(dialog) != QDialog::Accepted)
        return;
    // Reached only after the dialog was accepted, so a cancelled dialog leaves the earlier choice
    // in place.
    RememberChoice(printer);
    if (printer.printRange() == QPrinter::Selection && VorEditor().HasSelection())
        job.Range = SelectedRange(VorEditor());
    TProgressWindow progress(this, QStringLiteral("Printing..."));
    // PrintPages calls back with its progress, and the answer of Report tells it whether to go on.
    ReportFailure(dialogs_, PrintPages(printer, job, [&](std::int64_t done, std::int64_t total) {
                      return progress.Report(done, total);
                  }));
}

void TEditorForm::PreviewDocument()
{
    if (!WaitForWholeFile())
        return;
    const TPrintJob job = PrintJob();
    QPrinter printer(QPrinter::HighResolution);
    UseLastChoice(printer, true);
    printer.setDocName(QString::fromStdString(job.Title));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    // The dialog emits this each time it needs its pages again, for instance after a change of
    // paper, so one preview can lay out the document several times. The lambda holds job and
    // preview by reference, which works because both live until ExecModal has returned.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        TProgressWindow progress(&preview, QStringLiteral("Preparing the preview..."));
        ReportFailure(dialogs_, PrintPages(*target, job, [&](std::int64_t done, std::int64_t total) {
                          return progress.Report(done, total);
                      }));
    });
    // The preview's own page setup and printing are choices too.
    dialogs_.ExecModal(preview);
    RememberChoice(printer);
}

// Returns true only when name may be written. On false the name may already be filled in, so
// callers must look at the result and not at the string.
bool TEditorForm::AskExportName(std::string& name, const char* filter, const char* extension)
{
    TFileDialogRequest request;
    request.Filter = filter;
    const std::string& own = document_->FileName();
    if (!own.empty()) {
        request.InitialDir = ExtractFileDir(own);
        // Only the last extension is exchanged: "notes.txt" is offered as "notes.pdf", "a.b.txt"
        // as "a.b.pdf".
        request.FileName = std::filesystem::path(own).stem().string() + extension;
    } else {
        request.FileName = document_->GetDisplayTitle() + extension;
    }
    if (!dialogs_.SaveFile(request))
        return false;
    name = request.FileName;
    std::error_code ec;
    // Equal strings are the quick case; equivalent also catches the same file reached by another
    // path or through a link. It fails for a name that does not exist yet, and with the error code
    // passed it then returns false and does not throw.
    if (!own.empty() && (name == own || std::filesystem::equivalent(name, own, ec))) {
        dialogs_.ShowError(Format(kOwnFile, ExtractFileName(name).c_str()));
        return false;
    }
    return AgreeToReplace(name);
}

void TEditorForm::ExportPdf()
{
    if (!WaitForWholeFile())
        return;
    std::string name;
    if (!AskExportName(name, kPdfFilter, ".pdf"))
        return;
    // The pages go to a file of their own first: the one named is replaced only by a complete PDF.
    QTemporaryFile pages(QDir::tempPath() + QStringLiteral("/vormelin-XXXXXX.pdf"));
    if (!pages.open())
        throw EFileError(FileErrorText("export", name, "no temporary file could be made"));
    // Closed so that the printer can write to it by name. The object keeps the name and removes
    // the file when it goes out of scope, on the early returns and exceptions too.
    pages.close();
    const TPrintJob job = PrintJob();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    UseLastChoice(printer, false);
    printer.setOutputFileName(pages.fileName());
    printer.setDocName(QString::fromStdString(job.Title));
    printer.setCreator(QStringLiteral("Vormelin"));
    TProgressWindow progress(this, QStringLiteral("Exporting as PDF..."));
    const TPrintResult result =
        PrintPages(printer, job, [&](std::int64_t done, std::int64_t total) { return progress.Report(done, total); });
    ReportFailure(dialogs_, result);
    // The target has not been touched up to here, so a failed or cancelled job leaves an existing
    // PDF as it was.
    if (result != TPrintResult::prPrinted)
        return;
    QFile written(pages.fileName());
    if (!written.open(QIODevice::ReadOnly))
        throw EFileError(FileErrorText("export", name, written.errorString().toStdString()));
    SaveFileAtomically(name, [&](int fd) {
        QByteArray block;
        // Copied in blocks of at most 1 MiB, so a large PDF is never held in memory whole. An
        // empty block means the end or a read error, and the check behind the loop tells them
        // apart; its exception leaves the save before it completes.
        while (!(block = written.read(kCopyBlock)).isEmpty())
            WriteAll(fd, block.constData(), static_cast<std::size_t>(block.size()), name);
        if (written.error() != QFileDevice::NoError)
            throw EFileError(FileErrorText("export", name, written.errorString().toStdString()));
    });
}

void TEditorForm::ExportHtml()
{
    if (!WaitForWholeFile())
        return;
    std::string name;
    if (!AskExportName(name, kHtmlFilter, ".html"))
        return;
    const TPrintJob job = PrintJob();
    THtmlExportOptions options;
    options.Title = job.Title;
    options.FontFamily = job.Font.Name;
    options.FontPoints = job.Font.Size();
    options.TabWidth = job.TabWidth;
    options.Encoding = job.Encoding;
    options.LineNumbers = job.LineNumbers;
    TProgressWindow progress(this, QStringLiteral("Exporting as HTML..."));
    const auto total = static_cast<std::int64_t>(job.Lines->Count());
    try {
        SaveFileAtomically(name, [&](int fd) {
            // Qualified, because inside the member function the plain name would find the member
            // and not the exporter.
            const bool done = vor::ExportHtml(
                *job.Lines, job.Highlighter, options,
                [&](std::string_view piece) { WriteAll(fd, piece.data(), piece.size(), name); },
                [&](std::int32_t line) { return progress.Report(line, total); });
            // An ordinary return would let the save complete with half a document. The exception
            // abandons it, and the empty handler below ends the command without a message.
            if (!done)
                throw TExportCancelled{};
        });
    } catch (const TExportCancelled&) {
    }
}

}  // namespace vor
