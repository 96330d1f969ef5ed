// The substitute wsl.exe as a process: its bytes, exit codes and effects on the state.

#include "sim_test_helpers.h"
#include "support/sim_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using simenv::SimDistro;
using simenv::SimEnvironment;
using simtest::crlf;
using simtest::from_utf16le;
using simtest::run;
using simtest::utf16le;

namespace {

// Serves both as the program to run and as the first element of the recorded calls, so the two
// cannot drift apart.
const QString wsl = QStringLiteral("wsl.exe");

/// name:state:version, with a * for the default; one entry per distribution, in state order.
QString summary(const QList<SimDistro>& distros) {
    // An example: a running default Ubuntu and a stopped WSL 1 Arch give "*Ubuntu:Running:2
    // Arch:Stopped:1". The order is kept as stored, so a test that compares this text also checks
    // the order. An empty list gives an empty string.
    QStringList parts;
    for (const SimDistro& d : distros) {
        parts.append((d.is_default ? QStringLiteral("*") : QString()) + d.name + QLatin1Char(':') +
                     d.state + QLatin1Char(':') + QString::number(d.version));
    }
    return parts.join(QLatin1Char(' '));
}

// Decodes UTF-16LE and splits at CRLF. The closing line break leaves one empty element, which is
// dropped: "a", CRLF, "b", CRLF becomes two lines, not three. Blank lines in the middle are kept
// and count, and empty output gives an empty list.
QStringList lines_of(const QByteArray& out) {
    QStringList lines = from_utf16le(out).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/// Relative path -> contents of every file below dir.
QMap<QString, QByteArray> tree(const QString& dir) {
    // A QMap is ordered by key, so two trees compare equal whatever order the iterator visits the
    // files in.
    QMap<QString, QByteArray> files;
    // Hidden is needed for names such as .bashrc, which would otherwise be skipped without notice.
    // Only files are collected, so an empty folder does not show up in a comparison.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is left out, so it appears as a missing key in the
        // comparison rather than as empty contents.
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(dir).relativeFilePath(path), file.readAll());
    }
    return files;
}

} // namespace

// Each test sets up a SimEnvironment, runs the program as a child process and compares the raw
// output and the state left behind. The program writes UTF-16LE, so output goes through lines_of()
// when only the text matters and is compared as bytes when encoding and line ends matter too.
// Refusals are also printed on stdout, which is why many tests require stderr to be empty.
class TestSimWsl : public QObject {
    Q_OBJECT

private slots:
    void list_verbose_layout_data();
    void list_verbose_layout();
    void utf8_only_when_asked();
    void no_distributions();
    void list_online();
    void list_online_offline();
    void changes_data();
    void changes();
    void invalid_vectors_data();
    void invalid_vectors();
    void export_import_round_trip();
    void import_refusals_data();
    void import_refusals();
    void export_to_missing_folder();
    void install_data();
    void install();
    void install_refusals_data();
    void install_refusals();
    void install_shows_installing_while_pending();
    void shell_without_terminal_data();
    void shell_without_terminal();
    void move_data();
    void move();
    void set_version_data();
    void set_version();
    void old_wsl_prints_usage_for_manage();
    void import_fault_after_registering();
    void explorer_records_its_arguments();
    void environment_lifetime();
};

// Each row gives the distributions as stored and the lines expected from them. The NAME column is
// as wide as the longest entry plus four spaces, with the heading itself counted as an entry, and
// the STATE column is 16 characters wide.
void TestSimWsl::list_verbose_layout_data() {
    QTest::addColumn<QList<SimDistro>>("distros");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    // The default is stored second but expected first, while the others keep their stored order.
    const QList<SimDistro> three{
        {QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, false},
        {QStringLiteral("Ubuntu-22.04"), QStringLiteral("Running"), 2, true},
        {QStringLiteral("kali-linux"), QStringLiteral("Installing"), 1, false}};
    // "Ubuntu-22.04" has 12 characters, so the column is 12 + 4 = 16 wide: NAME is followed by 12
    // spaces and "kali-linux" by 6.
    const QStringList three_lines{QStringLiteral("  NAME            STATE           VERSION"),
                                  QStringLiteral("* Ubuntu-22.04    Running         2"),
                                  QStringLiteral("  Debian          Stopped         2"),
                                  QStringLiteral("  kali-linux      Installing      1")};
    QTest::newRow("default first, long names")
        << three << QStringList{"--list", "--verbose"} << three_lines;
    QTest::newRow("short options") << three << QStringList{"-l", "-v"} << three_lines;
    // "Arc" is shorter than the heading, so NAME sets the width: 4 + 4 = 8, which leaves five
    // spaces after "Arc".
    QTest::newRow("name shorter than NAME")
        << QList<SimDistro>{{QStringLiteral("Arc"), QStringLiteral("Stopped"), 2, true}}
        << QStringList{"--list", "--verbose"}
        << QStringList{QStringLiteral("  NAME    STATE           VERSION"),
                       QStringLiteral("* Arc     Stopped         2")};
    // With no default, no row gets a "*", but the two-character margin stays and the columns do
    // not move.
    QTest::newRow("no default marker")
        << QList<SimDistro>{{QStringLiteral("Alpine"), QStringLiteral("Stopped"), 2, false}}
        << QStringList{"-l", "-v"}
        << QStringList{QStringLiteral("  NAME      STATE           VERSION"),
                       QStringLiteral("  Alpine    Stopped         2")};
}

void TestSimWsl::list_verbose_layout() {
    QFETCH(QList<SimDistro>, distros);
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    SimEnvironment env;
    env.set_distros(distros);
    const auto result = run(wsl, args);
    QCOMPARE(result.exit_code, 0);
    // Compares bytes rather than text, so the encoding, the CRLF line ends and the trailing line
    // break are all part of the check.
    QCOMPARE(result.out, utf16le(crlf(expected)));
    QVERIFY(result.err.isEmpty());
}

