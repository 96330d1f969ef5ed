#include "app/workers/wsl_operations.h"

#include <QCoreApplication>

#include "app/workers/install_folder.h"
#include "app/workers/installer_command.h"
#include "app/workers/messages.h"
#include "app/workers/wsl_names.h"
#include "app/workers/wsl_parsers.h"
#include "platform/wsl_disks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelvane::wsl {

namespace {

// The catalogues' context of this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WslOperations)
};

} // namespace

namespace {

// Listings and short changes are bounded; a change that copies or converts a whole
// distribution runs until wsl.exe ends.
constexpr int listing_timeout_s = 30;
constexpr int catalogue_timeout_s = 60;
constexpr int action_timeout_s = 30;
// wsl.exe --shutdown waits for every distribution and the virtual machine to stop.
constexpr int shutdown_timeout_s = 60;

Command wsl(QStringList args, int timeout_s, QString success, QString failure,
            OlderWsl older_wsl = OlderWsl::knows_it) {
    Command command;
    command.program = Program::wsl;
    command.args = std::move(args);
    command.timeout_s = timeout_s;
    command.older_wsl = older_wsl;
    command.success = std::move(success);
    command.failure = std::move(failure);
    return command;
}

Command window(Program program, Start start, QStringList args, QString success) {
    Command command;
    command.program = program;
    command.start = start;
    command.args = std::move(args);
    command.success = std::move(success);
    return command;
}

Command stop_command(const QString& name) {
    return wsl({QStringLiteral("--terminate"), name}, action_timeout_s,
               Texts::tr("%1 terminated.").arg(quoted(name)),
               Texts::tr("Failed to terminate %1.").arg(quoted(name)));
}

// Paths go to wsl.exe (and into its sentences) in the system's form: backslashes on Windows,
// whether typed or chosen with forward ones.
Command export_command(const QString& name, const QString& path, const QString& failure) {
    const QString native = QDir::toNativeSeparators(path);
    return wsl({QStringLiteral("--export"), name, native}, no_timeout,
               Texts::tr("%1 exported successfully to:\n%2").arg(quoted(name), native), failure);
}

// Another distribution's disk or folder is never written over: wsl.exe's own refusal comes
// only once it has run, and an older one does not refuse at all.
std::optional<QString> occupied_folder(const QString& folder) {
    return occupied_folder_problem(folder, platform::wsl_registered());
}

Command import_command(const QString& name, const QString& install_dir, const QString& tar_path,
                       const QString& success, const QString& failure) {
    Command command = wsl({QStringLiteral("--import"), name, QDir::toNativeSeparators(install_dir),
                           QDir::toNativeSeparators(tar_path)},
                          no_timeout, success, failure);
    command.prepare = [install_dir]() -> std::optional<QString> {
        if (std::optional<QString> problem = occupied_folder(QDir::toNativeSeparators(install_dir)))
            return problem;
        return prepare_install_dir(install_dir);
    };
    return command;
}

// wsl.exe refused the import before registering anything: the name is taken, or the folder is
// another distribution's. Its error codes are never translated.
bool refused_before_registering(const CommandResult& result) {
    for (const QString* text : {&result.out, &result.err}) {
        if (text->contains(QLatin1String("ERROR_ALREADY_EXISTS")) ||
            text->contains(QLatin1String("ERROR_FILE_EXISTS")))
            return true;
    }
    return false;
}

// Unregisters the half-made copy `new_name` if a listing shows it; what is left when that
// cannot be done.
QString remove_partial_copy(const QString& new_name) {
    const QString left = Texts::tr("A partial copy %1 is left; remove it from its card.");
    const CommandResult listing = run_command(list_installed());
    if (listing.exit_code != 0)
        return Texts::tr("A partial copy %1 may be left; if its card shows, remove it there.")
            .arg(quoted(new_name));
    if (!installed_names(listing).contains(new_name, Qt::CaseInsensitive))
        return {};
    if (run_command(remove_distro(new_name).steps.first()).exit_code == 0)
        return {};
    return left.arg(quoted(new_name));
}

} // namespace

Command list_installed() {
    return wsl({QStringLiteral("--list"), QStringLiteral("--verbose")}, listing_timeout_s, {},
               Texts::tr("Failed to list distributions"));
}

Command list_catalogue() {
    return wsl({QStringLiteral("--list"), QStringLiteral("--online")}, catalogue_timeout_s, {},
               Texts::tr("Could not fetch online distribution list."));
}

Operation set_default(const QString& name) {
    return {{wsl({QStringLiteral("--set-default"), name}, action_timeout_s,
                 Texts::tr("%1 is now the default distribution.").arg(quoted(name)),
                 Texts::tr("Failed to set %1 as default.").arg(quoted(name)))}};
}

Operation stop_distro(const QString& name) {
    return {{stop_command(name)}};
}

Operation remove_distro(const QString& name) {
    return {{wsl({QStringLiteral("--unregister"), name}, action_timeout_s,
                 Texts::tr("%1 unregistered.").arg(quoted(name)),
                 Texts::tr("Failed to unregister %1.").arg(quoted(name)))}};
}

Operation export_distro(const QString& name, const QString& export_path) {
    return {
        {export_command(name, export_path, Texts::tr("Failed to export %1.").arg(quoted(name)))}};
}

