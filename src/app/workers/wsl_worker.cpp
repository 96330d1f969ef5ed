#include "app/workers/wsl_worker.h"

#include "app/utils/logo_resolver.h"
#include "platform/process.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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

ListInstalledWorker::ListInstalledWorker(QObject* parent)
    : QThread(parent) {}

void ListInstalledWorker::run() {
    run_listing(*this, QStringLiteral("Failed to list distributions"), [] {
        return parse_installed(
            _run({QStringLiteral("wsl.exe"), QStringLiteral("--list"), QStringLiteral("--verbose")},
                 listing_timeout_s, OnQuit::abandon));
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

} // namespace kelvane::wsl
