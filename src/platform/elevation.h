#pragma once

// Runs with administrator rights: Windows' runas verb, and its stand-in elsewhere.

#include <QString>
#include <QStringList>

#include <atomic>

namespace platform {

/// Outcome of a run with administrator rights. Its output cannot be read: an elevated child
/// gets no pipes of ours, so its exit code is all it tells.
struct ElevatedRun {
    enum class Status {
        finished,        // it ran and ended (exit_code holds its code)
        declined,        // the user declined the administrator prompt: nothing ran
        not_found,       // no such program on the search path
        failed_to_start, // error_text says why
        abandoned,       // ended because the application is closing anyway
    };
    Status status = Status::finished;
    int exit_code = -1;
    QString error_text;
};

/// Runs `program` (found by the system's search) with `args` and administrator rights, hidden,
/// and waits for it on the calling (worker) thread. Windows: ShellExecuteEx with the runas verb,
/// which shows the administrator prompt. Elsewhere there is no such prompt: the program runs
/// with KELVANE_ELEVATED=1 in its environment (the substitute programs take it as an elevated
/// run), and exit code 126, pkexec's for a dismissed prompt, is a declined one.
/// When `abandon` becomes true while it runs, the child is ended.
ElevatedRun run_elevated(const QString& program, const QStringList& args,
                         const std::atomic_bool* abandon = nullptr);

/// `args` as one Windows command line by the Microsoft C run-time's rules, which the child's
/// run-time undoes into the same arguments: each argument that needs it in double quotes, a
/// double quote inside as \", backslashes doubled only before a double quote.
QString windows_command_line(const QStringList& args);

} // namespace platform
