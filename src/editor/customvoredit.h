// The editor control: one class whose operations are split over the editor_*.cpp files by concern.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/charset.h"
#include "base/color.h"
#include "base/event.h"
#include "base/font.h"
#include "base/object.h"
#include "base/textencoding.h"
#include "base/types.h"
#include "editor/columnmark.h"
#include "editor/editortypes.h"
#include "editor/tokencheckpoints.h"
#include "editor/wraprows.h"
#include "editor/gutter.h"
#include "editor/lazyranges.h"
#include "editor/marks.h"
#include "editor/searchreplace.h"
#include "keys/kbdhandler.h"
#include "keys/keystrokes.h"
#include "keys/keytranslator.h"
#include "text/selectionmode.h"
#include "text/stringlist.h"
#include "text/undolist.h"

namespace vor {

class IClipboard;
class IEditorHost;
class IFontMetrics;
class TCustomHighlighter;
class TVorEditSearch;
class TVorRegexSearch;
class THighlighterAttributes;

class TCustomVorEdit : public TObject {
public:
    explicit TCustomVorEdit(const IFontMetrics& metrics);
    ~TCustomVorEdit() override;

    // The window showing the editor; none while it has no window (headless use).
    void SetHost(IEditorHost* host);
    [[nodiscard]] IEditorHost* Host() const noexcept { return host_; }
    [[nodiscard]] bool HandleAllocated() const;

    // ---- text and buffers ----
    [[nodiscard]] TVorEditStringList& Lines() noexcept { return *lines_; }
    [[nodiscard]] const TVorEditStringList& Lines() const noexcept { return *lines_; }
    [[nodiscard]] TVorEditUndoList& UndoList() noexcept { return *undoList_; }
    [[nodiscard]] TVorEditUndoList& RedoList() noexcept { return *redoList_; }
    [[nodiscard]] TVorEditKeyStrokes& Keystrokes() noexcept { return *keystrokes_; }
    void SetKeystrokes(const TVorEditKeyStrokes& value) { keystrokes_->Assign(value); }
    [[nodiscard]] TVorEditMarkList& Marks() noexcept { return *marks_; }
    [[nodiscard]] std::string LineText() const;

    // ---- caret and selection ----
    [[nodiscard]] std::int32_t CaretX() const noexcept { return caretX_; }
    [[nodiscard]] std::int32_t CaretY() const noexcept { return caretY_; }
    [[nodiscard]] TPoint CaretXY() const noexcept { return TPoint{caretX_, caretY_}; }
    void SetCaretX(std::int32_t value) { PlaceCaret(TPoint{value, caretY_}, true); }
    void SetCaretY(std::int32_t value) { PlaceCaret(TPoint{caretX_, value}, true); }
    void SetCaretXY(TPoint value) { PlaceCaret(value, true); }
    void PlaceCaret(TPoint position, bool scroll);
    [[nodiscard]] std::int32_t DesiredColumn() const noexcept { return desiredColumn_; }

    [[nodiscard]] TPoint SelAnchor() const noexcept { return selAnchor_; }
    [[nodiscard]] TPoint SelHead() const noexcept { return selHead_; }
    void SetSelAnchor(TPoint position);
    void SetSelHead(TPoint position);
    void SetCaretAndSelection(TPoint caret, TPoint anchor, TPoint head);
    void MoveCaretAndSelection(TPoint from, TPoint to, bool extend);
    [[nodiscard]] TPoint SelFirst() const noexcept;
    [[nodiscard]] TPoint SelLast() const noexcept;
    [[nodiscard]] bool HasSelection() const noexcept;
    [[nodiscard]] bool HasMultiLineSelection() const noexcept;
    [[nodiscard]] bool SelectionCoversLineFromStart() const;
    [[nodiscard]] bool IsPointInSelection(TPoint position) const;
    // The columns [first, second) a column selection takes of line y. In a UTF-8 document the
    // block is the display columns of its ends, found again on each line.
    [[nodiscard]] std::pair<std::int32_t, std::int32_t> ColumnSpanOnLine(std::int32_t y) const;
    [[nodiscard]] std::string SelectedText() const;
    [[nodiscard]] TVorSelectionMode SelectionMode() const noexcept { return selectionMode_; }
    void SetSelectionMode(TVorSelectionMode value);

    // ---- coordinates ----
    [[nodiscard]] TPoint LogicalToDisplay(TPoint position) const;
    [[nodiscard]] TPoint DisplayToLogical(TPoint position) const;
    [[nodiscard]] TPoint PixelToPosition(std::int32_t x, std::int32_t y) const;
    [[nodiscard]] TPoint PositionToPixel(TPoint position) const;

    // ---- the window onto the text ----
    [[nodiscard]] std::int32_t TopLine() const noexcept { return topLine_; }
    void SetTopLine(std::int32_t value);
    [[nodiscard]] std::int32_t LeftChar() const noexcept { return leftChar_; }
    void SetLeftChar(std::int32_t value);
    void EnsureCaretVisible(bool center = false);
    [[nodiscard]] std::int32_t VisibleLines() const noexcept { return visibleLines_; }
    [[nodiscard]] std::int32_t VisibleColumns() const noexcept { return visibleColumns_; }
    [[nodiscard]] std::int32_t CharWidth() const noexcept { return charWidth_; }
    [[nodiscard]] std::int32_t LineHeight() const noexcept { return lineHeight_; }
    [[nodiscard]] std::int32_t GutterWidth() const noexcept { return gutterWidth_; }
    [[nodiscard]] std::int32_t TextOffset() const noexcept { return textOffset_; }
    void SetGutterWidth(std::int32_t value);
    // The window was resized: recompute what fits.
    void SizeChanged();
    void UpdateScrollBars();
    // Moves the system caret to the caret's cell, or remembers to do so once the lock ends.
    void MoveSystemCaret();

