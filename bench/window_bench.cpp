// Times a program in a real X window the same way for every program: the screen is read back many
// times a second and compared with pictures taken before.
//
//   bench_window shot OUT.ppm -- COMMAND...
//       starts COMMAND, waits until the screen has stopped changing, saves it as OUT.ppm, stops it.
//   bench_window launch EMPTY.ppm TEXT.ppm [options] -- COMMAND...
//       EMPTY.ppm: the program's settled screen on an empty file; TEXT.ppm: on a file whose first
//       screen is the one COMMAND's file shows. The pixels where the two differ are the text. The
//       text counts as painted in the first frame where 90 % of them differ from EMPTY.ppm as they
//       do in TEXT.ppm, and not many pixels elsewhere do (a black or half-built window is not
//       text). Afterwards the program is left until its processes stop using the CPU (background
//       work done), then each --key is sent and timed until the screen stops changing.
//       A key that changes nothing within 60 s is reported as -1, one during which the memory cap
//       was passed as -2 (the program is stopped then).
//   options: --rss-of NAME     count the memory of the processes named NAME only (default: all)
//            --timeout S       give up on the text after S seconds (default 120)
//            --idle-max S      stop waiting for the CPU to go idle after S seconds (default 120)
//            --rss-cap MIB     stop the program when its own memory (RssAnon) passes MIB (default 6144)
//            --key KEYS        e.g. ctrl+End, shift+w (X key names), after the idle wait; repeatable
//            --keys-now yes    send the keys as soon as the text is painted, before the idle wait
//            --after-keys S    after the keys, wait S seconds and for the CPU to go idle again
//            --final OUT.ppm   save the screen as it is at the end (to see what was measured)
// Prints one line: text_s=… idle_s=… peak_mib=… anon_mib=… status=ok|timeout|rss-cap|exited stopped_s=…
// [key_N_s=… end_peak_mib=… end_anon_mib=…]; the memory figures are taken at the idle point, the
// end ones after the keys.
// peak_mib is the sum of the processes' VmHWM, which counts the pages of a mapped file that were
// read; anon_mib the highest sum of RssAnon seen (sampled a few times a second), the memory of the
// program's own.
// The program runs in a process group of its own; that group is stopped at the end. Memory and CPU
// are counted over the program and its descendants.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// RGB, 3 bytes a pixel.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
};

bool Differs(const std::uint8_t* a, const std::uint8_t* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 48;
}

long CountDifferent(const TPicture& a, const TPicture& b)
{
    long count = 0;
    for (std::size_t i = 0; i + 2 < a.Rgb.size(); i += 3)
        count += Differs(&a.Rgb[i], &b.Rgb[i]);
    return count;
}

void WritePicture(const std::string& name, const TPicture& picture)
{
    std::ofstream out(name, std::ios::binary);
    out << "P6\n" << picture.Width << ' ' << picture.Height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.Rgb.data()), static_cast<std::streamsize>(picture.Rgb.size()));
}

TPicture ReadPicture(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::string magic;
    TPicture picture;
    int maxValue = 0;
    in >> magic >> picture.Width >> picture.Height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255 || picture.Width <= 0 || picture.Height <= 0) {
        std::fprintf(stderr, "bench_window: %s is no picture of this program\n", name.c_str());
        std::exit(2);
    }
    picture.Rgb.resize(static_cast<std::size_t>(picture.Width) * picture.Height * 3);
    in.read(reinterpret_cast<char*>(picture.Rgb.data()), static_cast<std::streamsize>(picture.Rgb.size()));
    return picture;
}

