// A document's text from no file, and the place it is looked at: what the command line and the
// session put back.
#include <algorithm>
#include <sstream>
#include <string>

#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/gotoline.h"
#include "app/indentstyle.h"
#include "editor/customvoredit.h"

namespace vor {

namespace {

TPoint Clamped(const TVorEdit& editor, TPoint point)
{
    const std::int32_t count = editor.Lines().Count();
    const std::int32_t y = std::clamp(point.Y, 1, std::max(count, 1));
    const auto length = count == 0 ? 0 : static_cast<std::int32_t>(editor.Lines().LineView(y - 1).size());
    return TPoint{std::clamp(point.X, 1, length + 1), y};
}

}  // namespace

void TEditor::LoadText(std::string_view bytes)
{
    LoadFile({});
    if (!form_)
        return;
    TVorEdit& editor = form_->VorEditor();
    std::istringstream stream{std::string(bytes)};
    editor.Lines().LoadFromStream(stream);
    editor.SetEncoding(editor.Lines().LoadedEncoding());
    AdoptIndentStyle(editor, {});
    editor.SetModified(!bytes.empty());
}

TDocumentView TEditor::GetView() const
{
    if (!form_)
        return {};
    const TVorEdit& editor = form_->VorEditor();
    // Without a selection its ends are wherever it last was; the caret is the place to keep.
    if (!editor.HasSelection())
        return TDocumentView{editor.CaretXY(), editor.CaretXY(), editor.CaretXY(), editor.TopLine()};
    return TDocumentView{editor.CaretXY(), editor.SelAnchor(), editor.SelHead(), editor.TopLine()};
}

void TEditor::SetView(const TDocumentView& view)
{
    if (!form_)
        return;
    TVorEdit& editor = form_->VorEditor();
    editor.SetCaretAndSelection(Clamped(editor, view.Caret), Clamped(editor, view.SelAnchor),
                                Clamped(editor, view.SelHead));
    editor.SetTopLine(std::max(view.TopLine, 1));
}

void TEditor::ShowLineColumn(std::int32_t line, std::int32_t column)
{
    if (form_)
        vor::ShowLineColumn(form_->VorEditor(), TLineColumn{std::max(line, 1), column});
}

}  // namespace vor