    // ---- repainting ----
    void Invalidate();
    // (-1, -1) means the whole text area or gutter.
    void InvalidateTextLines(std::int32_t first, std::int32_t last);
    void InvalidateGutterLines(std::int32_t first, std::int32_t last);
    void FirePaintTransient(TTransientType type, bool counted = false, ICanvas* canvas = nullptr);

    // ---- update lock and status ----
    void BeginUpdateLock() noexcept { ++updateLock_; }
    void EndUpdateLock();
    [[nodiscard]] std::int32_t UpdateLock() const noexcept { return updateLock_; }
    void ReportStatus(TVorStatusChanges changes);
    [[nodiscard]] TVorStatusChanges PendingStatus() const noexcept { return pendingStatus_; }
    [[nodiscard]] TVorStateFlags StateFlags() const noexcept { return stateFlags_; }

    // ---- commands and keys ----
    void ProcessCommand(TVorEditorCommand command, char ch, const TCommandData& data = {});
    // Executes one command after the application's hooks had their say.
    void RunCommand(TVorEditorCommand command, char ch, const TCommandData& data);
    // Key-down from the window; returns true when the key became a command.
    bool KeyDown(std::uint16_t& key, TShiftState shift);
    void KeyPress(char& ch);
    // A typed character of several bytes (a UTF-8 sequence), skipped as KeyPress skips characters.
    void KeyPressSequence(std::string_view sequence);
    // Typed or composed text in the document's encoding; a character the 8-bit code page cannot
    // hold is left out with a beep.
    [[nodiscard]] std::string EncodeInput(std::u32string_view text);
    void EnterFocus();
    void LeaveFocus();
    void ImeComposition(const std::string& text);
    [[nodiscard]] const TKeyEvent& OnKeyDown() const noexcept { return kbdHandler_->OnKeyDown(); }
    void SetOnKeyDown(TKeyEvent value) { kbdHandler_->SetOnKeyDown(std::move(value)); }
    [[nodiscard]] const TKeyPressEvent& OnKeyPress() const noexcept { return kbdHandler_->OnKeyPress(); }
    void SetOnKeyPress(TKeyPressEvent value) { kbdHandler_->SetOnKeyPress(std::move(value)); }

    // ---- word queries and movement ----
    [[nodiscard]] TVorCharSet WordChars() const;
    // Bytes 128..255 in a UTF-8 document, none in an 8-bit one.
    [[nodiscard]] TVorCharSet NonAsciiChars() const noexcept;
    [[nodiscard]] TPoint NextWordPos() const;
    [[nodiscard]] TPoint PrevWordPos() const;
    [[nodiscard]] TPoint WordStart() const;
    [[nodiscard]] TPoint WordEnd() const;
    [[nodiscard]] std::string WordAtCursor();
    [[nodiscard]] std::string WordAtPosition(TPoint position) const;
    [[nodiscard]] TPoint FindMatchingBracket(TPoint position, bool asDisplayColumn = false);
    // As FindMatchingBracket, giving up after maxLines lines.
    [[nodiscard]] TPoint FindBracketPartner(TPoint position, bool asDisplayColumn, std::int32_t maxLines);
    void MoveCaretHorz(std::int32_t dx, bool extend);
    void MoveCaretVert(std::int32_t dy, bool extend);

    // ---- bookmarks and marks ----
    void SetBookmark(std::int32_t number, std::int32_t column, std::int32_t line);
    void ClearBookmark(std::int32_t number);
    void GotoBookmark(std::int32_t number);
    [[nodiscard]] TVorEditMark* Bookmark(std::int32_t number) const noexcept;
    // Marks follow inserted and deleted lines; `line` is the last line that stays above.
    void MarksLinesInserted(std::int32_t line, std::int32_t count);
    void MarksLinesDeleted(std::int32_t line, std::int32_t count);

    // ---- clipboard (editor_clipboard.cpp) ----
    // The desktop's clipboard; without one, copying and pasting fail as with a failing clipboard.
    void SetClipboard(IClipboard* clipboard) noexcept { clipboard_ = clipboard; }
    [[nodiscard]] IClipboard* Clipboard() const noexcept { return clipboard_; }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    [[nodiscard]] bool CanPaste() const;
    // Puts the text as plain text and, with the current selection mode, in the private format.
    void SetClipboardText(const std::string& text);
    // The primary selection of desktops that have one: the selected text offered to other
    // programs, pasted with the middle button. None by default.
    void SetPrimarySelection(IClipboard* clipboard) noexcept { primarySelection_ = clipboard; }
    [[nodiscard]] IClipboard* PrimarySelection() const noexcept { return primarySelection_; }
    // Offers the selected text as the primary selection; nothing without a selection or one, and
    // an empty primary selection for a selection of more than a megabyte.
    void CopyToPrimarySelection();
    // Inserts the primary selection at a text position as one undo step, the caret after it; a
    // selection elsewhere is left as text (it may be what is pasted). Read-only refuses.
    void PastePrimarySelection(TPoint position);

