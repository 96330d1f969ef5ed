#pragma once

// wsl.exe: the WSL runner profile, the two listing parsers and every wsl.exe worker.

#include "app/models/catalogue_entry.h"
#include "app/models/distro.h"
#include "app/workers/command_runner.h"
#include "app/workers/worker.h"

#include <QThread>

#include <variant>

namespace kelvane::wsl {

/// The command runner in its WSL profile (UTF-16LE first; 30 s unless told otherwise).
CommandResult _run(const QStringList& args, int timeout = 30, OnQuit on_quit = OnQuit::finish);

/// Parse of `wsl.exe --list --verbose`: the records, or the error text.
std::variant<QList<Distro>, QString> parse_installed(const CommandResult& result);

/// Parse of `wsl.exe --list --online`: the records, or the error text.
std::variant<QList<CatalogueEntry>, QString> parse_catalogue(const CommandResult& result);

/// The PowerShell command text that installs `name` and then pauses.
QString installer_command(const QString& name);

class ListInstalledWorker : public QThread {
    Q_OBJECT
public:
    explicit ListInstalledWorker(QObject* parent = nullptr);
signals:
    void result(const QList<kelvane::Distro>& distros);
    void error(const QString& message);

protected:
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

class SetDefaultWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit SetDefaultWorker(const QString& name, QObject* parent = nullptr);
    const QString name;

protected:
    void run() override;
};

class TerminateDistroWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit TerminateDistroWorker(const QString& name, QObject* parent = nullptr);
    const QString name;

protected:
    void run() override;
};

class UnregisterDistroWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit UnregisterDistroWorker(const QString& name, QObject* parent = nullptr);
    const QString name;

protected:
    void run() override;
};

class ExportDistroWorker : public ActionWorker {
    Q_OBJECT
public:
    ExportDistroWorker(const QString& name, const QString& export_path, QObject* parent = nullptr);
    const QString name;
    const QString export_path;

protected:
    void run() override;
};

class ImportDistroWorker : public ActionWorker {
    Q_OBJECT
public:
    ImportDistroWorker(const QString& name, const QString& install_dir, const QString& tar_path,
                       QObject* parent = nullptr);
    const QString name;
    const QString install_dir;
    const QString tar_path;

protected:
    void run() override;
};

class LaunchDistroTerminalWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit LaunchDistroTerminalWorker(const QString& name, QObject* parent = nullptr);
    const QString name;

protected:
    void run() override;
};

class LaunchInstallTerminalWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit LaunchInstallTerminalWorker(const QString& name, QObject* parent = nullptr);
    const QString name;

protected:
    void run() override;
};

} // namespace kelvane::wsl
