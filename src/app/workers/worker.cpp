#include "app/workers/worker.h"

namespace kelvane {

void finish_workers(QObject* root) {
    // Listings kill their children now; changes finish, unless abandon_changes() came first.
    abandon_listings();
    if (root != nullptr) {
        const QList<QThread*> threads = root->findChildren<QThread*>();
        for (QThread* thread : threads) {
            thread->wait();
        }
    }
    // Nothing below root runs any more; a window built after this one lists normally.
    resume_runs();
}

std::optional<QString> listing_failure(const CommandResult& result, const QString& fallback) {
    if (result.exit_code == 0 || !result.out.isEmpty())
        return std::nullopt;
    return result.err.isEmpty() ? fallback : result.err;
}

void run_command_action(ActionWorker& worker, const std::function<CommandResult()>& run,
                        FailureTexts texts, const QString& success, const QString& failure) {
    CommandResult result; // stays a failure without text if the run throws
    guarded([&] { result = run(); });
    if (result.exit_code == 0)
        emit worker.done(true, success);
    else if (texts == FailureTexts::out_then_err && !result.out.isEmpty())
        emit worker.done(false, result.out);
    else if (!result.err.isEmpty())
        emit worker.done(false, result.err);
    else
        emit worker.done(false, failure);
}

} // namespace kelvane
