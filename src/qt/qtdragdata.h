// What an editor's drag carries: its selected text for any target, and the editor itself for editors.
#pragma once

#include <QMimeData>

namespace vor {

class TVorEdit;

class TEditorDragData : public QMimeData {
public:
    explicit TEditorDragData(TVorEdit& source) : source_(source) {}

    [[nodiscard]] TVorEdit& Source() const noexcept { return source_; }

private:
    TVorEdit& source_;
};

}  // namespace vor
