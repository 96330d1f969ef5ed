#pragma once

#include "app/workers/command_runner.h"

#include <QThread>

#include <functional>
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

/// Runs `body` and swallows whatever it throws: a thread body must still end in its signal.
template <typename Body> void guarded(Body&& body) {
    try {
        body();
    } catch (...) {
    }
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
    guarded([&] { outcome = list(); });
    if (const auto* records = std::get_if<0>(&outcome))
        emit worker.result(*records);
    else
        emit worker.error(std::get<QString>(outcome));
}

/// Which texts of a failed command make its message, in order: wsl.exe's err text alone,
/// usbipd.exe's out text and then its err text.
enum class FailureTexts { err, out_then_err };

/// The thread body of an action worker that runs one command: exit code 0 reports `success`;
/// otherwise the first non-empty of the `texts`, else `failure`. A `run` that throws counts as
/// a failure without text.
void run_command_action(ActionWorker& worker, const std::function<CommandResult()>& run,
                        FailureTexts texts, const QString& success, const QString& failure);

} // namespace kelvane