    // ---- search and replace (editor_search.cpp) ----
    // Returns the number of occurrences accepted inside the range, skipped ones included.
    std::int32_t SearchReplaceText(const std::string& search, const std::string& replace,
                                   TVorSearchReplaceOptions options);
    // The same within a range kept by the caller instead of the selection; without sroEntireScope
    // the caret, where it lies inside the range, is where the search starts (forwards) or ends
    // (backwards). The range's end follows the replacements made on its last line.
    std::int32_t SearchReplaceText(const std::string& search, const std::string& replace,
                                   TVorSearchReplaceOptions options, TVorSearchRange& range);
    // The range a selection-only search takes from the selection: whole lines in line mode, the
    // columns in order in column mode.
    [[nodiscard]] TVorSearchRange SelectionSearchRange() const;
    TVorReplaceAction AskReplaceAction(const std::string& search, const std::string& replace, std::int32_t line,
                                       std::int32_t column);
    // Every occurrence in the whole text, counted as successive searches would find them (with or
    // without sroRegularExpression, sroMatchCase and sroWholeWord; other options do not count).
    // Raises EVorSearchError for an invalid pattern or one too complex for the text.
    [[nodiscard]] std::int64_t CountMatches(const std::string& search, TVorSearchReplaceOptions options);
    // How many occurrences the last SearchReplaceText replaced.
    [[nodiscard]] std::int32_t LastReplaceCount() const noexcept { return lastReplaceCount_; }
    // Whether the user cancelled the last SearchReplaceText at a prompt.
    [[nodiscard]] bool LastSearchCancelled() const noexcept { return lastSearchCancelled_; }
    // Whether OnSearchProgress stopped the last search or count. A stopped search leaves caret,
    // selection and text as they were before it.
    [[nodiscard]] bool LastSearchStopped() const noexcept { return lastSearchStopped_; }
    // The engine of the last search: ours, or one an override handler put in its place.
    [[nodiscard]] TVorEditSearch* SearchEngine() const noexcept { return searchEngine_; }
    TReplaceTextEvent OnReplaceText;
    TVorEditSearchOverride OnSearchEngineOverride;
    // Called now and then while a search or count passes over many lines.
    TVorSearchProgressEvent OnSearchProgress;

    // ---- highlighter ----
    [[nodiscard]] TCustomHighlighter* Highlighter() const noexcept { return highlighter_; }
    // Where the highlighter may go on scanning inside long lines; the painter notes and uses them.
    [[nodiscard]] TTokenCheckpoints& TokenCheckpoints() const noexcept { return tokenCheckpoints_; }
    // The key a line's checkpoints are noted under now, read from the start state given.
    [[nodiscard]] TTokenCheckpoints::TKey TokenCheckpointKey(std::int32_t index, TLineRange startState) const noexcept;
    void SetHighlighter(TCustomHighlighter* value);
    // The highlighter component is going away: forget it.
    void HighlighterDestroyed(TCustomHighlighter* highlighter);

    // ---- range states worked out lazily (editor_lazyranges.cpp) ----
    // Off (the default), setting a highlighter scans every line and a change rescans until the
    // states agree again. On, states are worked out as far as the lines shown, at once when that
    // is near, the rest in slices of ScanRangesSlice; a change rescans at most to the window's end.
    void SetLazyRanges(bool value);
    [[nodiscard]] bool LazyRanges() const noexcept { return lazyRanges_ != nullptr; }
    // The state line index (0-based) begins in, for drawing it and reading its tokens. Lazily the
    // scan goes up to it when near; when far, the line is given the state the known lines end
    // in, carried on through the lines drawn, and repainted when the scan reaches it.
    [[nodiscard]] TLineRange LineStartRange(std::int32_t index);
    // Whether line states wait for ScanRangesSlice: lazily, states are worked out as far as the
    // furthest line asked for, no further.
    [[nodiscard]] bool RangeScanPending() const noexcept;
    // Lines 0 .. KnownRanges() - 1 have their true start states stored (lazily; all otherwise).
    [[nodiscard]] std::int32_t KnownRanges() const noexcept
    {
        return lazyRanges_ ? lazyRanges_->Known() : lines_->Count();
    }
    // How much scanning (TLazyRanges work) a change or a paint may do at once before leaving the
    // rest to the slices.
    void SetNearRangeWork(std::int64_t work) noexcept { nearRangeWork_ = work; }
    // Scans on below the known lines until the furthest line asked for is known or the budget
    // stops it, repainting the lines drawn before their state was known. True while lines are left.
    bool ScanRangesSlice(const TLazyRanges::TBudget& budget);
    // Raised when states are left for ScanRangesSlice; once, until a slice has finished them.
    TNotifyEvent OnRangeScanPending;

