#pragma once

// The command runner shared by the worker modules, and the strict decoders it tries.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelvane {

/// (exit code, out text, err text). The exit code is -1 when the program was not found,
/// did not start or ran past its time-out; callers only compare it with 0.
struct CommandResult {
    int exit_code = -1;
    QString out;
    QString err;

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

/// Runs args[0] with args[1..] hidden on the calling (worker) thread and maps the outcome.
/// Listings pass `may_abandon`: their child is killed when the application quits.
CommandResult run_with_profile(const RunnerProfile& profile, const QStringList& args, int timeout_s,
                               bool may_abandon = false);

/// Called once when the application quits: running listings give up their children.
void abandon_listings();

/// Ends what abandon_listings() started: listings from now on run to their end again.
void resume_listings();

} // namespace kelvane
