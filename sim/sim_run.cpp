#include "sim/sim_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#else
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace ksim {

QString require_state_dir(const QString& program, int fail_code) {
    const QString dir = state_dir_from_env();
    if (dir.isEmpty()) {
        write_stderr(program.toUtf8() + ": KSIM_DIR is not set; it names the state folder.\n");
        finish(fail_code);
    }
    if (!QFileInfo(dir).isDir()) {
        write_stderr(program.toUtf8() + ": the state folder " + QFile::encodeName(dir) +
                     " does not exist.\n");
        finish(fail_code);
    }
    return dir;
}

Invocation read_invocation(const QString& program, int fail_code) {
#ifdef Q_OS_WIN
    // The C run-time opens both streams in text mode, which would turn every \n written into
    // \r\n, also inside UTF-16LE text: the programs write exact bytes.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    // The real programs' bytes only: Qt's own warnings (QLockFile's under heavy contention)
    // must not reach the standard error that the runner reads.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Invocation invocation;
    // From the wide command line on Windows, not from argv in the ANSI code page.
    invocation.args = QCoreApplication::arguments().mid(1);
    invocation.dir = require_state_dir(program, fail_code);
    return invocation;
}

namespace {

void apply_fault(const std::optional<Fault>& fault) {
    if (!fault)
        return;
    if (fault->delay_ms > 0)
        QThread::msleep(static_cast<unsigned long>(fault->delay_ms));
    if (fault->crash) {
#ifdef Q_OS_UNIX
        // A scripted crash is expected: leave no core file behind.
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
#else
        // As a program of the Microsoft C run-time ends in abort(): a fail-fast exception
        // status, which QProcess reports as a crash (MinGW's abort() would exit with code 3).
        constexpr UINT fail_fast_status = 0xC0000409; // STATUS_STACK_BUFFER_OVERRUN
        TerminateProcess(GetCurrentProcess(), fail_fast_status);
#endif
        std::abort();
    }
    if (!fault->replaces_output())
        return;
    if (fault->out)
        write_stdout(*fault->out);
    if (fault->err)
        write_stderr(*fault->err);
    finish(fault->exit_code.value_or(0));
}

} // namespace

void begin_run(const QString& dir, const QString& program, const QStringList& args,
               const QString& key) {
    std::optional<Fault> fault;
    {
        const StateLock lock(dir);
        append_call(dir, QStringList{program} + args);
        if (!key.isEmpty())
            fault = take_fault(dir, program, key);
    }
    apply_fault(fault);
}

void begin_stage(const QString& dir, const QString& program, const QString& stage) {
    std::optional<Fault> fault;
    {
        const StateLock lock(dir);
        fault = take_fault(dir, program, stage);
    }
    apply_fault(fault);
}

void write_stdout(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

void write_stderr(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void finish(int exit_code) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(exit_code);
}

bool stdin_is_terminal() {
#ifdef Q_OS_UNIX
    return isatty(STDIN_FILENO) != 0;
#else
    return _isatty(0) != 0;
#endif
}

bool stdout_is_terminal() {
#ifdef Q_OS_UNIX
    return isatty(STDOUT_FILENO) != 0;
#else
    return _isatty(1) != 0;
#endif
}

State load_state_or_exit(const QString& dir, int fail_code) {
    std::optional<State> state = load_state(dir);
    if (!state) {
        write_stderr("The simulator's state file in " + dir.toUtf8() + " is damaged.\n");
        finish(fail_code);
    }
    return *state;
}

} // namespace ksim
