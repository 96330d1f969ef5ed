#include "app/workers/worker.h"

#include "app/workers/command_runner.h"

namespace kelvane {

void finish_workers(QObject* root) {
    // Listings kill their children now; changes are left to finish within their own time-out.
    abandon_listings();
    if (root != nullptr) {
        const QList<QThread*> threads = root->findChildren<QThread*>();
        for (QThread* thread : threads) {
            thread->wait();
        }
    }
    // Nothing below root runs any more; a window built after this one lists normally.
    resume_listings();
}

} // namespace kelvane
