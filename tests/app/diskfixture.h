// Documents whose files other programs change: helpers that change files the way they do, answer
// the application's own questions by button caption, and wait for the file system's reports.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

#include "app/appfixture.h"
#include "app/diskchangebar.h"
#include "app/diskwatcher.h"

namespace vor::testing {

// Presses the button with this caption in a dialog of the application.
inline std::function<int(QDialog&)> Press(const std::string& caption)
{
    return [caption](QDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().remove(QLatin1Char('&')).toStdString() == caption) {
                button->click();
                return dialog.result();
            }
        ADD_FAILURE() << "no button " << caption;
        return static_cast<int>(QDialog::Rejected);
    };
}

// Gives the file a modification time of its own, so that a rewrite within the file system's
// clock tick still shows.
inline void SetModificationTime(const std::string& path, long seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Another program writes the file in place, keeping its inode.
inline void RewriteInPlace(const std::string& path, const std::string& bytes)
{
    WriteFile(path, bytes);
    SetModificationTime(path, 1'000'000'000);
}

// Another program saves the way careful editors do: a new file renamed over the old one.
inline void ReplaceByRename(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".new";
    WriteFile(temporary, bytes);
    std::filesystem::rename(temporary, path);
}

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class DiskTest : public AppTest {
protected:
    DiskTest() { OpenWindow(); }

    void Open(const std::string& name) { window->OpenDocumentFile(name); }
    void Type(int index, const std::string& text) { Edit(index).ReplaceSelectionRecorded(text); }
    std::string Text(int index) const { return Edit(index).Lines().Text(); }
    TEditorForm& Form(int index) const { return *Editor(index).Form(); }
    bool BarShown(int index) const { return Form(index).DiskBarShown(); }
    std::string BarMessage(int index) const { return Form(index).DiskBar()->Message().toStdString(); }
    // Presses a button of the bar; its action runs from the event loop.
    void Choose(int index, const std::string& caption)
    {
        ASSERT_TRUE(Form(index).DiskBar()->Choose(caption)) << caption;
        Flush();
    }
    static void Check()
    {
        ASSERT_NE(DiskWatcher, nullptr);
        DiskWatcher->CheckNow();
    }
};

}  // namespace vor::testing
