#include "app/workers/file_size_worker.h"

#include "app/workers/command_runner.h"
#include "app/workers/worker.h"

#include <QFileInfo>
#include <QMutex>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace kelvane {

namespace {

qint64 file_system_size(const QString& path) {
    const QFileInfo file(path);
    return file.exists() ? file.size() : -1;
}

QMutex function_lock;
FileSizeFunction size_function; // empty: the file system's

FileSizeFunction current_function() {
    const QMutexLocker lock(&function_lock);
    return size_function ? size_function : FileSizeFunction(&file_system_size);
}

} // namespace

void set_file_size_function(FileSizeFunction function) {
    const QMutexLocker lock(&function_lock);
    size_function = std::move(function);
}

FileSizeWorker::FileSizeWorker(const QStringList& paths, QObject* parent)
    : QThread(parent)
    , paths(paths) {}

namespace {

// What the reading thread and the worker share. The worker may go first (quitting); the
// reading thread then still holds it, and ends with it.
struct Reading {
    std::mutex lock;
    std::condition_variable read;
    bool done = false;
    QList<QPair<QString, qint64>> sizes;
};

// How often a worker that waits for a stalled read looks whether Kelvane is quitting.
constexpr auto quit_check = std::chrono::milliseconds(50);

} // namespace

// A stat that never returns (a drive that went away) cannot be cut, and finish_workers waits
// for this thread: so the stat runs on a plain thread of its own that owns all it touches, and
// this one gives up waiting for it once Kelvane quits. That thread then ends when the stat
// does, or with the process.
void FileSizeWorker::run() {
    QList<QPair<QString, qint64>> read;
    guarded(*this, [&] {
        auto reading = std::make_shared<Reading>();
        std::thread([reading, paths = paths, size = current_function()] {
            QList<QPair<QString, qint64>> read;
            for (const QString& path : paths)
                read.append({path, size(path)});
            {
                const std::lock_guard lock(reading->lock);
                reading->sizes = std::move(read);
                reading->done = true;
            }
            reading->read.notify_all();
        }).detach();
        std::unique_lock lock(reading->lock);
        while (!reading->done && !listings_are_abandoned())
            reading->read.wait_for(lock, quit_check);
        if (reading->done)
            read = std::move(reading->sizes);
    });
    emit sizes(read);
}

} // namespace kelvane
