#pragma once

// wsl.exe: the WSL runner profile, the two listing parsers and every wsl.exe worker.

#include "app/models/catalogue_entry.h"
#include "app/models/distro.h"
#include "app/workers/command_runner.h"
#include "app/workers/worker.h"

#include <QHash>
#include <QThread>

#include <optional>
#include <variant>

namespace kelvane::wsl {

/// The command runner in its WSL profile (UTF-16LE first; 30 s unless told otherwise).
CommandResult _run(const QStringList& args, int timeout = 30, OnQuit on_quit = OnQuit::finish);

/// The runner's message when wsl.exe is not there.
QString not_found_text();

/// Parse of `wsl.exe --list --verbose`: the records, or the error text.
std::variant<QList<Distro>, QString> parse_installed(const CommandResult& result);

/// Parse of `wsl.exe --list --online`: the records, or the error text.
std::variant<QList<CatalogueEntry>, QString> parse_catalogue(const CommandResult& result);

/// The PowerShell command text that installs `name` and then pauses.
QString installer_command(const QString& name);

/// Why `name` cannot name a new distribution, or nullopt: wsl.exe takes 1 to 64 letters,
/// digits, '.', '_' and '-', and no name that is installed already (in any letter case).
std::optional<QString> new_name_problem(const QString& name, const QStringList& installed);

/// Whether a failed run is wsl.exe saying it does not know `option` (an older wsl.exe names
/// the option and prints its usage text).
bool is_unknown_option(const CommandResult& result, const QString& option);

/// The message when wsl.exe is too old for an operation.
QString newer_wsl_message();

/// Gives each distribution the size of its virtual disk from `sizes` (by lower-case name);
/// the others keep none.
void attach_disk_sizes(QList<Distro>& distros, const QHash<QString, qint64>& sizes);

/// The share under which File Explorer shows a distribution's files.
QString explorer_location(const QString& name);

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

/// `wsl.exe --install` in a console of its own: WSL itself, on a computer without it.
class LaunchWslInstallWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit LaunchWslInstallWorker(QObject* parent = nullptr);

protected:
    void run() override;
};

/// `wsl.exe --shutdown`: every running distribution and the WSL virtual machine stop.
class ShutdownWslWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit ShutdownWslWorker(QObject* parent = nullptr);

protected:
    void run() override;
};

/// Moves a distribution's virtual disk into `folder`; a running one is stopped first.
class MoveDistroWorker : public ActionWorker {
    Q_OBJECT
public:
    enum class StopFirst { no, yes };
    MoveDistroWorker(const QString& name, const QString& folder, StopFirst stop_first,
                     QObject* parent = nullptr);
    const QString name;
    const QString folder;
    const StopFirst stop_first;

protected:
    void run() override;
};

/// A copy of `name` under `new_name` in `install_dir`, through a temporary archive there; a
/// failed copy leaves nothing behind.
class DuplicateDistroWorker : public ActionWorker {
    Q_OBJECT
public:
    DuplicateDistroWorker(const QString& name, const QString& new_name, const QString& install_dir,
                          QObject* parent = nullptr);
    const QString name;
    const QString new_name;
    const QString install_dir;

protected:
    void run() override;
};

/// Converts a distribution to WSL `version` ("1" or "2").
class ConvertDistroWorker : public ActionWorker {
    Q_OBJECT
public:
    ConvertDistroWorker(const QString& name, const QString& version, QObject* parent = nullptr);
    const QString name;
    const QString version;

protected:
    void run() override;
};

/// Opens the distribution's files in File Explorer; reports once explorer.exe has started.
class OpenInExplorerWorker : public ActionWorker {
    Q_OBJECT
public:
    explicit OpenInExplorerWorker(const QString& name, QObject* parent = nullptr);
    const QString name;

protected:
    void run() override;
};

} // namespace kelvane::wsl
