// The document object: one open document's file name and cached editor state, seen through the
// four document interfaces. It outlives its form while references to it are held.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/documentintfs.h"
#include "text/fileidentity.h"

namespace vor {

class TEditorForm;

class TEditor final : public IEditorDocument,
                      public IEditCommandTarget,
                      public IFileCommandTarget,
                      public ISearchCommandTarget,
                      public std::enable_shared_from_this<TEditor> {
public:
    explicit TEditor(TEditorForm* form);

    [[nodiscard]] TEditorForm* Form() const noexcept { return form_; }
    [[nodiscard]] const std::string& FileName() const noexcept { return fileName_; }
    [[nodiscard]] std::int32_t UntitledNumber() const noexcept { return untitledNumber_; }
    // The state of the file when the text was read from it or last saved to it; none while the
    // document is bound to no file. An absent file that was named counts as a known state.
    [[nodiscard]] const std::optional<TFileIdentity>& DiskIdentity() const noexcept { return diskIdentity_; }
    [[nodiscard]] const std::optional<std::uint64_t>& DiskChecksum() const noexcept { return diskChecksum_; }

    // IEditorDocument
    void BringToFront() override;
    [[nodiscard]] bool QuerySaveChanges() override;
    [[nodiscard]] bool HasEditorForm() const override { return form_ != nullptr; }
    void CloseDocument() override;
    [[nodiscard]] TPoint GetCaretPosition() const override;
    [[nodiscard]] std::string GetModeText() const override;
    [[nodiscard]] std::string GetEncodingName() const override;
    [[nodiscard]] std::string GetLanguageName() const override;
    void ChooseLanguage(const std::string& language) override;
    [[nodiscard]] std::string GetFileName() const override { return fileName_; }
    [[nodiscard]] std::optional<TLineBreakStyle> GetLineBreakStyle() const override;
    void SetLineBreakStyle(TLineBreakStyle style) override;
    [[nodiscard]] bool ToggleCommentEnabled() const override;
    void ToggleComment() override;
    [[nodiscard]] std::string GetDisplayTitle() override;
    [[nodiscard]] bool GetModified() const override;
    void LoadFile(const std::string& fileName) override;
    void LoadText(std::string_view bytes) override;
    [[nodiscard]] TDocumentView GetView() const override;
    void SetView(const TDocumentView& view) override;
    void ShowLineColumn(std::int32_t line, std::int32_t column) override;

    // IEditCommandTarget
    [[nodiscard]] bool CopyEnabled() const override;
    [[nodiscard]] bool CutEnabled() const override;
    [[nodiscard]] bool DeleteEnabled() const override { return CutEnabled(); }
    [[nodiscard]] bool PasteEnabled() const override;
    [[nodiscard]] bool RedoEnabled() const override;
    [[nodiscard]] bool SelectAllEnabled() const override { return form_ != nullptr; }
    [[nodiscard]] bool UndoEnabled() const override;
    void RunCopy() override;
    void RunCut() override;
    void RunDelete() override;
    void RunPaste() override;
    void RunRedo() override;
    void RunSelectAll() override;
    void RunUndo() override;

    // IFileCommandTarget
    [[nodiscard]] bool CloseEnabled() const override { return form_ != nullptr; }
    [[nodiscard]] bool PrintEnabled() const override { return form_ != nullptr; }
    [[nodiscard]] bool SaveEnabled() const override;
    [[nodiscard]] bool SaveAsEnabled() const override { return form_ != nullptr; }
    void RunClose() override { CloseDocument(); }
    void RunPrint() override;
    void RunPrintPreview() override;
    void RunExportPdf() override;
    void RunExportHtml() override;
    void RunSave() override;
    void RunSaveAs() override;
    [[nodiscard]] bool ReopenEnabled() const override;
    void RunReopen(TTextEncoding encoding) override;

    // ISearchCommandTarget
    [[nodiscard]] bool FindEnabled() const override;
    [[nodiscard]] bool FindNextEnabled() const override;
    [[nodiscard]] bool FindPrevEnabled() const override { return FindNextEnabled(); }
    [[nodiscard]] bool ReplaceEnabled() const override;
    void RunFind() override;
    void RunFindNext() override;
    void RunFindPrev() override;
    void RunReplace() override;
    [[nodiscard]] bool GoToLineEnabled() const override { return form_ != nullptr; }
    void RunGoToLine() override;

private:
    // The form keeps the cached state and the file name up to date.
    friend class TEditorForm;

    TEditorForm* form_;
    std::string fileName_;
    std::optional<TFileIdentity> diskIdentity_;
    // Of the file's bytes when the document last read or wrote them.
    std::optional<std::uint64_t> diskChecksum_;
    bool selectionAvailable_ = false;
    bool isEmpty_ = false;
    bool isReadOnly_ = false;
    bool isModified_ = false;
    std::int32_t untitledNumber_ = -1;
};

// Every open document that has its editor, in tab order.
void ForEachOpenEditorDocument(const std::function<void(TEditor&)>& visit);

}  // namespace vor