// The whole screen, read through shared memory (a few milliseconds for 1280 x 800).
class TScreen {
public:
    TScreen()
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_ || !XShmQueryExtension(display_)) {
            std::fprintf(stderr, "bench_window: no X display with shared memory\n");
            std::exit(2);
        }
        const int screen = DefaultScreen(display_);
        width_ = DisplayWidth(display_, screen);
        height_ = DisplayHeight(display_, screen);
        image_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap,
                                 nullptr, &segment_, width_, height_);
        segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height_, IPC_CREAT | 0600);
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        XShmAttach(display_, &segment_);
        XSync(display_, False);
        shmctl(segment_.shmid, IPC_RMID, nullptr);  // freed once both sides let go
    }
    ~TScreen()
    {
        XShmDetach(display_, &segment_);
        XDestroyImage(image_);
        shmdt(segment_.shmaddr);
        XCloseDisplay(display_);
    }

    void Grab(TPicture& picture)
    {
        XShmGetImage(display_, DefaultRootWindow(display_), image_, 0, 0, AllPlanes);
        picture.Width = width_;
        picture.Height = height_;
        picture.Rgb.resize(static_cast<std::size_t>(width_) * height_ * 3);
        std::uint8_t* out = picture.Rgb.data();
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image_->data + static_cast<std::size_t>(y) * image_->bytes_per_line);
            for (int x = 0; x < width_; ++x) {
                const std::uint32_t pixel = row[x];
                *out++ = static_cast<std::uint8_t>(pixel >> 16);
                *out++ = static_cast<std::uint8_t>(pixel >> 8);
                *out++ = static_cast<std::uint8_t>(pixel);
            }
        }
    }

    // KEYS: names joined by '+', the last one the key, the ones before it held down around it.
    bool SendKeys(const std::string& keys)
    {
        std::vector<KeyCode> codes;
        std::stringstream parts(keys);
        for (std::string name; std::getline(parts, name, '+');) {
            if (name == "ctrl")
                name = "Control_L";
            else if (name == "shift")
                name = "Shift_L";
            else if (name == "alt")
                name = "Alt_L";
            const KeySym symbol = XStringToKeysym(name.c_str());
            const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
            if (code == 0)
                return false;
            codes.push_back(code);
        }
        for (const KeyCode code : codes)
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            XTestFakeKeyEvent(display_, *code, False, CurrentTime);
        XFlush(display_);
        return true;
    }

    // No window manager gives the window the focus: a click in the middle of the text does.
    void ClickMiddle()
    {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), width_ / 2, height_ / 2, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

private:
    Display* display_ = nullptr;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    int width_ = 0;
    int height_ = 0;
};

struct TProcessUse {
    long CpuTicks = 0;   // user + system, all counted processes
    long PeakKiB = 0;    // the sum of each process's own peak
    long AnonymousKiB = 0;  // resident and not a page of a mapped file: what the program holds itself
    int Processes = 0;
};

long StatusKiB(const std::string& status, const char* field)
{
    const std::size_t at = status.find(field);
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + std::strlen(field));
}

// The process ROOT and its descendants (those named NAME, when NAME is not empty): a terminal
// puts the program it runs in a session of its own, so the process group would miss it.
TProcessUse ReadProcessUse(pid_t root, const std::string& name)
{
    struct TEntry {
        pid_t Pid, Parent;
        std::string Comm;
        long Ticks;
    };
    std::vector<TEntry> entries;
    DIR* proc = opendir("/proc");
    while (const dirent* entry = readdir(proc)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        std::ifstream statFile(std::string("/proc/") + entry->d_name + "/stat");
        const std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
        const std::size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close + 2 > stat.size())
            continue;
        std::istringstream fields(stat.substr(close + 2));
        std::vector<std::string> values;
        for (std::string value; fields >> value;)
            values.push_back(value);
        // After the name: state(0) ppid(1) pgrp(2) ... utime(11) stime(12).
        if (values.size() < 13)
            continue;
        entries.push_back({std::atoi(entry->d_name), std::atoi(values[1].c_str()), stat.substr(open + 1, close - open - 1),
                           std::atol(values[11].c_str()) + std::atol(values[12].c_str())});
    }
    closedir(proc);
    std::vector<pid_t> tree{root};
    for (bool grown = true; grown;) {
        grown = false;
        for (const TEntry& entry : entries)
            if (std::find(tree.begin(), tree.end(), entry.Parent) != tree.end() &&
                std::find(tree.begin(), tree.end(), entry.Pid) == tree.end()) {
                tree.push_back(entry.Pid);
                grown = true;
            }
    }
    TProcessUse use;
    for (const TEntry& entry : entries) {
        if (std::find(tree.begin(), tree.end(), entry.Pid) == tree.end() || (!name.empty() && entry.Comm != name))
            continue;
        std::ifstream statusFile("/proc/" + std::to_string(entry.Pid) + "/status");
        const std::string status((std::istreambuf_iterator<char>(statusFile)), std::istreambuf_iterator<char>());
        use.CpuTicks += entry.Ticks;
        use.PeakKiB += StatusKiB(status, "VmHWM:");
        use.AnonymousKiB += StatusKiB(status, "RssAnon:");
        ++use.Processes;
    }
    return use;
}

