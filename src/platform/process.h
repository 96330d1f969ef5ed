#pragma once

// The one place that knows how the operating system starts programs.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace platform {

/// Outcome of a hidden run with both output streams captured.
struct CapturedRun {
    enum class Status {
        finished,        // the child ended by itself (exit_code holds its code)
        not_found,       // no such program on the search path
        failed_to_start, // found but could not be started (error_text says why)
        timed_out,       // killed after the time-out; it is gone
        abandoned,       // killed because the application is quitting; it is gone
    };
    Status status = Status::finished;
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
    QString error_text; // for failed_to_start: a sentence naming the program and the reason
};

/// Runs `program` (found by the system's usual search) hidden, with `args` passed one by one,
/// both outputs captured and drained while it runs, and waits at most `timeout_ms`.
/// Variables named in `drop_env` are removed from the child's environment.
/// When `abandon` is given and becomes true while the child runs, the child is killed.
/// Blocks the calling thread; only ever called from a worker thread.
CapturedRun run_hidden(const QString& program, const QStringList& args, int timeout_ms,
                       const QStringList& drop_env = {}, const std::atomic_bool* abandon = nullptr);

/// Runs `program` hidden until it ends by itself or `should_stop` (asked every few tens of
/// milliseconds) says so, handing each line of its two outputs (merged, in the order written) to
/// `on_line` as it comes (line breaks removed, a line longer than `max_line_bytes` cut there).
/// Stopping asks the child to end as Ctrl+C does where the system lets us (SIGINT elsewhere than on
/// Windows; on Windows a hidden child shares no console with us, so it is ended at once), waits
/// `grace_ms` for it, then kills it. Returns once the child is gone: status finished (its exit
/// code), not_found, failed_to_start or abandoned (stopped). Blocks; only ever called from a worker
/// thread.
CapturedRun run_until_stopped(const QString& program, const QStringList& args,
                              const std::function<void(const QByteArray& line)>& on_line,
                              const std::function<bool()>& should_stop, int grace_ms);

/// The longest output line that run_until_stopped hands on whole.
inline constexpr int max_line_bytes = 4096;

/// Outcome of starting a program in a console window of its own.
struct ConsoleLaunch {
    enum class Status {
        started,
        not_found,
        failed,
        no_terminal, // a display, but no terminal emulator to show the console in (not Windows)
    };
    Status status = Status::started;
    QString error_text; // for failed: a sentence naming the program and the reason
};

/// Starts `program` in a new console window (Windows: CREATE_NEW_CONSOLE, nothing redirected;
/// elsewhere: in a terminal emulator when there is a display, `no_terminal` when none is
/// installed, and without a window in a session without a display) and returns as soon as the
/// process exists. The process is not tracked afterwards.
ConsoleLaunch launch_console(const QString& program, const QStringList& args);

/// Starts `program` on its own, with nothing redirected and no console of ours, and returns as
/// soon as the process exists; it is not tracked afterwards. For window programs.
ConsoleLaunch start_detached(const QString& program, const QStringList& args);

/// Opens `location` (a folder or a share such as \\wsl.localhost\Ubuntu) in the system's file
/// manager: Windows' explorer.exe, found by the system's search, started detached.
ConsoleLaunch open_file_explorer(const QString& location);

/// Full path of `program` by the system's search for executables, or empty.
QString find_program(const QString& program);

} // namespace platform
