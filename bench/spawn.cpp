/*
 * Runs a program to its end or to a timeout, gathering its standard output, wall time, peak memory
 * and exit status. The output pipe doubles as the signal that the child is finishing: the loop
 * reads until end of output, then wait4 reaps the child and supplies the figures. Problems are
 * reported as text in result.failure, and ok is set only for exit code 0.
 */
#include "spawn.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

SpawnResult spawn_and_wait(const QString& program, const QStringList& arguments, int timeout_ms) {
    using Clock = std::chrono::steady_clock;
    SpawnResult result;
    std::vector<std::string> storage{QFile::encodeName(program).toStdString()};
    for (const QString& a : arguments)
        storage.push_back(a.toStdString());
    // Pointers are taken only once storage is complete, since a push_back that reallocates would
    // leave earlier ones dangling.
    std::vector<char*> argv;
    for (std::string& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    int pipe_fds[2];
    // Close-on-exec drops the child's original pipe ends, leaving it just the stdout copy made by
    // dup2.
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
        result.failure = QStringLiteral("pipe failed");
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // Taken before the spawn, so wall_ms includes the cost of launching.
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, read would never report end of output.
    close(pipe_fds[1]);
    if (rc != 0) {
        close(pipe_fds[0]);
        result.failure = QStringLiteral("could not start %1").arg(program);
        return result;
    }
    // One deadline covers the whole run: with a timeout of 1000 ms, output arriving at 400 leaves
    // the next poll at most 600.
    const Clock::time_point deadline = start + std::chrono::milliseconds(timeout_ms);
    bool timed_out = false;
    char buffer[65536];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timed_out = true;
            break;
        }
        pollfd fd{pipe_fds[0], POLLIN, 0};
        const int ready = poll(&fd, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timed_out = ready == 0;
            break;
        }
        const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // end of output: the child closed it, normally by ending
        result.out.append(buffer, qsizetype(n));
    }
    close(pipe_fds[0]);
    // The child is not yet reaped, so its pid still belongs to it.
    if (timed_out)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.reaped = Clock::now();
    result.wall_ms = std::chrono::duration<double, std::milli>(result.reaped - start).count();
    result.peak_rss_kib = usage.ru_maxrss;
    // Tested before the status, otherwise the SIGKILL sent above would be reported as an ordinary
    // death by signal.
    if (timed_out) {
        result.failure = QStringLiteral("timed out after %1 ms").arg(timeout_ms);
        return result;
    }
    if (!WIFEXITED(status)) {
        result.failure = QStringLiteral("ended by signal %1").arg(WTERMSIG(status));
        return result;
    }
    result.exit_code = WEXITSTATUS(status);
    result.ok = result.exit_code == 0;
    if (!result.ok)
        result.failure = QStringLiteral("exit code %1").arg(result.exit_code);
    return result;
}

} // namespace bench
