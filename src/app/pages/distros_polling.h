#pragma once

// Status polling of the distributions page as plain values: the page keeps the timer and its
// fields, these functions decide what becomes of them.

#include "app/models/distro.h"

#include <QList>

namespace kelvane {

inline constexpr int default_poll_interval_ms = 2000;
inline constexpr int default_poll_max = 15;
inline constexpr int install_poll_interval_ms = 5000;
inline constexpr int install_poll_max = 120;

/// The polling fields of the page; `active` is whether the timer runs.
struct PollState {
    bool active = false;
    int count = 0; // listings completed since polling last started
    int max = default_poll_max;
    int interval_ms = default_poll_interval_ms;
    int last_count = 0; // distributions in the last completed listing

    friend bool operator==(const PollState&, const PollState&) = default;
};

/// A shell console opened: (re)start from a count of 0 in whatever mode runs.
PollState poll_console_opened(PollState state);

/// The installer console opened: (re)start in the install mode.
PollState poll_install_started(PollState state);

/// A listing completed with `distros`: count it while polling, end polling on a running or a
/// new distribution or at the maximum, and always remember the size of the list.
PollState poll_step(PollState state, const QList<Distro>& distros);

} // namespace kelvane
