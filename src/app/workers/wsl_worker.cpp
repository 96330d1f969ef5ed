#include "app/workers/wsl_worker.h"

#include "app/utils/logo_resolver.h"
#include "platform/process.h"
#include "platform/wsl_disks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace kelvane::wsl {

namespace {

// Listings and short actions are bounded; export and import run until wsl.exe ends.
constexpr int listing_timeout_s = 30;
constexpr int catalogue_timeout_s = 60;
constexpr int action_timeout_s = 30;

const RunnerProfile& wsl_profile() {
    // With WSL_UTF8=1 wsl.exe answers in UTF-8; an even-length ASCII answer then passes the
    // UTF-16LE decoding as nonsense, so the child must never see the variable.
    static const RunnerProfile profile{
        QStringLiteral("wsl.exe not found"),
        QStringLiteral("Command timed out"),
        {Decoding::utf16le, Decoding::utf16, Decoding::utf8, Decoding::windows1252},
        {QStringLiteral("WSL_UTF8")},
    };
    return profile;
}

bool is_printable_ascii(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

QString printable_ascii(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (is_printable_ascii(c))
            kept.append(c);
    }
    return kept;
}

bool is_installed_line_break(char16_t c) {
    switch (c) {
    case u'\n':
    case u'\r':
    case 0x0B:
    case 0x0C:
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Every break the listing may carry counts, CRLF as one; no trailing empty line.
QStringList split_installed_lines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!is_installed_line_break(c))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList split_plain_lines(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    return text.split(breaks);
}

// The five runner workers: a failure speaks with wsl.exe's err text; the out text is not used.
void run_wsl_action(ActionWorker& worker, const QStringList& args, int timeout,
                    const QString& success, const QString& failure) {
    run_command_action(
        worker, [&] { return _run(args, timeout); }, FailureTexts::err, success, failure);
}

QString quoted(const QString& name) {
    return u'\'' + name + u'\'';
}

// Why mkpath could not make `dir`: the first obstacle found walking up from it.
QString mkpath_failure_reason(const QString& dir) {
    if (dir.trimmed().isEmpty())
        return QStringLiteral("no folder was given");
    const QFileInfo target(QDir::fromNativeSeparators(dir));
    if (target.exists() && !target.isDir())
        return QStringLiteral("a file of that name is in the way");
    QString path = QDir::cleanPath(target.absoluteFilePath());
    for (;;) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        const QString shown = QDir::toNativeSeparators(path);
        if (!info.isDir())
            return QStringLiteral("'%1' is a file, not a folder").arg(shown);
        if (!info.isWritable())
            return QStringLiteral("no permission to create folders in '%1'").arg(shown);
        break;
    }
    return QStringLiteral("the system refused to create it");
}

// The message when the folder cannot be made; nullopt once it is there.
std::optional<QString> prepare_install_dir(const QString& install_dir) {
    const QFileInfo info(QDir::fromNativeSeparators(install_dir));
    const bool is_file = info.exists() && !info.isDir();
    if (!is_file && !install_dir.trimmed().isEmpty() && QDir().mkpath(install_dir))
        return std::nullopt;
    return QStringLiteral("Could not create the folder '%1': %2.")
        .arg(install_dir, mkpath_failure_reason(install_dir));
}

// The operations beyond the first seven: wsl.exe prints its own errors on standard output, so
// the out text speaks first, then the err text (where the runner's own failures arrive), then
// the fixed sentence; an older wsl.exe that does not know the option gets a plain answer.
QString change_failure(const CommandResult& result, const QString& option, const QString& fixed) {
    if (is_unknown_option(result, option))
        return newer_wsl_message();
    if (!result.out.isEmpty())
        return result.out;
    if (!result.err.isEmpty())
        return result.err;
    return fixed;
}

struct Outcome {
    bool success = false;
    QString message;
};

// Emits what `body` decides, exactly once; a body that throws reports `failure`.
void report(ActionWorker& worker, const QString& failure, const std::function<Outcome()>& body) {
    Outcome outcome{false, failure};
    guarded([&] { outcome = body(); });
    emit worker.done(outcome.success, outcome.message);
}

Outcome run_change(const QStringList& args, int timeout, const QString& option,
                   const QString& success, const QString& failure) {
    const CommandResult result = _run(args, timeout);
    if (result.exit_code == 0)
        return {true, success};
    return {false, change_failure(result, option, failure)};
}

// Every name of the verbose listing, whatever its state (one that is installing or converting
// counts as taken too).
QStringList installed_names(const CommandResult& result) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QStringList names;
    if (result.exit_code != 0)
        return names;
    QStringList lines = split_installed_lines(result.out);
    if (!lines.isEmpty())
        lines.removeFirst();
    for (const QString& raw : std::as_const(lines)) {
        QString line = printable_ascii(raw).trimmed();
        if (line.startsWith(u'*'))
            line = line.mid(1).trimmed();
        const QStringList fields = line.split(spaces, Qt::SkipEmptyParts);
        if (fields.size() >= 3)
            names.append(fields.first());
    }
    return names;
}

