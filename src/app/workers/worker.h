#pragma once

#include <QThread>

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
/// their children at once, changes (export, import, remove, ...) run to their end, and every
/// worker thread below `root` has ended when this returns.
void finish_workers(QObject* root);

} // namespace kelvane
