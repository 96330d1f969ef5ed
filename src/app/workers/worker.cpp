#include "app/workers/worker.h"

#include <QtGlobal>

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

void log_caught(const QObject& worker, const char* what) {
    qWarning("%s: its thread body threw (%s); it reports a failure instead.",
             worker.metaObject()->className(), what);
}

std::optional<QString> listing_failure(const CommandResult& result, const QString& fallback) {
    if (result.exit_code == 0 || !result.out.isEmpty())
        return std::nullopt;
    return result.err.isEmpty() ? fallback : result.err;
}

} // namespace kelvane