CommandResult list_verbose() {
    return _run({QStringLiteral("wsl.exe"), QStringLiteral("--list"), QStringLiteral("--verbose")});
}

// A file name in `dir` that nothing uses yet, for the duplicate's archive.
QString unused_archive_path(const QString& dir, const QString& new_name) {
    const QDir folder(dir);
    QString path = folder.filePath(QStringLiteral("%1.duplicate.tar").arg(new_name));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1.duplicate-%2.tar").arg(new_name).arg(n));
    return QDir::toNativeSeparators(path);
}

void report_console(ActionWorker& worker, const platform::ConsoleLaunch& launch,
                    const QString& success, const QString& not_found, const QString& program) {
    switch (launch.status) {
    case platform::ConsoleLaunch::Status::started:
        emit worker.done(true, success);
        return;
    case platform::ConsoleLaunch::Status::not_found:
        emit worker.done(false, not_found);
        return;
    case platform::ConsoleLaunch::Status::failed:
        break;
    }
    emit worker.done(false, launch.error_text.isEmpty()
                                ? QStringLiteral("Could not start %1.").arg(program)
                                : launch.error_text);
}

} // namespace

QString not_found_text() {
    return wsl_profile().not_found_text;
}

CommandResult _run(const QStringList& args, int timeout, OnQuit on_quit) {
    return run_with_profile(wsl_profile(), args, timeout, on_quit);
}

