// The document interfaces the shared actions and the status bar act through, the document
// factory's interface and the process-wide references to the active document.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/textencoding.h"
#include "base/types.h"
#include "text/stringlist.h"

class QTabWidget;
class QWidget;

namespace vor {

// Where a document is looked at, in the editor's own 1-based coordinates: the caret, the two ends
// of the selection (equal for none) and the first line shown.
struct TDocumentView {
    TPoint Caret{1, 1};
    TPoint SelAnchor{1, 1};
    TPoint SelHead{1, 1};
    std::int32_t TopLine = 1;

    friend bool operator==(const TDocumentView&, const TDocumentView&) = default;
};

class IEditorDocument {
public:
    virtual ~IEditorDocument() = default;

    virtual void BringToFront() = 0;
    // True when the document may be closed: unmodified, saved, or its changes given up.
    [[nodiscard]] virtual bool QuerySaveChanges() = 0;
    [[nodiscard]] virtual bool HasEditorForm() const = 0;
    virtual void CloseDocument() = 0;
    // 1-based (column, line); (-1, -1) without a form. In a UTF-8 document the column counts
    // characters (the editor's own columns count bytes).
    [[nodiscard]] virtual TPoint GetCaretPosition() const = 0;
    [[nodiscard]] virtual std::string GetModeText() const = 0;
    // "UTF-8" or "Windows-1252"; empty without a form.
    [[nodiscard]] virtual std::string GetEncodingName() const = 0;
    [[nodiscard]] virtual std::string GetFileName() const = 0;
    // The line break saving writes; none without a form.
    [[nodiscard]] virtual std::optional<TLineBreakStyle> GetLineBreakStyle() const = 0;
    // One undoable step that leaves the document modified.
    virtual void SetLineBreakStyle(TLineBreakStyle style) = 0;
    // True when the text is editable and its language has a comment form.
    [[nodiscard]] virtual bool ToggleCommentEnabled() const = 0;
    virtual void ToggleComment() = 0;
    // The language the text is highlighted in; empty for plain text or without a form.
    [[nodiscard]] virtual std::string GetLanguageName() const = 0;
    // The user's choice: a language name, or no highlighting (kNoHighlighting).
    virtual void ChooseLanguage(const std::string& language) = 0;
    [[nodiscard]] virtual std::string GetDisplayTitle() = 0;
    [[nodiscard]] virtual bool GetModified() const = 0;
    // Raises EFileError when an existing file cannot be read; the document is then empty and untitled.
    virtual void LoadFile(const std::string& fileName) = 0;
    // Bytes that belong to no file (standard input), read as a file's bytes are; the document stays
    // untitled and counts as modified, for the text exists nowhere else.
    virtual void LoadText(std::string_view bytes) = 0;
    [[nodiscard]] virtual TDocumentView GetView() const = 0;
    // Clamped to the text, which may have changed since the view was taken.
    virtual void SetView(const TDocumentView& view) = 0;
    // The caret on that line and column as the status bar counts them (0: the first), its line
    // in the middle of the window.
    virtual void ShowLineColumn(std::int32_t line, std::int32_t column) = 0;
};

class IEditCommandTarget {
public:
    virtual ~IEditCommandTarget() = default;

    [[nodiscard]] virtual bool CopyEnabled() const = 0;
    [[nodiscard]] virtual bool CutEnabled() const = 0;
    [[nodiscard]] virtual bool DeleteEnabled() const = 0;
    [[nodiscard]] virtual bool PasteEnabled() const = 0;
    [[nodiscard]] virtual bool RedoEnabled() const = 0;
    [[nodiscard]] virtual bool SelectAllEnabled() const = 0;
    [[nodiscard]] virtual bool UndoEnabled() const = 0;
    virtual void RunCopy() = 0;
    virtual void RunCut() = 0;
    virtual void RunDelete() = 0;
    virtual void RunPaste() = 0;
    virtual void RunRedo() = 0;
    virtual void RunSelectAll() = 0;
    virtual void RunUndo() = 0;
};

class IFileCommandTarget {
public:
    virtual ~IFileCommandTarget() = default;

    [[nodiscard]] virtual bool CloseEnabled() const = 0;
    [[nodiscard]] virtual bool PrintEnabled() const = 0;
    [[nodiscard]] virtual bool SaveEnabled() const = 0;
    [[nodiscard]] virtual bool SaveAsEnabled() const = 0;
    virtual void RunClose() = 0;
    virtual void RunPrint() = 0;
    // Print Preview and the exports are there whenever printing is.
    virtual void RunPrintPreview() = 0;
    virtual void RunExportPdf() = 0;
    virtual void RunExportHtml() = 0;
    virtual void RunSave() = 0;
    virtual void RunSaveAs() = 0;
    // A document read from a file can read it again as another encoding.
    [[nodiscard]] virtual bool ReopenEnabled() const = 0;
    virtual void RunReopen(TTextEncoding encoding) = 0;
};

class ISearchCommandTarget {
public:
    virtual ~ISearchCommandTarget() = default;

    [[nodiscard]] virtual bool FindEnabled() const = 0;
    [[nodiscard]] virtual bool FindNextEnabled() const = 0;
    [[nodiscard]] virtual bool FindPrevEnabled() const = 0;
    [[nodiscard]] virtual bool ReplaceEnabled() const = 0;
    virtual void RunFind() = 0;
    virtual void RunFindNext() = 0;
    virtual void RunFindPrev() = 0;
    virtual void RunReplace() = 0;
    [[nodiscard]] virtual bool GoToLineEnabled() const = 0;
    virtual void RunGoToLine() = 0;
};

class IDocumentFactory {
public:
    virtual ~IDocumentFactory() = default;

    // Asks every document, from the last to the first; the first refusal gives false.
    [[nodiscard]] virtual bool ConfirmCloseAll() = 0;
    virtual void CloseAllDocuments() = 0;
    virtual std::shared_ptr<IEditorDocument> CreateEmbedded(QWidget* parent) = 0;
    virtual std::shared_ptr<IEditorDocument> CreateChildWindow(QWidget* owner) = 0;
    virtual std::shared_ptr<IEditorDocument> CreateTabPage(QTabWidget* pageControl) = 0;
    [[nodiscard]] virtual int DocumentCount() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IEditorDocument> DocumentAt(int index) const = 0;
    virtual void ForgetDocument(const IEditorDocument* document) = 0;
};

// Created when the program starts, before the main window, and released when it ends.
extern std::unique_ptr<IDocumentFactory> DocumentFactory;

// The active document's interfaces, or none.
extern std::shared_ptr<IEditorDocument> ActiveDocument;
extern std::shared_ptr<IEditCommandTarget> ActiveEditTarget;
extern std::shared_ptr<IFileCommandTarget> ActiveFileTarget;
extern std::shared_ptr<ISearchCommandTarget> ActiveSearchTarget;

// No document is active any more.
void ClearActiveReferences();

}  // namespace vor
