// The editor form: the widget that holds one document's editor control and reacts to its events.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "app/diskchangebar.h"
#include "app/printpages.h"
#include "app/sourceedits.h"
#include "editor/editortypes.h"
#include "base/textencoding.h"
#include "editor/searchreplace.h"
#include "highlight/highlighterchoice.h"
#include "text/fileidentity.h"

class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QTabWidget;

namespace vor {

class IAppDialogs;
class TEditor;
class TEditorTabSheet;
class TRecoveryJournal;
struct TRecoveryEntry;
class TVorEdit;
class TVorEditWidget;

enum class THostKind : std::uint8_t { hkEmbedded = 0, hkTabPage = 1, hkChildWindow = 2 };

class TEditorForm : public QWidget {
public:
    TEditorForm(IAppDialogs& dialogs, THostKind hostKind, QWidget* parent);
    // Forgets the document's form and the document with the factory.
    ~TEditorForm() override;

    [[nodiscard]] TVorEdit& VorEditor() const noexcept;
    [[nodiscard]] TVorEditWidget& VorEditorWidget() const noexcept { return *VorEditorWidget_; }
    [[nodiscard]] const std::shared_ptr<TEditor>& Document() const noexcept { return document_; }
    void SetDocument(std::shared_ptr<TEditor> document) { document_ = std::move(document); }
    [[nodiscard]] THostKind HostKind() const noexcept { return hostKind_; }
    [[nodiscard]] bool SearchFromCaret() const noexcept { return searchFromCaret_; }
    [[nodiscard]] QMenu* PopupMenu() const noexcept { return pmnuEditor_; }

    // Activation of the form, or of its editor, makes its document the active one.
    void FormActivate() { SetActiveDocument(true); }
    void FormDeactivate() { SetActiveDocument(false); }
    void SetActiveDocument(bool active);

    // Asks the form to close: unless it is being destroyed, the save prompt must agree. A tab
    // page is freed later, once the caller has returned; other forms free themselves.
    [[nodiscard]] bool CloseQuery();
    void FormClose();
    // Closing from now on asks nothing: the window that holds the form is going away.
    void MarkDestroying() noexcept { destroying_ = true; }
    // The form agreed to close and is on its way out.
    [[nodiscard]] bool Closed() const noexcept { return closed_; }

    void ShowDocumentPage();
    [[nodiscard]] bool PromptToSave();
    bool SaveDocument();
    bool WriteDocumentFile();
    bool SaveDocumentAs();
    // Whether the document may be written to name: yes unless another existing file would be
    // replaced and the user says no.
    [[nodiscard]] bool AgreeToReplace(const std::string& name);
    void RefreshCaption();
    void ShowModifiedMark();

    // The language (editorform_language.cpp): chosen for the document as the commands module
    // says, unless the user chose one, which is then remembered for the file.
    void RefreshHighlighter();
    // A language name, or kNoHighlighting; re-colours the text at once.
    void ChooseLanguage(std::string_view language);
    [[nodiscard]] const THighlighterChoice& LanguageChoice() const noexcept { return languageChoice_; }

    // The file on disk (editorform_disk.cpp). The document is now bound to the file in this state.
    void RememberDiskFile(const TFileIdentity& identity);
    // The text now held is the file's as it is on disk now: its checksum tells a later rewrite
    // that left the identity as it was. It is read on a worker; this returns at once.
    void RememberDiskText();
    // Waits for that checksum, with progress when it takes a while; false when the user cancelled.
    bool WaitForDiskChecksum();
    // The worker's checksum landed: the recovery's record of the source takes it.
    void DiskChecksumKnown();
    // Complete copies of the file's new text that interrupted saves kept beside it: the bar
    // says so, with the choice to open or delete them.
    void MentionKeptCopies();
    // Compares the file with the state remembered: an unmodified document reloads, a modified one
    // or one whose file went away shows the bar.
    void CheckDiskFile();
    // While a search runs on this form, a disk check waits for its end: a reload would take the
    // lines from under it.
    void SetSearchRunning(bool running);
    [[nodiscard]] bool DiskBarShown() const;
    [[nodiscard]] TDiskChangeBar* DiskBar() const noexcept { return diskBar_; }
    // Reads the file again as that encoding, after asking when the text has unsaved changes.
    void ReopenWithEncoding(TTextEncoding encoding);

    // Crash recovery (editorform_recovery.cpp): the modified text is kept in the recovery folder
    // until it is saved or given up.
    void KeepForRecovery();
    void NothingToRecover();
    // Takes a recovered text as this document's, modified and not saved. Raises EFileError.
    void RecoverDocument(const TRecoveryEntry& entry);
    [[nodiscard]] TRecoveryJournal* Journal() const noexcept { return journal_; }
    // The lines held now are the file's, just read or written: recovery may keep the changes
    // made from here on against the file instead of the whole text.
    void TextIsTheFile();
    // Which lines are still the file's since then.
    [[nodiscard]] const TSourceEdits& SourceEdits() const noexcept { return sourceEdits_; }

