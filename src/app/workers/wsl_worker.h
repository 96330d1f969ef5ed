/*
 * Declares the jobs around wsl.exe as one object per request. The two list workers are threads
 * themselves and report through result() or error(), while the action workers build on
 * OperationWorker and differ in the arguments they carry. A list worker is constructed, has its
 * signals connected and is then started with start(), so that no early signal is missed. Arguments
 * sit in const members fixed at construction, so the running thread can read them without a lock.
 */
#pragma once

// wsl.exe: the WSL runner profile, the two list workers and the action workers by name.

#include "app/models/catalogue_entry.h"
#include "app/models/distro.h"
#include "app/workers/command_runner.h"
#include "app/workers/disk_sizes.h"
#include "app/workers/installer_command.h"
#include "app/workers/operation.h"
#include "app/workers/worker.h"
#include "app/workers/wsl_names.h"
#include "app/workers/wsl_operations.h"
#include "app/workers/wsl_parsers.h"

#include <QThread>

namespace kelvane::wsl {

/// The runner's message when the program is not there.
QString not_found_text();

/// The command runner in its WSL profile (UTF-16LE first; 30 s unless told otherwise).
CommandResult _run(const QStringList& args, int timeout = 30, OnQuit on_quit = OnQuit::finish);

// Being a QThread, it must outlive its own run(): destroying it while the thread still runs,
// directly or through its parent, aborts the process. Wait for finished() before letting it go.
class ListInstalledWorker : public QThread {
    Q_OBJECT
public:
    explicit ListInstalledWorker(QObject* parent = nullptr);
    /// `listed`: whether distributions in a passing state (Converting, …) are records too.
    explicit ListInstalledWorker(Listed listed, QObject* parent = nullptr);
    // The initialiser applies when a constructor does not set the member itself.
    const Listed listed = Listed::settled;
signals:
    // Emitted from run(), so a receiver living in another thread gets it queued, in its own event
    // loop. The type carries its full namespace because moc records the name as written.
    void result(const QList<kelvane::Distro>& distros);
    void error(const QString& message);

protected:
    // Entered through start() on the new thread; calling it directly would block the caller. It
    // must not touch widgets.
    void run() override;
};

class ListAvailableWorker : public QThread {
    Q_OBJECT
public:
    explicit ListAvailableWorker(QObject* parent = nullptr);
signals:
    void result(const QList<kelvane::CatalogueEntry>& entries);
    void error(const QString& message);

protected:
    void run() override;
};

// The action workers: each runs its operation of wsl_operations.h and keeps its arguments.

class SetDefaultWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit SetDefaultWorker(const QString& name, QObject* parent = nullptr);
    const QString name;
};

class TerminateDistroWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit TerminateDistroWorker(const QString& name, QObject* parent = nullptr);
    const QString name;
};

class UnregisterDistroWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit UnregisterDistroWorker(const QString& name, QObject* parent = nullptr);
    const QString name;
};

class ExportDistroWorker : public OperationWorker {
    Q_OBJECT
public:
    ExportDistroWorker(const QString& name, const QString& export_path, QObject* parent = nullptr);
    const QString name;
    const QString export_path;
};

class ImportDistroWorker : public OperationWorker {
    Q_OBJECT
public:
    // Three strings in a row: swapped arguments still compile, so mind the order, with the target
    // folder before the archive.
    ImportDistroWorker(const QString& name, const QString& install_dir, const QString& tar_path,
                       QObject* parent = nullptr);
    const QString name;
    const QString install_dir;
    const QString tar_path;
};

class LaunchDistroTerminalWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit LaunchDistroTerminalWorker(const QString& name, QObject* parent = nullptr);
    const QString name;
};

class LaunchInstallTerminalWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit LaunchInstallTerminalWorker(const QString& name, QObject* parent = nullptr);
    const QString name;
};

class ShutdownWslWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit ShutdownWslWorker(QObject* parent = nullptr);
};

class MoveDistroWorker : public OperationWorker {
    Q_OBJECT
public:
    using StopFirst = wsl::StopFirst;
    // The alias above lets callers write MoveDistroWorker::StopFirst without naming the
    // namespace's own type.
    MoveDistroWorker(const QString& name, const QString& folder, StopFirst stop_first,
                     QObject* parent = nullptr);
    const QString name;
    const QString folder;
    const StopFirst stop_first;
};

class DuplicateDistroWorker : public OperationWorker {
    Q_OBJECT
public:
    // The existing distribution comes first and the new one second; both are plain strings, so the
    // compiler cannot catch a swap.
    DuplicateDistroWorker(const QString& name, const QString& new_name, const QString& install_dir,
                          QObject* parent = nullptr);
    const QString name;
    const QString new_name;
    const QString install_dir;
};

class ConvertDistroWorker : public OperationWorker {
    Q_OBJECT
public:
    ConvertDistroWorker(const QString& name, const QString& version, QObject* parent = nullptr);
    const QString name;
    const QString version;
};

class OpenInExplorerWorker : public OperationWorker {
    Q_OBJECT
public:
    explicit OpenInExplorerWorker(const QString& name, QObject* parent = nullptr);
    const QString name;
};

} // namespace kelvane::wsl
