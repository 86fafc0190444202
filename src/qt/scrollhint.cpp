/*
 * Keeps a single label for scroll hints, created on demand and deleted by a post routine while the
 * application object is being destroyed.
 */
#include "qt/scrollhint.h"

#include <QCoreApplication>
#include <QLabel>

namespace vor {

namespace {

QLabel* hint = nullptr;

void FreeHint()
{
    delete hint;
    hint = nullptr;
}

}  // namespace

QLabel& ScrollHintWindow()
{
    if (hint == nullptr) {
        hint = new QLabel(nullptr, Qt::ToolTip);
        hint->setMargin(2);
        hint->setAutoFillBackground(true);
        qAddPostRoutine(FreeHint);
    }
    return *hint;
}

}  // namespace vor
