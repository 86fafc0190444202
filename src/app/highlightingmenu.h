// View → Highlighting and the status bar's language button: every language, grouped, and "None";
// the active document's language checked; a choice re-colours the document and is remembered.
#pragma once

#include <QMenu>

#include "app/highlighterprocs.h"

class QActionGroup;
class QToolButton;

namespace vor {

class THighlightingMenu : public QMenu {
public:
    THighlightingMenu(const THighlighterItems& languages, QWidget* parent);

    // The item of that language name, or of "None" for an empty name; none when there is no such item.
    [[nodiscard]] QAction* Item(const QString& language) const;

private:
    // As the menu opens: the active document's language checked, nothing to choose without one.
    void Refresh();

    QActionGroup* items_;
};

// The status bar's button: shows the active document's language and opens the same menu.
[[nodiscard]] QToolButton* CreateLanguageButton(THighlightingMenu& menu, QWidget* parent);
// The text the button shows for a language name (plain text for an empty one).
[[nodiscard]] QString LanguageCaption(const std::string& language);

}  // namespace vor