// The switch to UTF-8 depends on the value of WSL_UTF8, not just on the variable being set: "1"
// switches and "true" does not.
void TestSimWsl::utf8_only_when_asked() {
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true}});
    const QString text = crlf({QStringLiteral("  NAME      STATE           VERSION"),
                               QStringLiteral("* Debian    Stopped         2")});
    // Taken after env was created, so that the copy holds the PATH and KSIM_DIR the child needs.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WSL_UTF8"), QStringLiteral("1"));
    QCOMPARE(run(wsl, {"--list", "--verbose"}, environment).out, text.toUtf8());
    environment.insert(QStringLiteral("WSL_UTF8"), QStringLiteral("true"));
    const QByteArray out = run(wsl, {"--list", "--verbose"}, environment).out;
    QCOMPARE(out, utf16le(text));
    // The UTF-16 output starts without a byte order mark, so a reader has to know the encoding and
    // cannot detect it from the first bytes.
    QVERIFY(!out.startsWith("\xFF\xFE"));
}

// Listing and starting a distribution give the same help text when none is installed. The exit
// code is 255 even for a plain listing, so a caller has to recognize this case to show an empty
// list instead of an error.
void TestSimWsl::no_distributions() {
    SimEnvironment env;
    // The third command names a distribution, yet the answer is the general text and not "There is
    // no distribution with the supplied name."
    for (const QStringList& args :
         {QStringList{"--list", "--verbose"}, QStringList{"-l"}, QStringList{"-d", "Debian"}}) {
        const auto result = run(wsl, args);
        QCOMPARE(result.exit_code, 255);
        QVERIFY(result.err.isEmpty());
        const QStringList lines = lines_of(result.out);
        QCOMPARE(lines.value(0),
                 QStringLiteral("Windows Subsystem for Linux has no installed distributions."));
        // Counts blank lines as well, since lines_of() removes only the one after the last line
        // break.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.value(4), QStringLiteral("and 'wsl.exe --install <Distro>' to install."));
    }
}

// Checks the exact bytes for a small catalogue first, then a few properties of the one that a new
// environment starts with.
void TestSimWsl::list_online() {
    SimEnvironment env;
    // The longest id has 12 characters, so the NAME column is 16 wide and "Debian" is followed by
    // 10 spaces. Unlike the list of installed distributions, the rows have no margin for a "*".
    env.set_catalogue({{QStringLiteral("Ubuntu-24.04"), QStringLiteral("Ubuntu 24.04 LTS")},
                       {QStringLiteral("Debian"), QStringLiteral("Debian GNU/Linux")}});
    const auto result = run(wsl, {"-l", "-o"});
    QCOMPARE(result.exit_code, 0);
    QCOMPARE(result.out,
             utf16le(crlf({QStringLiteral("The following is a list of valid distributions that "
                                          "can be installed."),
                           QStringLiteral("Install using 'wsl.exe --install <Distro>'."), QString(),
                           QStringLiteral("NAME            FRIENDLY NAME"),
                           QStringLiteral("Ubuntu-24.04    Ubuntu 24.04 LTS"),
                           QStringLiteral("Debian          Debian GNU/Linux")})));

    // The default catalogue of a fresh environment: about a dozen real entries.
    SimEnvironment fresh;
    // env is still alive here. The environment created last is the one that the child sees, so
    // this run lists the catalogue of fresh.
    const QStringList lines = lines_of(run(wsl, {"--list", "--online"}).out);
    // Four lines come before the entries: two sentences, a blank line and the column names.
    QCOMPARE(lines.size(), 4 + 12);
    // The padding follows from the longest id in the whole catalogue, so adding or removing an
    // entry can change this row too.
    QVERIFY(lines.contains(QStringLiteral("kali-linux                      Kali Linux Rolling")));
}

// Without a connection the command prints two lines on stdout and exits with 255. Only the start
// of the first line is compared; the error code in the second is the stable part to look for.
void TestSimWsl::list_online_offline() {
    SimEnvironment env;
    env.set_online(false);
    const auto result = run(wsl, {"--list", "--online"});
    QCOMPARE(result.exit_code, 255);
    QVERIFY(result.err.isEmpty());
    const QStringList lines = lines_of(result.out);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QStringLiteral("Failed to fetch the distribution list from "
                                               "'https://raw.githubusercontent.com/")));
    QCOMPARE(lines[1], QStringLiteral("Error code: Wsl/WININET_E_CANNOT_CONNECT"));
}

// Every row starts from the state in "unchanged", and "after" is the expected state in the form
// that summary() gives. Failing commands must leave it exactly as it was.
void TestSimWsl::changes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("after");
    const QString unchanged = QStringLiteral("*Ubuntu:Running:2 Debian:Running:2 Arch:Stopped:1");
    QTest::newRow("set-default") << QStringList{"--set-default", "Debian"} << 0
                                 << QStringLiteral("Ubuntu:Running:2 *Debian:Running:2 "
                                                   "Arch:Stopped:1");
    // Names are matched without regard to case, and the stored spelling "Arch" is kept.
    QTest::newRow("-s, name in another case") << QStringList{"-s", "arch"} << 0
                                              << QStringLiteral("Ubuntu:Running:2 "
                                                                "Debian:Running:2 *Arch:Stopped:1");
    QTest::newRow("terminate") << QStringList{"--terminate", "Debian"} << 0
                               << QStringLiteral("*Ubuntu:Running:2 Debian:Stopped:2 "
                                                 "Arch:Stopped:1");
    // Terminating a distribution that is already stopped succeeds and changes nothing.
    QTest::newRow("-t a stopped one") << QStringList{"-t", "Arch"} << 0 << unchanged;
    QTest::newRow("unregister") << QStringList{"--unregister", "Debian"} << 0
                                << QStringLiteral("*Ubuntu:Running:2 Arch:Stopped:1");
    // When the default goes away, the first one left takes over, here Debian. There is no gap
    // without a default as long as a distribution remains.
    QTest::newRow("unregister the default") << QStringList{"--unregister", "Ubuntu"} << 0
                                            << QStringLiteral("*Debian:Running:2 Arch:Stopped:1");
    // Stops all distributions at once, but leaves the default and the versions alone.
    QTest::newRow("shutdown") << QStringList{"--shutdown"} << 0
                              << QStringLiteral("*Ubuntu:Stopped:2 Debian:Stopped:2 "
                                                "Arch:Stopped:1");
    // The three commands that take a name share one way to refuse an unknown one, so their rows
    // are generated. The first is named "--set-default unknown".
    for (const char* option : {"--set-default", "--terminate", "--unregister"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 unknown").arg(QLatin1String(option))))
            << QStringList{QLatin1String(option), QStringLiteral("Fedora")} << 255 << unchanged;
    }
}