class TProgram {
public:
    explicit TProgram(char** command)
    {
        Started = Clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            // Should this timer die first, the program goes with it instead of staying on the screen.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // What the program prints is no part of the measurement's one line.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execvp(command[0], command);
            std::perror(command[0]);
            _exit(127);
        }
        setpgid(pid_, pid_);
    }
    ~TProgram() { Stop(); }

    pid_t Group() const { return pid_; }

    bool Exited()
    {
        if (!exited_ && waitpid(pid_, nullptr, WNOHANG) == pid_)
            exited_ = true;
        return exited_;
    }

    void Stop()
    {
        if (stopped_)
            return;
        stopped_ = true;
        kill(-pid_, SIGTERM);
        for (int i = 0; i < 30 && !Exited(); ++i)
            Sleep(0.1);
        kill(-pid_, SIGKILL);
        if (!exited_)
            waitpid(pid_, nullptr, 0);
    }

    Clock::time_point Started;

private:
    pid_t pid_ = -1;
    bool exited_ = false;
    bool stopped_ = false;
};

// Frames that differ from the one before in fewer pixels than this are steady: a caret blinking.
constexpr long kSteadyPixels = 40;

int Shot(const std::string& out, char** command)
{
    TScreen screen;
    TProgram program(command);
    TPicture last, frame;
    screen.Grab(last);
    auto steadySince = Clock::now();
    // At least 3 s, then 2 s without a change.
    while (SecondsSince(program.Started) < 3 || SecondsSince(steadySince) < 2) {
        Sleep(0.02);
        screen.Grab(frame);
        if (CountDifferent(frame, last) >= kSteadyPixels) {
            steadySince = Clock::now();
            std::swap(frame, last);
        }
        if (SecondsSince(program.Started) > 120)
            break;
    }
    WritePicture(out, last);
    return 0;
}

struct TLaunchOptions {
    std::string RssOf;
    double Timeout = 120;
    double IdleMax = 120;
    long RssCapMiB = 6144;
    std::vector<std::string> Keys;
    std::string Final;
    bool KeysNow = false;
    double AfterKeys = 0;
};

// Waits after a key until the screen has not changed for 1.5 s; the time of the last change, -1
// when nothing changed within 60 s, -2 when withinCap said no (checked every 50 ms or so).
double TimeKey(TScreen& screen, const std::string& keys, const std::function<bool()>& withinCap)
{
    TPicture last, frame;
    screen.Grab(last);
    const auto sent = Clock::now();
    if (!screen.SendKeys(keys))
        return -1;
    double lastChange = -1;
    auto checked = Clock::now();
    // Up to 60 s for the first change, then until 1.5 s pass without one.
    while (lastChange < 0 ? SecondsSince(sent) < 60 : SecondsSince(sent) - lastChange < 1.5) {
        screen.Grab(frame);
        if (CountDifferent(frame, last) >= kSteadyPixels) {
            lastChange = SecondsSince(sent);
            std::swap(frame, last);
        }
        if (SecondsSince(checked) > 0.05) {
            if (!withinCap())
                return -2;
            checked = Clock::now();
        }
        Sleep(0.002);
    }
    return lastChange;
}

