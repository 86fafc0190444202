// Loads, saves and edits a file in the line buffer; prints wall time and peak resident memory: all of
// it (which counts the pages of a mapped file that were read) and the anonymous part, the memory
// the process holds itself (RssAnon, sampled every 2 ms).
//   bench_load load FILE        time to load FILE
//   bench_load index FILE       time to the first lines of FILE and until the background index is whole
//   bench_load save FILE OUT    load FILE, then time saving it to OUT
//   bench_load save-edited FILE OUT   the same after one character typed into the middle line
//   bench_load edits LINES      time per single-line delete+insert at the top of a LINES-line buffer
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "text/stringlist.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long PeakKiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class TAnonymousPeak {
public:
    TAnonymousPeak()
        : sampler_([this] {
              while (!stop_) {
                  Sample();
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          })
    {
    }
    ~TAnonymousPeak()
    {
        stop_ = true;
        sampler_.join();
    }
    long KiB()
    {
        Sample();
        return peak_;
    }

private:
    void Sample()
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("RssAnon:", 0) == 0)
                peak_ = std::max(peak_.load(), std::atol(line.c_str() + 8));
    }

    std::atomic<bool> stop_{false};
    std::atomic<long> peak_{0};
    std::thread sampler_;
};

int Usage()
{
    std::fprintf(stderr, "usage: bench_load load FILE | index FILE | save FILE OUT | save-edited FILE OUT | edits LINES\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string mode = argv[1];
    vor::TVorEditStringList list;
    TAnonymousPeak anonymous;
    if (mode == "load") {
        const auto start = std::chrono::steady_clock::now();
        list.LoadFromFile(argv[2]);
        const bool utf8 = list.LoadedEncoding() == vor::TTextEncoding::Utf8;
        std::printf("load %.3f s, %d lines, %s, peak %ld KiB, anonymous %ld KiB\n", Seconds(start), list.Count(),
                    utf8 ? "UTF-8" : "Windows-1252", PeakKiB(), anonymous.KiB());
    } else if (mode == "index") {
        const auto start = std::chrono::steady_clock::now();
        list.StartLoadingFile(argv[2]);
        const double shown = Seconds(start);
        list.WaitUntilWhole();
        std::printf("index %.3f s, first lines after %.4f s, %d lines, peak %ld KiB, anonymous %ld KiB\n", Seconds(start),
                    shown, list.Count(), PeakKiB(), anonymous.KiB());
    } else if ((mode == "save" || mode == "save-edited") && argc == 4) {
        list.LoadFromFile(argv[2]);
        if (mode == "save-edited" && list.Count() > 0) {
            const std::int32_t middle = list.Count() / 2;
            list.Put(middle, list.Get(middle) + "x");
        }
        const long peakBefore = PeakKiB();
        const auto start = std::chrono::steady_clock::now();
        list.SaveToFile(argv[3]);
        const double seconds = Seconds(start);
        std::printf("%s %.3f s, peak %ld KiB, anonymous %ld KiB, before saving %ld KiB\n", mode.c_str(), seconds,
                    PeakKiB(), anonymous.KiB(), peakBefore);
    } else if (mode == "edits") {
        const int lines = std::atoi(argv[2]);
        list.BeginUpdate();
        for (int i = 0; i < lines; ++i)
            list.Add("procedure Line" + std::to_string(i) + "; begin end;");
        list.EndUpdate();
        constexpr int kEdits = 10000;
        list.Delete(1);  // the first edit moves the gap from the end; time the steady state
        list.Insert(1, "inserted line");
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kEdits; ++i) {
            list.Delete(1);
            list.Insert(1, "inserted line");
        }
        std::printf("edit at top of %d lines: %.1f ns per delete+insert\n", lines, Seconds(start) * 1e9 / kEdits);
    } else {
        return Usage();
    }
    return 0;
}
