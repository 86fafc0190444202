/*
 * Turns file system notices and application activation into one pass over the open editors: each
 * form compares its document with the disk, then Refresh rebuilds the watch list from what the
 * editors now hold. Notices only start a single-shot timer, so a burst leads to one pass, while
 * activation runs the pass at once. The wanted paths are collected afresh each time, and only the
 * differences are passed to the QFileSystemWatcher.
 */
#include "app/diskwatcher.h"

#include <memory>
#include <set>
#include <vector>

#include <QGuiApplication>

#include "app/documentintfs.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/filenames.h"
#include "app/qtstrings.h"
#include "text/fileidentity.h"

namespace vor {

TDiskWatcher* DiskWatcher = nullptr;

namespace {

constexpr int kSettleMs = 150;

// The shared pointers keep an editor alive through the caller's loop even if it leaves the
// factory's list meanwhile. Without a factory the result is empty.
std::vector<std::shared_ptr<TEditor>> OpenEditors()
{
    std::vector<std::shared_ptr<TEditor>> editors;
    for (int i = 0; DocumentFactory && i < DocumentFactory->DocumentCount(); ++i)
        if (auto editor = std::dynamic_pointer_cast<TEditor>(DocumentFactory->DocumentAt(i)))
            editors.push_back(std::move(editor));
    return editors;
}

}  // namespace

TDiskWatcher::TDiskWatcher(QObject* parent) : QObject(parent)
{
    DiskWatcher = this;
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &TDiskWatcher::CheckNow);
    // start() on a running timer begins the interval again: notices at 0 and 100 ms lead to one
    // check at about 250 ms.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            CheckNow();
    });
}

TDiskWatcher::~TDiskWatcher()
{
    if (DiskWatcher == this)
        DiskWatcher = nullptr;
}

void TDiskWatcher::Refresh()
{
    std::set<QString> wanted;
    for (const auto& editor : OpenEditors()) {
        if (!editor->DiskIdentity() || editor->FileName().empty())
            continue;
        // The folder reports a file created again under the name, or renamed into place.
        wanted.insert(FileNameToQString(ExtractFileDir(editor->FileName())));
        if (ReadFileIdentity(editor->FileName()).Exists)
            wanted.insert(FileNameToQString(editor->FileName()));
    }
    QStringList stale;
    // erase() tests and consumes at once: with a and b watched and b and c wanted, a becomes
    // stale, b leaves the set and c remains to be added.
    for (const QString& path : watcher_.files() + watcher_.directories())
        if (wanted.erase(path) == 0)
            stale << path;
    if (!stale.isEmpty())
        watcher_.removePaths(stale);
    QStringList added;
    for (const QString& path : wanted)
        added << path;
    if (!added.isEmpty())
        watcher_.addPaths(added);
}

void TDiskWatcher::CheckNow()
{
    settle_.stop();
    for (const auto& editor : OpenEditors())
        if (editor->Form())
            editor->Form()->CheckDiskFile();
    // Comes after the checks, which may change what a document is bound to; the watcher also drops
    // a file that was removed or renamed.
    Refresh();
}

QStringList TDiskWatcher::WatchedPaths() const { return watcher_.files() + watcher_.directories(); }

}  // namespace vor
