// The Alt+letter keys that a window's labelled controls answer to, for tests that two never share one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStringList>

namespace vor::testing {

// Key text ("Alt+F") to the captions of the controls under the root that it reaches; hidden
// controls take no key.
using TAltKeyCaptions = std::map<QString, QStringList>;

inline void AddAltKey(TAltKeyCaptions& keys, const QString& caption)
{
    if (const QKeySequence key = QKeySequence::mnemonic(caption); !key.isEmpty())
        keys[key.toString()].append(caption);
}

inline TAltKeyCaptions AltKeyCaptions(const QWidget& root)
{
    TAltKeyCaptions keys;
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&root))
            AddAltKey(keys, button->text());
    for (QLabel* label : root.findChildren<QLabel*>())
        if (label->isVisibleTo(&root))
            AddAltKey(keys, label->text());
    return keys;
}

inline TAltKeyCaptions MenuBarAltKeys(const QMenuBar& bar)
{
    TAltKeyCaptions keys;
    for (const QAction* menu : bar.actions())
        AddAltKey(keys, menu->text());
    return keys;
}

// "caption / caption" for each key that reaches more than one of them.
inline std::vector<std::string> SharedAltKeys(const TAltKeyCaptions& keys)
{
    std::vector<std::string> shared;
    for (const auto& [key, captions] : keys)
        if (captions.size() > 1)
            shared.push_back(captions.join(QStringLiteral(" / ")).toStdString());
    return shared;
}

}  // namespace vor::testing