    // ---- stored properties ----
    [[nodiscard]] TVorEditorOptions Options() const noexcept { return options_; }
    void SetOptions(TVorEditorOptions value);
    [[nodiscard]] bool HasOption(TVorEditorOption option) const noexcept { return options_.Contains(option); }
    [[nodiscard]] bool InsertMode() const noexcept { return insertMode_; }
    void SetInsertMode(bool value);
    [[nodiscard]] bool ReadOnly() const noexcept { return readOnly_; }
    void SetReadOnly(bool value);
    [[nodiscard]] bool Modified() const noexcept { return modified_; }
    void SetModified(bool value);
    // The text has been saved: from now on Modified tells whether undo, redo or changes have
    // left the saved text, rather than whether anything is left to undo.
    void MarkSaved();
    // The line break saving writes, changed as a step of its own that undo takes back.
    void SetLineBreakStyleRecorded(TLineBreakStyle style);
    [[nodiscard]] std::int32_t MaxLeftChar() const noexcept { return maxLeftChar_; }
    void SetMaxLeftChar(std::int32_t value);
    // The greatest MaxLeftChar may become (32767 unless raised): an application that lets the
    // column limit follow long lines raises it.
    [[nodiscard]] std::int32_t MaxLeftCharCeiling() const noexcept { return maxLeftCharCeiling_; }
    void SetMaxLeftCharCeiling(std::int32_t value);
    [[nodiscard]] std::int32_t TabWidth() const noexcept { return tabWidth_; }
    // How the bytes of the lines are read: the 8-bit code page unless the application says UTF-8.
    [[nodiscard]] TTextEncoding Encoding() const noexcept { return encoding_; }
    void SetEncoding(TTextEncoding value);
    void SetTabWidth(std::int32_t value);
    // The blanks one indent level takes where indentation is made of blanks (Tab, block indent
    // and unindent); 0 lets it follow TabWidth.
    [[nodiscard]] std::int32_t IndentWidth() const noexcept { return indentWidth_; }
    void SetIndentWidth(std::int32_t value) noexcept { indentWidth_ = std::clamp(value, 0, 256); }
    [[nodiscard]] std::int32_t MaxUndo() const noexcept { return undoList_->MaxUndo(); }
    void SetMaxUndo(std::int32_t value);
    [[nodiscard]] std::int32_t ExtraLineSpacing() const noexcept { return extraLineSpacing_; }
    void SetExtraLineSpacing(std::int32_t value);
    [[nodiscard]] const TFont& Font() const noexcept { return font_; }
    void SetFont(const TFont& value);
    // The fixed-pitch font actually drawn: the given font, or a fixed-pitch copy of it.
    [[nodiscard]] const TFont& DrawFont() const noexcept { return drawFont_; }
    [[nodiscard]] TColor Color() const noexcept { return color_; }
    void SetColor(TColor value);
    [[nodiscard]] TVorEditCaretType InsertCaret() const noexcept { return insertCaret_; }
    void SetInsertCaret(TVorEditCaretType value);
    [[nodiscard]] TVorEditCaretType OverwriteCaret() const noexcept { return overwriteCaret_; }
    void SetOverwriteCaret(TVorEditCaretType value);
    [[nodiscard]] bool HideSelection() const noexcept { return hideSelection_; }
    void SetHideSelection(bool value);
    [[nodiscard]] std::int32_t RightEdge() const noexcept { return rightEdge_; }
    void SetRightEdge(std::int32_t value);
    [[nodiscard]] TColor RightEdgeColor() const noexcept { return rightEdgeColor_; }
    void SetRightEdgeColor(TColor value);
    [[nodiscard]] TScrollStyle ScrollBars() const noexcept { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    [[nodiscard]] TBorderStyle BorderStyle() const noexcept { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    [[nodiscard]] TColor ScrollHintColor() const noexcept { return scrollHintColor_; }
    void SetScrollHintColor(TColor value) noexcept { scrollHintColor_ = value; }
    [[nodiscard]] TScrollHintFormat ScrollHintFormat() const noexcept { return scrollHintFormat_; }
    void SetScrollHintFormat(TScrollHintFormat value) noexcept { scrollHintFormat_ = value; }
    [[nodiscard]] bool WantTabs() const noexcept { return wantTabs_; }
    void SetWantTabs(bool value) noexcept { wantTabs_ = value; }
    [[nodiscard]] TVorGutter& Gutter() noexcept { return *gutter_; }
    void SetGutter(const TVorGutter& value) { gutter_->Assign(value); }
    [[nodiscard]] TVorSelectedColor& SelectedColor() noexcept { return *selectedColor_; }
    void SetSelectedColor(const TVorSelectedColor& value) { selectedColor_->Assign(value); }
    [[nodiscard]] TVorBookMarkOpt& BookMarkOptions() noexcept { return *bookMarkOptions_; }
    void SetBookMarkOptions(const TVorBookMarkOpt& value) { bookMarkOptions_->Assign(value); }

    // ---- word wrap (editor_wrap.cpp); off by default ----
    // A wrapped line goes on in rows below at the window's width; the window's first row is row
    // TopRow (0-based) of TopLine. The vertical scroll bar still counts lines.
    [[nodiscard]] bool WordWrap() const noexcept { return wordWrap_; }
    void SetWordWrap(bool value);
    [[nodiscard]] std::int32_t TopRow() const noexcept { return topRow_; }
    struct TScreenRow {
        std::int32_t Line = 0;       // 1-based
        std::int32_t Row = 0;        // 0-based within the line
        std::int32_t Column = 1;     // the row's first byte column
        std::int32_t EndColumn = 1;  // the next row's first column, or the line's length + 1
        std::int64_t Cells = 0;      // display cells of the line before the row
        std::int64_t EndCells = 0;   // display cells before the next row (on a line's last row: unknown, 0)
        std::int32_t Indent = 0;     // cells left blank before the row's text
        bool LastRow = true;
    };
    // The rows shown from window row `first` (0-based) on, at most count of them.
    [[nodiscard]] std::vector<TScreenRow> ScreenRows(std::int32_t first, std::int32_t count) const;
    // The window row (0-based) of the position's row: negative above the window, and no more than
    // one past the window below it.
    [[nodiscard]] std::int32_t ScreenRowOf(TPoint position) const;
    // Moves the window by rows, down for delta > 0.
    void ScrollRows(std::int32_t delta);

    // ---- the caret's place drawn apart (editor_caretlook.cpp); clNone, the default, draws nothing ----
    [[nodiscard]] TColor ActiveLineColor() const noexcept { return activeLineColor_; }
    void SetActiveLineColor(TColor value);
    [[nodiscard]] TColor BracketMatchColor() const noexcept { return bracketMatchColor_; }
    void SetBracketMatchColor(TColor value);
    // The bracket at the caret, else the one before it, and its partner; X 0 where there is none.
    // Kept in step with the caret and the text while BracketMatchColor is set.
    [[nodiscard]] const std::array<TPoint, 2>& MatchedBrackets() const noexcept { return matchedBrackets_; }
    // Attribute colours drawn for a dark background: each keeps its hue and stays readable.
    [[nodiscard]] bool DarkAttributeColors() const noexcept { return darkAttributeColors_; }
    void SetDarkAttributeColors(bool value);

    // ---- every match marked (editor_matchmarks.cpp); nothing is marked by default ----
    // The occurrences of a pattern (text as typed, or a regular expression) in the lines painted
    // get MatchMarkColor behind them; each line is searched as it is painted, so the cost follows
    // the window, not the text. An invalid pattern marks nothing.
    void MarkMatches(const std::string& pattern, bool regularExpression, bool caseSensitive, bool wholeWords);
    void ClearMatchMarks();
    [[nodiscard]] bool MarksMatches() const noexcept { return !markPattern_.empty() && matchMarkColor_ != clNone; }
    [[nodiscard]] const std::string& MarkedPattern() const noexcept { return markPattern_; }
    [[nodiscard]] TColor MatchMarkColor() const noexcept { return matchMarkColor_; }
    void SetMatchMarkColor(TColor value);
    // The marked occurrences on a line, as columns [first, last) from left to right, appended.
    void MarkedMatchesOnLine(std::int32_t line, std::vector<std::pair<std::int32_t, std::int32_t>>& out);

    // ---- painting support (for the painter and the window) ----
    [[nodiscard]] bool Focused() const;
    void HideCaret();
    // Whether any attribute of the highlighter (without one, the font) has the style.
    [[nodiscard]] bool StyleInUse(TFontStyle style) const;
    TSpecialLineColorsEvent OnSpecialLineColors;

    // ---- mouse, scroll bars, wheel and drag-and-drop (editor_mouse.cpp) ----
    void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y);
    void MouseMove(TShiftState shift, std::int32_t x, std::int32_t y);
    void MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y);
    void DblClick(std::int32_t x, std::int32_t y);
    void DragScrollTimer();
    void MouseCaptureLost();
    void VScroll(TScrollCode code, std::int32_t position);
    void HScroll(TScrollCode code, std::int32_t position);
    void MouseWheel(std::int32_t delta, TShiftState shift);
    // source is what is dragged; only an editor's selection can be dropped.
    void DragOver(TObject* source, std::int32_t x, std::int32_t y, TDragState state, TShiftState shift,
                  bool& accept, std::int32_t& cursor);
    void DragDrop(TObject* source, std::int32_t x, std::int32_t y, TShiftState shift);
    void DropFiles(std::int32_t x, std::int32_t y, const std::vector<std::string>& files);
    // The mouse cursor over a client position.
    [[nodiscard]] std::int32_t CursorAt(std::int32_t x, std::int32_t y) const;
    void SelectWordAt(TPoint position);
    void FireGutterClick(std::int32_t x, std::int32_t y);
    TGutterClickEvent OnGutterClick;

