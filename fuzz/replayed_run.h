#pragma once

// The process layer the runner-driven targets install: every run returns `replayed`, which
// the target fills from the fuzzer's bytes before calling the runner.

#include "app/workers/command_runner.h"

#include <QByteArray>

namespace fuzzrun {

inline platform::CapturedRun replayed;

inline platform::CapturedRun replay(const QString&, const QStringList&, int, const QStringList&,
                                    const std::atomic_bool*) {
    return replayed;
}

inline void install() {
    kelvane::set_process_layer(&replay);
}

/// The next run finishes with exit code 0, `out` on stdout and nothing on stderr.
inline void finish_with(const QByteArray& out) {
    replayed = {};
    replayed.exit_code = 0;
    replayed.out = out;
}

} // namespace fuzzrun