Operation import_distro(const QString& name, const QString& install_dir, const QString& tar_path) {
    return {{import_command(name, install_dir, tar_path,
                            Texts::tr("%1 imported successfully.").arg(quoted(name)),
                            Texts::tr("Failed to import %1.").arg(quoted(name)))}};
}

Operation open_shell(const QString& name) {
    return {{window(Program::wsl, Start::console,
                    {QStringLiteral("-d"), name, QStringLiteral("--"), QStringLiteral("bash"),
                     QStringLiteral("-c"), QStringLiteral("cd ~ && exec bash -l")},
                    Texts::tr("Opened terminal for %1.").arg(quoted(name)))}};
}

Operation install_in_console(const QString& name) {
    return {{window(Program::powershell, Start::console,
                    {QStringLiteral("-Command"), installer_command(name)},
                    Texts::tr("Launched installer for %1 in a new terminal.").arg(quoted(name)))}};
}

Operation install_wsl() {
    return {{window(Program::wsl, Start::console, {QStringLiteral("--install")},
                    Texts::tr("Opened a console that installs WSL."))}};
}

Operation open_in_explorer(const QString& name) {
    return {{window(Program::explorer, Start::detached, {explorer_location(name)},
                    Texts::tr("Opened %1 in File Explorer.").arg(quoted(name)))}};
}

Operation shutdown_wsl() {
    return {{wsl({QStringLiteral("--shutdown")}, shutdown_timeout_s,
                 Texts::tr("WSL has been shut down; no distribution is running."),
                 Texts::tr("Failed to shut down WSL."), OlderWsl::may_not_know_it)}};
}

Operation move_distro(const QString& name, const QString& folder, StopFirst stop_first) {
    Operation operation;
    if (stop_first == StopFirst::yes)
        operation.steps.append(stop_command(name));
    const QString native = QDir::toNativeSeparators(folder);
    operation.steps.append(wsl({QStringLiteral("--manage"), name, QStringLiteral("--move"), native},
                               no_timeout, Texts::tr("%1 moved to:\n%2").arg(quoted(name), native),
                               Texts::tr("Failed to move %1.").arg(quoted(name)),
                               OlderWsl::may_not_know_it));
    // Before the stop too: a refused folder leaves the distribution as it was.
    operation.steps.first().prepare = [native] { return occupied_folder(native); };
    return operation;
}

Operation duplicate_distro(const QString& name, const QString& new_name,
                           const QString& install_dir) {
    // Made by the export's preparation; removed again, innermost first, when the copy fails.
    const QStringList made = folders_to_make(install_dir);
    const QString archive = unused_archive_path(install_dir, new_name);

    // The page's listing may be old; the names right now decide. Without them a failed import
    // could not tell its own half-made copy from a distribution that was there before, so a
    // listing that fails, or that lacks the original, stops the copy before anything runs.
    Command check_name = list_installed();
    check_name.prepare = [install_dir] {
        return occupied_folder(QDir::toNativeSeparators(install_dir));
    };
    check_name.verdict = [name, new_name](const CommandResult& listing) -> std::optional<QString> {
        if (listing.exit_code != 0) {
            QString problem = Texts::tr("Could not list the installed distributions to check the "
                                        "name %1; nothing was copied.")
                                  .arg(quoted(new_name));
            if (const QString said =
                    failure_message(listing, FailureTexts::err_then_out, QString());
                !said.isEmpty())
                problem += u'\n' + said;
            return problem;
        }
        const QStringList names = installed_names(listing);
        if (!names.contains(name, Qt::CaseInsensitive))
            return Texts::tr("%1 is not installed any more; nothing was copied.").arg(quoted(name));
        return new_name_problem(new_name, names);
    };
    Command exported = export_command(
        name, archive, Texts::tr("Failed to duplicate %1: its export failed.").arg(quoted(name)));
    exported.prepare = [install_dir] { return prepare_install_dir(install_dir); };
    const Command imported =
        import_command(new_name, install_dir, archive,
                       Texts::tr("%1 duplicated as %2.").arg(quoted(name), quoted(new_name)),
                       Texts::tr("Failed to duplicate %1: the import of its copy %2 failed.")
                           .arg(quoted(name), quoted(new_name)));
    enum Step : qsizetype { checking_the_name, exporting, importing };

    Operation operation{{check_name, exported, imported}, {}};
    operation.clean_up = [=](const Ending& ending) -> QString {
        if (ending.failed_step == checking_the_name)
            return {};
        QFile::remove(archive);
        if (ending.failed_step < 0)
            return {};
        QString left_behind;
        // The name check saw the name free, the import ran, and wsl.exe did not refuse it as
        // taken: a registration of it now is this import's half-made copy. An import that
        // never ran or was refused registered nothing (someone else may have taken the name
        // meanwhile; that one stays).
        if (ending.failed_step == importing && ending.last_ran &&
            !refused_before_registering(ending.last))
            left_behind = remove_partial_copy(new_name);
        remove_made_folders(made);
        return left_behind;
    };
    return operation;
}

Operation convert_distro(const QString& name, const QString& version) {
    return {{wsl({QStringLiteral("--set-version"), name, version}, no_timeout,
                 Texts::tr("%1 converted to WSL %2.").arg(quoted(name), version),
                 Texts::tr("Failed to convert %1 to WSL %2.").arg(quoted(name), version),
                 OlderWsl::may_not_know_it)}};
}

QString explorer_location(const QString& name) {
    return QStringLiteral("\\\\wsl.localhost\\") + name;
}

} // namespace kelvane::wsl