    // ---- text changes (editor_textchange.cpp) ----
    // Replaces the selection with text in the current selection mode; records only the pieces
    // of a column insertion. Does nothing on read-only text.
    void SetSelectedText(const std::string& text);
    // Deletes the selection in its mode and inserts text in `mode` at the caret; returns the
    // position right after the inserted text. `width` receives the last column piece's length.
    TPoint ReplaceSelection(TVorSelectionMode mode, std::string_view text, std::int32_t* width, bool record);
    // Replaces the selection and records the whole change as one undo step.
    void ReplaceSelectionRecorded(const std::string& text);
    // Deletes the selection with one undo item.
    void DeleteSelectionRecorded();
    // Selects from..to, then inserts text as a column block at from; leaves the mode at smColumn.
    void InsertColumnBlock(TPoint from, TPoint to, std::string_view text, bool record);
    [[nodiscard]] static std::string TrimTrailingBlanks(std::string_view text);
    // Width of the leading blanks, tabs and control characters; 0 without eoAutoIndent.
    [[nodiscard]] std::int32_t LeadingWhiteWidth(std::string_view text, bool expand) const noexcept;
    // Blanks, or tabs and blanks, that fill `width` display columns from column 1.
    [[nodiscard]] std::string IndentString(std::int32_t width) const;
    // Stores line `index` (0-based), trimmed under eoTrimTrailingSpaces.
    void PutLine(std::int32_t index, std::string text);
    // Replaces `count` bytes at byte offset `at` of line `index` (0-based) by `text` in the line's
    // own string, trimmed as PutLine trims; only the line's end is looked at for blanks.
    void ReplaceInLine(std::int32_t index, std::size_t at, std::size_t count, std::string_view text);

    // ---- undo and redo (editor_undo.cpp) ----
    void Undo();
    void Redo();
    [[nodiscard]] bool CanUndo() const noexcept { return !readOnly_ && undoList_->CanUndo(); }
    [[nodiscard]] bool CanRedo() const noexcept { return !readOnly_ && redoList_->CanUndo(); }
    void ClearUndo();

    // ---- events ----
    TNotifyEvent OnChange;
    TPlaceMarkEvent OnClearBookmark;
    TPlaceMarkEvent OnPlaceBookmark;
    TProcessCommandEvent OnCommandProcessed;
    TProcessCommandEvent OnProcessCommand;
    TProcessCommandEvent OnProcessUserCommand;
    TContextHelpEvent OnContextHelp;
    TDropFilesEvent OnDropFiles;
    TPaintEvent OnPaint;
    TPaintTransient OnPaintTransient;
    TStatusChangeEvent OnStatusChange;

protected:
    // ---- reactions to the line buffer (editor_buffer.cpp) ----
    void LinesChanging(TObject* sender);
    void LinesChanged(TObject* sender);
    void LinesCleared(TObject* sender);
    void LinesInserted(std::int32_t index, std::string_view text, bool singleLine);
    void LinesDeleted(std::int32_t index);
    void LineReplaced(std::int32_t index, std::string_view text);
    [[nodiscard]] std::int32_t DisplayLength(std::string_view text) const noexcept;
    // Rescans range states from line index; returns the last line whose state was recomputed.
    std::int32_t ScanFrom(std::int32_t index);
    void RescanBefore(std::int32_t index);
    void RescanAllRanges();
    void HighlighterChanged(TObject* sender);
    // Lazily: scans up to line index within the budget; lines drawn before their state was
    // known and now known are repainted.
    TLazyRanges::TScanned ScanRanges(std::int32_t index, const TLazyRanges::TBudget& budget);
    // Lazily, after a change that took the known part back from knownBefore lines: scans as far
    // as the window's last line when that is near, leaving the rest to the slices. Returns the
    // last line whose stored state changed, or -1.
    std::int32_t RescanToWindowEnd(std::int32_t knownBefore);
    void RequestRangeScan();
    // No state known, none asked for: a new highlighter or text.
    void ForgetRanges();
    [[nodiscard]] std::int32_t ScanTarget() const noexcept;
    [[nodiscard]] TLazyRanges::TBudget NearRangeBudget() const;
    // Lines at index and below moved: what was drawn there is drawn again anyway.
    void ForgetGuessesFrom(std::int32_t index) noexcept;

