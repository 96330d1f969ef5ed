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

inline QString describe(const kelvane::CommandResult& r) {
    return QStringLiteral("(%1, \"%2\", \"%3\")").arg(r.exit_code).arg(r.out, r.err);
}

} // namespace workertest