// Besides the output and the summary, this follows the files of Debian, to make sure that
// unregistering deletes them and that no other command does.
void TestSimWsl::changes() {
    QFETCH(QStringList, args);
    QFETCH(int, exit_code);
    QFETCH(QString, after);
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Ubuntu"), QStringLiteral("Running"), 2, true},
                     {QStringLiteral("Debian"), QStringLiteral("Running"), 2, false},
                     {QStringLiteral("Arch"), QStringLiteral("Stopped"), 1, false}});
    const QString debian_files = env.state_dir() + QStringLiteral("/distros/Debian");
    // Setting the distributions also creates their files. Checking that first keeps the last
    // comparison honest: a folder that never existed would otherwise look like one that was
    // deleted.
    QVERIFY(QFile::exists(debian_files + QStringLiteral("/etc/os-release")));

    const auto result = run(wsl, args);
    QCOMPARE(result.exit_code, exit_code);
    QVERIFY(result.err.isEmpty());
    QCOMPARE(summary(env.distros()), after);
    // The space before the line break is part of the message, so a caller that compares it should
    // trim first. What --shutdown prints is not checked here.
    if (exit_code == 0 && args[0] != QLatin1String("--shutdown"))
        QCOMPARE(result.out, utf16le(QStringLiteral("The operation completed successfully. \r\n")));
    if (exit_code != 0) {
        QCOMPARE(lines_of(result.out),
                 (QStringList{QStringLiteral("There is no distribution with the supplied name."),
                              QStringLiteral("Error code: Wsl/Service/WSL_E_DISTRO_NOT_FOUND")}));
    }
    // Works in both directions: the folder must exist exactly when "after" still names Debian.
    // After unregistering Debian it must be gone, and after unregistering Ubuntu it must still be
    // there.
    QCOMPARE(QFile::exists(debian_files), after.contains(QLatin1String("Debian")));
}

// The message names a single argument, and the rows show which one. It is the unknown or surplus
// argument itself, or, when a value is missing, the option that lacks it.
void TestSimWsl::invalid_vectors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("argument");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << QStringLiteral("--bogus");
    QTest::newRow("plain word") << QStringList{"list"} << QStringLiteral("list");
    QTest::newRow("missing name") << QStringList{"--set-default"}
                                  << QStringLiteral("--set-default");
    // "a" is taken as the name without looking it up. The surplus "b" is reported, not an unknown
    // distribution, so the form of the command is checked before its meaning.
    QTest::newRow("surplus argument")
        << QStringList{"--terminate", "a", "b"} << QStringLiteral("b");
    QTest::newRow("export without path")
        << QStringList{"--export", "Debian"} << QStringLiteral("--export");
    // --import needs a name, a folder and an archive. With two of the three given, the option is
    // named rather than the last value.
    QTest::newRow("import short") << QStringList{"--import", "a", "b"}
                                  << QStringLiteral("--import");
    QTest::newRow("list with unknown flag")
        << QStringList{"--list", "--wide"} << QStringLiteral("--wide");
    QTest::newRow("shutdown with a name")
        << QStringList{"--shutdown", "Debian"} << QStringLiteral("Debian");
    QTest::newRow("manage without an option")
        << QStringList{"--manage", "Debian"} << QStringLiteral("--manage");
    QTest::newRow("manage, unknown option")
        << QStringList{"--manage", "Debian", "--resize", "1TB"} << QStringLiteral("--resize");
    // --move is known here but has no folder, so it is the one reported, not --manage in front of
    // it.
    QTest::newRow("move without folder")
        << QStringList{"--manage", "Debian", "--move"} << QStringLiteral("--move");
    // The value is there but not a possible version, so the value is named. In the next row it is
    // missing, and the option is named instead.
    QTest::newRow("set-version 3")
        << QStringList{"--set-version", "Debian", "3"} << QStringLiteral("3");
    QTest::newRow("set-version without version")
        << QStringList{"--set-version", "Debian"} << QStringLiteral("--set-version");
}

// Every bad command line gives the same two lines and exit code 255, with only the argument
// changing.
void TestSimWsl::invalid_vectors() {
    QFETCH(QStringList, args);
    QFETCH(QString, argument);
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true}});
    const auto result = run(wsl, args);
    QCOMPARE(result.exit_code, 255);
    QVERIFY(result.err.isEmpty());
    QCOMPARE(lines_of(result.out),
             (QStringList{QStringLiteral("Invalid command line argument: ") + argument,
                          QStringLiteral("Please use 'wsl.exe --help' to get a list of supported "
                                         "arguments.")}));
    // The call is recorded although it was refused, so a test can find out what was really passed.
    QCOMPARE(env.calls(wsl), QList<QStringList>{QStringList{wsl} + args});
}

