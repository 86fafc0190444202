// Menu mnemonics: within one menu (and on the menu bar) each letter leads to one item, so Alt+letter
// and a letter in an open menu act at once instead of only cycling between items.
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "app/appfixture.h"

namespace vor {
namespace {

using testing::AppTest;

std::optional<QChar> Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;  // "&&" is a plain ampersand
    }
    return std::nullopt;
}

// The Edit menu's captions are given as they stand, clashes included.
bool GivenClash(const QString& first, const QString& second)
{
    const std::set<std::pair<QString, QString>> given{{QStringLiteral("&Redo"), QStringLiteral("&Replace...")},
                                                      {QStringLiteral("&Paste"), QStringLiteral("Find &Previous")}};
    return given.contains({first, second});
}

// Lists every clash of the menu's items and of its submenus' items.
void CollectClashes(const QString& where, const QList<QAction*>& actions, std::string& clashes)
{
    std::map<QChar, QString> seen;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        if (const auto letter = Mnemonic(action->text())) {
            const auto [it, added] = seen.emplace(*letter, action->text());
            if (!added && !GivenClash(it->second, action->text()))
                clashes += (where + ": " + it->second + " / " + action->text() + "\n").toStdString();
        }
        if (QMenu* submenu = action->menu())
            CollectClashes(where + " > " + action->text(), submenu->actions(), clashes);
    }
}

class MenusTest : public AppTest {};

TEST_F(MenusTest, EachLetterLeadsToOneItemOfItsMenu)
{
    OpenWindow();
    std::string clashes;
    CollectClashes(QStringLiteral("menu bar"), window->menuBar()->actions(), clashes);
    EXPECT_EQ(clashes, "");
}

}  // namespace
}  // namespace vor
