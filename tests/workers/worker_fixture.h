#pragma once

// What the worker tests share: scripted answers of the substitute programs and running a worker
// thread to its end from the test's own thread.

#include "app/workers/command_runner.h"

#include "support/sim_env.h"

#include <QObject>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

namespace workertest {

/// A run that writes exactly these bytes and exits with this code.
inline simenv::Fault answer(int exit_code, const QByteArray& out, const QByteArray& err) {
    simenv::Fault fault;
    fault.exit_code = exit_code;
    fault.out = out;
    fault.err = err;
    return fault;
}

inline simenv::Fault delay(int ms) {
    simenv::Fault fault;
    fault.delay_ms = ms;
    return fault;
}

/// Starts the worker and returns once its thread has ended. `finished` is taken through a
/// queued connection, as a page takes it; wait() then makes the spies' records safe to read.
inline bool run_to_end(QThread& worker, int timeout_ms = 60000) {
    bool ended = false;
    QObject context;
    QObject::connect(&worker, &QThread::finished, &context, [&] { ended = true; });
    worker.start();
    const bool in_time = QTest::qWaitFor([&] { return ended; }, timeout_ms);
    worker.wait(); // never leave a running thread behind, even after a failed wait
    return in_time;
}

/// The call on a thread of its own, as a worker makes it.
inline kelvane::CommandResult run_on_thread(const std::function<kelvane::CommandResult()>& call) {
    kelvane::CommandResult result;
    std::unique_ptr<QThread> thread(QThread::create([&] { result = call(); }));
    run_to_end(*thread);
    return result;
}

/// Values a hostile or careless name or path may hold: quotes of every kind, the separators
/// and expansions of cmd.exe, PowerShell and POSIX shells, leading dashes, line breaks,
/// wildcards, non-ASCII letters and the empty value.
inline const char* const hostile_values[] = {
    "O'Brien",
    "''",
    "a;b",
    "$(Remove-Item -Recurse ~)",
    "`whoami`",
    "a & b | c",
    "  with  spaces ",
    "x'; Stop-Computer; '",
    "\"$env:PATH\"",
    "back\\slash\\",
    "trailing\\\\\"",
    "line\nbreak",
    "tab\there",
    "-d",
    "--",
    "--unregister Ubuntu",
    "%PATH%",
    "!x!",
    "^&^|",
    "C:\\Users\\a b\\c.tar",
    "*",
    "?",
    "~",
    "Ünïcödé-発",
    "O\u2019Brien \u2018x\u2019; \u201ANew-Item pwned\u201B",
    "\u201Cdq\u201D",
    ">out.txt",
    "<in",
    "a\rb",
    "",
    "\u00A0nbsp\u3000",
    "..\\..\\x",
    "/etc/passwd",
    "$null",
    "@(1,2)",
    "{}",
    "#comment",
    "a=b c=d"};

inline QString describe(const kelvane::CommandResult& r) {
    return QStringLiteral("(%1, \"%2\", \"%3\")").arg(r.exit_code).arg(r.out, r.err);
}

} // namespace workertest