    // ---- metrics and caret (editor_view.cpp) ----
    void RecalcCharExtent();
    void FontChanged();
    void GutterChanged(TObject* sender);
    void InitializeCaret();
    void AddInvalidRect(const TRect& rect);

    // ---- helpers of the selection (editor_caret.cpp) ----
    [[nodiscard]] TPoint LimitSelectionEnd(TPoint position) const noexcept;
    [[nodiscard]] std::int32_t LineLength(std::int32_t line) const noexcept;
    // The column of the character that holds p: never inside a UTF-8 sequence.
    [[nodiscard]] std::int32_t SnapToCharStart(TPoint p) const noexcept;

    // ---- command execution (editor_commands.cpp) ----
    // The commands that change the text (editor_edit.cpp).
    void RunEditCommand(TVorEditorCommand command, char ch, const TCommandData& data);
    // The groups of RunCommand; each answers whether the command was one of its group.
    bool RunMoveCommand(TVorEditorCommand command, bool extend, const TCommandData& data);
    bool RunStateCommand(TVorEditorCommand command);
    bool RunBookmarkCommand(TVorEditorCommand command, const TCommandData& data);
    // Past the last character of the text.
    [[nodiscard]] TPoint TextEnd() const;
    void MoveToLineStart(bool extend);
    void MovePage(std::int32_t direction, bool extend);
    void ScrollLineIntoWindow(std::int32_t direction);

    // ---- selection helpers for edits (editor_caret.cpp; the scope guard in editorguards.h) ----
    class TSelectionModeScope;
    // The selection as undo needs it back: column pieces are not padded.
    [[nodiscard]] std::string SelectionText(bool padColumns) const;
    // The cells a piece of a column takes: its length in an 8-bit document.
    [[nodiscard]] std::int32_t ColumnCells(std::string_view text) const noexcept;
    // Records the selection as deleted by a change of `kind` from start to end. A column block of
    // several lines in a UTF-8 document is recorded line by line, as its pieces need not line up
    // in bytes, and undo must put each back where it was.
    void RecordSelectionDeletion(TChangeKind kind, TPoint start, TPoint end);
    // Keeps the smNormal invariant: no selection end right of its line's end + 1.
    void LimitSelectionToMode() noexcept;

    // ---- text change helpers (editor_textchange.cpp) ----
    void DeleteSelectionText();
    [[nodiscard]] TPoint InsertNormal(std::string_view text, std::int32_t& linesAdded, TPoint& caret);
    [[nodiscard]] TPoint InsertLines(std::string_view text, std::int32_t& linesAdded);
    [[nodiscard]] TPoint InsertColumn(std::string_view text, std::int32_t* width, bool record);
    // Records the selection as deleted (ckDeleteCaretAtEnd) and deletes it.
    void DeleteSelectionAsReplaced();
    // Deletes the normal-mode span start..end, recorded as an item of `kind`.
    void DeleteSpanRecorded(TChangeKind kind, TPoint start, TPoint end);
    // Inserts text at the caret in `mode` and records it; column pieces record themselves.
    void InsertTextRecorded(TVorSelectionMode mode, std::string_view text, TChangeKind kind = TChangeKind::ckInsert);

    // ---- editing commands (editor_edit.cpp, editor_delete.cpp) ----
    void TypeText(std::string_view text);
    void TypeCharacter(char ch);
    // One typed character of several bytes (a UTF-8 sequence).
    void TypeSequence(std::string_view sequence);
    [[nodiscard]] std::size_t OverwrittenBytes(std::string_view line, std::size_t at, std::string_view text) const noexcept;
    void TypeImeText(const std::string& text);
    void LineBreak(bool moveCaret);
    void ClearAll();
    void DeleteLastChar();
    void DeleteChar();
    void DeleteToWordOrLineEnd(bool word);
    void DeleteToWordOrLineStart(bool word);
    void DeleteLine();
    // The first leading-white width below `limit` on the lines above `line`, or 0.
    [[nodiscard]] std::int32_t IndentLevelAbove(std::int32_t line, std::int32_t limit) const;

    // ---- tabs, indentation and case (editor_tabs.cpp) ----
    void BlockIndent();
    void BlockUnindent();
    void TabKey();
    void BackTabKey();
    void ChangeCase(TVorEditorCommand command);
    // The text with each character's case mapped by a code-page mapping, in the document's encoding.
    [[nodiscard]] std::string MapCase(std::string_view text, unsigned char (*map)(unsigned char)) const;
    void ToggleCase();
    [[nodiscard]] std::string SmartTabText(std::int32_t distance, std::int32_t from, std::int32_t line) const;
    // Removes from each line, starting at firstLine, as many leading characters as its piece has.
    void RemoveLeadingPieces(std::int32_t firstLine, const std::vector<std::string_view>& pieces);

