#include "platform/process.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

namespace platform {

namespace {

// How often a running child is checked for the time-out and for abandoning.
constexpr int slice_ms = 50;

#ifdef Q_OS_WIN

void prepare_hidden(QProcess& process) {
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* args) { args->flags |= CREATE_NO_WINDOW; });
}

// A console of its own: the child must not get our (possibly absent) standard handles.
bool prepare_console(QProcess& process, const QString& path, const QStringList& args) {
    process.setProgram(path);
    process.setArguments(args);
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* cp) {
        cp->flags &= ~DWORD(CREATE_NO_WINDOW | DETACHED_PROCESS);
        cp->flags |= CREATE_NEW_CONSOLE;
        cp->startupInfo->dwFlags &= ~DWORD(STARTF_USESTDHANDLES);
        cp->inheritHandles = FALSE;
    });
    return true;
}

#else

void prepare_hidden(QProcess&) {}

struct Terminal {
    const char* name;
    const char* run_flag; // what precedes the program and its arguments, one by one
};

// In order of preference; x-terminal-emulator is the system's chosen one where it exists.
constexpr Terminal terminals[] = {
    {"x-terminal-emulator", "-e"}, {"gnome-terminal", "--"}, {"konsole", "-e"},
    {"xfce4-terminal", "-x"},      {"xterm", "-e"},
};

// False when a console could be seen (there is a display) but no terminal emulator is there to
// show it: the user would be told of a console that never opens.
bool prepare_console(QProcess& process, const QString& path, const QStringList& args) {
    const bool has_display =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (has_display) {
        for (const Terminal& terminal : terminals) {
            const QString terminal_path = find_program(QString::fromLatin1(terminal.name));
            if (terminal_path.isEmpty()) {
                continue;
            }
            process.setProgram(terminal_path);
            process.setArguments(QStringList{QString::fromLatin1(terminal.run_flag), path} + args);
            return true;
        }
        return false;
    }
    // Without a display no window can be seen (a headless session): the program runs without one.
    process.setProgram(path);
    process.setArguments(args);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return true;
}

#endif

// Qt words a start failure as "<what failed>: <reason>"; the sentence wants the reason.
QString start_failure_text(const QString& program, const QProcess& process) {
    QString reason = process.errorString();
    const qsizetype colon = reason.lastIndexOf(QLatin1String(": "));
    if (colon >= 0) {
        reason = reason.mid(colon + 2);
    }
    reason = reason.trimmed();
    while (reason.endsWith(QLatin1Char('.'))) {
        reason.chop(1);
    }
    if (reason.isEmpty()) {
        reason = QStringLiteral("unknown error");
    } else if (reason.size() < 2 || !reason.at(1).isUpper()) { // keep "CreateProcess", "I/O"
        reason[0] = reason.at(0).toLower();
    }
    return QStringLiteral("Could not start %1: %2.").arg(program, reason);
}

int remaining_slice(const QDeadlineTimer& deadline) {
    const qint64 left = deadline.remainingTime(); // -1: no deadline
    return left < 0 ? slice_ms : int(qBound(qint64(1), left, qint64(slice_ms)));
}

// Only returns once the child is gone, so QProcess is never destroyed while it runs.
void kill_and_reap(QProcess& process) {
    process.kill();
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(-1);
    }
}

} // namespace

QString find_program(const QString& program) {
    if (program.isEmpty()) {
        return {};
    }
    return QStandardPaths::findExecutable(program);
}

CapturedRun run_hidden(const QString& program, const QStringList& args, int timeout_ms,
                       const QStringList& drop_env, const std::atomic_bool* abandon) {
    CapturedRun run;
    const QString path = find_program(program);
    if (path.isEmpty()) {
        run.status = CapturedRun::Status::not_found;
        return run;
    }
    const QDeadlineTimer deadline(timeout_ms); // counted from the start, negative: forever

    QProcess process;
    process.setProgram(path);
    process.setArguments(args);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : drop_env) {
        environment.remove(name);
    }
    process.setProcessEnvironment(environment);
    prepare_hidden(process);

    QByteArray out;
    QByteArray err;
    process.start();
    bool started = false;
    while (process.state() != QProcess::NotRunning) {
        if (abandon != nullptr && abandon->load()) {
            kill_and_reap(process);
            run.status = CapturedRun::Status::abandoned;
            return run;
        }
        if (deadline.hasExpired()) {
            kill_and_reap(process);
            run.status = CapturedRun::Status::timed_out;
            return run;
        }
        if (process.state() == QProcess::Starting) {
            process.waitForStarted(remaining_slice(deadline));
            continue;
        }
        if (!started) {
            started = true;
            process.closeWriteChannel();
        }
        // Waiting reads both pipes into QProcess's buffers, so neither fills up.
        process.waitForFinished(remaining_slice(deadline));
        out += process.readAllStandardOutput();
        err += process.readAllStandardError();
    }
    if (!started && process.error() == QProcess::FailedToStart) {
        run.status = CapturedRun::Status::failed_to_start;
        run.error_text = start_failure_text(program, process);
        return run;
    }
    run.out = out + process.readAllStandardOutput();
    run.err = err + process.readAllStandardError();
    run.status = CapturedRun::Status::finished;
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

