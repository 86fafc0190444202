// Running a piece of a test in a child process: as another user, or where the process may die.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace vor::testing {

// Who the child runs as; the default keeps the test's own identity.
struct ChildUser {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    std::vector<gid_t> groups;
};

struct ChildResult {
    // True when the child returned normally; false when it was killed or its code raised.
    bool finished = false;
    // What the code returned, or the text of what it raised.
    std::string text;
};

// Runs code in a forked child with the user's identity and the environment variable TMPDIR set
// to tmpdir when given. The child ends with _exit, so nothing of the test runs twice.
inline ChildResult RunInChild(const ChildUser& user, const std::function<std::string()>& code,
                              const std::string& tmpdir = {})
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {false, "no pipe"};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {false, "no child process"};
    }
    if (pid == 0) {
        ::close(channel[0]);
        std::string text;
        int status = 0;
        const bool identity = (user.uid == ::geteuid() && user.gid == ::getegid() && user.groups.empty()) ||
                              (::setgroups(user.groups.size(), user.groups.data()) == 0 && ::setgid(user.gid) == 0 &&
                               ::setuid(user.uid) == 0);
        if (!tmpdir.empty())
            ::setenv("TMPDIR", tmpdir.c_str(), 1);
        try {
            text = identity ? code() : "cannot take the user's identity";
            status = identity ? 0 : 1;
        } catch (const std::exception& e) {
            text = e.what();
            status = 1;
        }
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(channel[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    ChildResult result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.text.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

}  // namespace vor::testing
