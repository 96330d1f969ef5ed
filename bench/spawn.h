#pragma once

// The floor for running a program: posix_spawn and waitpid (wait4, for the child's peak
// memory), its output read through a pipe as the command runner reads it, nothing else.

#include <QByteArray>
#include <QStringList>

#include <chrono>

namespace bench {

struct SpawnResult {
    bool ok = false; // started, ended by itself within the time-out, exit code 0
    int exit_code = -1;
    double wall_ms = 0;                           // spawn -> reaped
    long peak_rss_kib = 0;                        // the child's peak resident memory
    QByteArray out;                               // its standard output
    std::chrono::steady_clock::time_point reaped; // when waitpid returned
    QString failure;                              // why it is not ok
};

/// Runs `program` (found on PATH) with `arguments`, its standard output captured whole and its
/// standard error discarded; kills it after `timeout_ms`.
SpawnResult spawn_and_wait(const QString& program, const QStringList& arguments,
                           int timeout_ms = 20000);

} // namespace bench