std::variant<QList<Distro>, QString> parse_installed(const CommandResult& result) {
    if (std::optional<QString> failure =
            listing_failure(result, QStringLiteral("Failed to list distributions")))
        return *failure;

    // Only printable ASCII, CR and LF survive: NULs between the letters vanish, while a line
    // break inside the phrase still breaks it.
    QString cleaned;
    cleaned.reserve(result.out.size());
    for (QChar c : result.out) {
        if (is_printable_ascii(c) || c == u'\r' || c == u'\n')
            cleaned.append(c);
    }
    if (cleaned.toLower().contains(QLatin1String("no installed distributions")))
        return QList<Distro>{};

    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QList<Distro> distros;
    QStringList lines = split_installed_lines(result.out);
    if (!lines.isEmpty())
        lines.removeFirst(); // the header, whatever it holds
    for (const QString& raw : std::as_const(lines)) {
        QString line = printable_ascii(raw).trimmed();
        if (line.isEmpty())
            continue;
        const bool is_default = line.startsWith(u'*');
        qsizetype skip = 0;
        while (skip < line.size() && (line.at(skip) == u'*' || line.at(skip) == u' '))
            ++skip;
        line = line.mid(skip).trimmed();
        const QStringList fields = line.split(spaces, Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        const QString& state = fields.at(1);
        const QString lower_state = state.toLower();
        if (lower_state != QLatin1String("running") && lower_state != QLatin1String("stopped"))
            continue;
        distros.append(
            Distro{fields.at(0), state, fields.at(2), is_default, resolve_logo_path(fields.at(0))});
    }
    return distros;
}

std::variant<QList<CatalogueEntry>, QString> parse_catalogue(const CommandResult& result) {
    if (std::optional<QString> failure =
            listing_failure(result, QStringLiteral("Could not fetch online distribution list.")))
        return *failure;

    QList<CatalogueEntry> entries;
    bool header_seen = false;
    for (const QString& raw : split_plain_lines(result.out)) {
        const QString line = printable_ascii(raw).trimmed();
        if (line.isEmpty())
            continue;
        const QString upper = line.toUpper();
        if (upper.contains(QLatin1String("NAME")) && upper.contains(QLatin1String("FRIENDLY"))) {
            header_seen = true;
            continue;
        }
        if (!header_seen)
            continue;
        if (line.startsWith(QLatin1String("The ")) || line.startsWith(QLatin1String("Install ")))
            continue;
        // After the cleaning the only white space left is the plain space.
        const qsizetype gap = line.indexOf(u' ');
        const QString name = gap < 0 ? line : line.left(gap);
        const QString friendly_name = gap < 0 ? line : line.mid(gap).trimmed();
        if (name.startsWith(u'-'))
            continue;
        entries.append(CatalogueEntry{name, friendly_name});
    }
    // wsl.exe reports its own failures (offline, say) on standard output with a non-zero code:
    // that is its message, not a catalogue that happens to be empty.
    if (result.exit_code != 0 && !header_seen)
        return result.out;
    return entries;
}

QString installer_command(const QString& name) {
    // PowerShell also closes a single-quoted string at the typographic single quotes; doubling
    // each of them too keeps every character of the name literal.
    QString literal;
    literal.reserve(name.size() + 2);
    for (QChar c : name) {
        literal.append(c);
        switch (c.unicode()) {
        case u'\'':
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201B:
            literal.append(c);
            break;
        default:
            break;
        }
    }
    return QStringLiteral("wsl.exe --install -d '%1'; pause").arg(literal);
}

std::optional<QString> new_name_problem(const QString& name, const QStringList& installed) {
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]*$"));
    constexpr qsizetype longest = 64;
    if (name.isEmpty())
        return QStringLiteral("Enter a name for the copy.");
    if (!allowed.match(name).hasMatch())
        return QStringLiteral("A name may only contain letters, digits, '.', '_' and '-'.");
    if (name.size() > longest)
        return QStringLiteral("A name may have at most %1 characters.").arg(longest);
    for (const QString& taken : installed) {
        if (taken.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("A distribution named %1 already exists.").arg(quoted(taken));
    }
    return std::nullopt;
}

bool is_unknown_option(const CommandResult& result, const QString& option) {
    if (result.exit_code == 0 || option.isEmpty())
        return false;
    for (const QString* text : {&result.out, &result.err}) {
        if (text->contains(QLatin1String("Usage: wsl"), Qt::CaseInsensitive))
            return true;
        // "Invalid command line option: --manage", in whatever language: the option ends it.
        for (const QString& raw : split_plain_lines(*text)) {
            const QString line = raw.trimmed();
            if (line.size() > option.size() && line.endsWith(option)) {
                const QChar before = line.at(line.size() - option.size() - 1);
                if (before == u' ' || before == u':')
                    return true;
            }
        }
    }
    return false;
}

QString newer_wsl_message() {
    return QStringLiteral("This needs a newer WSL. Run 'wsl --update' and try again.");
}

void attach_disk_sizes(QList<Distro>& distros, const QHash<QString, qint64>& sizes) {
    for (Distro& d : distros) {
        const auto found = sizes.constFind(d.name.toLower());
        d.disk_bytes = found == sizes.cend() ? std::nullopt : std::optional<qint64>(*found);
    }
}

QString explorer_location(const QString& name) {
    return QStringLiteral("\\\\wsl.localhost\\") + name;
}

ListInstalledWorker::ListInstalledWorker(QObject* parent)
    : QThread(parent) {}

void ListInstalledWorker::run() {
    run_listing(*this, QStringLiteral("Failed to list distributions"), [] {
        auto parsed = parse_installed(
            _run({QStringLiteral("wsl.exe"), QStringLiteral("--list"), QStringLiteral("--verbose")},
                 listing_timeout_s, OnQuit::abandon));
        // The disks' sizes come from the registry and the file system, so here, off the main
        // thread, with the listing they belong to.
        if (auto* distros = std::get_if<QList<Distro>>(&parsed))
            attach_disk_sizes(*distros, platform::wsl_disk_sizes());
        return parsed;
    });
}

ListAvailableWorker::ListAvailableWorker(QObject* parent)
    : QThread(parent) {}

void ListAvailableWorker::run() {
    run_listing(*this, QStringLiteral("Could not fetch online distribution list."), [] {
        return parse_catalogue(
            _run({QStringLiteral("wsl.exe"), QStringLiteral("--list"), QStringLiteral("--online")},
                 catalogue_timeout_s, OnQuit::abandon));
    });
}

SetDefaultWorker::SetDefaultWorker(const QString& name, QObject* parent)
    : ActionWorker(parent)
    , name(name) {}

void SetDefaultWorker::run() {
    run_wsl_action(*this, {QStringLiteral("wsl.exe"), QStringLiteral("--set-default"), name},
                   action_timeout_s,
                   QStringLiteral("%1 is now the default distribution.").arg(quoted(name)),
                   QStringLiteral("Failed to set %1 as default.").arg(quoted(name)));
}

TerminateDistroWorker::TerminateDistroWorker(const QString& name, QObject* parent)
    : ActionWorker(parent)
    , name(name) {}

void TerminateDistroWorker::run() {
    run_wsl_action(*this, {QStringLiteral("wsl.exe"), QStringLiteral("--terminate"), name},
                   action_timeout_s, QStringLiteral("%1 terminated.").arg(quoted(name)),
                   QStringLiteral("Failed to terminate %1.").arg(quoted(name)));
}

UnregisterDistroWorker::UnregisterDistroWorker(const QString& name, QObject* parent)
    : ActionWorker(parent)
    , name(name) {}

void UnregisterDistroWorker::run() {
    run_wsl_action(*this, {QStringLiteral("wsl.exe"), QStringLiteral("--unregister"), name},
                   action_timeout_s, QStringLiteral("%1 unregistered.").arg(quoted(name)),
                   QStringLiteral("Failed to unregister %1.").arg(quoted(name)));
}

ExportDistroWorker::ExportDistroWorker(const QString& name, const QString& export_path,
                                       QObject* parent)
    : ActionWorker(parent)
    , name(name)
    , export_path(export_path) {}

void ExportDistroWorker::run() {
    run_wsl_action(
        *this, {QStringLiteral("wsl.exe"), QStringLiteral("--export"), name, export_path},
        no_timeout,
        QStringLiteral("%1 exported successfully to:\n%2").arg(quoted(name), export_path),
        QStringLiteral("Failed to export %1.").arg(quoted(name)));
}

ImportDistroWorker::ImportDistroWorker(const QString& name, const QString& install_dir,
                                       const QString& tar_path, QObject* parent)
    : ActionWorker(parent)
    , name(name)
    , install_dir(install_dir)
    , tar_path(tar_path) {}

void ImportDistroWorker::run() {
    const QString failure = QStringLiteral("Failed to import %1.").arg(quoted(name));
    std::optional<QString> folder_failure = failure; // kept if the folder step throws
    guarded([&] { folder_failure = prepare_install_dir(install_dir); });
    if (folder_failure) {
        emit done(false, *folder_failure);
        return;
    }
    run_wsl_action(
        *this, {QStringLiteral("wsl.exe"), QStringLiteral("--import"), name, install_dir, tar_path},
        no_timeout, QStringLiteral("%1 imported successfully.").arg(quoted(name)), failure);
}

LaunchDistroTerminalWorker::LaunchDistroTerminalWorker(const QString& name, QObject* parent)
    : ActionWorker(parent)
    , name(name) {}

void LaunchDistroTerminalWorker::run() {
    const QString program = QStringLiteral("wsl.exe");
    platform::ConsoleLaunch launch{platform::ConsoleLaunch::Status::failed, {}};
    guarded([&] {
        launch = platform::launch_console(
            program, {QStringLiteral("-d"), name, QStringLiteral("--"), QStringLiteral("bash"),
                      QStringLiteral("-c"), QStringLiteral("cd ~ && exec bash -l")});
    });
    report_console(*this, launch, QStringLiteral("Opened terminal for %1.").arg(quoted(name)),
                   QStringLiteral("wsl.exe not found."), program);
}

LaunchInstallTerminalWorker::LaunchInstallTerminalWorker(const QString& name, QObject* parent)
    : ActionWorker(parent)
    , name(name) {}

void LaunchInstallTerminalWorker::run() {
    const QString program = QStringLiteral("powershell.exe");
    platform::ConsoleLaunch launch{platform::ConsoleLaunch::Status::failed, {}};
    guarded([&] {
        launch = platform::launch_console(program,
                                          {QStringLiteral("-Command"), installer_command(name)});
    });
    report_console(*this, launch,
                   QStringLiteral("Launched installer for %1 in a new terminal.").arg(quoted(name)),
                   QStringLiteral("PowerShell not found."), program);
}

LaunchWslInstallWorker::LaunchWslInstallWorker(QObject* parent)
    : ActionWorker(parent) {}

void LaunchWslInstallWorker::run() {
    const QString program = QStringLiteral("wsl.exe");
    platform::ConsoleLaunch launch{platform::ConsoleLaunch::Status::failed, {}};
    guarded([&] { launch = platform::launch_console(program, {QStringLiteral("--install")}); });
    report_console(*this, launch, QStringLiteral("Opened a console that installs WSL."),
                   QStringLiteral("wsl.exe not found."), program);
}

namespace {

// wsl.exe --shutdown waits for every distribution and the virtual machine to stop.
constexpr int shutdown_timeout_s = 60;

} // namespace

ShutdownWslWorker::ShutdownWslWorker(QObject* parent)
    : ActionWorker(parent) {}

void ShutdownWslWorker::run() {
    const QString failure = QStringLiteral("Failed to shut down WSL.");
    report(*this, failure, [&] {
        return run_change({QStringLiteral("wsl.exe"), QStringLiteral("--shutdown")},
                          shutdown_timeout_s, QStringLiteral("--shutdown"),
                          QStringLiteral("WSL has been shut down; no distribution is running."),
                          failure);
    });
}

MoveDistroWorker::MoveDistroWorker(const QString& name, const QString& folder, StopFirst stop_first,
                                   QObject* parent)
    : ActionWorker(parent)
    , name(name)
    , folder(folder)
    , stop_first(stop_first) {}

void MoveDistroWorker::run() {
    const QString failure = QStringLiteral("Failed to move %1.").arg(quoted(name));
    report(*this, failure, [&]() -> Outcome {
        // The disk of a running distribution is in use and cannot be moved.
        if (stop_first == StopFirst::yes) {
            const CommandResult stopped =
                _run({QStringLiteral("wsl.exe"), QStringLiteral("--terminate"), name});
            if (stopped.exit_code != 0) {
                return {false, change_failure(
                                   stopped, QStringLiteral("--terminate"),
                                   QStringLiteral("Failed to terminate %1.").arg(quoted(name)))};
            }
        }
        return run_change({QStringLiteral("wsl.exe"), QStringLiteral("--manage"), name,
                           QStringLiteral("--move"), folder},
                          no_timeout, QStringLiteral("--manage"),
                          QStringLiteral("%1 moved to:\n%2").arg(quoted(name), folder), failure);
    });
}

DuplicateDistroWorker::DuplicateDistroWorker(const QString& name, const QString& new_name,
                                             const QString& install_dir, QObject* parent)
    : ActionWorker(parent)
    , name(name)
    , new_name(new_name)
    , install_dir(install_dir) {}

void DuplicateDistroWorker::run() {
    const QString failure = QStringLiteral("Failed to duplicate %1.").arg(quoted(name));
    report(*this, failure, [&]() -> Outcome {
        // The page's listing may be old; the names right now decide.
        if (std::optional<QString> problem =
                new_name_problem(new_name, installed_names(list_verbose())))
            return {false, *problem};

        const bool folder_existed = QFileInfo::exists(QDir::fromNativeSeparators(install_dir));
        if (std::optional<QString> folder_failure = prepare_install_dir(install_dir))
            return {false, *folder_failure};
        const QString archive = unused_archive_path(install_dir, new_name);
        // Only a folder made here, and only while it is empty (rmdir keeps anything else).
        const auto remove_made_folder = [&] {
            if (!folder_existed)
                QDir().rmdir(install_dir);
        };

        const CommandResult exported = _run(
            {QStringLiteral("wsl.exe"), QStringLiteral("--export"), name, archive}, no_timeout);
        if (exported.exit_code != 0) {
            QFile::remove(archive);
            remove_made_folder();
            return {false, change_failure(exported, QStringLiteral("--export"), failure)};
        }
        const CommandResult imported = _run(
            {QStringLiteral("wsl.exe"), QStringLiteral("--import"), new_name, install_dir, archive},
            no_timeout);
        QFile::remove(archive);
        if (imported.exit_code == 0)
            return {true,
                    QStringLiteral("%1 duplicated as %2.").arg(quoted(name), quoted(new_name))};

        // An import that failed after registering the name leaves it half there. The name was
        // free a moment ago, so a registration of it now is this import's; a refusal because
        // it exists means someone else took it meanwhile, and that one stays.
        const bool taken_meanwhile =
            (imported.out + imported.err).contains(QLatin1String("ERROR_ALREADY_EXISTS"));
        if (!taken_meanwhile &&
            installed_names(list_verbose()).contains(new_name, Qt::CaseInsensitive))
            _run({QStringLiteral("wsl.exe"), QStringLiteral("--unregister"), new_name});
        remove_made_folder();
        return {false, change_failure(imported, QStringLiteral("--import"), failure)};
    });
}

ConvertDistroWorker::ConvertDistroWorker(const QString& name, const QString& version,
                                         QObject* parent)
    : ActionWorker(parent)
    , name(name)
    , version(version) {}

void ConvertDistroWorker::run() {
    const QString failure =
        QStringLiteral("Failed to convert %1 to WSL %2.").arg(quoted(name), version);
    report(*this, failure, [&] {
        return run_change(
            {QStringLiteral("wsl.exe"), QStringLiteral("--set-version"), name, version}, no_timeout,
            QStringLiteral("--set-version"),
            QStringLiteral("%1 converted to WSL %2.").arg(quoted(name), version), failure);
    });
}

OpenInExplorerWorker::OpenInExplorerWorker(const QString& name, QObject* parent)
    : ActionWorker(parent)
    , name(name) {}

void OpenInExplorerWorker::run() {
    const QString program = QStringLiteral("explorer.exe");
    platform::ConsoleLaunch launch{platform::ConsoleLaunch::Status::failed, {}};
    guarded([&] { launch = platform::open_file_explorer(explorer_location(name)); });
    report_console(*this, launch, QStringLiteral("Opened %1 in File Explorer.").arg(quoted(name)),
                   QStringLiteral("explorer.exe not found."), program);
}

} // namespace kelvane::wsl