    // ---- undo and redo (editor_undo.cpp) ----
    void UndoListAdded(TObject* sender);
    void UpdateModified();
    void UndoBlockEnded();
    void ReplayStep(bool undo);
    // Takes the newest item of the undo (or redo) list and replays it.
    void ReplayItem(bool undo);
    void RestoreTrimmedBlanks(TPoint start, TPoint end);
    void UndoChange(const TVorEditUndoItem& item);
    void RedoChange(const TVorEditUndoItem& item);
    void SwapLineBreakStyle(const TVorEditUndoItem& item, TVorEditUndoList& other);

private:
    [[nodiscard]] std::int32_t IndentStep() const noexcept { return indentWidth_ > 0 ? indentWidth_ : tabWidth_; }
    void AddOrRemoveHighlighterHook(bool add);
    // ---- mouse (editor_mouse.cpp) ----
    void ShowScrollHint(std::int32_t trackPosition);
    [[nodiscard]] std::int32_t ScrollPage(std::int32_t visible) const noexcept;

    const IFontMetrics& metrics_;
    IEditorHost* host_ = nullptr;

    std::unique_ptr<TVorEditStringList> lines_;
    std::unique_ptr<TVorEditUndoList> undoList_;
    std::unique_ptr<TVorEditUndoList> redoList_;
    std::unique_ptr<TVorEditKeyStrokes> keystrokes_;
    std::unique_ptr<TVorEditMarkList> marks_;
    std::array<TVorEditMark*, 10> bookmarks_{};
    std::unique_ptr<TVorGutter> gutter_;
    std::unique_ptr<TVorSelectedColor> selectedColor_;
    std::unique_ptr<TVorBookMarkOpt> bookMarkOptions_;
    TKeyEvent keyDownSlot_;
    TKeyPressEvent keyPressSlot_;
    std::unique_ptr<TVorEditKbdHandler> kbdHandler_;
    TVorKeyTranslator keyTranslator_;
    TCustomHighlighter* highlighter_ = nullptr;
    std::unique_ptr<TLazyRanges> lazyRanges_;
    bool rangeScanRequested_ = false;
    bool nearScanMissed_ = false;
    // The furthest line whose state was asked for and not known then.
    std::int32_t rangeTarget_ = -1;
    std::int64_t nearRangeWork_ = TLazyRanges::kNearWork;
    // Lines (0-based, none while first > last) drawn with a state not known yet.
    std::int32_t guessedFirst_ = 0;
    std::int32_t guessedLast_ = -1;

    // ---- clipboard (editor_clipboard.cpp) ----
    // Puts text in over the selection as a block of the given mode and records the paste.
    void InsertPasted(TVorSelectionMode mode, const std::string& text);
    void PasteFrom(IClipboard* clipboard);
    [[nodiscard]] bool SelectionSizeAtLeast(std::int64_t size) const;
    IClipboard* clipboard_ = nullptr;
    IClipboard* primarySelection_ = nullptr;

    // ---- search and replace (editor_search.cpp) ----
    // One call of SearchReplaceText: its range, its walk over the lines and the occurrences.
    class TSearchWalk;
    // The brackets and answers both walks share (searchrun.h).
    class TSearchRun;
    // The walk of a regular-expression search (editor_regexsearch.cpp).
    class TRegexWalk;
    // In column selection mode: whether columns first to last of the line lie between the
    // columns of start and end.
    [[nodiscard]] bool InSearchColumns(TPoint start, TPoint end, std::int32_t line, std::int32_t first,
                                       std::int32_t last) const;
    // Start and end of the text a search covers, before any replacement.
    [[nodiscard]] TVorSearchRange SearchBounds(TVorSearchReplaceOptions options, const TVorSearchRange* keptRange) const;
    std::int32_t SearchRegex(const std::string& pattern, const std::string& replace, TVorSearchReplaceOptions options,
                             TVorSearchRange* keptRange);
    std::unique_ptr<TVorRegexSearch> regexEngine_;
    std::int32_t lastReplaceCount_ = 0;
    bool lastSearchCancelled_ = false;
    bool lastSearchStopped_ = false;
    // A search that matches line by line tells its progress every so many lines.
    static constexpr std::int32_t kProgressLines = 1 << 16;
    // The part of a literal search text that the block search looks for, so that the lines it
    // names hold every match the regular-expression engine finds; empty when there is none.
    [[nodiscard]] std::string_view BlockSearchPart(std::string_view search, bool caseSensitive) const noexcept;
    // Calls OnSearchProgress; false when it asked to stop, which the last search then remembers.
    bool TellSearchProgress(std::int64_t done, std::int64_t total);
    std::int32_t SearchIn(const std::string& search, const std::string& replace, TVorSearchReplaceOptions options,
                          TVorSearchRange* keptRange);
    TVorEditSearch* searchEngine_ = nullptr;
    std::unique_ptr<TVorEditSearch> ownSearchEngine_;

