#pragma once

// What every worker shares: the action signal, thread bodies that always end in their signal,
// the listings' failure rule, and finishing the workers when the application quits.

#include "app/workers/command_runner.h"

#include <QThread>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace kelvane {

/// Base of the workers that report with done(success, message).
class ActionWorker : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;
signals:
    void done(bool success, const QString& message);
};

/// Called once the event loop has returned, before the window is destroyed: listings give up
/// their children at once, changes (export, import, remove, ...) run to their end (or give up
/// theirs when abandon_changes() was called: the user closed anyway), and every
/// worker thread below `root` has ended when this returns.
void finish_workers(QObject* root);

/// Logs, with qWarning, what `worker`'s thread body caught: the worker's class and the text.
void log_caught(const QObject& worker, const char* what);

/// Runs `body`; whatever it throws is logged and swallowed, since a thread body must still end
/// in its signal. False when it threw.
template <typename Body> bool guarded(const QObject& worker, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& caught) {
        log_caught(worker, caught.what());
    } catch (...) {
        log_caught(worker, "an exception that is no std::exception");
    }
    return false;
}

/// The listings' failure rule: only a non-zero exit code with an empty out text is an error,
/// told by the err text, else by `fallback`. nullopt: the out text is to be parsed.
std::optional<QString> listing_failure(const CommandResult& result, const QString& fallback);

/// The thread body of a list worker: `list` runs the command and parses its result into a
/// variant of the records (sent with `result`) or an error text (sent with `error`). A `list`
/// that throws reports `fallback`.
template <typename Worker, typename List>
void run_listing(Worker& worker, const QString& fallback, List&& list) {
    std::invoke_result_t<List&> outcome = fallback;
    guarded(worker, [&] { outcome = list(); });
    if (const auto* records = std::get_if<0>(&outcome))
        emit worker.result(*records);
    else
        emit worker.error(std::get<QString>(outcome));
}

} // namespace kelvane