// Exports a distribution, imports the archive under another name and compares the files of both.
// The archive and the install folder have spaces in their paths, so an argument that gets split on
// the way makes the test fail.
void TestSimWsl::export_import_round_trip() {
    SimEnvironment env;
    // Provides the four distributions that come first in the summary further down, Debian with
    // files in its home folder among them.
    env.seed_demo();
    // Removes the simulated duration of an export, so the test does not wait for it.
    env.set_export_duration_ms(0);
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("my exports")));
    const QString archive = work.path() + QStringLiteral("/my exports/debian backup.tar");

    auto result = run(wsl, {"--export", "Debian", archive});
    QCOMPARE(result.exit_code, 0);
    QCOMPARE(result.out, utf16le(QStringLiteral("The operation completed successfully. \r\n")));

    // Looks into the archive itself, so a bad export is found here and not only after the import.
    // Member names start with "./".
    const QStringList members = simenv::archive_members(archive);
    QVERIFY(members.contains(QStringLiteral("./etc/os-release")));
    QVERIFY(members.contains(QStringLiteral("./home/user/.bashrc")));

    const QString install_dir = work.path() + QStringLiteral("/WSL dir/Debian Copy");
    // The folder has to exist beforehand, as an import into a missing one is refused with
    // ERROR_PATH_NOT_FOUND.
    QVERIFY(QDir().mkpath(install_dir));
    result = run(wsl, {"--import", "Debian-Copy", install_dir, archive});
    QCOMPARE(result.exit_code, 0);
    QVERIFY(QFile::exists(install_dir + QStringLiteral("/ext4.vhdx")));
    // The new distribution is added at the end, stopped and as version 2, and the default stays
    // where it was.
    QCOMPARE(summary(env.distros()), QStringLiteral("*Ubuntu-22.04:Running:2 Debian:Stopped:2 "
                                                    "kali-linux:Stopped:2 MyDistro:Stopped:2 "
                                                    "Debian-Copy:Stopped:2"));
    const auto original = tree(env.state_dir() + QStringLiteral("/distros/Debian"));
    // Makes sure that the source tree has something in it, hidden file included. Otherwise two
    // empty trees would compare as equal.
    QVERIFY(original.contains(QStringLiteral("home/user/.bashrc")));
    QCOMPARE(tree(env.state_dir() + QStringLiteral("/distros/Debian-Copy")), original);

    // A second folder is needed because the first now holds a disk and would be refused as already
    // in use.
    QVERIFY(QDir().mkpath(install_dir + QStringLiteral("-old")));
    result = run(
        wsl, {"--import", "Old", install_dir + QStringLiteral("-old"), archive, "--version", "1"});
    QCOMPARE(result.exit_code, 0);
    // Imports are appended, so the last entry is the one just made. Without --version it would
    // have been 2, as for the copy above.
    QCOMPARE(env.distros().last().version, 1);
}

void TestSimWsl::import_refusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");  // below the work folder; "-": none
    QTest::addColumn<QString>("archive"); // "good", "missing", "junk"
    QTest::addColumn<QStringList>("message");
    // The installed one is called "Debian". Names that differ only in case count as the same, so
    // "debian" is taken.
    QTest::newRow("existing name")
        << QStringLiteral("debian") << QStringLiteral("dir") << QStringLiteral("good")
        << QStringList{
               QStringLiteral("A distribution with the supplied name already exists."),
               QStringLiteral("Error code: Wsl/Service/RegisterDistro/ERROR_ALREADY_EXISTS")};
    QTest::newRow("missing archive")
        << QStringLiteral("New") << QStringLiteral("dir") << QStringLiteral("missing")
        << QStringList{
               QStringLiteral("The system cannot find the file specified. "),
               QStringLiteral("Error code: Wsl/Service/RegisterDistro/ERROR_FILE_NOT_FOUND")};
    QTest::newRow("missing folder")
        << QStringLiteral("New") << QStringLiteral("-") << QStringLiteral("good")
        << QStringList{
               QStringLiteral("The system cannot find the path specified. "),
               QStringLiteral("Error code: Wsl/Service/RegisterDistro/ERROR_PATH_NOT_FOUND")};
    QTest::newRow("not an archive")
        << QStringLiteral("New") << QStringLiteral("dir") << QStringLiteral("junk")
        << QStringList{
               QStringLiteral("The imported file is not a valid tar archive. "),
               QStringLiteral("Error code: Wsl/Service/RegisterDistro/WSL_E_IMPORT_FAILED")};
    // Shared by two rows that reach the refusal in different ways. "taken" is registered as
    // Debian's folder but has no disk file in it, while "disk" has a disk file but belongs to no
    // distribution. Either condition is enough.
    const QStringList in_use{
        QStringLiteral("The supplied install location is already in use."),
        QStringLiteral("Error code: Wsl/Service/RegisterDistro/ERROR_FILE_EXISTS")};
    QTest::newRow("another distribution's folder")
        << QStringLiteral("New") << QStringLiteral("taken") << QStringLiteral("good") << in_use;
    QTest::newRow("a folder that holds a disk")
        << QStringLiteral("New") << QStringLiteral("disk") << QStringLiteral("good") << in_use;
    // The name also becomes the name of a folder below "distros", so path separators in it are
    // rejected. The folder and the archive in this row are good, which leaves the name as the only
    // reason.
    QTest::newRow("name with a slash")
        << QStringLiteral("../evil") << QStringLiteral("dir") << QStringLiteral("good")
        << QStringList{QStringLiteral("The distribution name is invalid. Distribution names may "
                                      "only contain letters, digits, '.', '_' and '-'."),
                       QStringLiteral("Error code: Wsl/Service/RegisterDistro/"
                                      "WSL_E_INVALID_DISTRO_NAME")};
}

