#include "launch/process_start.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

#include "rom/short_text.h"

namespace smb3::launch {

namespace {

void writeErrno(int fd, int err) {
    [[maybe_unused]] const ssize_t n = ::write(fd, &err, sizeof err);
}

// Runs in the grandchild, after fork: only async-signal-safe calls from here on.
[[noreturn]] void execProgram(const char* path, char* const* argv, int reportFd) {
    ::setsid();
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) {
        ::dup2(devNull, STDIN_FILENO);
        if (devNull != STDIN_FILENO)
            ::close(devNull);
    }
    ::execv(path, argv);
    writeErrno(reportFd, errno);
    ::_exit(127);
}

// The middle process only starts the grandchild, tells its id on `pidFd` and ends, so
// that the grandchild belongs to init (or the nearest subreaper) rather than to the
// editor.
[[noreturn]] void forkGrandchild(const char* path, char* const* argv, int reportFd, int pidFd) {
    const pid_t pid = ::fork();
    if (pid == 0)
        execProgram(path, argv, reportFd);
    if (pid < 0) {
        writeErrno(reportFd, errno);
    } else {
        [[maybe_unused]] const ssize_t n = ::write(pidFd, &pid, sizeof pid);
    }
    ::_exit(0);
}

// One value as the other end wrote it whole; a zero value when the pipe closed first.
// The grandchild's id comes so from the middle process, and exec's failure (an errno)
// from the grandchild: exec succeeding closes that pipe.
template <typename T> T readValue(int fd) {
    T value{};
    ssize_t n = 0;
    do {
        n = ::read(fd, &value, sizeof value);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof value) ? value : T{};
}

bool fail(std::string* error, const std::string& text) {
    if (error)
        *error = text;
    return false;
}

} // namespace

bool stillRuns(pid_t pid) {
    if (pid <= 0 || (::kill(pid, 0) != 0 && errno != EPERM))
        return false;
    // The state follows the command name, which is in parentheses and may hold any.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size())
        return true; // no /proc to ask: kill's answer stands
    const char state = stat[close + 2];
    return state != 'Z' && state != 'X';
}

bool startDetached(const std::string& programPath, const std::vector<std::string>& arguments,
                   std::string* error, pid_t* started) {
    // Everything the children use is made before forking.
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int report[2], pids[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return fail(error, std::string("No pipe to start it (") + std::strerror(errno) + ").");
    if (::pipe2(pids, O_CLOEXEC) != 0) {
        const int pipeErr = errno;
        ::close(report[0]);
        ::close(report[1]);
        return fail(error, std::string("No pipe to start it (") + std::strerror(pipeErr) + ").");
    }
    const pid_t middle = ::fork();
    if (middle == 0)
        forkGrandchild(programPath.c_str(), argv.data(), report[1], pids[1]);
    const int forkErr = errno;
    ::close(report[1]);
    ::close(pids[1]);
    if (middle < 0) {
        ::close(report[0]);
        ::close(pids[0]);
        return fail(error, std::string("It can't be started (") + std::strerror(forkErr) + ").");
    }
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    const pid_t pid = readValue<pid_t>(pids[0]);
    ::close(pids[0]);
    const int err = readValue<int>(report[0]);
    ::close(report[0]);
    if (err != 0)
        return fail(error, "'" + rom::shortened(programPath) + "' can't be started (" +
                               std::strerror(err) + ").");
    if (started)
        *started = pid;
    return true;
}

} // namespace smb3::launch
