// Substitute wsl.exe: answers the argument vectors Kelvane uses with the real program's bytes
// (UTF-16LE with CRLF on a pipe, everything on standard output, exit code 255 on failure).

#include "sim/sim_run.h"
#include "sim/sim_tar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace ksim;

namespace {

// Passed unchanged to read_invocation, begin_run and begin_stage, so that the three calls name the
// program the same way.
const QString program = QStringLiteral("wsl.exe");
constexpr int failure = 255; // what -1 becomes as a process exit code

// The trailing space belongs to the text and reaches the output ahead of the line ending, so a
// caller comparing whole lines has to allow for it.
const QString completed = QStringLiteral("The operation completed successfully. ");
const QString not_found = QStringLiteral("There is no distribution with the supplied name.");
const QString not_found_code = QStringLiteral("Error code: Wsl/Service/WSL_E_DISTRO_NOT_FOUND");
const QString catalogue_url = QStringLiteral(
    "https://raw.githubusercontent.com/microsoft/WSL/master/distributions/DistributionInfo.json");

// Ends every line, the last one included, with a terminator, so the output of several print calls
// joins up cleanly. No byte order mark is written.
QByteArray encode(const QStringList& lines) {
    // A console gets readable text; a pipe gets what the real program writes into one.
    const bool terminal = stdout_is_terminal();
    QString text;
    for (const QString& line : lines)
        text += line + (terminal ? QStringLiteral("\n") : QStringLiteral("\r\n"));
    // WSL_UTF8 changes only the encoding on a pipe: the CRLF endings were already chosen above and
    // stay. Values other than "1" leave UTF-16LE in place.
    if (terminal || qEnvironmentVariable("WSL_UTF8") == QLatin1String("1"))
        return text.toUtf8();
    QByteArray bytes;
    // QString counts UTF-16 code units, so two bytes for each is the exact size, surrogate pairs
    // included.
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        // Low byte first: U+20AC becomes AC 20, and plain 'A' becomes 41 00.
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

void print(const QStringList& lines) {
    write_stdout(encode(lines));
}

// Does not return, so callers use it as a guard without a return after it. A check that fails
// before save_or_exit therefore leaves the stored state as it was.
[[noreturn]] void fail(const QStringList& lines) {
    print(lines);
    finish(failure);
}

// For commands that end with the standard message. The listings, version, install, shell and
// shutdown finish by themselves, with other text or none.
[[noreturn]] void succeed() {
    print({completed});
    finish(0);
}

[[noreturn]] void invalid_argument(const QString& argument) {
    fail({QStringLiteral("Invalid command line argument: %1").arg(argument),
          QStringLiteral("Please use 'wsl.exe --help' to get a list of supported arguments.")});
}

[[noreturn]] void no_distributions() {
    fail({QStringLiteral("Windows Subsystem for Linux has no installed distributions."),
          QStringLiteral("You can resolve this by installing a distribution with the "
                         "instructions below:"),
          QString(),
          QStringLiteral("Use 'wsl.exe --list --online' to list available distributions"),
          QStringLiteral("and 'wsl.exe --install <Distro>' to install.")});
}

// Ignores case, so "ubuntu" finds "Ubuntu"; import and install rely on this to refuse a name that
// differs only in case. Returns -1 when nothing matches. The index holds only until the list is
// changed or loaded again.
qsizetype find_distro(const State& state, const QString& name) {
    for (qsizetype i = 0; i < state.distros.size(); ++i) {
        if (state.distros[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Same matching rule as find_distro. Callers should go on with the entry's own name, as install
// does, and not with the spelling that was typed.
qsizetype find_entry(const State& state, const QString& name) {
    for (qsizetype i = 0; i < state.catalogue.size(); ++i) {
        if (state.catalogue[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Ends the process with code 255 if saving fails, so whatever follows a call can count on the
// state being stored.
void save_or_exit(const QString& dir, const State& state) {
    if (!save_state(dir, state))
        fail({QStringLiteral("The simulator could not write its state in %1.").arg(dir)});
}

// Text longer than the width is kept whole, not cut, so a column stays aligned only if its width
// covers the longest value.
QString pad(const QString& text, qsizetype width) {
    return text.leftJustified(width, QLatin1Char(' '));
}

const QString disk_file = QStringLiteral("ext4.vhdx");

// An empty result means that the distribution has no folder of its own, as after install, which
// registers one without a location. Callers test the location or the resulting file before they
// touch a disk.
QString disk_path(const Distro& distro) {
    return distro.location.isEmpty() ? QString() : QDir(distro.location).filePath(disk_file);
}

/// A WSL 2 distribution's virtual disk: a small file standing in for it.
bool write_disk(const QString& folder, const QString& name) {
    // The folder must already exist, since opening the file does not create it; otherwise the
    // result is false. An existing disk file is overwritten.
    QFile disk(QDir(folder).filePath(disk_file));
    return disk.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           disk.write(QByteArray("Kelvane simulated ext4 disk of ") + name.toUtf8() + '\n') >= 0;
}

/// Unregistering deletes the distribution's disk with its files.
void remove_distro_files(const QString& dir, const Distro& distro) {
    // Works from a Distro copy, because the entry may already be out of the list. In the install
    // location just the disk file goes; the folder itself and anything else in it stay.
    QDir(distro_files_dir(dir, distro.name)).removeRecursively();
    if (!distro.location.isEmpty())
        QFile::remove(disk_path(distro));
}

/// The parsed command: its fault key and its operands.
struct Command {
    // Selects the handler in main and is also given to begin_run. It is empty for an unusable
    // vector.
    QString key;
    // The layout depends on the key. For shell, the first is the distribution name, empty for the
    // default one, followed by the command words. Export has name and archive; import has name,
    // folder and archive; move has name and folder; set-version has name and the version as text.
    QStringList operands;
    // Read by import and set-version. The 2 is what an import without --version gets.
    int version = 2;
    std::optional<QString> invalid = std::nullopt; // the argument that makes the vector unusable
};

// Leaves the key empty and names the culprit, which main reports through invalid_argument before
// it picks a handler.
Command bad(const QString& argument) {
    return {QString(), {}, 2, argument};
}

// Works on the arguments alone and reads no state, so an unknown distribution name is not noticed
// here but in the handlers. The first argument decides the command, and each branch checks its own
// operand count, which lets the handlers index operands without testing the size.
Command parse(const QStringList& args) {
    // The single empty operand stands for the default distribution. It has to be there because
    // shell reads operands[0] unconditionally.
    if (args.isEmpty())
        return {QStringLiteral("shell"), {QString()}};
    const QString first = args[0];
    // Takes an option with a fixed number of operands. Too few blames the option itself, too many
    // blames the first surplus argument. With --export and a count of 2, "--export A" reports
    // "--export", while "--export A f.tar x" has four arguments and reports args[3], "x".
    auto exactly = [&](const QString& key, qsizetype count) {
        if (args.size() < count + 1)
            return bad(first);
        if (args.size() > count + 1)
            return bad(args[count + 1]);
        return Command{key, args.mid(1)};
    };
    if (first == QLatin1String("--list") || first == QLatin1String("-l")) {
        // The flags may come in any order and may repeat. --all, --running and --quiet are
        // accepted but do not alter the listing.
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
        // --online wins over --verbose when both are given.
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
    if (first == QLatin1String("--export"))
        return exactly(QStringLiteral("export"), 2);
    if (first == QLatin1String("--shutdown"))
        return exactly(QStringLiteral("shutdown"), 0);
    // Checked from left to right so that the message names the place where the vector breaks off:
    // "--manage A" blames "--manage", and "--manage A --move" blames "--move".
    if (first == QLatin1String("--manage")) {
        // Only --move of the --manage options is known here.
        if (args.size() < 3)
            return bad(first);
        if (args[2] != QLatin1String("--move"))
            return bad(args[2]);
        if (args.size() < 4)
            return bad(args[2]);
        if (args.size() > 4)
            return bad(args[4]);
        // Drops the word --move, leaving the name at index 0 and the folder at index 1, where
        // move_distro reads them.
        return {QStringLiteral("move"), {args[1], args[3]}};
    }
    if (first == QLatin1String("--set-version")) {
        Command command = exactly(QStringLiteral("set-version"), 2);
        // Must come before operands[1] is read: a vector with a wrong count carries no operands at
        // all.
        if (command.invalid)
            return command;
        bool ok = false;
        // A word such as "two" clears ok, while "3" converts but is out of range. Both are
        // reported with the operand itself as the culprit.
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
        // Name, folder and archive are taken by position, whatever they look like; options are
        // recognised only after them.
        Command command{QStringLiteral("import"), args.mid(1, 3)};
        // ok starts as false on each turn, so anything but a --version with a value is rejected. A
        // final "--version" is blamed itself, whereas "--version 3" blames "3", because i has
        // already moved on to the value. If the option repeats, the last value counts.
        for (qsizetype i = 4; i < args.size(); ++i) {
            bool ok = false;
            if (args[i] == QLatin1String("--version") && i + 1 < args.size())
                command.version = args[++i].toInt(&ok);
            if (!ok || (command.version != 1 && command.version != 2))
                return bad(args[i]);
        }
        return command;
    }
    if (first == QLatin1String("--install")) {
        // The name may come bare or after -d, but only once. "A B" is refused at "B", and "-d A -d
        // B" at the second "-d", because the !name tests fail once a name is set.
        std::optional<QString> name;
        for (qsizetype i = 1; i < args.size(); ++i) {
            const QString& a = args[i];
            if ((a == QLatin1String("-d") || a == QLatin1String("--distribution")) &&
                i + 1 < args.size() && !name)
                name = args[++i];
            else if (a == QLatin1String("--no-launch") || a == QLatin1String("-n") ||
                     a == QLatin1String("--web-download"))
                continue;
            else if (!a.startsWith(QLatin1Char('-')) && !name)
                name = a;
            else
                return bad(a);
        }
        // Without a name, wsl.exe installs its default distribution.
        return {QStringLiteral("install"), {name.value_or(QStringLiteral("Ubuntu"))}};
    }
    if (first == QLatin1String("-d") || first == QLatin1String("--distribution")) {
        if (args.size() < 2)
            return bad(first);
        // The distribution name lands at index 0, with the words of the command to run behind it.
        return {QStringLiteral("shell"), args.mid(1)};
    }
    // These forms name no distribution, so an empty string is put in front to keep the name slot
    // at index 0.
    if (first == QLatin1String("--") || first == QLatin1String("-e") ||
        first == QLatin1String("--exec"))
        return {QStringLiteral("shell"), QStringList{QString()} + args.mid(1)};
    return bad(first);
}

[[noreturn]] void list_verbose(const QString& dir) {
    // Declared outside the block so that the lock is released before anything is printed: a slow
    // reader on the pipe then does not hold up other commands that need the state.
    State state;
    {
        const StateLock lock(dir);
        state = load_state_or_exit(dir, failure);
    }
    if (state.distros.isEmpty())
        no_distributions();
    // Two passes put the default distribution first and leave the others in their stored order.
    QList<Distro> rows;
    for (const Distro& d : state.distros) {
        if (d.is_default)
            rows.append(d);
    }
    for (const Distro& d : state.distros) {
        if (!d.is_default)
            rows.append(d);
    }
    // Starts at 4, the length of "NAME", so the heading fits even over shorter names. With
    // "Ubuntu-22.04" as the longest name the width is 12, and 16 after the gap of 4 is added.
    qsizetype width = 4;
    for (const Distro& d : rows)
        width = std::max(width, d.name.size());
    width += 4;
    // The heading begins with two spaces because each row begins with a two-character mark, "* "
    // or "  ". The columns line up only while both prefixes have the same length.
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
    // Having no distribution counts as a failure with exit code 255, not as an empty list.
    if (state.distros.isEmpty())
        no_distributions();
    QStringList lines{QStringLiteral("Windows Subsystem for Linux Distributions:")};
    for (const Distro& d : state.distros) {
        // The mark is glued to the name on the same line, so a reader of this list has to strip "
        // (Default)" to get the bare name.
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
    // The offline case is decided before the catalogue is looked at; install makes the same check.
    // An empty catalogue while online is no error and prints just the heading lines.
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
    // Held to the end of the function, so that no other holder of the lock can change the state
    // between loading and saving it.
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    // Has to be handled before the lookup below, because shutdown carries no operands and
    // operands[0] would not exist. It succeeds without printing anything.
    if (command.key == QLatin1String("shutdown")) {
        for (Distro& d : state.distros) {
            // "Installing" is left alone: import and install look for exactly that state when they
            // finish, and would otherwise skip their last step.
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
        // Rewrites the flag on every entry, so exactly one default is left even if the stored list
        // had none or several.
        for (qsizetype i = 0; i < state.distros.size(); ++i)
            state.distros[i].is_default = i == index;
    } else if (command.key == QLatin1String("terminate")) {
        state.distros[index].state = QStringLiteral("Stopped");
    } else {
        // The entry is copied out because its name and location are still needed to delete the
        // files. If it was the default, the first one left takes over: removing A from A
        // (default), B, C makes B the default.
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
    // Rounds up so that at most 20 pieces are needed: 1050 bytes give pieces of 53, nineteen full
    // ones and a last one of 43. An archive of 10 bytes takes 10 pieces of 1 byte and so half the
    // duration. An empty archive gives 0, but then the loop does not run.
    const qsizetype piece = (archive.size() + pieces - 1) / pieces;
    for (qsizetype at = 0; at < archive.size(); at += piece) {
        // Without the flush the data could sit in the buffer during the pause, and a watcher would
        // not see the file grow. mid cuts the last piece at the end of the archive.
        if (file.write(archive.mid(at, piece)) < 0 || !file.flush())
            return false;
        // Whole milliseconds: a duration of 500 waits 25 after each piece, and one below 20 does
        // not wait at all.
        QThread::msleep(static_cast<unsigned long>(duration_ms / pieces));
    }
    return true;
}

// Without a duration the archive goes straight to the target. With one it is built completely in
// memory first, so the pacing covers the writing and not the packing.
bool make_archive(const QString& files, const QString& target, int duration_ms) {
    if (duration_ms <= 0)
        return write_tar(target, files);
    const std::optional<QByteArray> bytes = tar_archive(files);
    return bytes && write_paced(target, *bytes, duration_ms);
}

// Holds the lock just for the lookup, copying out the folder and the duration, so that a long
// export does not block other commands.
[[noreturn]] void export_distro(const QString& dir, const Command& command) {
    QString files;
    int duration_ms = 0;
    {
        const StateLock lock(dir);
        const State state = load_state_or_exit(dir, failure);
        const qsizetype index = find_distro(state, command.operands[0]);
        if (index < 0)
            fail({not_found, not_found_code});
        // Uses the stored name and not the typed one, so the folder is the same however the user
        // wrote the case.
        files = distro_files_dir(dir, state.distros[index].name);
        if (!QFileInfo(files).isDir())
            seed_distro_files(dir, state.distros[index].name);
        duration_ms = state.export_duration_ms;
    }
    const QString archive = command.operands[1];
    const QFileInfo target(archive);
    // The parent folder must exist, as export does not create it. A relative path is resolved
    // against the current directory.
    if (archive.isEmpty() || !target.absoluteDir().exists()) {
        fail({QStringLiteral("The system cannot find the path specified. "),
              QStringLiteral("Error code: Wsl/Service/ERROR_PATH_NOT_FOUND")});
    }
    // The directory test comes first, so an existing folder is neither written to nor removed.
    // After a failed write the partial file is deleted, which leaves no truncated archive behind.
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
        // Compares as files and not as text, so two spellings of the same folder match.
        // Distributions without a location are skipped.
        if (!d.location.isEmpty() && QFileInfo(d.location) == target)
            return true;
    }
    // A disk left by a distribution that is no longer registered blocks the folder too.
    return QFileInfo::exists(QDir(folder).filePath(disk_file));
}

// Between 1 and 64 ASCII letters, digits, dots, underscores and hyphens: "Ubuntu-22.04" passes,
// "My Distro" fails at the space. The pattern is static so that it is built once.
bool valid_new_name(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return pattern.match(name).hasMatch();
}

// Takes the lock itself, so import_distro calls it after its own locked blocks have ended.
void unregister_failed_import(const QString& dir, const QString& name) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    const qsizetype index = find_distro(state, name);
    // The entry may be gone already if another command unregistered it during the extraction.
    if (index >= 0) {
        const Distro removed = state.distros.takeAt(index);
        if (removed.is_default && !state.distros.isEmpty())
            state.distros[0].is_default = true;
        // Uses save_state and not save_or_exit, so that a failed save does not end the process
        // before the files are removed and the caller reports the real import error.
        save_state(dir, state);
        remove_distro_files(dir, removed);
    }
    QDir(distro_files_dir(dir, name)).removeRecursively();
}

// Runs in three steps: check and register under the lock, unpack and write the disk without it,
// then mark as stopped under it again. The long middle step thus leaves other commands free to
// run, and both failures in it undo the registration before reporting.
[[noreturn]] void import_distro(const QString& dir, const Command& command) {
    const QString name = command.operands[0];
    const QString install_dir = command.operands[1];
    const QString archive = command.operands[2];
    if (!valid_new_name(name)) {
        fail({QStringLiteral("The distribution name is invalid. Distribution names may only "
                             "contain letters, digits, '.', '_' and '-'."),
              QStringLiteral("Error code: Wsl/Service/RegisterDistro/WSL_E_INVALID_DISTRO_NAME")});
    }
    const QString files = distro_files_dir(dir, name);
    {
        // The checks and the registration share one lock, so two imports cannot both find the name
        // or the folder free.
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
        // Clears what an earlier distribution of this name may have left, so that the archive is
        // unpacked into an empty folder.
        QDir(files).removeRecursively();
        QDir().mkpath(files);
    }
    // A fault here strikes a registered, half-imported distribution (a crash leaves it so).
    begin_stage(dir, program, QStringLiteral("import-registered"));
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
        // Loaded afresh because other commands may have saved changes during the extraction;
        // saving the first copy would undo them. If the entry has gone or has left "Installing",
        // it is not touched, and the import still reports success.
        State state = load_state_or_exit(dir, failure);
        const qsizetype index = find_distro(state, name);
        if (index >= 0 && state.distros[index].state == QLatin1String("Installing")) {
            state.distros[index].state = QStringLiteral("Stopped");
            save_or_exit(dir, state);
        }
    }
    succeed();
}

// What wsl.exe versions before --manage print for an option they do not know.
[[noreturn]] void old_usage(const QString& option) {
    fail({QStringLiteral("Invalid command line option: %1").arg(option),
          QString(),
          QStringLiteral("Copyright (c) Microsoft Corporation. All rights reserved."),
          QString(),
          QStringLiteral("Usage: wsl.exe [Argument] [Options...] [CommandLine]"),
          QString(),
          QStringLiteral("Arguments for managing Windows Subsystem for Linux:"),
          QString(),
          QStringLiteral("    --export <Distro> <FileName>"),
          QStringLiteral("        Exports the distribution to a tar file."),
          QString(),
          QStringLiteral("    --import <Distro> <InstallLocation> <FileName> [Options]"),
          QStringLiteral("        Imports the specified tar file as a new distribution."),
          QString(),
          QStringLiteral("    --list, -l [Options]"),
          QStringLiteral("        Lists distributions."),
          QString(),
          QStringLiteral("    --set-version <Distro> <Version>"),
          QStringLiteral("        Changes the version of the specified distribution."),
          QString(),
          QStringLiteral("    --shutdown"),
          QStringLiteral("        Immediately terminates all running distributions and the WSL 2"),
          QStringLiteral("        lightweight utility virtual machine."),
          QString(),
          QStringLiteral("    --terminate, -t <Distro>"),
          QStringLiteral("        Terminates the specified distribution."),
          QString(),
          QStringLiteral("    --unregister <Distro>"),
          QStringLiteral("        Unregisters the distribution and deletes the root filesystem.")});
}

// Neither rename nor copy in QFile replaces an existing target. The fallback returns true only if
// the source was also removed, so a leftover source counts as a failure.
bool move_file(const QString& from, const QString& to) {
    if (QFile::rename(from, to))
        return true;
    // Another file system: copy, then remove.
    return QFile::copy(from, to) && QFile::remove(from);
}

// Unlike import, keeps the lock while the file is being moved, so the stored location and the disk
// change together as seen by others who take the lock.
[[noreturn]] void move_distro(const QString& dir, const Command& command) {
    const StateLock lock(dir);
    State state = load_state_or_exit(dir, failure);
    // Comes before the name is looked up: a program that does not know the option complains about
    // the option, whatever distribution is given.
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
    // Anything but "Stopped" is refused, "Installing" as well as "Running". Since shell leaves a
    // distribution running, it has to be terminated or shut down before a move.
    if (distro.state.compare(QLatin1String("Stopped"), Qt::CaseInsensitive) != 0) {
        fail({QStringLiteral("The process cannot access the file because it is being used by "
                             "another process. "),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/ERROR_SHARING_VIOLATION")});
    }
    const QString folder = command.operands[1];
    // Creates missing folders, whereas import insists on an existing one. The empty path is tested
    // separately because QDir would take it for the current directory.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        fail({QStringLiteral("The system cannot find the path specified. "),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/ERROR_PATH_NOT_FOUND")});
    }
    const QString target = QDir(folder).filePath(disk_file);
    const QString source = disk_path(distro);
    // Refuses both a move to where the disk already is and a folder that holds another disk.
    if (QFileInfo(source) == QFileInfo(target) || QFileInfo::exists(target)) {
        fail({QStringLiteral("The file exists. "),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/ERROR_FILE_EXISTS")});
    }
    // A distribution without a disk file, for example one registered by install, gets a new one at
    // the target.
    const bool moved =
        QFileInfo(source).isFile() ? move_file(source, target) : write_disk(folder, distro.name);
    if (!moved) {
        fail({QStringLiteral("Access is denied. "),
              QStringLiteral("Error code: Wsl/Service/MoveDistro/E_ACCESSDENIED")});
    }
    // Changes the entry inside state, because distro is a reference. It is set only after the move
    // has worked, so a failure above keeps the old location.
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
    // Printed before the conversion, so these lines precede the error text as well as the success
    // message.
    print({QStringLiteral("For information on key differences with WSL 2 please visit "
                          "https://aka.ms/wsl2"),
           QStringLiteral("Conversion in progress, this may take a few minutes.")});
    // A WSL 1 distribution keeps its files in a folder, a WSL 2 one in its virtual disk.
    if (command.version == 1 && !distro.location.isEmpty())
        QFile::remove(disk_path(distro));
    // Done before the version is changed: if the disk cannot be written, the process ends with the
    // old version still stored. Without a location there is no disk to create.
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

// Registers the entry under the lock, waits without it, then completes the entry under a new lock,
// in the same manner as import.
[[noreturn]] void install(const QString& dir, const Command& command) {
    const QString requested = command.operands[0];
    CatalogueEntry entry;
    int delay_ms = 0;
    {
        const StateLock lock(dir);
        State state = load_state_or_exit(dir, failure);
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
        // Copied because state goes out of scope with the lock. From here on the catalogue's
        // spelling is used, so "--install ubuntu" registers "Ubuntu".
        entry = state.catalogue[index];
        if (find_distro(state, entry.name) >= 0) {
            fail({QStringLiteral("A distribution with the supplied name already exists. Use "
                                 "--name to chose a different name."),
                  QStringLiteral("Error code: Wsl/InstallDistro/ERROR_ALREADY_EXISTS")});
        }
        // The first distribution becomes the default. No location is given, so no virtual disk
        // belongs to it.
        state.distros.append(
            {entry.name, QStringLiteral("Installing"), 2, state.distros.isEmpty()});
        save_or_exit(dir, state);
        delay_ms = state.install_delay_ms;
    }
    const QString friendly = entry.friendly_name.isEmpty() ? entry.name : entry.friendly_name;
    print({QStringLiteral("Installing: %1").arg(friendly)});
    if (delay_ms > 0)
        QThread::msleep(static_cast<unsigned long>(delay_ms));
    {
        const StateLock lock(dir);
        State state = load_state_or_exit(dir, failure);
        const qsizetype index = find_distro(state, entry.name);
        // Unregistered meanwhile: nothing is left to finish.
        if (index >= 0 && state.distros[index].state == QLatin1String("Installing")) {
            state.distros[index].state = QStringLiteral("Stopped");
            save_or_exit(dir, state);
            seed_distro_files(dir, entry.name);
        }
    }
    // Printed even if the entry was unregistered during the wait. The launch is only announced;
    // nothing is started here.
    print({QStringLiteral("%1 has been installed.").arg(friendly),
           QStringLiteral("Launching %1...").arg(friendly)});
    finish(0);
}

// Marks the distribution as running and opens a console in its files if standard input is a
// terminal. The command words after the name are not executed.
[[noreturn]] void shell(const QString& dir, const Command& command) {
    QString name = command.operands[0];
    QString files;
    {
        const StateLock lock(dir);
        State state = load_state_or_exit(dir, failure);
        if (state.distros.isEmpty())
            no_distributions();
        // Stays at -1 if the list has no default or the name is unknown; both end in the same "not
        // found" error.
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
        // Replaces an empty or differently cased name by the stored one, which the files folder
        // and the prompt then use.
        name = state.distros[index].name;
        state.distros[index].state = QStringLiteral("Running");
        save_or_exit(dir, state);
        files = distro_files_dir(dir, name);
        if (!QFileInfo(files).isDir())
            seed_distro_files(dir, name);
    }
    // Scripted calls end here with success and no output, but the "Running" state has already been
    // saved.
    if (!stdin_is_terminal())
        finish(0);
#ifdef Q_OS_UNIX
    // An interactive console: a real shell inside the distribution's files.
    const QString home = QDir(files).filePath(QStringLiteral("home/user"));
    QDir().mkpath(home);
    // Falls back to the root of the files if the home folder cannot be entered. A second failure
    // is tolerated; the negation merely uses the result so that the compiler does not warn about
    // it.
    if (chdir(QFile::encodeName(home).constData()) != 0)
        (void)!chdir(QFile::encodeName(files).constData());
    qputenv("HOME", QFile::encodeName(home));
    // Set before the exec, since the new shell inherits the environment. Bash replaces \w with the
    // working directory and shortens HOME to ~, giving "user@Ubuntu:~$ ".
    qputenv("PS1", (QStringLiteral("user@") + name + QStringLiteral(":\\w$ ")).toUtf8());
    // exec replaces the process without flushing stdio buffers, so pending output would be lost.
    std::fflush(stdout);
    // --norc keeps a personal bashrc from overriding the prompt. execlp returns only on failure,
    // so the lines below run just when bash could not be started.
    execlp("bash", "bash", "--norc", "-i", static_cast<char*>(nullptr));
    const QByteArray fallback = qgetenv("SHELL");
    if (!fallback.isEmpty())
        execl(fallback.constData(), fallback.constData(), static_cast<char*>(nullptr));
#endif
    // Reached when neither shell could be started, or with a terminal on a platform other than
    // Unix.
    fail({QStringLiteral("The simulator could not start a shell for '%1'.").arg(name)});
}

// Fixed text that needs no state, so it works without the lock or any distribution.
[[noreturn]] void version() {
    print({QStringLiteral("WSL version: 2.4.13.0"), QStringLiteral("Kernel version: 5.15.167.4-1"),
           QStringLiteral("WSLg version: 1.0.65"), QStringLiteral("MSRDC version: 1.2.5716"),
           QStringLiteral("Direct3D version: 1.611.1-81528511"),
           QStringLiteral("DXCore version: 10.0.26100.1-240331-1435.ge-release"),
           QStringLiteral("Windows version: 10.0.26100.3476")});
    finish(0);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const auto [args, dir] = read_invocation(program, failure);
    const Command command = parse(args);
    // Comes before the validity check, so unusable vectors pass through it too, with an empty key.
    begin_run(dir, program, args, command.key);
    // Must stay ahead of the dispatch: an empty key matches no branch and would end up in change.
    if (command.invalid)
        invalid_argument(*command.invalid);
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
        version();
    if (command.key == QLatin1String("move"))
        move_distro(dir, command);
    if (command.key == QLatin1String("set-version"))
        set_version(dir, command);
    // Takes the four remaining keys: set-default, terminate, unregister and shutdown. The handlers
    // above do not return, so no else is needed. A new key in parse needs its own branch before
    // this line, because change treats a key it does not recognise as unregister.
    change(dir, command);
}