// Prepares every folder and archive that a row may ask for, then runs one import that has to fail.
// Afterwards neither the list of distributions nor the disk files nor the folders in the state may
// have changed.
void TestSimWsl::import_refusals() {
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, archive);
    QFETCH(QStringList, message);
    SimEnvironment env;
    QTemporaryDir work;
    // The last value is the location. It makes "taken" the folder of a registered distribution.
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true,
                      work.path() + QStringLiteral("/taken")}});
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("taken")));
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("disk")));
    QFile disk(work.path() + QStringLiteral("/disk/ext4.vhdx"));
    QVERIFY(disk.open(QIODevice::WriteOnly));
    // Recognizable contents, so that the check at the end can tell an untouched file from one that
    // was replaced.
    disk.write("mine\n");
    disk.close();
    const QString good = work.path() + QStringLiteral("/good.tar");
    // The usable archive comes from a real export, so the rows that use it cannot fail because of
    // the archive.
    QCOMPARE(run(wsl, {"--export", "Debian", good}).exit_code, 0);
    QFile junk(work.path() + QStringLiteral("/junk.tar"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a tar archive\n");
    junk.close();
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("dir")));

    // "-" is turned into "nowhere", a folder that is never created. In the same way, "missing"
    // below becomes missing.tar, which does not exist.
    const QString folder_path = work.path() + QLatin1Char('/') +
                                (folder == QLatin1String("-") ? QStringLiteral("nowhere") : folder);
    const auto result =
        run(wsl, {"--import", name, folder_path,
                  work.path() + QLatin1Char('/') + archive + QStringLiteral(".tar")});
    QCOMPARE(result.exit_code, 255);
    QVERIFY(result.err.isEmpty());
    QCOMPARE(lines_of(result.out), message);
    QCOMPARE(summary(env.distros()), QStringLiteral("*Debian:Stopped:2"));
    // In the "disk" row the file has to keep its old contents. In all other rows there must be no
    // disk, so a refused import cleans up or does not start writing.
    QFile kept(folder_path + QStringLiteral("/ext4.vhdx"));
    if (folder == QLatin1String("disk"))
        QVERIFY(kept.open(QIODevice::ReadOnly) && kept.readAll() == "mine\n");
    else
        QVERIFY(!kept.exists());
    // Looks for leftovers in the state: a rejected import must not leave a folder for the new name
    // behind.
    QCOMPARE(QDir(env.state_dir() + QStringLiteral("/distros"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Debian")});
}

// An export does not create missing parent folders. The second command has a good path but an
// unknown distribution, and it must not leave an empty or partial archive behind.
void TestSimWsl::export_to_missing_folder() {
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true}});
    QTemporaryDir work;
    const auto result =
        run(wsl, {"--export", "Debian", work.path() + QStringLiteral("/no such/out.tar")});
    QCOMPARE(result.exit_code, 255);
    QCOMPARE(lines_of(result.out).value(0),
             QStringLiteral("The system cannot find the path specified. "));
    QCOMPARE(run(wsl, {"--export", "Fedora", work.path() + QStringLiteral("/out.tar")}).exit_code,
             255);
    QVERIFY(!QFile::exists(work.path() + QStringLiteral("/out.tar")));
}

// Four ways to ask for the same distribution, all with the same expected result.
void TestSimWsl::install_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("-d") << QStringList{"--install", "-d", "Ubuntu-24.04"};
    QTest::newRow("bare name") << QStringList{"--install", "Ubuntu-24.04"};
    QTest::newRow("--distribution") << QStringList{"--install", "--distribution", "Ubuntu-24.04"};
    QTest::newRow("other letter case") << QStringList{"--install", "-d", "ubuntu-24.04"};
}

void TestSimWsl::install() {
    QFETCH(QStringList, args);
    SimEnvironment env;
    // Removes the simulated download time, so the command returns with the distribution already
    // installed.
    env.set_install_delay_ms(0);
    const auto result = run(wsl, args);
    QCOMPARE(result.exit_code, 0);
    // The messages use the friendly name from the catalogue, not the id that was typed.
    QCOMPARE(lines_of(result.out),
             (QStringList{QStringLiteral("Installing: Ubuntu 24.04 LTS"),
                          QStringLiteral("Ubuntu 24.04 LTS has been installed."),
                          QStringLiteral("Launching Ubuntu 24.04 LTS...")}));
    // The id is stored as the catalogue spells it, even for the row that asks in lower case. As
    // the first distribution it also becomes the default.
    QCOMPARE(summary(env.distros()), QStringLiteral("*Ubuntu-24.04:Stopped:2"));
    QVERIFY(
        QFile::exists(env.state_dir() + QStringLiteral("/distros/Ubuntu-24.04/etc/os-release")));
}

void TestSimWsl::install_refusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("first_line");
    QTest::addColumn<QString>("last_line");
    QTest::newRow("not in the catalogue")
        << QStringLiteral("Fedora-1") << true
        << QStringLiteral("Invalid distribution name: 'Fedora-1'.")
        << QStringLiteral("Error code: Wsl/InstallDistro/WSL_E_DISTRO_NOT_FOUND");
    // The installed Debian is also in the default catalogue, so the refusal comes from the
    // existing name. The error code has "InstallDistro" in its path where an import has
    // "RegisterDistro".
    QTest::newRow("already installed")
        << QStringLiteral("Debian") << true
        << QStringLiteral("A distribution with the supplied name already exists. Use --name to "
                          "chose a different name.")
        << QStringLiteral("Error code: Wsl/InstallDistro/ERROR_ALREADY_EXISTS");
    QTest::newRow("offline") << QStringLiteral("Ubuntu") << false
                             << QStringLiteral("Failed to fetch the distribution list from "
                                               "'https://raw.githubusercontent.com/microsoft/WSL/"
                                               "master/distributions/DistributionInfo.json'. The "
                                               "server name or address could not be resolved")
                             << QStringLiteral("Error code: Wsl/InstallDistro/"
                                               "WININET_E_CANNOT_CONNECT");
}

// Compares only the first and the last line, which say what happened and give the error code.
// Lines in between may vary from one refusal to another.
void TestSimWsl::install_refusals() {
    QFETCH(QString, name);
    QFETCH(bool, online);
    QFETCH(QString, first_line);
    QFETCH(QString, last_line);
    SimEnvironment env;
    env.set_install_delay_ms(0);
    env.set_online(online);
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Running"), 2, true}});
    const auto result = run(wsl, {"--install", "-d", name});
    QCOMPARE(result.exit_code, 255);
    QVERIFY(result.err.isEmpty());
    const QStringList lines = lines_of(result.out);
    QCOMPARE(lines.value(0), first_line);
    QCOMPARE(lines.value(lines.size() - 1), last_line);
    // A refused installation must not leave an entry behind, not even one that is still
    // "Installing".
    QCOMPARE(summary(env.distros()), QStringLiteral("*Debian:Running:2"));
}

