/*
 * Builds the menu that picks the active document's highlighting language, and the status bar
 * button that opens the same menu. The constructor sorts the given languages into submenus by a
 * fixed table and puts their actions, with "None", into one action group. An action carries its
 * language name as data; a click hands that name to the active document, and Refresh uses it to
 * find the item to check whenever the menu is about to open.
 */
#include "app/highlightingmenu.h"

#include <QActionGroup>
#include <QToolButton>

#include "app/documentintfs.h"
#include "app/qtstrings.h"
#include "highlight/highlighterchoice.h"

namespace vor {

namespace {

// The list does not own its strings' array; it stays valid because kGroups lives as long as the
// program.
struct TLanguageGroup {
    const char* caption;
    std::initializer_list<std::string_view> languages;
};

// A language in no group is under the last one.
const TLanguageGroup kGroups[] = {
    {"&Sources", {"C++", "ObjectPascal", "Java", "Modula 3", "Visual Basic", "Fortran", "CORBA IDL", "Standard ML",
                  "Modelica", "Unreal"}},
    {"S&cripts", {"Shell", "Makefile", "CMake", "Dockerfile", "Python", "Perl", "Tcl/Tk", "AWK Script", "PHP",
                  "Javascript", "MS VBScript", "KiXtart script", "MS-DOS batch language", "GW-TEL script",
                  "Inno Setup script"}},
    {"&Markup", {"HTML document", "XML document", "Cascading style sheets", "Markdown"}},
    {"C&onfiguration", {"Config", "INI file", "JSON", "YAML", "TOML", "Borland Form definition"}},
    {"&Assembler", {"x86 assembly language", "GNU assembler", "68HC11 assembler", "ADSP21xx", "HP48"}},
    {"&Database", {"SQL", "Progress", "Cache Object script", "CA-Clipper", "Foxpro", "Gembase", "Baan 4GL",
                   "Semanta data dictionary", "COAS Product Manager report"}},
    {"O&ther", {}},
};

// Names are compared exactly, letter case included, and the first group that lists the name wins.
// A new language that is not added to kGroups lands under "Other". The result refers into kGroups
// itself, which lets the constructor compare addresses.
const TLanguageGroup& GroupOf(std::string_view language)
{
    for (const TLanguageGroup& group : kGroups)
        for (std::string_view member : group.languages)
            if (member == language)
                return group;
    return kGroups[std::size(kGroups) - 1];
}

// '&' in a language name is shown, not taken as a mnemonic.
QString MenuText(const std::string& language) { return QString::fromStdString(language).replace('&', "&&"); }

const QString kNone = QString::fromLatin1(kNoHighlighting.data(), static_cast<qsizetype>(kNoHighlighting.size()));

}  // namespace

THighlightingMenu::THighlightingMenu(const THighlighterItems& languages, QWidget* parent)
    : QMenu(QStringLiteral("&Highlighting"), parent), items_(new QActionGroup(this))
{
    QAction* none = addAction(QStringLiteral("&None"));
    none->setData(kNone);
    none->setCheckable(true);
    items_->addAction(none);
    addSeparator();
    for (const TLanguageGroup& group : kGroups) {
        QMenu* submenu = nullptr;
        for (const THighlighterItem& item : languages) {
            if (!item.Highlighter || &GroupOf(item.LanguageName) != &group)
                continue;
            // Created at the first language that belongs to it, so a group without languages
            // leaves no empty submenu.
            if (!submenu)
                submenu = addMenu(QString::fromLatin1(group.caption));
            QAction* action = submenu->addAction(MenuText(item.LanguageName));
            // The plain name is kept as data because the visible text has its '&' doubled and
            // could not be matched against a language name.
            action->setData(QString::fromStdString(item.LanguageName));
            action->setCheckable(true);
            items_->addAction(action);
        }
    }
    connect(this, &QMenu::aboutToShow, this, &THighlightingMenu::Refresh);
    // One connection serves all submenus, as the group reports its actions wherever they sit.
    // Refresh does not set this off: setChecked emits toggled, not triggered.
    connect(items_, &QActionGroup::triggered, this, [](QAction* action) {
        if (ActiveDocument)
            ActiveDocument->ChooseLanguage(action->data().toString().toStdString());
    });
}

QAction* THighlightingMenu::Item(const QString& language) const
{
    const QString wanted = language.isEmpty() ? kNone : language;
    for (QAction* action : items_->actions())
        if (action->data().toString() == wanted)
            return action;
    return nullptr;
}

void THighlightingMenu::Refresh()
{
    items_->setEnabled(ActiveDocument != nullptr);
    const QString current = ActiveDocument ? QString::fromStdString(ActiveDocument->GetLanguageName()) : QString();
    // Without a document the name is empty and Item finds "None", so the second test is needed to
    // keep that from being checked. The group is exclusive, so checking one item unchecks the
    // former; when nothing fits, the old check has to be removed by hand.
    if (QAction* item = Item(current); item && ActiveDocument)
        item->setChecked(true);
    else if (QAction* checked = items_->checkedAction())
        checked->setChecked(false);
}

QToolButton* CreateLanguageButton(THighlightingMenu& menu, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("languageButton"));
    button->setAutoRaise(true);
    // Tab stays with the editor (it types a tab); the keyboard reaches the list by View → Highlighting.
    button->setFocusPolicy(Qt::NoFocus);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setToolTip(QStringLiteral("Highlighting"));
    // The button does not take ownership, so the menu must outlive it or be destroyed along with
    // it.
    button->setMenu(&menu);
    return button;
}

QString LanguageCaption(const std::string& language)
{
    return language.empty() ? QStringLiteral("Plain text") : QString::fromStdString(language);
}

}  // namespace vor