    // Search and replace with the remembered settings (editorform_search.cpp).
    void ShowSearchDialog(bool replace);
    void RunSearch(bool replace, bool backwards);
    // Counts every match of the remembered search in the text, says how many and marks them.
    void FindAll();
    // Asks for a line (and column) and puts the caret there, the line in the middle of the window.
    void ShowGoToLineDialog();
    // Every match of the search on screen marked, until Escape (editorform_marks.cpp).
    void MarkSearchMatches(const std::string& text, bool regularExpression, bool caseSensitive, bool wholeWords);
    void EndSearchMarks();
    // A while after the caret stops on a selected word, its other occurrences are marked too:
    // MarkSelectedWord runs when the pending wait ends.
    void MarkSelectedWord();
    [[nodiscard]] bool WordMarksPending() const;
    // A message about the last search in the main window's status bar; empty clears it.
    void ShowStatusMessage(const QString& text);

    // A large file's lines still being found (editorform_loading.cpp): taken in as they come,
    // with the progress in the status bar. WaitForWholeFile waits for the rest with a progress
    // window; false when the user cancels the wait. With encodingFromBytes, a byte that is no
    // UTF-8 further on switches the document to Windows-1252.
    void FollowLineIndex(bool encodingFromBytes);
    [[nodiscard]] bool WaitForWholeFile();

    // Printing and exporting (editorform_print.cpp), each after its dialog; a long job shows its
    // progress and can be cancelled.
    void PrintDocument();
    void PreviewDocument();
    void ExportPdf();
    void ExportHtml();

private:
    void CreateEditor();
    void CreatePopupMenu();
    // Follows the line buffer's events into the record of source lines.
    void FollowSourceEdits();
    // The page control showing the form's tab page, or none; sheet receives the page.
    [[nodiscard]] QTabWidget* PageControl(TEditorTabSheet*& sheet) const;
    void VorEditorChange();
    void VorEditorStatusChange(TVorStatusChanges changes);
    void ScheduleWordMarks();
    void TakeInIndexedLines();
    void ShowIndexProgress();
    // Commands that go to the end of the text, or take all of it, wait for the whole file; a
    // cancelled wait cancels the command.
    void WaitBeforeCommand(TVorEditorCommand& command);
    void VorEditorReplaceText(const std::string& search, const std::string& replace, std::int32_t line,
                              std::int32_t column, TVorReplaceAction& action);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ForgetDiskFile();
    // False when the file changed on disk since and the user does not want it overwritten.
    [[nodiscard]] bool ConfirmOverwriteOnDisk();
    // Does the file, now in the state disk, still hold the bytes the document last read or wrote?
    [[nodiscard]] bool DiskTextUnchanged(const TFileIdentity& disk);
    void ShowDiskBar(const TFileIdentity& disk);
    // The bar over the editor with this message and these buttons, made when first needed.
    void ShowBar(const std::string& message, std::vector<TDiskChangeBar::TChoice> choices);
    void ConfirmReloadFromDisk();
    void KeepMineOverDisk();
    void ReloadFromDisk();
    // Puts the file's text in place of the document's as one step that undo takes back; true
    // when the lines are then the file's lines exactly.
    bool ReplaceTextFromDisk();
    void OpenKeptCopies(const std::vector<std::string>& copies);
    // Reads the file (in the state identity) again as that encoding, keeping the caret and the top
    // line where the lines still exist. Raises EFileError; a file that cannot be opened leaves the
    // text as it is.
    void ReadDiskFile(TTextEncoding encoding, const TFileIdentity& identity);
    [[nodiscard]] TPrintJob PrintJob() const;
    // The name to export to, asked with the filter (description|patterns|); false when cancelled or
    // when the name is the document's own file.
    [[nodiscard]] bool AskExportName(std::string& name, const char* filter, const char* extension);

    IAppDialogs& dialogs_;
    THostKind hostKind_;
    std::shared_ptr<TEditor> document_;
    TVorEditWidget* VorEditorWidget_ = nullptr;
    QMenu* pmnuEditor_ = nullptr;
    TDiskChangeBar* diskBar_ = nullptr;
    TRecoveryJournal* journal_ = nullptr;
    TSourceEdits sourceEdits_;
    // The record's source checksum is still being read.
    bool sourceChecksumPending_ = false;
    // The file's state the bar speaks of.
    TFileIdentity barIdentity_;
    // The bar speaks of the file's state, not of a notice (a damaged recovery, kept copies).
    bool barSaysDisk_ = false;
    bool searchFromCaret_ = false;
    // Chosen from the menu in this session; for a named file also remembered with the module.
    std::string userLanguage_;
    THighlighterChoice languageChoice_;
    // The selection a selection-only dialog search was confirmed on: Find Next and Find Previous
    // stay inside it until the next dialog search.
    std::optional<TVorSearchRange> searchRange_;
    // The marks on screen are the search's (Escape ends them) rather than the selected word's.
    bool searchMarks_ = false;
    QTimer* wordMarkTimer_ = nullptr;
    QTimer* indexTimer_ = nullptr;
    bool encodingFromBytes_ = false;
    QWidget* indexProgress_ = nullptr;
    QLabel* indexLabel_ = nullptr;
    QProgressBar* indexBar_ = nullptr;
    bool destroying_ = false;
    bool closed_ = false;
    bool searchRunning_ = false;
    bool diskCheckWaiting_ = false;
};

}  // namespace vor