// An installation in progress is visible to others: the entry is there with the state "Installing"
// before the command ends, so a program that lists distributions meanwhile has to cope with it.
void TestSimWsl::install_shows_installing_while_pending() {
    SimEnvironment env;
    // Keeps the installation pending for three seconds, long enough for the polling below to see
    // the state in between. With 0 it could be missed.
    env.set_install_delay_ms(3000);
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Running"), 2, true}});
    QProcess installer;
    installer.start(
        wsl, {QStringLiteral("--install"), QStringLiteral("-d"), QStringLiteral("kali-linux")});
    // Reads the state again and again for up to 10 seconds while the installer runs. A single
    // check could come before the child has written its entry.
    QTRY_COMPARE_WITH_TIMEOUT(summary(env.distros()),
                              QStringLiteral("*Debian:Running:2 kali-linux:Installing:2"), 10000);
    // Waits for the child to finish before the environment is destroyed, because the child still
    // works on that state.
    QVERIFY(installer.waitForFinished(30000));
    QCOMPARE(installer.exitCode(), 0);
    QCOMPARE(summary(env.distros()), QStringLiteral("*Debian:Running:2 kali-linux:Stopped:2"));
}

// Starting a shell without a terminal ends at once, but it leaves the distribution running. The
// rows vary how the name and the command are given.
void TestSimWsl::shell_without_terminal_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("after");
    QTest::newRow("console vector")
        << QStringList{"-d", "Arch", "--", "bash", "-c", "cd ~ && exec bash -l"} << 0
        << QStringLiteral("*Debian:Stopped:2 Arch:Running:2");
    QTest::newRow("-d alone") << QStringList{"-d", "Arch"} << 0
                              << QStringLiteral("*Debian:Stopped:2 Arch:Running:2");
    QTest::newRow("--distribution, command without --")
        << QStringList{"--distribution", "Arch", "ls"} << 0
        << QStringLiteral("*Debian:Stopped:2 Arch:Running:2");
    // With no arguments at all, the default is started, so Debian changes to "Running" and Arch
    // does not.
    QTest::newRow("no arguments: the default")
        << QStringList{} << 0 << QStringLiteral("*Debian:Running:2 Arch:Stopped:2");
    // An unknown name starts nothing; in particular, there is no fallback to the default.
    QTest::newRow("unknown name") << QStringList{"-d", "Nope", "--", "bash"} << 255
                                  << QStringLiteral("*Debian:Stopped:2 Arch:Stopped:2");
}

void TestSimWsl::shell_without_terminal() {
    QFETCH(QStringList, args);
    QFETCH(int, exit_code);
    QFETCH(QString, after);
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true},
                     {QStringLiteral("Arch"), QStringLiteral("Stopped"), 2, false}});
    const auto result = run(wsl, args);
    QCOMPARE(result.exit_code, exit_code);
    QCOMPARE(summary(env.distros()), after);
    // Only a successful run has to be silent. The unknown name prints its refusal on stdout, like
    // other errors.
    if (exit_code == 0)
        QVERIFY(result.out.isEmpty());
}

// "after" lists each distribution as summary() writes it, followed by "@" and its folder below the
// work folder. Nothing after the "@" means that no location is set.
void TestSimWsl::move_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target"); // below the work folder
    QTest::addColumn<QStringList>("message");
    QTest::addColumn<QString>("after");
    const QString unchanged =
        QStringLiteral("*Ubuntu:Running:2@ Debian:Stopped:2@old Arch:Stopped:1@");
    // Neither "new place" nor the folder in it exists before the run, so the move has to create
    // the whole path. The name is given in lower case to show that the lookup ignores it.
    QTest::newRow("with its disk, into a new folder")
        << QStringLiteral("debian") << QStringLiteral("new place/Debian")
        << QStringList{QStringLiteral("The operation completed successfully. ")}
        << QStringLiteral("*Ubuntu:Running:2@ Debian:Stopped:2@new place/Debian "
                          "Arch:Stopped:1@");
    // A running distribution keeps its disk open, so it must be stopped before it can be moved.
    QTest::newRow("running")
        << QStringLiteral("Ubuntu") << QStringLiteral("elsewhere")
        << QStringList{QStringLiteral("The process cannot access the file because it is being "
                                      "used by another process. "),
                       QStringLiteral("Error code: Wsl/Service/MoveDistro/ERROR_SHARING_VIOLATION")}
        << unchanged;
    // WSL 1 keeps its files in a folder and has no disk to move.
    QTest::newRow("WSL 1")
        << QStringLiteral("Arch") << QStringLiteral("elsewhere")
        << QStringList{QStringLiteral("This operation is only supported for WSL 2 distributions."),
                       QStringLiteral("Error code: Wsl/Service/MoveDistro/WSL_E_WSL2_NEEDED")}
        << unchanged;
    // The target is the folder where the disk already lies. The move is refused because a file is
    // in the way, and the disk must survive that.
    QTest::newRow("onto its own disk")
        << QStringLiteral("Debian") << QStringLiteral("old")
        << QStringList{QStringLiteral("The file exists. "),
                       QStringLiteral("Error code: Wsl/Service/MoveDistro/ERROR_FILE_EXISTS")}
        << unchanged;
    QTest::newRow("unknown") << QStringLiteral("Fedora") << QStringLiteral("elsewhere")
                             << QStringList{QStringLiteral("There is no distribution with the "
                                                           "supplied name."),
                                            QStringLiteral("Error code: Wsl/Service/"
                                                           "WSL_E_DISTRO_NOT_FOUND")}
                             << unchanged;
}

