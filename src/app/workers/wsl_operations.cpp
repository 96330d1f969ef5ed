#include "app/workers/wsl_operations.h"

#include <QCoreApplication>

#include "app/workers/install_folder.h"
#include "app/workers/installer_command.h"
#include "app/workers/wsl_names.h"
#include "app/workers/wsl_parsers.h"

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

Command import_command(const QString& name, const QString& install_dir, const QString& tar_path,
                       const QString& success, const QString& failure) {
    Command command = wsl({QStringLiteral("--import"), name, QDir::toNativeSeparators(install_dir),
                           QDir::toNativeSeparators(tar_path)},
                          no_timeout, success, failure);
    command.prepare = [install_dir] { return prepare_install_dir(install_dir); };
    return command;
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
    return operation;
}

Operation duplicate_distro(const QString& name, const QString& new_name,
                           const QString& install_dir) {
    const QString failure = Texts::tr("Failed to duplicate %1.").arg(quoted(name));
    const bool folder_existed = QFileInfo::exists(QDir::fromNativeSeparators(install_dir));
    const QString archive = unused_archive_path(install_dir, new_name);

    // The page's listing may be old; the names right now decide.
    Command check_name = list_installed();
    check_name.verdict = [new_name](const CommandResult& listing) {
        return new_name_problem(new_name, installed_names(listing));
    };
    Command exported = export_command(name, archive, failure);
    exported.prepare = [install_dir] { return prepare_install_dir(install_dir); };
    const Command imported = import_command(
        new_name, install_dir, archive,
        Texts::tr("%1 duplicated as %2.").arg(quoted(name), quoted(new_name)), failure);
    enum Step : qsizetype { checking_the_name, exporting, importing };

    Operation operation{{check_name, exported, imported}, {}};
    operation.clean_up = [=](const Ending& ending) {
        if (ending.failed_step == checking_the_name)
            return;
        QFile::remove(archive);
        if (ending.failed_step < 0)
            return;
        // An import that failed after registering the name leaves it half there. The name was
        // free a moment ago, so a registration of it now is this import's; a refusal because
        // it exists means someone else took it meanwhile, and that one stays.
        const bool taken_meanwhile =
            (ending.last.out + ending.last.err).contains(QLatin1String("ERROR_ALREADY_EXISTS"));
        if (ending.failed_step == importing && !taken_meanwhile &&
            installed_names(run_command(list_installed())).contains(new_name, Qt::CaseInsensitive))
            run_command(remove_distro(new_name).steps.first());
        // Only a folder made here, and only while it is empty (rmdir keeps anything else).
        if (!folder_existed)
            QDir().rmdir(install_dir);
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
