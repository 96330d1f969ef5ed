#pragma once

// Operations as data: the commands an operation runs, what each reports, and the one worker
// that runs any of them.

#include "app/workers/command_runner.h"
#include "app/workers/worker.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kelvane {

/// The outside programs the application starts.
enum class Program { wsl, usbipd, powershell, explorer };

/// The program's file name, as the system's search finds it: "wsl.exe", "usbipd.exe", ...
QString program_file(Program program);

/// How a command is started.
enum class Start {
    hidden,   // through the program's runner profile, both outputs captured, waited for
    console,  // in a new console window of its own; done once the process exists
    detached, // a window program on its own; done once the process exists
};

/// Whether an older wsl.exe may not know the command's option (its first argument); then its
/// refusal becomes a plain request to update.
enum class OlderWsl { knows_it, may_not_know_it };

/// One run of one program and what it reports.
struct Command {
    Program program = Program::wsl;
    QStringList args; // after the program's file name, one value each
    Start start = Start::hidden;
    int timeout_s = no_timeout;
    OlderWsl older_wsl = OlderWsl::knows_it;
    QString success;
    QString failure; // the fixed sentence when the program printed nothing to show
    /// Work of the worker's own before the run (a folder to make); a message fails the command
    /// without running it.
    std::function<std::optional<QString>()> prepare;
    /// Where the exit code alone does not decide: the failure message, or nullopt to go on.
    std::function<std::optional<QString>(const CommandResult&)> verdict;
    /// The exit code by which the program says it lacks administrator rights (usbipd's 3).
    /// Set, that refusal ends the operation with needs_administrator: the same run with
    /// administrator rights may succeed.
    std::optional<int> access_denied_exit_code = std::nullopt;
    /// Runs with administrator rights (platform::run_elevated): the prompt first, the output
    /// unread, the exit code alone decides.
    bool as_administrator = false;
};

/// Its program's file name first, then its arguments: the vector the program sees.
QStringList command_line(const Command& command);

/// What an operation's steps came to, for its clean-up.
struct Ending {
    qsizetype failed_step = -1; // the step that failed, or -1: every step succeeded
    CommandResult last;         // the result of the last step
    bool last_ran = false;      // whether its program ran (its preparation may refuse first)
};

/// An operation: its steps in order, each a command. The first step that fails ends it with
/// that step's message; when all succeed, the last step's success sentence is the message.
struct Operation {
    QList<Command> steps;
    /// Runs once the steps have ended, before the worker reports (a temporary file to remove).
    /// What it returns, when not empty, is added to a failure's message as a line of its own:
    /// what the failed operation leaves behind.
    std::function<QString(const Ending&)> clean_up = {};
};

/// The same operation with administrator rights for every step that may need them.
Operation as_administrator(Operation operation);

/// Runs `command` through its program's runner profile and returns the result. For hidden
/// commands, on a worker thread.
CommandResult run_command(const Command& command, OnQuit on_quit = OnQuit::finish);

/// The one action worker: builds its operation on its own thread (so building may look at the
/// disk), runs it, and reports exactly once: with done(success, message), or with
/// needs_administrator(message) when a step's program refused for lack of administrator rights,
/// or with declined() when the user declined the administrator prompt of an elevated step.
class OperationWorker : public ActionWorker {
    Q_OBJECT
public:
    using Describe = std::function<Operation()>;
    explicit OperationWorker(Describe describe, QObject* parent = nullptr);

    /// What makes the operation; the page builds its run as administrator from it.
    const Describe& describe() const { return _describe; }

signals:
    void needs_administrator(const QString& message);
    void declined();

protected:
    void run() final;

private:
    const Describe _describe;
};

} // namespace kelvane
