// The real program under a virtual X server: starting, waiting for and stopping processes.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/tempdir.h"

namespace vor {

inline bool Installed(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts a program with these extra environment variables; its output goes to log.
inline pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& log)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const std::string& setting : environment)
            ::putenv(const_cast<char*>(setting.c_str()));
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

inline void Kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

inline bool WaitFor(const std::function<bool()>& condition, int seconds = 30)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// A server that announces itself with one line on a pipe it is given (its number, its address),
// running for as long as the object lives. The pipe stays open: some servers end when it closes.
class AnnouncingServer {
public:
    // The arguments with "{fd}" replaced by the pipe's number.
    AnnouncingServer(std::vector<std::string> arguments, const std::string& log)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            std::vector<char*> argv;
            for (std::string& argument : arguments) {
                if (const auto at = argument.find("{fd}"); at != std::string::npos)
                    argument.replace(at, 4, std::to_string(fds[1]));
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        reader_ = fds[0];
        char c = 0;
        while (::read(reader_, &c, 1) == 1 && c != '\n')
            line_ += c;
    }
    ~AnnouncingServer()
    {
        if (pid_ > 0)
            Kill(pid_);
        if (reader_ >= 0)
            ::close(reader_);
    }
    AnnouncingServer(const AnnouncingServer&) = delete;
    AnnouncingServer& operator=(const AnnouncingServer&) = delete;
    [[nodiscard]] const std::string& Line() const { return line_; }

private:
    pid_t pid_ = -1;
    int reader_ = -1;
    std::string line_;
};

// A virtual X server on a free display.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& log)
        : server_({"Xvfb", "-displayfd", "{fd}", "-nolisten", "tcp", "-screen", "0", "1024x768x24"}, log)
    {
    }
    // Empty when the server did not start.
    [[nodiscard]] std::string Name() const { return server_.Line().empty() ? std::string() : ":" + server_.Line(); }

private:
    AnnouncingServer server_;
};

// A session bus of the test's own.
class PrivateBus {
public:
    explicit PrivateBus(const std::string& log)
        : server_({"dbus-daemon", "--session", "--nofork", "--print-address={fd}"}, log)
    {
    }
    [[nodiscard]] const std::string& Address() const { return server_.Line(); }

private:
    AnnouncingServer server_;
};

// Each test with its own display, home, configuration and state folders.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Installed("Xvfb") || !Installed("xdotool"))
            GTEST_SKIP() << "needs Xvfb and xdotool";
        display_ = std::make_unique<VirtualDisplay>(dir.File("xvfb.log"));
        if (display_->Name().empty())
            GTEST_SKIP() << "no virtual display";
        environment = {"DISPLAY=" + display_->Name(), "QT_QPA_PLATFORM=xcb", "HOME=" + dir.Path(),
                       "XDG_STATE_HOME=" + dir.File("state"), "XDG_CONFIG_HOME=" + dir.File("config"),
                       "XDG_DATA_HOME=" + dir.File("data"),
                       // No bus unless a test brings its own: windows of other tests stay apart.
                       "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir.File("no-bus")};
    }

    // Runs the keyboard robot on the virtual display; false when it failed or timed out.
    bool Robot(const std::string& arguments) const
    {
        const std::string command =
            "DISPLAY=" + display_->Name() + " timeout 30 xdotool " + arguments + " >>" + dir.File("xdotool.log") + " 2>&1";
        return std::system(command.c_str()) == 0;
    }
    // Gives the keyboard to the first window whose title matches.
    bool FocusWindow(const std::string& title) const
    {
        return Robot("search --sync --onlyvisible --name '" + title + "' windowfocus --sync");
    }

    // Lets the program take in the focus it was given before keys arrive.
    static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }

    testing::TempDir dir;
    std::unique_ptr<VirtualDisplay> display_;
    std::vector<std::string> environment;
};

// Waits for a process to end by itself; its exit status, or -1 when it had to be killed.
inline int WaitExit(pid_t pid, int seconds = 30)
{
    int status = 0;
    const bool ended = WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, seconds);
    if (!ended) {
        Kill(pid);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vor
