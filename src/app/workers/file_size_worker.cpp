#include "app/workers/file_size_worker.h"

#include "app/workers/worker.h"

#include <QFileInfo>
#include <QMutex>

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

void FileSizeWorker::run() {
    QList<QPair<QString, qint64>> read;
    guarded(*this, [&] {
        const FileSizeFunction size = current_function();
        for (const QString& path : paths)
            read.append({path, size(path)});
    });
    emit sizes(read);
}

} // namespace kelvane
