// Watches the files of the open documents and has each document compare itself with its file
// when the file system reports a change, or when the application becomes active again.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace vor {

class TDiskWatcher : public QObject {
public:
    // Becomes DiskWatcher until destroyed.
    explicit TDiskWatcher(QObject* parent);
    ~TDiskWatcher() override;

    // Watches every open document's file and folder, and nothing else. A file replaced by a
    // rename or recreated after a deletion is watched again.
    void Refresh();
    // Every document compares itself with its file now.
    void CheckNow();
    [[nodiscard]] QStringList WatchedPaths() const;

private:
    QFileSystemWatcher watcher_;
    // Reports come in bursts while another program writes: they settle before the check.
    QTimer settle_;
};

// The application's watcher, or none when watching is switched off.
extern TDiskWatcher* DiskWatcher;

}  // namespace vor
