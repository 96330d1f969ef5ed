// Substitute wsl.exe: answers the argument vectors Kelvane uses with the real program's bytes
// (UTF-16LE with CRLF on a pipe, everything on standard output, exit code 255 on failure).

#include "sim/sim_run.h"
#include "sim/sim_tar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <cmath>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace ksim;

namespace {

const QString program = QStringLiteral("wsl.exe");
constexpr int failure = 255; // what -1 becomes as a process exit code

const QString completed = QStringLiteral("The operation completed successfully. ");
const QString not_found = QStringLiteral("There is no distribution with the supplied name.");
const QString not_found_code = QStringLiteral("Error code: Wsl/Service/WSL_E_DISTRO_NOT_FOUND");
const QString catalogue_url = QStringLiteral(
    "https://raw.githubusercontent.com/microsoft/WSL/master/distributions/DistributionInfo.json");

QByteArray encode(const QStringList& lines) {
    // A console gets readable text; a pipe gets what the real program writes into one.
    const bool terminal = stdout_is_terminal();
    QString text;
    for (const QString& line : lines)
        text += line + (terminal ? QStringLiteral("\n") : QStringLiteral("\r\n"));
    if (terminal || qEnvironmentVariable("WSL_UTF8") == QLatin1String("1"))
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

void print(const QStringList& lines) {
    write_stdout(encode(lines));
}

[[noreturn]] void fail(const QStringList& lines) {
    print(lines);
    finish(failure);
}

[[noreturn]] void succeed() {
    print({completed});
    finish(0);
}

[[noreturn]] void invalid_argument(const QString& argument, bool top_level) {
    QStringList lines{
        QStringLiteral("Invalid command line argument: %1").arg(argument),
        QStringLiteral("Please use 'wsl.exe --help' to get a list of supported arguments.")};
    // Inside a sub-command the argument parser fails with E_INVALIDARG, which names itself.
    if (!top_level)
        lines.append(QStringLiteral("Error code: Wsl/E_INVALIDARG"));
    fail(lines);
}

[[noreturn]] void no_distributions() {
    fail({QStringLiteral("Windows Subsystem for Linux has no installed distributions."),
          QStringLiteral("You can resolve this by installing a distribution with the "
                         "instructions below:"),
          QString(),
          QStringLiteral("Use 'wsl.exe --list --online' to list available distributions"),
          QStringLiteral("and 'wsl.exe --install <Distro>' to install.")});
}

qsizetype find_distro(const State& state, const QString& name) {
    for (qsizetype i = 0; i < state.distros.size(); ++i) {
        if (state.distros[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype find_entry(const State& state, const QString& name) {
    for (qsizetype i = 0; i < state.catalogue.size(); ++i) {
        if (state.catalogue[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void save_or_exit(const QString& dir, const State& state) {
    if (!save_state(dir, state))
        fail({QStringLiteral("The simulator could not write its state in %1.").arg(dir)});
}

QString pad(const QString& text, qsizetype width) {
    return text.leftJustified(width, QLatin1Char(' '));
}

const QString disk_file = QStringLiteral("ext4.vhdx");

QString disk_path(const Distro& distro) {
    return distro.location.isEmpty() ? QString() : QDir(distro.location).filePath(disk_file);
}

/// A WSL 2 distribution's virtual disk: a small file standing in for it.
bool write_disk(const QString& folder, const QString& name) {
    QFile disk(QDir(folder).filePath(disk_file));
    return disk.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           disk.write(QByteArray("Kelvane simulated ext4 disk of ") + name.toUtf8() + '\n') >= 0;
}

/// Unregistering deletes the distribution's disk with its files.
void remove_distro_files(const QString& dir, const Distro& distro) {
    QDir(distro_files_dir(dir, distro.name)).removeRecursively();
    if (!distro.location.isEmpty())
        QFile::remove(disk_path(distro));
}

/// The parsed command: its fault key and its operands.
struct Command {
    QString key;
    QStringList operands;
    int version = 2;
    std::optional<QString> invalid = std::nullopt; // the argument that makes the vector unusable
    QMap<QString, QString> options = {};           // by option name; a flag's value is empty
    bool top_level = false; // an unknown first argument: wsl.exe prints no error code for it
};

Command bad(const QString& argument) {
    return {QString(), {}, 2, argument};
}

// The options that wsl.exe 2.4.4 and newer know and an older one answers with its usage.
const QStringList newer_options{QStringLiteral("--from-file"), QStringLiteral("--format"),
                                QStringLiteral("--name"),      QStringLiteral("--location"),
                                QStringLiteral("--vhd-size"),  QStringLiteral("--fixed-vhd")};

/// Reads `args` from `from` on as options: those in `valued` take the next argument, those in
/// `flags` none; anything else makes the vector unusable.
std::optional<QString> read_options(const QStringList& args, qsizetype from,
                                    const QStringList& valued, const QStringList& flags,
                                    QMap<QString, QString>& options, QStringList* positional) {
    for (qsizetype i = from; i < args.size(); ++i) {
        const QString& a = args[i];
        if (valued.contains(a)) {
            if (i + 1 >= args.size())
                return a;
            options.insert(a, args[++i]);
        } else if (flags.contains(a)) {
            options.insert(a, QString());
        } else if (positional && !a.startsWith(QLatin1Char('-'))) {
            positional->append(a);
        } else {
            return a;
        }
    }
    return std::nullopt;
}

Command parse(const QStringList& args) {
    if (args.isEmpty())
        return {QStringLiteral("shell"), {QString()}};
    const QString first = args[0];
    auto exactly = [&](const QString& key, qsizetype count) {
        if (args.size() < count + 1)
            return bad(first);
        if (args.size() > count + 1)
            return bad(args[count + 1]);
        return Command{key, args.mid(1)};
    };
    if (first == QLatin1String("--list") || first == QLatin1String("-l")) {
        bool verbose = false;
        bool online = false;
        for (const QString& a : args.mid(1)) {
            if (a == QLatin1String("--verbose") || a == QLatin1String("-v"))
                verbose = true;
            else if (a == QLatin1String("--online") || a == QLatin1String("-o"))
                online = true;
            else if (a != QLatin1String("--all") && a != QLatin1String("--running") &&
                     a != QLatin1String("--quiet") && a != QLatin1String("-q"))
                return bad(a);
        }
        return {online ? QStringLiteral("list-online")
                       : (verbose ? QStringLiteral("list-verbose") : QStringLiteral("list")),
                {}};
    }
    if (first == QLatin1String("--set-default") || first == QLatin1String("-s"))
        return exactly(QStringLiteral("set-default"), 1);
    if (first == QLatin1String("--terminate") || first == QLatin1String("-t"))
        return exactly(QStringLiteral("terminate"), 1);
    if (first == QLatin1String("--unregister"))
        return exactly(QStringLiteral("unregister"), 1);
    if (first == QLatin1String("--export")) {
        if (args.size() < 3)
            return bad(first);
        Command command{QStringLiteral("export"), args.mid(1, 2)};
        if (const auto wrong = read_options(args, 3, {QStringLiteral("--format")},
                                            {QStringLiteral("--vhd")}, command.options, nullptr))
            return bad(*wrong);
        static const QStringList formats{QStringLiteral("tar"), QStringLiteral("tar.gz"),
                                         QStringLiteral("tar.xz"), QStringLiteral("vhd")};
        if (command.options.contains(QStringLiteral("--format")) &&
            !formats.contains(command.options.value(QStringLiteral("--format"))))
            return bad(command.options.value(QStringLiteral("--format")));
        return command;
    }
    if (first == QLatin1String("--shutdown"))
        return exactly(QStringLiteral("shutdown"), 0);
    if (first == QLatin1String("--manage")) {
        // Exactly one option per call, each with its value.
        if (args.size() < 3)
            return bad(first);
        static const QMap<QString, QString> keys{
            {QStringLiteral("--move"), QStringLiteral("move")},
            {QStringLiteral("--resize"), QStringLiteral("resize")},
            {QStringLiteral("--set-default-user"), QStringLiteral("default-user")}};
        if (!keys.contains(args[2]))
            return bad(args[2]);
        if (args.size() < 4)
            return bad(args[2]);
        if (args.size() > 4)
            return bad(args[4]);
        return {keys.value(args[2]), {args[1], args[3]}};
    }
    if (first == QLatin1String("--help"))
        return exactly(QStringLiteral("help"), 0);
    if (first == QLatin1String("--set-version")) {
        Command command = exactly(QStringLiteral("set-version"), 2);
        if (command.invalid)
            return command;
        bool ok = false;
        command.version = command.operands[1].toInt(&ok);
        if (!ok || (command.version != 1 && command.version != 2))
            return bad(command.operands[1]);
        return command;
    }
    if (first == QLatin1String("--version"))
        return exactly(QStringLiteral("version"), 0);
    if (first == QLatin1String("--import")) {
        if (args.size() < 4)
            return bad(first);
        Command command{QStringLiteral("import"), args.mid(1, 3)};
        for (qsizetype i = 4; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--vhd")) {
                command.options.insert(args[i], QString());
                continue;
            }
            bool ok = false;
            if (args[i] == QLatin1String("--version") && i + 1 < args.size())
                command.version = args[++i].toInt(&ok);
            if (!ok || (command.version != 1 && command.version != 2))
                return bad(args[i]);
        }
        return command;
    }
    if (first == QLatin1String("--install")) {
        std::optional<QString> name;
        Command command{QStringLiteral("install"), {}};
        for (qsizetype i = 1; i < args.size(); ++i) {
            const QString& a = args[i];
            static const QStringList valued{QStringLiteral("--name"), QStringLiteral("--location"),
                                            QStringLiteral("--vhd-size"),
                                            QStringLiteral("--from-file")};
            if ((a == QLatin1String("-d") || a == QLatin1String("--distribution")) &&
                i + 1 < args.size() && !name)
                name = args[++i];
            else if (valued.contains(a) && i + 1 < args.size())
                command.options.insert(a, args[++i]);
            else if (a == QLatin1String("--no-launch") || a == QLatin1String("-n"))
                command.options.insert(QStringLiteral("--no-launch"), QString());
            else if (a == QLatin1String("--fixed-vhd"))
                command.options.insert(a, QString());
            else if (a == QLatin1String("--web-download"))
                continue;
            else if (!a.startsWith(QLatin1Char('-')) && !name)
                name = a;
            else
                return bad(a);
        }
        if (command.options.contains(QStringLiteral("--from-file"))) {
            if (name)
                return {QStringLiteral("install-conflict"), {}};
            command.key = QStringLiteral("install-file");
            return command;
        }
        // Without a name, wsl.exe installs its default distribution.
        command.operands = {name.value_or(QStringLiteral("Ubuntu"))};
        return command;
    }
    if (first == QLatin1String("-d") || first == QLatin1String("--distribution")) {
        if (args.size() < 2)
            return bad(first);
        return {QStringLiteral("shell"), args.mid(1)};
    }
    if (first == QLatin1String("--") || first == QLatin1String("-e") ||
        first == QLatin1String("--exec"))
        return {QStringLiteral("shell"), QStringList{QString()} + args.mid(1)};
    Command unknown = bad(first);
    unknown.top_level = true;
    return unknown;
}

[[noreturn]] void list_verbose(const QString& dir) {
    State state;
    {
        const StateLock lock(dir);
        state = load_state_or_exit(dir, failure);
    }
    if (state.distros.isEmpty())
        no_distributions();
    QList<Distro> rows;
    for (const Distro& d : state.distros) {
        if (d.is_default)
            rows.append(d);
    }
    for (const Distro& d : state.distros) {
        if (!d.is_default)
            rows.append(d);
    }
    qsizetype width = 4;
    for (const Distro& d : rows)
        width = std::max(width, d.name.size());
    width += 4;
    QStringList lines{QStringLiteral("  ") + pad(QStringLiteral("NAME"), width) +
                      pad(QStringLiteral("STATE"), 16) + QStringLiteral("VERSION")};
    for (const Distro& d : rows) {
        lines.append((d.is_default ? QStringLiteral("* ") : QStringLiteral("  ")) +
                     pad(d.name, width) + pad(d.state, 16) + QString::number(d.version));
    }
    print(lines);
    finish(0);
}

[[noreturn]] void list_short(const QString& dir) {
    State state;
    {
        const StateLock lock(dir);
        state = load_state_or_exit(dir, failure);
    }
    if (state.distros.isEmpty())
        no_distributions();
    QStringList lines{QStringLiteral("Windows Subsystem for Linux Distributions:")};
    for (const Distro& d : state.distros) {
        if (d.is_default)
            lines.append(d.name + QStringLiteral(" (Default)"));
    }
    for (const Distro& d : state.distros) {
        if (!d.is_default)
            lines.append(d.name);
    }
    print(lines);
    finish(0);
}

[[noreturn]] void list_online(const QString& dir) {
    State state;
    {
        const StateLock lock(dir);
        state = load_state_or_exit(dir, failure);
    }
    if (!state.online) {
        fail({QStringLiteral("Failed to fetch the distribution list from '%1'. The server name "
                             "or address could not be resolved")
                  .arg(catalogue_url),
              QStringLiteral("Error code: Wsl/WININET_E_CANNOT_CONNECT")});
    }
    qsizetype width = 4;
    for (const CatalogueEntry& e : state.catalogue)
        width = std::max(width, e.name.size());
    width += 4;
    QStringList lines{
        QStringLiteral("The following is a list of valid distributions that can be installed."),
        QStringLiteral("Install using 'wsl.exe --install <Distro>'."), QString(),
        pad(QStringLiteral("NAME"), width) + QStringLiteral("FRIENDLY NAME")};
    for (const CatalogueEntry& e : state.catalogue)
        lines.append(pad(e.name, width) + e.friendly_name);
    print(lines);
    finish(0);
}

/// set-default, terminate, unregister, shutdown: one locked change of the state.
[[noreturn]] void change(const QString& dir, const Command& command) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    if (command.key == QLatin1String("shutdown")) {
        for (Distro& d : state.distros) {
            if (d.state == QLatin1String("Running"))
                d.state = QStringLiteral("Stopped");
        }
        save_or_exit(dir, state);
        finish(0);
    }
    const qsizetype index = find_distro(state, command.operands[0]);
    if (index < 0)
        fail({not_found, not_found_code});
    if (command.key == QLatin1String("set-default")) {
        for (qsizetype i = 0; i < state.distros.size(); ++i)
            state.distros[i].is_default = i == index;
    } else if (command.key == QLatin1String("terminate")) {
        state.distros[index].state = QStringLiteral("Stopped");
    } else {
        const Distro removed = state.distros.takeAt(index);
        if (removed.is_default && !state.distros.isEmpty())
            state.distros[0].is_default = true;
        remove_distro_files(dir, removed);
    }
    save_or_exit(dir, state);
    succeed();
}

// Writes the archive into `target` in pieces spread over `duration_ms`, as a slow disk would:
// the file exists at once and grows until it is whole.
bool write_paced(const QString& target, const QByteArray& archive, int duration_ms) {
    constexpr int pieces = 20;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qsizetype piece = (archive.size() + pieces - 1) / pieces;
    for (qsizetype at = 0; at < archive.size(); at += piece) {
        if (file.write(archive.mid(at, piece)) < 0 || !file.flush())
            return false;
        QThread::msleep(static_cast<unsigned long>(duration_ms / pieces));
    }
    return true;
}

bool make_archive(const QString& files, const QString& target, int duration_ms) {
    if (duration_ms <= 0)
        return write_tar(target, files);
    const std::optional<QByteArray> bytes = tar_archive(files);
    return bytes && write_paced(target, *bytes, duration_ms);
}

[[noreturn]] void export_distro(const QString& dir, const Command& command) {
    QString files;
    int duration_ms = 0;
    const bool as_disk = command.options.contains(QStringLiteral("--vhd")) ||
                         command.options.value(QStringLiteral("--format")) == QLatin1String("vhd");
    if (as_disk && !command.operands[1].endsWith(QLatin1String(".vhdx"), Qt::CaseInsensitive))
        fail({QStringLiteral("The specified file must have the .vhdx file extension.")});
    {
        const StateLock lock(dir);
        const State state = load_state_or_exit(dir, failure);
        const qsizetype index = find_distro(state, command.operands[0]);
        if (index < 0)
            fail({not_found, not_found_code});
        if (as_disk && state.distros[index].version != 2) {
            fail({QStringLiteral("This operation is only supported by WSL2."),
                  QStringLiteral("Error code: Wsl/Service/WSL_E_WSL2_NEEDED")});
        }
        // Every format is written as a plain tar (a disk image too): what matters here is the
        // file that appears and grows, which Kelvane only names and watches.
        files = distro_files_dir(dir, state.distros[index].name);
        if (!QFileInfo(files).isDir())
            seed_distro_files(dir, state.distros[index].name);
        duration_ms = state.export_duration_ms;
    }
    const QString archive = command.operands[1];
    const QFileInfo target(archive);
    if (archive.isEmpty() || !target.absoluteDir().exists()) {
        fail({QStringLiteral("The system cannot find the path specified. "),
              QStringLiteral("Error code: Wsl/Service/ERROR_PATH_NOT_FOUND")});
    }
    if (target.isDir() || !make_archive(files, target.absoluteFilePath(), duration_ms)) {
        if (!target.isDir())
            QFile::remove(target.absoluteFilePath());
        fail({QStringLiteral("Access is denied. "),
              QStringLiteral("Error code: Wsl/Service/E_ACCESSDENIED")});
    }
    succeed();
}

const QString location_in_use_text =
    QStringLiteral("The supplied install location is already in use.");

/// wsl.exe keeps one distribution per folder: another one's folder, or one that holds a disk.
bool location_in_use(const State& state, const QString& folder) {
    const QFileInfo target(folder);
    for (const Distro& d : state.distros) {
        if (!d.location.isEmpty() && QFileInfo(d.location) == target)
            return true;
    }
    return QFileInfo::exists(QDir(folder).filePath(disk_file));
}

bool valid_new_name(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return pattern.match(name).hasMatch();
}

void unregister_failed_import(const QString& dir, const QString& name) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    const qsizetype index = find_distro(state, name);
    if (index >= 0) {
        const Distro removed = state.distros.takeAt(index);
        if (removed.is_default && !state.distros.isEmpty())
            state.distros[0].is_default = true;
        save_state(dir, state);
        remove_distro_files(dir, removed);
    }
    QDir(distro_files_dir(dir, name)).removeRecursively();
}

[[noreturn]] void import_distro(const QString& dir, const Command& command) {
    const QString name = command.operands[0];
    const QString install_dir = command.operands[1];
    const QString archive = command.operands[2];
    if (!valid_new_name(name)) {
        fail({QStringLiteral("The distribution name is invalid. Distribution names may only "
                             "contain letters, digits, '.', '_' and '-'."),
              QStringLiteral("Error code: Wsl/Service/RegisterDistro/WSL_E_INVALID_DISTRO_NAME")});
    }
    const bool disk_image = command.options.contains(QStringLiteral("--vhd"));
    if (!disk_image && archive.endsWith(QLatin1String(".vhdx"), Qt::CaseInsensitive))
        fail({QStringLiteral("This looks like a VHDX file. Use --vhd to import a VHDX instead of "
                             "a tar.")});
    const QString files = distro_files_dir(dir, name);
    {
        const StateLock lock(dir);
        State state = load_state_or_exit(dir, failure);
        if (find_distro(state, name) >= 0) {
            fail({QStringLiteral("A distribution with the supplied name already exists."),
                  QStringLiteral("Error code: Wsl/Service/RegisterDistro/ERROR_ALREADY_EXISTS")});
        }
        if (!QFileInfo(archive).isFile()) {
            fail({QStringLiteral("The system cannot find the file specified. "),
                  QStringLiteral("Error code: Wsl/Service/RegisterDistro/ERROR_FILE_NOT_FOUND")});
        }
        if (!QFileInfo(install_dir).isDir()) {
            fail({QStringLiteral("The system cannot find the path specified. "),
                  QStringLiteral("Error code: Wsl/Service/RegisterDistro/ERROR_PATH_NOT_FOUND")});
        }
        if (location_in_use(state, install_dir)) {
            fail({location_in_use_text,
                  QStringLiteral("Error code: Wsl/Service/RegisterDistro/ERROR_FILE_EXISTS")});
        }
        // Registered at once so that a second import of the same name is refused meanwhile.
        state.distros.append({name, QStringLiteral("Installing"), command.version,
                              state.distros.isEmpty(), install_dir});
        save_or_exit(dir, state);
        QDir(files).removeRecursively();
        QDir().mkpath(files);
    }
    // A fault here strikes a registered, half-imported distribution (a crash leaves it so).
    begin_stage(dir, program, QStringLiteral("import-registered"));
    if (disk_image) {
        // The disk image is copied into the folder as the distribution's disk.
        const QString disk = QDir(install_dir).filePath(disk_file);
        QFile::remove(disk);
        if (!QFile::copy(archive, disk)) {
            unregister_failed_import(dir, name);
            fail({QStringLiteral("Access is denied. "),
                  QStringLiteral("Error code: Wsl/Service/RegisterDistro/E_ACCESSDENIED")});
        }
        seed_distro_files(dir, name);
        const StateLock lock(dir);
        State state = load_state_or_exit(dir, failure);
        const qsizetype index = find_distro(state, name);
        if (index >= 0 && state.distros[index].state == QLatin1String("Installing")) {
            state.distros[index].state = QStringLiteral("Stopped");
            state.distros[index].version = 2;
            save_or_exit(dir, state);
        }
        succeed();
    }
    if (!extract_tar(QFileInfo(archive).absoluteFilePath(), files)) {
        unregister_failed_import(dir, name);
        fail({QStringLiteral("The imported file is not a valid tar archive. "),
              QStringLiteral("Error code: Wsl/Service/RegisterDistro/WSL_E_IMPORT_FAILED")});
    }
    if (!write_disk(install_dir, name)) {
        unregister_failed_import(dir, name);
        fail({QStringLiteral("Access is denied. "),
              QStringLiteral("Error code: Wsl/Service/RegisterDistro/E_ACCESSDENIED")});
    }
    {
        const StateLock lock(dir);
        State state = load_state_or_exit(dir, failure);
        const qsizetype index = find_distro(state, name);
        if (index >= 0 && state.distros[index].state == QLatin1String("Installing")) {
            state.distros[index].state = QStringLiteral("Stopped");
            save_or_exit(dir, state);
        }
    }
    succeed();
}

/// wsl.exe's usage text: the 2.6 one, or (`newer` false) a 2.0 one without the options that
/// came with 2.4.4 and later.
QStringList usage_lines(bool newer) {
    QStringList lines{
        QStringLiteral("Copyright (c) Microsoft Corporation. All rights reserved."),
        QStringLiteral("For privacy information about this product please visit "
                       "https://aka.ms/privacy."),
        QString(),
        QStringLiteral("Usage: wsl.exe [Argument] [Options...] [CommandLine]"),
        QString(),
        QStringLiteral("Arguments for running Linux binaries:"),
        QString(),
        QStringLiteral("    If no command line is provided, wsl.exe launches the default shell."),
        QString(),
        QStringLiteral("    --exec, -e <CommandLine>"),
        QStringLiteral("        Execute the specified command without using the default Linux "
                       "shell."),
        QString(),
        QStringLiteral("    --"),
        QStringLiteral("        Pass the remaining command line as-is."),
        QString(),
        QStringLiteral("Options:"),
        QStringLiteral("    --cd <Directory>"),
        QStringLiteral("        Sets the specified directory as the current working directory."),
        QString(),
        QStringLiteral("    --distribution, -d <DistroName>"),
        QStringLiteral("        Run the specified distribution."),
        QString(),
        QStringLiteral("    --user, -u <UserName>"),
        QStringLiteral("        Run as the specified user."),
        QString(),
        QStringLiteral("Arguments for managing Windows Subsystem for Linux:"),
        QString(),
        QStringLiteral("    --help"),
        QStringLiteral("        Display usage information."),
        QString(),
        QStringLiteral("    --install [Distro] [Options...]"),
        QStringLiteral("        Install a Windows Subsystem for Linux distribution."),
        QStringLiteral("        For a list of valid distributions, use 'wsl.exe --list --online'."),
        QString(),
        QStringLiteral("        Options:"),
        QStringLiteral("            --enable-wsl1"),
        QStringLiteral("                Enable WSL1 support."),
        QString()};
    const auto option = [&lines](const char* name, const char* text) {
        lines << QStringLiteral("            ") + QLatin1String(name)
              << QStringLiteral("                ") + QLatin1String(text) << QString();
    };
    if (newer) {
        option("--fixed-vhd", "Create a fixed-size disk to store the distribution.");
        option("--from-file <Path>", "Install a distribution from a local file.");
        option("--legacy", "Use the legacy distribution manifest.");
        option("--location <Location>", "Set the install path for the distribution.");
        option("--name <Name>", "Set the name of the distribution.");
    }
    option("--no-distribution",
           "Only install the required optional components, does not install a distribution.");
    option("--no-launch, -n", "Do not launch the distribution after install.");
    option("--version <Version>", "Specifies the version to use for the new distribution.");
    if (newer) {
        option("--vhd-size <MemoryString>",
               "Specifies the size of the disk to store the distribution.");
    }
    option("--web-download",
           "Download the distribution from the internet instead of the Microsoft Store.");
    if (newer) {
        lines << QStringLiteral("    --manage <Distro> <Options...>")
              << QStringLiteral("        Changes distro specific options.") << QString()
              << QStringLiteral("        Options:");
        option("--move <Location>", "Move the distribution to a new location.");
        option("--set-sparse, -s <true|false>",
               "Set the vhdx of distro to be sparse, allowing disk space to be automatically "
               "reclaimed.");
        option("--set-default-user <Username>", "Set the default user of the distribution.");
        option("--resize <MemoryString>",
               "Resize the disk of the distribution to the specified size.");
    }
    lines << QStringLiteral("    --shutdown")
          << QStringLiteral(
                 "        Immediately terminates all running distributions and the WSL 2")
          << QStringLiteral("        lightweight utility virtual machine.") << QString()
          << QStringLiteral("    --status")
          << QStringLiteral("        Show the status of Windows Subsystem for Linux.") << QString()
          << QStringLiteral("    --update")
          << QStringLiteral("        Update the Windows Subsystem for Linux package.") << QString()
          << QStringLiteral("    --version, -v")
          << QStringLiteral("        Display version information.") << QString()
          << QStringLiteral("Arguments for managing distributions in Windows Subsystem for Linux:")
          << QString() << QStringLiteral("    --export <Distro> <FileName> [Options]")
          << QStringLiteral("        Exports the distribution to a tar file.")
          << QStringLiteral("        The filename can be - for stdout.") << QString()
          << QStringLiteral("        Options:");
    if (newer) {
        option("--format <Format>",
               "Specifies the export format. Supported values: tar, tar.gz, tar.xz, vhd.");
    }
    option("--vhd", "Specifies that the distribution should be exported as a .vhdx file.");
    lines << QStringLiteral("    --import <Distro> <InstallLocation> <FileName> [Options]")
          << QStringLiteral("        Imports the specified tar file as a new distribution.")
          << QStringLiteral("        The filename can be - for stdin.") << QString()
          << QStringLiteral("        Options:");
    option("--version <Version>", "Specifies the version to use for the new distribution.");
    option("--vhd", "Specifies that the provided file is a .vhdx file, not a tar file.");
    lines << QStringLiteral("    --import-in-place <Distro> <FileName>")
          << QStringLiteral("        Imports the specified .vhdx file as a new distribution.")
          << QString() << QStringLiteral("    --list, -l [Options]")
          << QStringLiteral("        Lists distributions.") << QString()
          << QStringLiteral("    --set-default, -s <Distro>")
          << QStringLiteral("        Sets the distribution as the default.") << QString()
          << QStringLiteral("    --set-version <Distro> <Version>")
          << QStringLiteral("        Changes the version of the specified distribution.")
          << QString() << QStringLiteral("    --terminate, -t <Distro>")
          << QStringLiteral("        Terminates the specified distribution.") << QString()
          << QStringLiteral("    --unregister <Distro>")
          << QStringLiteral("        Unregisters the distribution and deletes the root "
                            "filesystem.");
    return lines;
}

// What an older wsl.exe prints for an option it does not know: the option, then its usage.
[[noreturn]] void old_usage(const QString& option) {
    fail(QStringList{QStringLiteral("Invalid command line option: %1").arg(option), QString()} +
         usage_lines(false));
}

bool is_newer(const QString& dir) {
    const StateLock lock(dir);
    return load_state_or_exit(dir, failure).knows_manage;
}

[[noreturn]] void help(const QString& dir) {
    // --help ends with -1 too: it is the usage text.
    fail(usage_lines(is_newer(dir)));
}

/// An older wsl.exe knows neither --manage nor the options that came with 2.4.4.
void refuse_newer_options(const QString& dir, const Command& command) {
    static const QStringList manage_keys{QStringLiteral("move"), QStringLiteral("resize"),
                                         QStringLiteral("default-user")};
    std::optional<QString> unknown;
    if (manage_keys.contains(command.key))
        unknown = QStringLiteral("--manage");
    for (const QString& option : newer_options) {
        if (!unknown && command.options.contains(option))
            unknown = option;
    }
    if (unknown && !is_newer(dir))
        old_usage(*unknown);
}

/// A size as wsl.exe takes it ("20GB", "512MB", "1TB"; a bare number is bytes), in whole GB
/// rounded up; nothing for anything else or nothing at all.
std::optional<int> size_in_gb(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,15})(B|KB|MB|GB|TB)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString unit = match.captured(2).toUpper();
    const int shift = unit == QLatin1String("TB")   ? 40
                      : unit == QLatin1String("GB") ? 30
                      : unit == QLatin1String("MB") ? 20
                      : unit == QLatin1String("KB") ? 10
                                                    : 0;
    const double bytes = match.captured(1).toDouble() * double(qint64(1) << shift);
    const double gb = std::ceil(bytes / double(qint64(1) << 30));
    if (gb < 1 || gb > 1024.0 * 1024)
        return std::nullopt;
    return int(gb);
}

[[noreturn]] void invalid_size(const QString& text) {
    fail({QStringLiteral("Invalid size: %1").arg(text),
          QStringLiteral("Error code: Wsl/E_INVALIDARG")});
}

bool move_file(const QString& from, const QString& to) {
    if (QFile::rename(from, to))
        return true;
    // Another file system: copy, then remove.
    return QFile::copy(from, to) && QFile::remove(from);
}

[[noreturn]] void move_distro(const QString& dir, const Command& command) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    if (!state.knows_manage)
        old_usage(QStringLiteral("--manage"));
    const qsizetype index = find_distro(state, command.operands[0]);
    if (index < 0)
        fail({not_found, not_found_code});
    Distro& distro = state.distros[index];
    if (distro.version != 2) {
        fail({QStringLiteral("This operation is only supported for WSL 2 distributions."),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/WSL_E_WSL2_NEEDED")});
    }
    if (distro.state.compare(QLatin1String("Stopped"), Qt::CaseInsensitive) != 0) {
        fail({QStringLiteral("The process cannot access the file because it is being used by "
                             "another process. "),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/ERROR_SHARING_VIOLATION")});
    }
    const QString folder = command.operands[1];
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        fail({QStringLiteral("The system cannot find the path specified. "),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/ERROR_PATH_NOT_FOUND")});
    }
    const QString target = QDir(folder).filePath(disk_file);
    const QString source = disk_path(distro);
    if (QFileInfo(source) == QFileInfo(target) || QFileInfo::exists(target)) {
        fail({QStringLiteral("The file exists. "),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/ERROR_FILE_EXISTS")});
    }
    const bool moved =
        QFileInfo(source).isFile() ? move_file(source, target) : write_disk(folder, distro.name);
    if (!moved) {
        fail({QStringLiteral("Access is denied. "),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/E_ACCESSDENIED")});
    }
    distro.location = folder;
    save_or_exit(dir, state);
    succeed();
}

[[noreturn]] void set_version(const QString& dir, const Command& command) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    const qsizetype index = find_distro(state, command.operands[0]);
    if (index < 0)
        fail({not_found, not_found_code});
    Distro& distro = state.distros[index];
    if (distro.version == command.version) {
        fail({QStringLiteral("The distribution is already the requested version."),
              QStringLiteral("Error code: Wsl/Service/WSL_E_VM_MODE_INVALID_STATE")});
    }
    print({QStringLiteral("For information on key differences with WSL 2 please visit "
                          "https://aka.ms/wsl2"),
           QStringLiteral("Conversion in progress, this may take a few minutes.")});
    // A WSL 1 distribution keeps its files in a folder, a WSL 2 one in its virtual disk.
    if (command.version == 1 && !distro.location.isEmpty())
        QFile::remove(disk_path(distro));
    if (command.version == 2 && !distro.location.isEmpty() &&
        !write_disk(distro.location, distro.name)) {
        fail({QStringLiteral("Access is denied. "),
              QStringLiteral("Error code: Wsl/Service/E_ACCESSDENIED")});
    }
    distro.version = command.version;
    distro.state = QStringLiteral("Stopped");
    save_or_exit(dir, state);
    succeed();
}

/// What --name, --location, --vhd-size and --fixed-vhd ask of a new distribution.
struct NewDistro {
    QString name;
    QString location = {}; // empty: WSL's own place
    int disk_limit_gb = 1024;
    bool fixed_disk = false;
};

/// Reads the install options into `wanted` (its name already the default one); fails as
/// wsl.exe does for a wrong one.
void read_install_options(const Command& command, NewDistro& wanted) {
    const QString size = command.options.value(QStringLiteral("--vhd-size"));
    wanted.fixed_disk = command.options.contains(QStringLiteral("--fixed-vhd"));
    if (wanted.fixed_disk && !command.options.contains(QStringLiteral("--vhd-size")))
        fail({QStringLiteral("Argument --fixed-vhd requires the --vhd-size argument."),
              QStringLiteral("Error code: Wsl/E_INVALIDARG")});
    if (command.options.contains(QStringLiteral("--vhd-size"))) {
        const std::optional<int> gb = size_in_gb(size);
        if (!gb)
            invalid_size(size);
        wanted.disk_limit_gb = *gb;
    }
    wanted.name = command.options.value(QStringLiteral("--name"), wanted.name);
    wanted.location = command.options.value(QStringLiteral("--location"));
}

/// Registers `wanted` as installing, under the state's lock; what wsl.exe prints when its name
/// or place is taken.
std::optional<QStringList> register_new(const QString& dir, const NewDistro& wanted,
                                        bool name_chosen) {
    // A catalogue's or a file's own name is taken as it is; a chosen one must be valid.
    if (name_chosen && !valid_new_name(wanted.name)) {
        return QStringList{
            QStringLiteral("The distribution name is invalid. Distribution names may only "
                           "contain letters, digits, '.', '_' and '-'."),
            QStringLiteral("Error code: Wsl/InstallDistro/WSL_E_INVALID_DISTRO_NAME")};
    }
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    if (find_distro(state, wanted.name) >= 0) {
        return QStringList{
            QStringLiteral("A distribution with the supplied name already exists. Use "
                           "--name to chose a different name."),
            QStringLiteral("Error code: Wsl/InstallDistro/ERROR_ALREADY_EXISTS")};
    }
    if (!wanted.location.isEmpty()) {
        if (QFileInfo::exists(QDir(wanted.location).filePath(disk_file))) {
            return QStringList{
                QStringLiteral("The supplied install location is already in use."),
                QStringLiteral("Error code: Wsl/InstallDistro/Service/RegisterDistro/"
                               "ERROR_FILE_EXISTS")};
        }
        if (!QDir().mkpath(wanted.location)) {
            return QStringList{
                QStringLiteral("The system cannot find the path specified. "),
                QStringLiteral("Error code: Wsl/InstallDistro/ERROR_PATH_NOT_FOUND")};
        }
    }
    Distro distro{wanted.name, QStringLiteral("Installing"), 2, state.distros.isEmpty(),
                  wanted.location};
    distro.disk_limit_gb = wanted.disk_limit_gb;
    distro.fixed_disk = wanted.fixed_disk;
    state.distros.append(distro);
    save_or_exit(dir, state);
    return std::nullopt;
}

/// Ends an installation: the distribution stopped and its disk written, unless it was
/// unregistered meanwhile.
void finish_install(const QString& dir, const NewDistro& wanted) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    const qsizetype index = find_distro(state, wanted.name);
    if (index >= 0 && state.distros[index].state == QLatin1String("Installing")) {
        state.distros[index].state = QStringLiteral("Stopped");
        save_or_exit(dir, state);
        if (!QFileInfo(distro_files_dir(dir, wanted.name)).isDir())
            seed_distro_files(dir, wanted.name);
        if (!wanted.location.isEmpty())
            write_disk(wanted.location, wanted.name);
    }
}

[[noreturn]] void installed(const Command& command, const QString& name) {
    print({QStringLiteral("Distribution successfully installed. It can be launched via "
                          "'wsl.exe -d %1'")
               .arg(name)});
    // In a console the first-launch setup follows (user name and password).
    if (!command.options.contains(QStringLiteral("--no-launch")))
        print({QStringLiteral("Launching %1...").arg(name)});
    finish(0);
}

[[noreturn]] void install(const QString& dir, const Command& command) {
    const QString requested = command.operands[0];
    CatalogueEntry entry;
    int delay_ms = 0;
    {
        const StateLock lock(dir);
        const State state = load_state_or_exit(dir, failure);
        if (!state.online) {
            fail({QStringLiteral("Failed to fetch the distribution list from '%1'. The server "
                                 "name or address could not be resolved")
                      .arg(catalogue_url),
                  QStringLiteral("Error code: Wsl/InstallDistro/WININET_E_CANNOT_CONNECT")});
        }
        const qsizetype index = find_entry(state, requested);
        if (index < 0) {
            fail({QStringLiteral("Invalid distribution name: '%1'.").arg(requested),
                  QStringLiteral("To get a list of valid distributions, use 'wsl.exe --list "
                                 "--online'."),
                  QStringLiteral("Error code: Wsl/InstallDistro/WSL_E_DISTRO_NOT_FOUND")});
        }
        entry = state.catalogue[index];
        delay_ms = state.install_delay_ms;
    }
    NewDistro wanted{entry.name};
    read_install_options(command, wanted);
    if (const std::optional<QStringList> refused =
            register_new(dir, wanted, command.options.contains(QStringLiteral("--name"))))
        fail(*refused);
    const QString friendly = entry.friendly_name.isEmpty() ? entry.name : entry.friendly_name;
    print({QStringLiteral("Downloading: %1").arg(friendly),
           QStringLiteral("Installing: %1").arg(friendly)});
    if (delay_ms > 0)
        QThread::msleep(static_cast<unsigned long>(delay_ms));
    finish_install(dir, wanted);
    installed(command, wanted.name);
}

/// The [oobe] defaultName of a .wsl file's /etc/wsl-distribution.conf, or empty.
QString default_name_of(const QString& files) {
    QFile conf(QDir(files).filePath(QStringLiteral("etc/wsl-distribution.conf")));
    if (!conf.open(QIODevice::ReadOnly))
        return {};
    QString section;
    for (const QString& raw : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (section == QLatin1String("oobe") && equals > 0 &&
            line.left(equals).trimmed() == QLatin1String("defaultName")) {
            QString value = line.mid(equals + 1).trimmed();
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
                value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

[[noreturn]] void install_from_file(const QString& dir, const Command& command) {
    const QString file = command.options.value(QStringLiteral("--from-file"));
    if (!QFileInfo(file).isFile()) {
        fail({QStringLiteral("The system cannot find the file specified. "),
              QStringLiteral("Error code: Wsl/InstallDistro/ERROR_FILE_NOT_FOUND")});
    }
    // Unpacked aside first: the name may come from the file itself.
    const QString staging =
        QDir(dir).filePath(QStringLiteral("staging-%1").arg(QCoreApplication::applicationPid()));
    QDir(staging).removeRecursively();
    const auto fail_staged = [&staging](const QStringList& lines) {
        QDir(staging).removeRecursively();
        fail(lines);
    };
    if (!QDir().mkpath(staging) || !extract_tar(QFileInfo(file).absoluteFilePath(), staging)) {
        fail_staged({QStringLiteral("The imported file is not a valid Linux distribution."),
                     QStringLiteral("Error code: Wsl/InstallDistro/WSL_E_IMPORT_FAILED")});
    }
    NewDistro wanted{default_name_of(staging)};
    read_install_options(command, wanted);
    if (wanted.name.isEmpty()) {
        fail_staged({QStringLiteral("This distribution doesn't contain a default name. Use --name "
                                    "to chose the distribution name.")});
    }
    if (const std::optional<QStringList> refused =
            register_new(dir, wanted, command.options.contains(QStringLiteral("--name"))))
        fail_staged(*refused);
    print({QStringLiteral("Installing: %1").arg(file)});
    const QString files = distro_files_dir(dir, wanted.name);
    QDir(files).removeRecursively();
    QDir().mkpath(QFileInfo(files).absolutePath());
    if (!QDir().rename(staging, files)) {
        unregister_failed_import(dir, wanted.name);
        fail_staged({QStringLiteral("Access is denied. "),
                     QStringLiteral("Error code: Wsl/InstallDistro/E_ACCESSDENIED")});
    }
    finish_install(dir, wanted);
    installed(command, wanted.name);
}

/// --manage --resize: the disk's new limit, for a stopped WSL 2 distribution.
[[noreturn]] void resize_disk(const QString& dir, const Command& command) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    const qsizetype index = find_distro(state, command.operands[0]);
    if (index < 0)
        fail({not_found, not_found_code});
    Distro& distro = state.distros[index];
    const std::optional<int> gb = size_in_gb(command.operands[1]);
    if (!gb)
        invalid_size(command.operands[1]);
    if (distro.version != 2) {
        fail({QStringLiteral("This operation is only supported by WSL2."),
              QStringLiteral("Error code: Wsl/Service/WSL_E_WSL2_NEEDED")});
    }
    if (distro.state.compare(QLatin1String("Stopped"), Qt::CaseInsensitive) != 0) {
        fail({QStringLiteral("The operation could not be completed because the vhdx is "
                             "currently in use. To force WSL to stop use: wsl.exe --shutdown"),
              QStringLiteral("Error code: Wsl/Service/ResizeDistro/WSL_E_DISTRO_NOT_STOPPED")});
    }
    if (distro.sparse) {
        fail({QStringLiteral("The requested operation cannot be completed due to virtual disk "
                             "system limitations. The virtual hard disk file must be an "
                             "uncompressed and unencrypted file and cannot be a sparse file.")});
    }
    distro.disk_limit_gb = *gb;
    save_or_exit(dir, state);
    succeed();
}

/// --manage --set-default-user: wsl.exe starts the distribution and asks its `id` for the
/// user's number; an unknown user is `id`'s own error and exit code.
[[noreturn]] void set_default_user(const QString& dir, const Command& command) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    const qsizetype index = find_distro(state, command.operands[0]);
    if (index < 0)
        fail({not_found, not_found_code});
    Distro& distro = state.distros[index];
    distro.state = QStringLiteral("Running");
    const QString user = command.operands[1];
    const bool known = distro.users.contains(user);
    if (known)
        distro.default_user = user;
    save_or_exit(dir, state);
    if (!known) {
        // The Linux program's own bytes, UTF-8, passed through as they are.
        write_stderr(QStringLiteral("/usr/bin/id: '%1': no such user\n").arg(user).toUtf8());
        constexpr int id_failed = 1;
        finish(id_failed);
    }
    succeed();
}

[[noreturn]] void shell(const QString& dir, const Command& command) {
    QString name = command.operands[0];
    QString files;
    {
        const StateLock lock(dir);
        State state = load_state_or_exit(dir, failure);
        if (state.distros.isEmpty())
            no_distributions();
        qsizetype index = -1;
        if (name.isEmpty()) {
            for (qsizetype i = 0; i < state.distros.size() && index < 0; ++i) {
                if (state.distros[i].is_default)
                    index = i;
            }
        } else {
            index = find_distro(state, name);
        }
        if (index < 0)
            fail({not_found, not_found_code});
        name = state.distros[index].name;
        state.distros[index].state = QStringLiteral("Running");
        save_or_exit(dir, state);
        files = distro_files_dir(dir, name);
        if (!QFileInfo(files).isDir())
            seed_distro_files(dir, name);
    }
    if (!stdin_is_terminal())
        finish(0);
#ifdef Q_OS_UNIX
    // An interactive console: a real shell inside the distribution's files.
    const QString home = QDir(files).filePath(QStringLiteral("home/user"));
    QDir().mkpath(home);
    if (chdir(QFile::encodeName(home).constData()) != 0)
        (void)!chdir(QFile::encodeName(files).constData());
    qputenv("HOME", QFile::encodeName(home));
    qputenv("PS1", (QStringLiteral("user@") + name + QStringLiteral(":\\w$ ")).toUtf8());
    std::fflush(stdout);
    execlp("bash", "bash", "--norc", "-i", static_cast<char*>(nullptr));
    const QByteArray fallback = qgetenv("SHELL");
    if (!fallback.isEmpty())
        execl(fallback.constData(), fallback.constData(), static_cast<char*>(nullptr));
#endif
    fail({QStringLiteral("The simulator could not start a shell for '%1'.").arg(name)});
}

[[noreturn]] void version(const QString& dir) {
    State state;
    {
        const StateLock lock(dir);
        state = load_state_or_exit(dir, failure);
    }
    // The labels follow the display language; the values do not.
    const bool german = state.language == QLatin1String("de");
    const QStringList labels =
        german ? QStringList{QStringLiteral("WSL-Version"),      QStringLiteral("Kernelversion"),
                             QStringLiteral("WSLg-Version"),     QStringLiteral("MSRDC-Version"),
                             QStringLiteral("Direct3D-Version"), QStringLiteral("DXCore-Version"),
                             QStringLiteral("Windows-Version")}
               : QStringList{QStringLiteral("WSL version"),      QStringLiteral("Kernel version"),
                             QStringLiteral("WSLg version"),     QStringLiteral("MSRDC version"),
                             QStringLiteral("Direct3D version"), QStringLiteral("DXCore version"),
                             QStringLiteral("Windows version")};
    const QStringList values =
        state.knows_manage ? QStringList{QStringLiteral("2.6.1.0"),
                                         QStringLiteral("6.6.87.2-1"),
                                         QStringLiteral("1.0.66"),
                                         QStringLiteral("1.2.6353"),
                                         QStringLiteral("1.611.1-81528511"),
                                         QStringLiteral("10.0.26100.1-240331-1435.ge-release"),
                                         QStringLiteral("10.0.26100.4652")}
                           : QStringList{QStringLiteral("2.0.14.0"),
                                         QStringLiteral("5.15.133.1-1"),
                                         QStringLiteral("1.0.59"),
                                         QStringLiteral("1.2.4677"),
                                         QStringLiteral("1.611.1-81528511"),
                                         QStringLiteral("10.0.25880.1000-230602-1350.main"),
                                         QStringLiteral("10.0.22631.2861")};
    QStringList lines;
    for (qsizetype i = 0; i < labels.size(); ++i)
        lines << labels[i] + QStringLiteral(": ") + values[i];
    print(lines);
    finish(0);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const auto [args, dir] = read_invocation(program, failure);
    const Command command = parse(args);
    begin_run(dir, program, args, command.key);
    if (command.invalid)
        invalid_argument(*command.invalid, command.top_level);
    if (command.key == QLatin1String("help"))
        help(dir);
    refuse_newer_options(dir, command);
    if (command.key == QLatin1String("list-verbose"))
        list_verbose(dir);
    if (command.key == QLatin1String("list"))
        list_short(dir);
    if (command.key == QLatin1String("list-online"))
        list_online(dir);
    if (command.key == QLatin1String("export"))
        export_distro(dir, command);
    if (command.key == QLatin1String("import"))
        import_distro(dir, command);
    if (command.key == QLatin1String("install"))
        install(dir, command);
    if (command.key == QLatin1String("shell"))
        shell(dir, command);
    if (command.key == QLatin1String("version"))
        version(dir);
    if (command.key == QLatin1String("install-conflict"))
        fail({QStringLiteral("Arguments --from-file and --distribution can't be specified at "
                             "same time."),
              QStringLiteral("Error code: Wsl/E_INVALIDARG")});
    if (command.key == QLatin1String("install-file"))
        install_from_file(dir, command);
    if (command.key == QLatin1String("resize"))
        resize_disk(dir, command);
    if (command.key == QLatin1String("default-user"))
        set_default_user(dir, command);
    if (command.key == QLatin1String("move"))
        move_distro(dir, command);
    if (command.key == QLatin1String("set-version"))
        set_version(dir, command);
    change(dir, command);
}