namespace {

// Hands on every whole line in `pending`, keeping the unfinished rest; a line that grows past
// the bound is handed on cut, so that no output can grow it without end.
void take_lines(QByteArray& pending, const std::function<void(const QByteArray&)>& on_line) {
    qsizetype start = 0;
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        QByteArray line = pending.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        on_line(line.left(max_line_bytes));
        start = end + 1;
    }
    pending.remove(0, start);
    if (pending.size() > max_line_bytes) {
        on_line(pending.left(max_line_bytes));
        pending.clear();
    }
}

void ask_to_end(QProcess& process) {
#ifdef Q_OS_WIN
    process.kill();
#else
    ::kill(pid_t(process.processId()), SIGINT);
#endif
}

} // namespace

CapturedRun run_until_stopped(const QString& program, const QStringList& args,
                              const std::function<void(const QByteArray& line)>& on_line,
                              const std::function<bool()>& should_stop, int grace_ms) {
    CapturedRun run;
    const QString path = find_program(program);
    if (path.isEmpty()) {
        run.status = CapturedRun::Status::not_found;
        return run;
    }
    QProcess process;
    process.setProgram(path);
    process.setArguments(args);
    // One pipe for both outputs keeps the lines in the order the child wrote them.
    process.setProcessChannelMode(QProcess::MergedChannels);
    prepare_hidden(process);
    process.start();
    if (!process.waitForStarted(-1)) {
        run.status = CapturedRun::Status::failed_to_start;
        run.error_text = start_failure_text(program, process);
        return run;
    }
    process.closeWriteChannel();
    QByteArray pending;
    const auto drain = [&] {
        pending += process.readAllStandardOutput();
        take_lines(pending, on_line);
    };
    QDeadlineTimer grace(QDeadlineTimer::Forever);
    bool stopping = false;
    while (process.state() != QProcess::NotRunning) {
        if (!stopping && should_stop()) {
            stopping = true;
            grace = QDeadlineTimer(grace_ms);
            ask_to_end(process);
        }
        if (stopping && grace.hasExpired()) {
            kill_and_reap(process);
            break;
        }
        process.waitForFinished(slice_ms);
        drain();
    }
    drain();
    if (!pending.isEmpty())
        on_line(pending.endsWith('\r') ? pending.chopped(1) : pending);
    run.status = stopping ? CapturedRun::Status::abandoned : CapturedRun::Status::finished;
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

namespace {

// The start shared by consoles and window programs, once `process` knows what to run.
ConsoleLaunch start_prepared(QProcess& process, const QString& program, const QString& path) {
    ConsoleLaunch launch;
    if (!process.startDetached()) {
        // The file may have gone between the search and the start.
        if (!QFileInfo::exists(path)) {
            launch.status = ConsoleLaunch::Status::not_found;
            return launch;
        }
        launch.status = ConsoleLaunch::Status::failed;
        launch.error_text = start_failure_text(program, process);
    }
    return launch;
}

} // namespace

ConsoleLaunch launch_console(const QString& program, const QStringList& args) {
    const QString path = find_program(program);
    if (path.isEmpty()) {
        return {ConsoleLaunch::Status::not_found, {}};
    }
    QProcess process;
    if (!prepare_console(process, path, args)) {
        return {ConsoleLaunch::Status::no_terminal, {}};
    }
    return start_prepared(process, program, path);
}

ConsoleLaunch start_detached(const QString& program, const QStringList& args) {
    const QString path = find_program(program);
    if (path.isEmpty()) {
        return {ConsoleLaunch::Status::not_found, {}};
    }
    QProcess process;
    process.setProgram(path);
    process.setArguments(args);
    // Not the terminal the application may have been started from.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return start_prepared(process, program, path);
}

ConsoleLaunch open_file_explorer(const QString& location) {
    // On Windows explorer.exe is in the Windows folder, which is always on the search path.
    return start_detached(QStringLiteral("explorer.exe"), {location});
}

} // namespace platform
