#pragma once

// The command runner shared by the worker modules, and the strict decoders it tries.

#include "platform/process.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane {

/// Why a run ended: it finished by itself (its exit code is its own), or it never ran or was
/// killed (the exit code is then -1 and the err text says so).
using RunStatus = platform::CapturedRun::Status;

/// (exit code, out text, err text) and why the run ended. The exit code is -1 when the program
/// was not found, did not start or ran past its time-out; callers only compare it with 0.
struct CommandResult {
    int exit_code = -1;
    QString out;
    QString err;
    RunStatus status = RunStatus::finished;

    friend bool operator==(const CommandResult&, const CommandResult&) = default;
};

enum class Decoding { utf16le, utf16, utf8, windows1252 };

/// Strict decoding: nullopt when any byte sequence is rejected; empty input gives "".
std::optional<QString> decode_strict(Decoding decoding, QByteArrayView bytes);

/// UTF-8 with each maximal ill-formed subsequence replaced by one U+FFFD.
QString decode_utf8_lossy(QByteArrayView bytes);

/// The settings that make a runner a WSL or a USB runner.
struct RunnerProfile {
    QString not_found_text;
    QString timed_out_text;
    QList<Decoding> decodings;
    QStringList drop_env; // variables the child must not inherit
};

/// The time-out of a run that lasts until its child ends by itself (export, import): cutting
/// such a change off half-way would leave a truncated archive or a half-made distribution.
inline constexpr int no_timeout = -1;

/// What quitting does to a run: a listing gives up its child at once; a change runs to its end,
/// unless the user closes anyway.
enum class OnQuit { abandon, finish };

/// Runs args[0] with args[1..] hidden on the calling (worker) thread and maps the outcome.
/// `timeout_s` counts from the start; `no_timeout` waits for the child however long it takes.
CommandResult run_with_profile(const RunnerProfile& profile, const QStringList& args, int timeout_s,
                               OnQuit on_quit = OnQuit::finish);

/// Called once when the application quits: running listings give up their children.
void abandon_listings();

/// Whether abandon_listings() has been called (and not yet ended by resume_runs()): a listing
/// does no further work of its own, and a worker that runs no child (a stat of a file) gives up.
bool listings_are_abandoned();

/// Called when the user closes the window anyway: running changes give up their children too.
void abandon_changes();

/// The flag that abandon_changes() sets, for runs outside the runner (an elevated run).
const std::atomic_bool* changes_flag();

/// The flag that abandon_listings() sets: set once the application quits.
const std::atomic_bool* listings_flag();

/// Ends what the two above started: every run from now on goes to its end again.
void resume_runs();

/// The process layer: what the runner hands each run to (platform::run_hidden).
using ProcessLayer = platform::CapturedRun (*)(const QString& program, const QStringList& args,
                                               int timeout_ms, const QStringList& drop_env,
                                               const std::atomic_bool* abandon);

/// Replaces the process layer for every runner from now on; nullptr restores
/// platform::run_hidden. For tests and fuzzers, set while no worker runs.
void set_process_layer(ProcessLayer layer);

} // namespace kelvane
