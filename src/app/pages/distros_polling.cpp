/*
 * Pure transitions over PollState: each function takes the state by value and returns the next
 * one, so the caller must store the result and drive its own timer.
 */
#include "app/pages/distros_polling.h"

#include <algorithm>

namespace kelvane {

PollState poll_console_opened(PollState state) {
    state.active = true;
    state.count = 0;
    return state;
}

PollState poll_install_started(PollState state) {
    state.active = true;
    state.count = 0;
    state.max = install_poll_max;
    state.interval_ms = install_poll_interval_ms;
    return state;
}

PollState poll_step(PollState state, const QList<Distro>& distros) {
    const int size = int(distros.size());
    if (state.active) {
        ++state.count;
        const bool running = std::any_of(distros.begin(), distros.end(), [](const Distro& d) {
            return d.state.toLower() == QLatin1String("running");
        });
        const bool grown = size > state.last_count;
        // Resetting to the defaults also drops the install mode's 120 and 5000; the size is stored
        // afterwards because this reset zeroes last_count.
        if (running || grown || state.count >= state.max)
            state = PollState{};
    }
    state.last_count = size;
    return state;
}

} // namespace kelvane