// Moves a distribution that has a real file as its disk, then checks the message, the recorded
// location and where the file ended up. The three have to agree, on refused moves too.
void TestSimWsl::move() {
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(QStringList, message);
    QFETCH(QString, after);
    QTemporaryDir work;
    const QString old_place = work.filePath(QStringLiteral("old"));
    SimEnvironment env;
    // Only Debian has a location. Ubuntu and Arch go without one because their rows are refused
    // before any disk is needed.
    env.set_distros({{QStringLiteral("Ubuntu"), QStringLiteral("Running"), 2, true},
                     {QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, false, old_place},
                     {QStringLiteral("Arch"), QStringLiteral("Stopped"), 1, false}});
    QVERIFY(QDir().mkpath(old_place));
    QFile disk(old_place + QStringLiteral("/ext4.vhdx"));
    QVERIFY(disk.open(QIODevice::WriteOnly));
    // Distinct contents show at the end that the file itself was moved and not just created anew
    // in the target.
    disk.write("the disk of Debian\n");
    disk.close();

    const QString folder = work.filePath(target);
    const auto result = run(wsl, {"--manage", name, "--move", folder});
    // The exit code follows from the row: one line is the success message, and two lines are a
    // refusal with its error code, which goes with 255.
    QCOMPARE(result.exit_code, message.size() == 1 ? 0 : 255);
    QVERIFY(result.err.isEmpty());
    QCOMPARE(result.out, utf16le(crlf(message)));
    QStringList places; // each distribution's summary and its folder below the work folder
    for (const SimDistro& d : env.distros()) {
        // For a moved Debian this gives "Debian:Stopped:2@new place/Debian". The path is made
        // relative because the temporary folder has a different name on each run.
        places << summary({d}) + u'@' +
                      (d.location.isEmpty() ? QString()
                                            : QDir(work.path()).relativeFilePath(d.location));
    }
    QCOMPARE(places.join(u' '), after);
    // The disk goes along; a refused move leaves it where it was.
    const bool moved = result.exit_code == 0;
    QCOMPARE(QFile::exists(old_place + QStringLiteral("/ext4.vhdx")), !moved);
    // In the row that moves onto its own disk, the target and the old folder are the same, so the
    // file is there although nothing was moved.
    QCOMPARE(QFile::exists(folder + QStringLiteral("/ext4.vhdx")), moved || target == "old");
    if (moved) {
        QFile moved_disk(folder + QStringLiteral("/ext4.vhdx"));
        QVERIFY(moved_disk.open(QIODevice::ReadOnly));
        QCOMPARE(moved_disk.readAll(), QByteArray("the disk of Debian\n"));
    }
}

void TestSimWsl::set_version_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("after");
    // Converting stops a running distribution, so Ubuntu changes its state as well as its version.
    QTest::newRow("to WSL 1, running: stopped")
        << QStringLiteral("Ubuntu") << QStringLiteral("1") << 0
        << QStringLiteral("*Ubuntu:Stopped:1 Arch:Stopped:1");
    // Typed as "arch" but listed as "Arch". set_version() turns the first letter into a capital
    // before it searches the later listing.
    QTest::newRow("to WSL 2") << QStringLiteral("arch") << QStringLiteral("2") << 0
                              << QStringLiteral("*Ubuntu:Running:2 Arch:Stopped:2");
    // Asking for the version it already has is an error, not a silent success, and the
    // distribution keeps running.
    QTest::newRow("already that version") << QStringLiteral("Ubuntu") << QStringLiteral("2") << 255
                                          << QStringLiteral("*Ubuntu:Running:2 Arch:Stopped:1");
    QTest::newRow("unknown") << QStringLiteral("Fedora") << QStringLiteral("1") << 255
                             << QStringLiteral("*Ubuntu:Running:2 Arch:Stopped:1");
}

// Converts a distribution and checks the stored version and the disk file, which has to appear or
// disappear with it.
void TestSimWsl::set_version() {
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(int, exit_code);
    QFETCH(QString, after);
    QTemporaryDir work;
    SimEnvironment env;
    // Both distributions get a folder in the work directory, so the test can see the disk files.
    env.set_distros(
        {{QStringLiteral("Ubuntu"), QStringLiteral("Running"), 2, true, work.filePath("u")},
         {QStringLiteral("Arch"), QStringLiteral("Stopped"), 1, false, work.filePath("a")}});
    QVERIFY(QDir().mkpath(work.filePath("u")) && QDir().mkpath(work.filePath("a")));
    // Ubuntu starts as version 2 and therefore gets a disk file. Arch starts as version 1 and has
    // none, so each direction of the conversion makes a visible difference.
    QFile ubuntu_disk(work.filePath("u/ext4.vhdx"));
    QVERIFY(ubuntu_disk.open(QIODevice::WriteOnly));
    ubuntu_disk.close();

    const auto result = run(wsl, {"--set-version", name, version});
    QCOMPARE(result.exit_code, exit_code);
    QVERIFY(result.err.isEmpty());
    QCOMPARE(summary(env.distros()), after);
    const QStringList lines = lines_of(result.out);
    if (exit_code == 0) {
        QCOMPARE(result.out,
                 utf16le(crlf({QStringLiteral("For information on key differences with WSL 2 "
                                              "please visit https://aka.ms/wsl2"),
                               QStringLiteral("Conversion in progress, this may take a few "
                                              "minutes."),
                               QStringLiteral("The operation completed successfully. ")})));
        // WSL 2 keeps its files in a virtual disk, WSL 1 in a folder.
        QCOMPARE(QFile::exists(work.filePath("u/ext4.vhdx")), !after.contains("Ubuntu:Stopped:1"));
        // For Arch the disk must exist only after a conversion to version 2. In the row that
        // converts Ubuntu, Arch stays at version 1 and must not get one.
        QCOMPARE(QFile::exists(work.filePath("a/ext4.vhdx")), after.contains("Arch:Stopped:2"));
        // A later listing shows the new version.
        QVERIFY(lines_of(run(wsl, {"-l", "-v"}).out)
                    .join('\n')
                    .contains(QRegularExpression(
                        QStringLiteral("\\b%1\\s+Stopped\\s+%2\\b")
                            .arg(QRegularExpression::escape(name.left(1).toUpper() + name.mid(1)),
                                 version))));
    } else if (name == QLatin1String("Ubuntu")) {
        QCOMPARE(
            lines,
            (QStringList{QStringLiteral("The distribution is already the requested version."),
                         QStringLiteral("Error code: Wsl/Service/WSL_E_VM_MODE_INVALID_STATE")}));
    }
}

