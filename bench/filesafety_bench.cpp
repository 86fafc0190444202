// What keeping documents safe costs the running program:
//   - while a modified 100 MB document is written to its recovery file, the longest gap between
//     two ticks of a 1 ms timer (how long the event loop, and so typing, waits at worst);
//   - with 50 open files watched for outside changes, the CPU time the idle program uses.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "app/documentintfs.h"
#include "app/editordocument.h"
#include "app/editorfactory.h"
#include "app/editorform.h"
#include "app/recoveryjournal.h"
#include "app/workbookform.h"
#include "editor/customvoredit.h"
#include "silentdialogs.h"

namespace vor {
namespace {

namespace fs = std::filesystem;

double CpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs the event loop as the application does: blocked while there is nothing to do, so the idle
// figure is the program's own (processEvents with a time limit would poll and measure itself).
void RunEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

std::string MakeFile(const fs::path& path, std::size_t bytes)
{
    if (!fs::exists(path) || fs::file_size(path) < bytes) {
        std::ofstream out(path, std::ios::binary);
        for (std::size_t written = 0, i = 0; written < bytes; ++i) {
            const std::string line = "  Total := Total + Values[" + std::to_string(i) + "] * 2; { running sum }\n";
            out << line;
            written += line.size();
        }
    }
    return path.string();
}

class TBench {
public:
    explicit TBench(const fs::path& folder) : folder_(folder)
    {
        ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        DocumentFactory = std::make_unique<TEditorFactory>(dialogs_);
        window_ = std::make_unique<TWorkbookMainForm>(dialogs_, (folder / "bench.ini").string(),
                                                      std::vector<std::string>{});
        RunEvents(50);
    }
    ~TBench()
    {
        window_.reset();
        QCoreApplication::processEvents();
        ClearActiveReferences();
        DocumentFactory.reset();
    }

    TEditorForm& Open(const std::string& file)
    {
        window_->OpenDocumentFile(file);
        const auto document = std::dynamic_pointer_cast<TEditor>(DocumentFactory->DocumentAt(DocumentFactory->DocumentCount() - 1));
        return *document->Form();
    }

private:
    fs::path folder_;
    bench::TSilentDialogs dialogs_;
    std::unique_ptr<TWorkbookMainForm> window_;
};

void RecoveryWrite(const fs::path& folder)
{
    TBench bench(folder);
    const std::string file = MakeFile(folder / "large.pas", 100u << 20);
    TEditorForm& form = bench.Open(file);
    form.VorEditor().ReplaceSelectionRecorded("x");
    // The write starts after the quiet time; the ticks are measured from just before it.
    RunEvents(TRecoveryJournal::kQuietMs - 200);
    qint64 longest = 0;
    qint64 last = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (form.Journal() != nullptr && form.Journal()->UpToDate() && clock.elapsed() >= 400)
            loop.quit();
    });
    ticks.start(1);
    loop.exec();
    ticks.stop();
    std::printf("recovery write of a %.0f MB document: done after %.2f s, longest event-loop gap %.1f ms\n",
                static_cast<double>(fs::file_size(form.Journal()->Entry().TextPath)) / (1 << 20),
                static_cast<double>(clock.nsecsElapsed()) / 1e9, static_cast<double>(longest) / 1e6);
    form.VorEditor().Undo();
}

void IdleWatching(const fs::path& folder, bool watch)
{
    std::ofstream((folder / "bench.ini").string()) << "[Files]\nWatchFiles=" << (watch ? 1 : 0) << "\n";
    TBench bench(folder);
    for (int i = 0; i < 50; ++i)
        bench.Open(MakeFile(folder / ("watched" + std::to_string(i) + ".txt"), 1000));
    RunEvents(500);
    const double start = CpuSeconds();
    RunEvents(5000);
    std::printf("50 open files, watching %s: idle CPU %.2f ms per second\n", watch ? "on " : "off",
                (CpuSeconds() - start) * 1000 / 5);
}

}  // namespace
}  // namespace vor

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const auto folder = std::filesystem::temp_directory_path() / "vormelin-filesafety-bench";
    std::filesystem::create_directories(folder);
    vor::RecoveryWrite(folder);
    vor::IdleWatching(folder, false);
    vor::IdleWatching(folder, true);
    return 0;
}
