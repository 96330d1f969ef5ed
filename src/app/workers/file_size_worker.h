#pragma once

// The sizes of files that grow while a change runs (an export's archive), read on a thread of
// their own: on a slow or network drive a stat can take seconds.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

namespace kelvane {

/// How a size is read: the file's size in bytes, or -1 when it is not there (yet).
using FileSizeFunction = std::function<qint64(const QString& path)>;

/// Replaces the function every FileSizeWorker reads with from now on; an empty one restores the
/// file system's. For tests (a read that stalls), set while no worker runs.
void set_file_size_function(FileSizeFunction function);

/// Reads the sizes of `paths` once, in order, and reports them all with `sizes`; when Kelvane
/// quits while a read stalls, it reports none at once, and never holds up quitting.
class FileSizeWorker : public QThread {
    Q_OBJECT
public:
    explicit FileSizeWorker(const QStringList& paths, QObject* parent = nullptr);
    const QStringList paths;

signals:
    void sizes(const QList<QPair<QString, qint64>>& sizes);

protected:
    void run() override;
};

} // namespace kelvane