// Simulates a release that does not know --manage yet. It answers with its usage text and leaves
// everything alone, which lets a caller detect the missing feature and choose another way.
void TestSimWsl::old_wsl_prints_usage_for_manage() {
    QTemporaryDir work;
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true}});
    env.set_old_wsl(true);
    const auto result = run(wsl, {"--manage", "Debian", "--move", work.filePath("x")});
    QCOMPARE(result.exit_code, 255);
    QVERIFY(result.err.isEmpty());
    const QStringList lines = lines_of(result.out);
    // Says "option" where the newer one says "argument", so a caller that looks for this case has
    // to match the right wording.
    QCOMPARE(lines.value(0), QStringLiteral("Invalid command line option: --manage"));
    QVERIFY(lines.contains(QStringLiteral("Usage: wsl.exe [Argument] [Options...] [CommandLine]")));
    // Puts the decoded lines together again and compares the bytes. This holds only if the last
    // line was ended by CRLF as well and no second blank line follows.
    QCOMPARE(result.out, utf16le(crlf(lines))); // UTF-16LE, every line ended by CRLF
    // The target folder must not be created, and the next check makes sure that no new location is
    // recorded.
    QVERIFY(!QFileInfo::exists(work.filePath("x")));
    QCOMPARE(env.distros().value(0).location, QString());
    // What it knew before still works.
    QCOMPARE(run(wsl, {"--shutdown"}).exit_code, 0);
    // --set-version is older than --manage here and keeps working, so only the one option is
    // missing.
    QCOMPARE(run(wsl, {"--set-version", "Debian", "1"}).exit_code, 0);
}

// Makes an import crash right after it has registered the distribution, then shows that
// unregistering clears up enough for the same import to succeed.
void TestSimWsl::import_fault_after_registering() {
    QTemporaryDir work;
    SimEnvironment env;
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true}});
    const QString archive = work.filePath(QStringLiteral("d.tar"));
    QCOMPARE(run(wsl, {"--export", "Debian", archive}).exit_code, 0);
    const QString folder = work.filePath(QStringLiteral("copy"));
    QVERIFY(QDir().mkpath(folder));

    // The fault fires once. A later import in this test passes the same point again and has to get
    // through.
    simenv::Fault crash;
    crash.crash = true;
    crash.times = 1;
    // A fault belongs to one program and one named point in its work, so the export above and the
    // unregister below are not affected.
    env.set_fault(wsl, QStringLiteral("import-registered"), crash);
    const auto crashed = run(wsl, {"--import", "Copy", folder, archive});
    // Checks for a crash rather than an exit code, because a program that refused the import would
    // also have failed, but with a clean state.
    QVERIFY(crashed.crashed);
    // Left behind half-registered, as a killed import leaves it.
    QCOMPARE(summary(env.distros()), QStringLiteral("*Debian:Stopped:2 Copy:Installing:2"));
    // The location is already recorded, and this is how unregistering later finds the folder to
    // clear.
    QCOMPARE(env.distros().value(1).location, folder);

    // Unregistering takes the distribution and its disk away.
    QCOMPARE(run(wsl, {"--unregister", "Copy"}).exit_code, 0);
    // Uses the same name and the same folder. Either would be refused if the unregister had left
    // the entry or a disk behind.
    QCOMPARE(run(wsl, {"--import", "Copy", folder, archive}).exit_code, 0);
    QVERIFY(QFile::exists(folder + QStringLiteral("/ext4.vhdx")));
    QCOMPARE(run(wsl, {"--unregister", "Copy"}).exit_code, 0);
    // After unregistering a complete import, nothing is left in the folder, so it could be used
    // for another one.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(summary(env.distros()), QStringLiteral("*Debian:Stopped:2"));
}

// This program only records how it was called. A test can then check which folder would have been
// opened without opening a window.
void TestSimWsl::explorer_records_its_arguments() {
    SimEnvironment env;
    // With the C++ escapes resolved, this is \\wsl.localhost\Ubuntu 22.04. The space is there to
    // show that the path arrives as one argument.
    const QString share = QStringLiteral("\\\\wsl.localhost\\Ubuntu 22.04");
    const auto result = run(QStringLiteral("explorer.exe"), {share});
    // A caller must not take a non-zero exit code from this program as a failure.
    QCOMPARE(result.exit_code, 1); // what the real one returns once it handed the folder over
    QCOMPARE(env.calls(QStringLiteral("explorer.exe")),
             QList<QStringList>{(QStringList{QStringLiteral("explorer.exe"), share})});
}

// SimEnvironment changes the environment variables of the whole test process. This checks that its
// destructor puts them back, since otherwise one test would affect the next.
void TestSimWsl::environment_lifetime() {
    // Both values are read before the environment is created, to have something to compare with
    // after the inner scope ends.
    const QByteArray path_before = qgetenv("PATH");
    const bool ksim_before = qEnvironmentVariableIsSet("KSIM_DIR");
    QString state_dir;
    {
        SimEnvironment env;
        state_dir = env.state_dir();
        // Child processes inherit KSIM_DIR, and it leads them to the same state that the test
        // works on.
        QCOMPARE(qEnvironmentVariable("KSIM_DIR"), state_dir);
        // Compares the folders, to make sure that the substitute is found first on the PATH and
        // not a real wsl.exe that may be installed.
        QCOMPARE(QFileInfo(QStandardPaths::findExecutable(wsl)).absolutePath(),
                 QFileInfo(env.sim_bin_dir()).absoluteFilePath());

        // Hiding simulates a program that is not installed. It has to affect only the one named,
        // so usbipd.exe must still be found and must still run.
        env.hide_program(wsl);
        QVERIFY(QStandardPaths::findExecutable(wsl).isEmpty());
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("usbipd.exe")).isEmpty());
        QCOMPARE(run(QStringLiteral("usbipd.exe"), {"list"}).exit_code, 0);
        env.show_program(wsl);
        QVERIFY(!QStandardPaths::findExecutable(wsl).isEmpty());
        // Left hidden when the scope ends, so the checks below also cover an environment that is
        // destroyed in that condition.
        env.hide_program(QStringLiteral("powershell.exe"));
    }
    // env has been destroyed at the brace above, so this is the PATH after its clean-up.
    QCOMPARE(qgetenv("PATH"), path_before);
    // Restoring also means removing the variable if it was not set before, rather than leaving it
    // empty.
    QCOMPARE(qEnvironmentVariableIsSet("KSIM_DIR"), ksim_before);
    // The state folder is deleted together with the environment, so anything a test wants to keep
    // has to be read before that.
    QVERIFY(!QFileInfo::exists(state_dir));
}

// No display is needed, as the tests run under QCoreApplication. The .moc include has to follow
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSimWsl)
#include "test_sim_wsl.moc"
