/*
 * Turns the described operations into worker objects. The two listing workers are threads of their
 * own: run() builds a command, runs it with OnQuit::abandon and passes the parsed records or error
 * text to run_listing. The other workers give OperationWorker a callable that builds the
 * Operation, not a finished one, and keep their arguments as members.
 */
#include "app/workers/wsl_worker.h"

#include <QCoreApplication>

#include "platform/wsl_disks.h"

namespace kelvane::wsl {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WslWorker)
};

} // namespace

namespace {

// Built at the first call, so the two sentences are translated then and keep that language until
// the process ends.
const RunnerProfile& wsl_profile() {
    // With WSL_UTF8=1 wsl.exe answers in UTF-8; an even-length ASCII answer then passes the
    // UTF-16LE decoding as nonsense, so the child must never see the variable.
    static const RunnerProfile profile{
        Texts::tr("wsl.exe not found"),
        Texts::tr("Command timed out"),
        {Decoding::utf16le, Decoding::utf16, Decoding::utf8, Decoding::windows1252},
        {QStringLiteral("WSL_UTF8")},
    };
    return profile;
}

} // namespace

QString not_found_text() {
    return wsl_profile().not_found_text;
}

CommandResult _run(const QStringList& args, int timeout, OnQuit on_quit) {
    return run_with_profile(wsl_profile(), args, timeout, on_quit);
}

ListInstalledWorker::ListInstalledWorker(QObject* parent)
    : QThread(parent) {}

// With Listed::settled a row whose state is Installing is dropped; with Listed::with_passing it
// becomes a record too.
ListInstalledWorker::ListInstalledWorker(Listed listed, QObject* parent)
    : QThread(parent)
    , listed(listed) {}

void ListInstalledWorker::run() {
    const Command listing = list_installed();
    // The sizes count into the listing's time-out: a slow disk leaves the rest without one.
    const QDeadlineTimer deadline(std::chrono::seconds(listing.timeout_s));
    run_listing(*this, listing.failure, [&] {
        // When the parse yields error text, get_if gives null and the text goes on unchanged,
        // without a look at the disks. The deadline started before the command did: a listing that
        // takes 28 of its 30 seconds leaves 2 for the sizes.
        auto parsed = parse_installed(run_command(listing, OnQuit::abandon), listed);
        // The disks' sizes come from the registry and the file system, so here, off the main
        // thread, with the listing they belong to; not once Kelvane is quitting.
        if (auto* distros = std::get_if<QList<Distro>>(&parsed);
            distros && !listings_are_abandoned())
            attach_disk_sizes(*distros, platform::wsl_disk_sizes(platform::lxss_key(), deadline));
        return parsed;
    });
}

ListAvailableWorker::ListAvailableWorker(QObject* parent)
    : QThread(parent) {}

// A non-zero exit code still gives entries if the header row was seen; without that row the
// program's output becomes the error text.
void ListAvailableWorker::run() {
    const Command listing = list_catalogue();
    run_listing(*this, listing.failure,
                [&] { return parse_catalogue(run_command(listing, OnQuit::abandon)); });
}

// The lambda copies the constructor's parameter, not the member: the base is initialised first,
// when the member does not exist yet, and the caller's string may be gone when the lambda runs.
SetDefaultWorker::SetDefaultWorker(const QString& name, QObject* parent)
    : OperationWorker([name] { return set_default(name); }, parent)
    , name(name) {}

TerminateDistroWorker::TerminateDistroWorker(const QString& name, QObject* parent)
    : OperationWorker([name] { return stop_distro(name); }, parent)
    , name(name) {}

UnregisterDistroWorker::UnregisterDistroWorker(const QString& name, QObject* parent)
    : OperationWorker([name] { return remove_distro(name); }, parent)
    , name(name) {}

// The member keeps the path as given, while wsl.exe gets the native form: C:/a/b.tar becomes
// C:\a\b.tar.
ExportDistroWorker::ExportDistroWorker(const QString& name, const QString& export_path,
                                       QObject* parent)
    : OperationWorker([name, export_path] { return export_distro(name, export_path); }, parent)
    , name(name)
    , export_path(export_path) {}

ImportDistroWorker::ImportDistroWorker(const QString& name, const QString& install_dir,
                                       const QString& tar_path, QObject* parent)
    : OperationWorker(
          [name, install_dir, tar_path] { return import_distro(name, install_dir, tar_path); },
          parent)
    , name(name)
    , install_dir(install_dir)
    , tar_path(tar_path) {}

LaunchDistroTerminalWorker::LaunchDistroTerminalWorker(const QString& name, QObject* parent)
    : OperationWorker([name] { return open_shell(name); }, parent)
    , name(name) {}

LaunchInstallTerminalWorker::LaunchInstallTerminalWorker(const QString& name, QObject* parent)
    : OperationWorker([name] { return install_in_console(name); }, parent)
    , name(name) {}

ShutdownWslWorker::ShutdownWslWorker(QObject* parent)
    : OperationWorker(&shutdown_wsl, parent) {}

// With StopFirst::yes the operation has two steps, and the folder check belongs to the stop;
// otherwise it belongs to the move itself.
MoveDistroWorker::MoveDistroWorker(const QString& name, const QString& folder, StopFirst stop_first,
                                   QObject* parent)
    : OperationWorker([=] { return move_distro(name, folder, stop_first); }, parent)
    , name(name)
    , folder(folder)
    , stop_first(stop_first) {}

// Building this operation already looks at the disk, for the folders to make and an unused archive
// name, so it must stay inside the lambda.
DuplicateDistroWorker::DuplicateDistroWorker(const QString& name, const QString& new_name,
                                             const QString& install_dir, QObject* parent)
    : OperationWorker([=] { return duplicate_distro(name, new_name, install_dir); }, parent)
    , name(name)
    , new_name(new_name)
    , install_dir(install_dir) {}

ConvertDistroWorker::ConvertDistroWorker(const QString& name, const QString& version,
                                         QObject* parent)
    : OperationWorker([name, version] { return convert_distro(name, version); }, parent)
    , name(name)
    , version(version) {}

// For Ubuntu, File Explorer is given \\wsl.localhost\Ubuntu.
OpenInExplorerWorker::OpenInExplorerWorker(const QString& name, QObject* parent)
    : OperationWorker([name] { return open_in_explorer(name); }, parent)
    , name(name) {}

} // namespace kelvane::wsl
