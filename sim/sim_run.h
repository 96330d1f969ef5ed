#pragma once

// What every substitute program does around its own work: find the state folder, log the
// call, apply a scripted fault, and write raw bytes to its streams.

#include "sim/sim_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ksim {

/// The state folder from KSIM_DIR; without it, says so on stderr and exits with `fail_code`.
QString require_state_dir(const QString& program, int fail_code);

/// What a program was started with: its arguments as received and its state folder.
struct Invocation {
    QStringList args;
    QString dir;
};

/// Reads the arguments of the running QCoreApplication, sets the output streams up for exact
/// bytes, and exits as require_state_dir does when there is no state folder.
Invocation read_invocation(const QString& program, int fail_code);

/// Logs (program, args...) and applies the fault scripted for `key`: waits, aborts, or writes
/// the fault's bytes and exits. Returns only when the program should go on normally.
void begin_run(const QString& dir, const QString& program, const QStringList& args,
               const QString& key);

/// Applies the fault scripted for `stage`, a point inside a run that begin_run already logged.
void begin_stage(const QString& dir, const QString& program, const QString& stage);

void write_stdout(const QByteArray& bytes);
void write_stderr(const QByteArray& bytes);
[[noreturn]] void finish(int exit_code);

bool stdin_is_terminal();
bool stdout_is_terminal();

/// Loads the state under the caller's lock; a damaged file says so and exits.
State load_state_or_exit(const QString& dir, int fail_code);

} // namespace ksim
