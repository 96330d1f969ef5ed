#pragma once

// A command whose child lasts until it is stopped (usbipd's attach loop), on a thread of its own.

#include "app/workers/operation.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

namespace kelvane {

/// Runs one hidden command until it ends by itself or is stopped. Reports the child's latest
/// output line with `line` (at most every `line_interval_ms`, so that no flood of output floods
/// the window), and ends with exactly one `ended`. It also stops once the application quits.
class LongRunWorker : public QThread {
    Q_OBJECT
public:
    explicit LongRunWorker(Command command, QObject* parent = nullptr);

    /// Asks the child to end: as Ctrl+C does where the system lets us, else it is ended. Safe
    /// from any thread, also before the thread starts or after it ended.
    void stop();
    bool stop_requested() const { return _stop.load(); }

    const Command command;

    static constexpr int line_interval_ms = 250;
    /// How long a child asked to end may take before it is killed.
    static constexpr int grace_ms = 3000;

signals:
    void line(const QString& text);
    /// `stopped`: it ended because stop() was called or the application quit; otherwise the
    /// child ended by itself with `exit_code` (-1: it never ran or crashed). `last_line` is its
    /// last output line, or why it could not run.
    void ended(bool stopped, int exit_code, const QString& last_line);

protected:
    void run() override;

private:
    std::atomic_bool _stop{false};
};

} // namespace kelvane
