// What screen readers see of the editor widget: its text, caret and selection, readable and
// editable through Qt's accessibility interfaces, and each change announced.
#pragma once

namespace vor {

class TVorEditWidget;

// Lets Qt make the accessible object of every editor widget; called once by the first widget.
void InstallEditorAccessibility();

// Tells assistive tools what changed since the last call: text, caret, selection. Cheap while no
// tool listens.
void AnnounceEditorChanges(TVorEditWidget& widget);

}  // namespace vor