int Launch(const std::string& emptyName, const std::string& textName, const TLaunchOptions& options, char** command)
{
    const TPicture empty = ReadPicture(emptyName);
    const TPicture text = ReadPicture(textName);
    std::vector<std::size_t> textPixels;
    for (std::size_t i = 0; i + 2 < empty.Rgb.size(); i += 3)
        if (Differs(&empty.Rgb[i], &text.Rgb[i]))
            textPixels.push_back(i);
    if (textPixels.size() < 200) {
        std::fprintf(stderr, "bench_window: %s shows no text beside %s\n", textName.c_str(), emptyName.c_str());
        return 2;
    }
    TScreen screen;
    TPicture frame;
    // The text counts as shown when 90 % of its pixels differ from the empty picture and not many
    // more pixels elsewhere do.
    auto textShown = [&] {
        if (frame.Rgb.size() != empty.Rgb.size())
            return false;
        std::size_t hits = 0;
        for (const std::size_t i : textPixels)
            hits += Differs(&frame.Rgb[i], &empty.Rgb[i]);
        if (hits * 10 < textPixels.size() * 9)
            return false;
        const long elsewhere = CountDifferent(frame, empty) - static_cast<long>(hits);
        return elsewhere <= static_cast<long>(textPixels.size());
    };
    // The window of a program stopped just before may still be on the screen, showing the same
    // text: the clock starts once it is gone.
    for (const auto since = Clock::now();; Sleep(0.01)) {
        screen.Grab(frame);
        if (!textShown())
            break;
        if (SecondsSince(since) > 10) {
            std::fprintf(stderr, "bench_window: the screen shows the text before the program starts\n");
            return 2;
        }
    }
    TProgram program(command);
    const char* status = "ok";
    double textSeconds = -1;
    TProcessUse use;
    long peakAnonymousKiB = 0;
    auto checkMemory = [&] {
        use = ReadProcessUse(program.Group(), options.RssOf);
        peakAnonymousKiB = std::max(peakAnonymousKiB, use.AnonymousKiB);
        // The pages of a mapped file are the page cache's: only the program's own memory is capped.
        return use.AnonymousKiB / 1024 <= options.RssCapMiB;
    };
    for (int round = 0;; ++round) {
        screen.Grab(frame);
        if (frame.Rgb.size() != empty.Rgb.size()) {
            std::fprintf(stderr, "bench_window: the screen is not the pictures' size\n");
            return 2;
        }
        if (textShown()) {
            textSeconds = SecondsSince(program.Started);
            break;
        }
        if (round % 20 == 0 && !checkMemory()) {
            status = "rss-cap";
            break;
        }
        if (program.Exited()) {
            status = "exited";
            break;
        }
        if (SecondsSince(program.Started) > options.Timeout) {
            status = "timeout";
            break;
        }
        Sleep(0.003);
    }
    // Idle: less than 5 % of one core over a whole second. False when the memory cap was passed.
    auto waitIdle = [&](double& idleAt) {
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        checkMemory();
        long ticks = use.CpuTicks;
        auto since = Clock::now();
        const auto start = Clock::now();
        while (SecondsSince(start) < options.IdleMax) {
            Sleep(0.1);
            if (!checkMemory())
                return false;
            if (SecondsSince(since) >= 1.0) {
                if ((use.CpuTicks - ticks) * 20 < ticksPerSecond) {
                    idleAt = SecondsSince(program.Started);
                    return true;
                }
                ticks = use.CpuTicks;
                since = Clock::now();
            }
        }
        return true;
    };
    // False when the memory cap was passed on the way; the keys after it are not sent.
    auto sendKeys = [&](std::vector<double>& seconds) {
        screen.ClickMiddle();
        Sleep(0.5);
        for (const std::string& keys : options.Keys) {
            seconds.push_back(TimeKey(screen, keys, checkMemory));
            if (seconds.back() == -2)
                return false;
        }
        return true;
    };
    double idleSeconds = -1;
    std::vector<double> keySeconds;
    // Stopped before any text: the figures of that moment.
    long peakKiB = use.PeakKiB, anonymousKiB = peakAnonymousKiB;
    const double stoppedSeconds = textSeconds < 0 ? SecondsSince(program.Started) : -1;
    if (textSeconds >= 0) {
        if (options.KeysNow && !sendKeys(keySeconds))
            status = "rss-cap";
        else if (!waitIdle(idleSeconds))
            status = "rss-cap";
        peakKiB = use.PeakKiB;
        anonymousKiB = peakAnonymousKiB;
        if (idleSeconds >= 0 && !options.KeysNow) {
            if (!sendKeys(keySeconds)) {
                status = "rss-cap";
            } else {
                // What the edits cost later (a recovery copy written on a timer, say) shows in the end figures.
                bool within = true;
                for (const auto since = Clock::now(); within && SecondsSince(since) < options.AfterKeys;) {
                    Sleep(0.1);
                    within = checkMemory();
                }
                double ignored = -1;
                if (!within || !waitIdle(ignored))
                    status = "rss-cap";
            }
        }
    }
    if (!options.Final.empty()) {
        screen.Grab(frame);
        WritePicture(options.Final, frame);
    }
    program.Stop();
    std::printf("text_s=%.3f idle_s=%.2f peak_mib=%ld anon_mib=%ld status=%s stopped_s=%.1f", textSeconds, idleSeconds,
                peakKiB / 1024, anonymousKiB / 1024, status, stoppedSeconds);
    for (std::size_t k = 0; k < keySeconds.size(); ++k)
        std::printf(" key_%zu_s=%.3f", k + 1, keySeconds[k]);
    if (!keySeconds.empty())
        std::printf(" end_peak_mib=%ld end_anon_mib=%ld", use.PeakKiB / 1024, peakAnonymousKiB / 1024);
    std::printf("\n");
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: bench_window shot OUT.ppm -- COMMAND...\n"
                         "       bench_window launch EMPTY.ppm TEXT.ppm [--rss-of NAME] [--timeout S] [--idle-max S]\n"
                         "                    [--rss-cap MIB] [--key KEYS]... [--keys-now yes] [--after-keys S]\n"
                         "                    [--final OUT.ppm] -- COMMAND...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int dashes = 1;
    while (dashes < argc && std::strcmp(argv[dashes], "--") != 0)
        ++dashes;
    if (dashes + 1 >= argc || argc < 3)
        return Usage();
    char** command = argv + dashes + 1;
    const std::string mode = argv[1];
    if (mode == "shot" && dashes == 3)
        return Shot(argv[2], command);
    if (mode != "launch" || dashes < 4 || dashes % 2 != 0)
        return Usage();
    TLaunchOptions options;
    for (int i = 4; i + 1 < dashes; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--rss-of")
            options.RssOf = value;
        else if (option == "--timeout")
            options.Timeout = std::atof(value);
        else if (option == "--idle-max")
            options.IdleMax = std::atof(value);
        else if (option == "--rss-cap")
            options.RssCapMiB = std::atol(value);
        else if (option == "--key")
            options.Keys.emplace_back(value);
        else if (option == "--final")
            options.Final = value;
        else if (option == "--after-keys")
            options.AfterKeys = std::atof(value);
        else if (option == "--keys-now")
            options.KeysNow = std::string_view(value) == "yes";
        else
            return Usage();
    }
    return Launch(argv[2], argv[3], options, command);
}