    std::int32_t caretX_ = 1;
    std::int32_t caretY_ = 1;
    std::int32_t desiredColumn_ = 1;
    TPoint selAnchor_{1, 1};
    TPoint selHead_{1, 1};
    TVorSelectionMode selectionMode_ = TVorSelectionMode::smNormal;
    std::int32_t topLine_ = 1;
    std::int32_t leftChar_ = 1;
    std::int32_t visibleLines_ = 0;
    std::int32_t visibleColumns_ = 0;
    std::int32_t maxLeftChar_ = 1024;
    std::int32_t maxLeftCharCeiling_ = 32767;
    std::int32_t tabWidth_ = 8;
    std::int32_t indentWidth_ = 0;
    TTextEncoding encoding_ = TTextEncoding::Windows1252;
    bool insertMode_ = true;
    bool readOnly_ = false;
    bool modified_ = false;
    std::int32_t charWidth_ = 0;
    std::int32_t lineHeight_ = 0;
    std::int32_t gutterWidth_ = 0;
    std::int32_t textOffset_ = 2;
    std::int32_t updateLock_ = 0;
    TVorStatusChanges pendingStatus_;
    TVorStateFlags stateFlags_;
    TRect invalidArea_;
    std::int32_t imeSkipCount_ = 0;
    // Replay puts the caret and the selection exactly where a change was recorded: text inserted
    // next to a character may have joined it into one, and a snapped end would take that too.
    bool replaying_ = false;
    // A change that gives a buffer of no lines its first line records so, below its own items.
    bool emptyAtChangeStart_ = false;
    bool recordedInChange_ = false;
    bool firstLineUnrecorded_ = false;
    // Blanks trimming took from lines' ends inside the open undo block (line, blanks), recorded as
    // the newest items of the change when its block ends.
    std::vector<std::pair<std::int32_t, std::string>> trimmedBlanks_;
    // The line count the last buffer event left, to tell how many lines the next one moved.
    std::int32_t knownLineCount_ = 0;
    void MoveTrimmedBlanks(std::int32_t index);
    void FollowSplitLineEnd(std::int32_t line, std::size_t earlier, std::int32_t to);
    std::int32_t paintTransientLock_ = 0;
    TPoint caretCellOffset_;
    bool destroying_ = false;

    // ---- mouse state (editor_mouse.cpp) ----
    std::int32_t mouseDownX_ = 0;
    std::int32_t mouseDownY_ = 0;
    std::int32_t scrollDeltaX_ = 0;
    std::int32_t scrollDeltaY_ = 0;
    std::int32_t wheelAccumulator_ = 0;

    TVorEditorOptions options_ = VOR_DEFAULT_OPTIONS;
    std::int32_t extraLineSpacing_ = 0;
    TFont font_;
    TFont drawFont_;
    TColor color_ = clWindow;
    TVorEditCaretType insertCaret_ = TVorEditCaretType::ctVerticalLine;
    TVorEditCaretType overwriteCaret_ = TVorEditCaretType::ctBlock;
    bool hideSelection_ = false;
    std::int32_t rightEdge_ = 80;
    TColor rightEdgeColor_ = clSilver;
    TScrollStyle scrollBars_ = TScrollStyle::ssBoth;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    TColor scrollHintColor_ = clInfoBk;
    TScrollHintFormat scrollHintFormat_ = TScrollHintFormat::shfTopLineOnly;
    bool wantTabs_ = false;

    // ---- word wrap (editor_wrap.cpp) ----
    [[nodiscard]] const TLineRows& WrappedRows(std::int32_t line,
                                               std::int32_t through = std::numeric_limits<std::int32_t>::max()) const;
    [[nodiscard]] TScreenRow ScreenRowAt(std::int32_t line, std::int32_t row) const;
    [[nodiscard]] std::int32_t RowCount(std::int32_t line) const;
    // The row after (before) row `row` of `line`, in the next (previous) line past its last (first).
    bool NextRow(std::int32_t& line, std::int32_t& row) const;
    bool PrevRow(std::int32_t& line, std::int32_t& row) const;
    // The window's first row set to row `row` of `line`, clamped.
    void SetTopRow(std::int32_t line, std::int32_t row);
    void EnsureCaretRowVisible(bool center);
    // The pixel rows of lines first..last in the window; false when none is shown.
    [[nodiscard]] bool VisibleRows(std::int32_t first, std::int32_t last, std::int32_t& top, std::int32_t& bottom) const;
    // Up and Down by rows; Home and End to the row's ends first (false: the caret is there already).
    void MoveCaretRows(std::int32_t dy, bool extend);
    // Page Top / Page Bottom: the window's first (last) row, the caret keeping its cell.
    void MoveCaretToWindowRow(bool last, bool extend);
    [[nodiscard]] std::int64_t CaretRowCell() const;
    void MoveCaretToRow(std::int32_t line, std::int32_t row, std::int64_t cell, bool extend);
    [[nodiscard]] bool MoveToRowEdge(bool end, bool extend);
    [[nodiscard]] TPoint WrappedPixelToPosition(std::int32_t x, std::int32_t y) const;
    [[nodiscard]] TPoint WrappedPositionToPixel(TPoint position) const;
    bool wordWrap_ = false;
    std::int32_t topRow_ = 0;
    // Where the last move by rows left the caret, and the cell it was after.
    TPoint rowMoveEnd_;
    std::int64_t rowMoveCell_ = 0;
    mutable TWrapRows wrapRows_;

    // ---- the caret's place (editor_caretlook.cpp) ----
    // Repaints what the caret's line and bracket pair were and now are, after a move or a change.
    void RefreshCaretLook();
    TColor activeLineColor_ = clNone;
    TColor bracketMatchColor_ = clNone;
    bool darkAttributeColors_ = false;
    std::array<TPoint, 2> matchedBrackets_{};
    TPoint caretLookAt_;
    std::uint64_t textGeneration_ = 0;
    std::uint64_t caretLookGeneration_ = 0;
    // Display columns on a long line are counted on from here (editor_caret.cpp).
    mutable TColumnMark columnMark_;
    mutable TTokenCheckpoints tokenCheckpoints_;
    // The line and first byte ReplaceInLine is changing, while it changes them; line -1 otherwise.
    std::int32_t changingLine_ = -1;
    std::size_t changingFrom_ = 0;

    // ---- every match marked (editor_matchmarks.cpp) ----
    std::string markPattern_;
    bool markCaseSensitive_ = false;
    bool markWholeWords_ = false;
    TColor matchMarkColor_ = clNone;
    std::unique_ptr<TVorRegexSearch> markRegex_;
};

// The published editor; it adds nothing but its name.
class TVorEdit : public TCustomVorEdit {
public:
    using TCustomVorEdit::TCustomVorEdit;
};

}  // namespace vor
