// The application's own costs: one idle round of action updates with a large document open (it
// runs whenever the event queue empties, so it must not depend on the text's size), and opening
// and closing a large file through the main window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>

#include "app/documentintfs.h"
#include "app/editorfactory.h"
#include "app/idleupdate.h"
#include "app/workbookform.h"
#include "silentdialogs.h"

namespace vor {
namespace {

using bench::TSilentDialogs;

// The line count is part of the name, so the 1,000-line and 1,000,000-line cases keep separate
// files. A file that already exists is used as it stands: after changing the text written below,
// delete the old ones or the benchmarks go on reading them.
std::string LargeFile(int lines)
{
    const auto path = std::filesystem::temp_directory_path() / ("vormelin-app-bench-" + std::to_string(lines) + ".pas");
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < lines; ++i)
            out << "  Total := Total + Values[" << i << "] * 2; { running sum }\r\n";
    }
    return path.string();
}

class TAppFixture {
public:
    TAppFixture()
    {
        // The factory goes into the global DocumentFactory before the window is built;
        // BM_OpenAndCloseFile later closes the documents through that same global.
        DocumentFactory = std::make_unique<TEditorFactory>(dialogs_);
        const auto settings = std::filesystem::temp_directory_path() / "vormelin-app-bench.ini";
        window_ = std::make_unique<TWorkbookMainForm>(dialogs_, settings.string(), std::vector<std::string>{});
    }
    ~TAppFixture()
    {
        // The window goes first, and the events its end leaves in the queue are handled while the
        // factory still exists. Only then are the active references cleared and the factory
        // released.
        window_.reset();
        QCoreApplication::processEvents();
        ClearActiveReferences();
        DocumentFactory.reset();
    }
    TWorkbookMainForm& Window() { return *window_; }

private:
    TSilentDialogs dialogs_;
    std::unique_ptr<TWorkbookMainForm> window_;
};

void BM_IdleUpdateRound(benchmark::State& state)
{
    TAppFixture app;
    app.Window().OpenDocumentFile(LargeFile(static_cast<int>(state.range(0))));
    for (auto _ : state)
        app.Window().IdleUpdate().RunAll();
    state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_IdleUpdateRound)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_OpenAndCloseFile(benchmark::State& state)
{
    TAppFixture app;
    const std::string file = LargeFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each pass closes what it opened, so documents don't pile up from one iteration to the
        // next. Handling the queued events inside the loop counts the work that closing posts as
        // part of the measured cost.
        app.Window().OpenDocumentFile(file);
        DocumentFactory->CloseAllDocuments();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
}
BENCHMARK(BM_OpenAndCloseFile)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vor

int main(int argc, char** argv)
{
    // QApplication picks its platform plugin while it is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
