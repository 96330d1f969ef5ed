// The substitute wsl.exe's newer options (2.4.4 to 2.6) as a process: install with a name, a
// place and a disk size, .wsl files, export formats, disk images, the disk's size limit, the
// default user, --help and --version; and an older wsl.exe that knows none of them.

#include "sim_test_helpers.h"
#include "support/sim_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using simenv::SimDistro;
using simenv::SimEnvironment;
using simtest::from_utf16le;
using simtest::run;

namespace {

// Runs the substitute wsl.exe as a process against a simulated set of distributions and compares
// its exit code, its output and the distributions it leaves behind. Tests set up a SimEnvironment
// first, call run, decode the UTF-16 output into lines with lines_of, and then read the
// environment back. Most cases are table rows: a _data slot fills them and the slot of the same
// name runs once for each row. Rows that change a distribution state the expected result as a
// variation of one fixed summary text, so four, summary and that text must stay in step.
const QString wsl = QStringLiteral("wsl.exe");

// Splitting text that ends in CRLF leaves one empty piece at the end, which is dropped:
// "a\r\nb\r\n" gives a and b. Empty output gives an empty list. Only one piece goes, so a blank
// line printed last by the program still shows up in the comparison.
QStringList lines_of(const QByteArray& out) {
    QStringList lines = from_utf16le(out).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/// name:state:limit GB:default user, one per distribution.
QString summary(const QList<SimDistro>& distros) {
    // The first arg call fills %1 and %2 together, the next two take the lowest marker left, %3
    // and then %4. The order of the calls must therefore follow the order of the fields. A sparse
    // disk or the WSL version does not show up here.
    QStringList parts;
    for (const SimDistro& d : distros) {
        parts << QStringLiteral("%1:%2:%3:%4")
                     .arg(d.name, d.state)
                     .arg(d.disk_limit_gb)
                     .arg(d.default_user);
    }
    return parts.join(QLatin1Char(' '));
}

// One distribution for each case that --resize tells apart: stopped WSL 2, running WSL 2, WSL 1,
// and a sparse disk. Fields not set here keep the defaults of SimDistro, and the tests count on
// these being Stopped, 1024 GB and "user".
QList<SimDistro> four() {
    SimDistro sparse{QStringLiteral("Sparse")};
    sparse.sparse = true;
    return {{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true},
            {QStringLiteral("Ubuntu"), QStringLiteral("Running"), 2},
            {QStringLiteral("Arch"), QStringLiteral("Stopped"), 1},
            sparse};
}

// What summary gives for four() before any command has run. It is written out by hand, so a change
// to the names, the order or the defaults there has to be made here too.
const QString unchanged = QStringLiteral("Debian:Stopped:1024:user Ubuntu:Running:1024:user "
                                         "Arch:Stopped:1024:user Sparse:Stopped:1024:user");
// The space at the end is part of the expected line, as lines are compared whole and untrimmed.
const QString completed = QStringLiteral("The operation completed successfully. ");

/// Writes a .wsl file: a tar of a small root, with `conf` as its wsl-distribution.conf
/// unless empty.
bool write_wsl_file(const QString& work, const QString& path, const QByteArray& conf) {
    const QString root = QDir(work).filePath(QStringLiteral("root"));
    // A root left by an earlier call in the same work folder would put its old conf into the new
    // archive, so it goes first. mkpath then creates both root and etc.
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/etc"));
    QFile release(root + QStringLiteral("/etc/os-release"));
    if (!release.open(QIODevice::WriteOnly) || release.write("NAME=Rocky\n") < 0)
        return false;
    // Closing flushes the buffered text to disk; make_archive reads the file by its path and could
    // otherwise pack it empty.
    release.close();
    if (!conf.isEmpty()) {
        // This file is closed by its destructor at the end of the block, which also comes before
        // the archive is made.
        QFile file(root + QStringLiteral("/etc/wsl-distribution.conf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(conf) < 0)
            return false;
    }
    return simenv::make_archive(root, path);
}

} // namespace

// Each test function builds its own SimEnvironment, and for table tests that means one per row, so
// no row sees what another one changed.
class TestSimWslNewer : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void help_names_what_it_knows();
    void install_with_options_data();
    void install_with_options();
    void install_from_file_data();
    void install_from_file();
    void export_formats_and_disk_images();
};

// Each row is one command line with what it must print and leave behind. The args go to wsl.exe as
// they stand, and all rows start from the distributions of four().
void TestSimWslNewer::answers_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("older");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QStringList>("out"); // empty: not compared (usage texts)
    // Checked in every row, also where out is empty. It is empty itself where nothing is expected
    // on standard output.
    QTest::addColumn<QString>("first_line");
    QTest::addColumn<QByteArray>("err");
    // The summary once the command has ended. Refused commands expect the unchanged text, which
    // shows that they touched nothing.
    QTest::addColumn<QString>("after");

    const QStringList in_use{
        QStringLiteral("The operation could not be completed because the vhdx is currently in "
                       "use. To force WSL to stop use: wsl.exe --shutdown"),
        QStringLiteral("Error code: Wsl/Service/ResizeDistro/WSL_E_DISTRO_NOT_STOPPED")};
    // The lower-case "debian" must find Debian, so names match without regard to case. Only its
    // limit moves, from 1024 to 256.
    QTest::newRow("resize") << QStringList{"--manage", "debian", "--resize", "256GB"} << false << 0
                            << QStringList{completed} << completed << QByteArray()
                            << QString(unchanged).replace(QStringLiteral("Debian:Stopped:1024"),
                                                          QStringLiteral("Debian:Stopped:256"));
    // Limits are kept in GB, so 2TB has to come back as 2 * 1024 = 2048.
    QTest::newRow("resize, in TB")
        << QStringList{"--manage", "Debian", "--resize", "2TB"} << false << 0
        << QStringList{completed} << completed << QByteArray()
        << QString(unchanged).replace(QStringLiteral("Debian:Stopped:1024"),
                                      QStringLiteral("Debian:Stopped:2048"));
    QTest::newRow("resize, running")
        << QStringList{"--manage", "Ubuntu", "--resize", "256GB"} << false << 255 << in_use
        << in_use.first() << QByteArray() << unchanged;
    QTest::newRow("resize, WSL 1")
        << QStringList{"--manage", "Arch", "--resize", "256GB"} << false << 255
        << QStringList{QStringLiteral("This operation is only supported by WSL2."),
                       QStringLiteral("Error code: Wsl/Service/WSL_E_WSL2_NEEDED")}
        << QStringLiteral("This operation is only supported by WSL2.") << QByteArray() << unchanged;
    const QString sparse_text = QStringLiteral(
        "The requested operation cannot be completed due to virtual disk system limitations. "
        "The virtual hard disk file must be an uncompressed and unencrypted file and cannot be a "
        "sparse file.");
    // This refusal is a single line, with no "Error code:" line after it, unlike the other resize
    // errors.
    QTest::newRow("resize, sparse")
        << QStringList{"--manage", "Sparse", "--resize", "256GB"} << false << 255
        << QStringList{sparse_text} << sparse_text << QByteArray() << unchanged;
    QTest::newRow("resize, bad size")
        << QStringList{"--manage", "Debian", "--resize", "lots"} << false << 255
        << QStringList{QStringLiteral("Invalid size: lots"),
                       QStringLiteral("Error code: Wsl/E_INVALIDARG")}
        << QStringLiteral("Invalid size: lots") << QByteArray() << unchanged;
    // Setting the user starts the distribution, so the replaced part covers the state as well as
    // the user: Stopped becomes Running and user becomes root.
    QTest::newRow("default user: it starts")
        << QStringList{"--manage", "Debian", "--set-default-user", "root"} << false << 0
        << QStringList{completed} << completed << QByteArray()
        << QString(unchanged).replace(QStringLiteral("Debian:Stopped:1024:user"),
                                      QStringLiteral("Debian:Running:1024:root"));
    // id's own words on its own stream, its own exit code, no WSL error code.
    QTest::newRow("default user, unknown")
        << QStringList{"--manage", "Debian", "--set-default-user", "bob"} << false << 1
        << QStringList{} << QString() << QByteArray("/usr/bin/id: 'bob': no such user\n")
        << QString(unchanged).replace(QStringLiteral("Debian:Stopped"),
                                      QStringLiteral("Debian:Running"));
    // Only the first line is pinned here; the full list of versions is compared in the German case
    // of the help test.
    QTest::newRow("version, English")
        << QStringList{"--version"} << false << 0 << QStringList{}
        << QStringLiteral("WSL version: 2.6.1.0") << QByteArray() << unchanged;
    // The older program already stops at --manage, so the message names that and not --resize.
    QTest::newRow("older: resize")
        << QStringList{"--manage", "Debian", "--resize", "256GB"} << true << 255 << QStringList{}
        << QStringLiteral("Invalid command line option: --manage") << QByteArray() << unchanged;
    QTest::newRow("older: default user")
        << QStringList{"--manage", "Debian", "--set-default-user", "root"} << true << 255
        << QStringList{} << QStringLiteral("Invalid command line option: --manage") << QByteArray()
        << unchanged;
    // The older program does know --export, so here the complaint is about --format, the first
    // option that is new to it.
    QTest::newRow("older: export format")
        << QStringList{"--export", "Debian", "d.tar.xz", "--format", "tar.xz"} << true << 255
        << QStringList{} << QStringLiteral("Invalid command line option: --format") << QByteArray()
        << unchanged;
    QTest::newRow("older: install with a name")
        << QStringList{"--install", "Debian", "--name", "Mine"} << true << 255 << QStringList{}
        << QStringLiteral("Invalid command line option: --name") << QByteArray() << unchanged;
    QTest::newRow("older: from a file")
        << QStringList{"--install", "--from-file", "x.wsl"} << true << 255 << QStringList{}
        << QStringLiteral("Invalid command line option: --from-file") << QByteArray() << unchanged;
    QTest::newRow("older: version")
        << QStringList{"--version"} << true << 0 << QStringList{}
        << QStringLiteral("WSL version: 2.0.14.0") << QByteArray() << unchanged;
}

// Sets the distributions and the program's age before the run, since the answer depends on both. A
// failed QCOMPARE leaves the function, so the first mismatch ends the row.
void TestSimWslNewer::answers() {
    QFETCH(QStringList, args);
    QFETCH(bool, older);
    QFETCH(int, exit_code);
    QFETCH(QStringList, out);
    QFETCH(QString, first_line);
    QFETCH(QByteArray, err);
    QFETCH(QString, after);
    SimEnvironment env;
    env.set_distros(four());
    env.set_old_wsl(older);
    const auto result = run(wsl, args);
    QCOMPARE(result.exit_code, exit_code);
    QCOMPARE(result.err, err);
    const QStringList lines = lines_of(result.out);
    if (!out.isEmpty())
        QCOMPARE(lines, out);
    // value(0) gives an empty string for an empty list, which is what the row with the unknown
    // user expects; indexing would be out of range there.
    QCOMPARE(lines.value(0), first_line);
    // A refused option must also bring the usage text. One line of it stands for the whole, which
    // is why these rows leave out empty.
    if (first_line.startsWith(QLatin1String("Invalid command line option")))
        QVERIFY(lines.contains(QStringLiteral("Usage: wsl.exe [Argument] [Options...] "
                                              "[CommandLine]")));
    QCOMPARE(summary(env.distros()), after);
}

// Checks the same list of options in both directions: all present in the newer help, all absent
// from the older one. One environment serves the whole test and is switched between runs.
void TestSimWslNewer::help_names_what_it_knows() {
    SimEnvironment env;
    const QStringList newer_options{"--manage",    "--resize",    "--set-default-user",
                                    "--from-file", "--name",      "--location",
                                    "--vhd-size",  "--fixed-vhd", "--format"};
    const auto newer = run(wsl, {"--help"});
    QCOMPARE(newer.exit_code, 255); // wsl.exe --help ends with -1
    const QString newer_text = from_utf16le(newer.out);
    for (const QString& option : newer_options)
        QVERIFY2(newer_text.contains(option), qPrintable(option));

    env.set_old_wsl(true);
    const auto older = run(wsl, {"--help"});
    QCOMPARE(older.exit_code, 255);
    const QString older_text = from_utf16le(older.out);
    // Guards the loop below: with empty output every "does not contain" check would pass.
    QVERIFY(older_text.contains(QLatin1String("--export")));
    for (const QString& option : newer_options)
        QVERIFY2(!older_text.contains(option), qPrintable(option));

    // Back to the newer program, as the older one would report 2.0.14.0. The language is set only
    // now, so the help texts above were read in the default one.
    env.set_old_wsl(false);
    env.set_language(QStringLiteral("de"));
    QCOMPARE(
        lines_of(run(wsl, {"--version"}).out),
        (QStringList{"WSL-Version: 2.6.1.0", "Kernelversion: 6.6.87.2-1", "WSLg-Version: 1.0.66",
                     "MSRDC-Version: 1.2.6353", "Direct3D-Version: 1.611.1-81528511",
                     "DXCore-Version: 10.0.26100.1-240331-1435.ge-release",
                     "Windows-Version: 10.0.26100.4652"}));
}

// The options are added after "--install Debian". {work} stands for the row's temporary folder,
// which does not exist yet when the table is built.
void TestSimWslNewer::install_with_options_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("last_line");
    QTest::addColumn<QString>("installed"); // name:limit:fixed:in the place; empty: none
    // The space in "deb 2" makes the row also check that a path with a space arrives as one
    // argument.
    QTest::newRow("name, place, size, fixed")
        << QStringList{"--name",     "Deb-2", "--location",  "{work}/deb 2",
                       "--vhd-size", "40GB",  "--fixed-vhd", "--no-launch"}
        << 0
        << QStringLiteral("Distribution successfully installed. It can be launched via "
                          "'wsl.exe -d Deb-2'")
        << QStringLiteral("Deb-2:40:true:true");
    // Debian is already there, and a name that differs only in case counts as taken.
    QTest::newRow("name taken") << QStringList{"--name", "debian"} << 255
                                << QStringLiteral(
                                       "Error code: Wsl/InstallDistro/ERROR_ALREADY_EXISTS")
                                << QString();
    QTest::newRow("fixed without size")
        << QStringList{"--name", "Deb-2", "--fixed-vhd"} << 255
        << QStringLiteral("Error code: Wsl/E_INVALIDARG") << QString();
    QTest::newRow("bad size") << QStringList{"--name", "Deb-2", "--vhd-size", "0GB"} << 255
                              << QStringLiteral("Error code: Wsl/E_INVALIDARG") << QString();
    // The test puts an ext4.vhdx into this folder before the run, and that file is what blocks the
    // install.
    QTest::newRow("place in use") << QStringList{"--name", "Deb-2", "--location", "{work}/used"}
                                  << 255
                                  << QStringLiteral(
                                         "Error code: Wsl/InstallDistro/Service/RegisterDistro/"
                                         "ERROR_FILE_EXISTS")
                                  << QString();
}

void TestSimWslNewer::install_with_options() {
    QFETCH(QStringList, options);
    QFETCH(int, exit_code);
    QFETCH(QString, last_line);
    QFETCH(QString, installed);
    QTemporaryDir work;
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("used"))));
    // An empty file is enough, since its presence is what matters and not its content.
    QFile used(work.filePath(QStringLiteral("used/ext4.vhdx")));
    QVERIFY(used.open(QIODevice::WriteOnly));
    used.close();
    SimEnvironment env;
    env.set_install_delay_ms(0);
    env.set_distros({{QStringLiteral("Debian"), QStringLiteral("Stopped"), 2, true}});
    // QFETCH made a local copy of the list, so filling in the folder does not alter the table.
    for (QString& option : options)
        option.replace(QStringLiteral("{work}"), work.path());
    const auto result = run(wsl, QStringList{"--install", "Debian"} + options);
    QCOMPARE(result.exit_code, exit_code);
    // With no output the index is -1, for which value gives an empty string, so the check fails
    // instead of crashing.
    QCOMPARE(lines_of(result.out).value(lines_of(result.out).size() - 1), last_line);
    const QList<SimDistro> after = env.distros();
    // Debian was there from the start: a refused install leaves 1 distribution, a successful one
    // makes 2.
    QCOMPARE(after.size(), installed.isEmpty() ? 1 : 2);
    if (!installed.isEmpty()) {
        const SimDistro& d = after.last();
        // The last field looks in "deb 2", the folder named by the one successful row. A new
        // successful row with another place would get false here.
        QCOMPARE(QStringLiteral("%1:%2:%3:%4")
                     .arg(d.name)
                     .arg(d.disk_limit_gb)
                     .arg(d.fixed_disk ? "true" : "false")
                     .arg(QFileInfo::exists(work.filePath(QStringLiteral("deb 2/ext4.vhdx")))
                              ? "true"
                              : "false"),
                 installed);
        // The download line shows the catalogue's long title, not the name chosen with --name.
        QCOMPARE(lines_of(result.out).value(0), QStringLiteral("Downloading: Debian GNU/Linux"));
    }
}

void TestSimWslNewer::install_from_file_data() {
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("last_line");
    QTest::addColumn<QString>("installed"); // empty: none
    // The name comes from defaultName in the conf, and the command entry beside it must not
    // disturb that.
    QTest::newRow("its own name")
        << QByteArray("[oobe]\ncommand = /etc/oobe.sh\ndefaultName = Rocky-9\n")
        << QStringList{"--no-launch"} << 0
        << QStringLiteral("Distribution successfully installed. It can be launched via "
                          "'wsl.exe -d Rocky-9'")
        << QStringLiteral("Rocky-9");
    // Both names are available here; the one from --name must win in the message and in the list.
    QTest::newRow("a chosen name over its own")
        << QByteArray("[oobe]\ndefaultName = \"Rocky-9\"\n")
        << QStringList{"--name", "Mine", "--location", "{work}/mine", "--no-launch"} << 0
        << QStringLiteral("Distribution successfully installed. It can be launched via "
                          "'wsl.exe -d Mine'")
        << QStringLiteral("Mine");
    // Without --no-launch the last line is about launching, not about how to launch it later.
    QTest::newRow("no conf, a chosen name")
        << QByteArray() << QStringList{"--name", "Plain"} << 0
        << QStringLiteral("Launching Plain...") << QStringLiteral("Plain");
    // The file is called "Rocky 9.wsl", yet its name is not taken as a fallback: the install is
    // refused.
    QTest::newRow("no conf, no name")
        << QByteArray() << QStringList{} << 255
        << QStringLiteral("This distribution doesn't contain a default name. Use --name to chose "
                          "the distribution name.")
        << QString();
    // A distribution comes either from the catalogue or from a file, so naming both is an invalid
    // argument.
    QTest::newRow("with a catalogue name too")
        << QByteArray() << QStringList{"Debian"} << 255
        << QStringLiteral("Error code: Wsl/E_INVALIDARG") << QString();
}

// Packs a fresh .wsl file with the row's conf, installs it into an environment given no
// distributions, and then checks the list and the files on disk. Refused rows stop after the
// count, which must be 0.
void TestSimWslNewer::install_from_file() {
    QFETCH(QByteArray, conf);
    QFETCH(QStringList, options);
    QFETCH(int, exit_code);
    QFETCH(QString, last_line);
    QFETCH(QString, installed);
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("Rocky 9.wsl"));
    QVERIFY(write_wsl_file(work.path(), file, conf));
    SimEnvironment env;
    for (QString& option : options)
        option.replace(QStringLiteral("{work}"), work.path());
    const auto result = run(wsl, QStringList{"--install", "--from-file", file} + options);
    QCOMPARE(result.exit_code, exit_code);
    const QStringList lines = lines_of(result.out);
    QCOMPARE(lines.value(lines.size() - 1), last_line);
    const QList<SimDistro> after = env.distros();
    QCOMPARE(after.size(), installed.isEmpty() ? 0 : 1);
    if (installed.isEmpty())
        return;
    QCOMPARE(lines.value(0), QStringLiteral("Installing: ") + file);
    QCOMPARE(after.first().name, installed);
    // Holds for the row that launches too: Plain is Stopped again once wsl.exe has ended.
    QCOMPARE(after.first().state, QStringLiteral("Stopped"));
    // Its files are the file's own.
    QVERIFY(QFileInfo::exists(env.state_dir() + QStringLiteral("/distros/") + installed +
                              QStringLiteral("/etc/os-release")));
    // The staging folder must be gone after a successful install.
    QVERIFY(!QFileInfo::exists(env.state_dir() + QStringLiteral("/staging")));
}

// One long sequence in which the order matters: the disk exported in the middle is the one
// imported at the end.
void TestSimWslNewer::export_formats_and_disk_images() {
    QTemporaryDir work;
    SimEnvironment env;
    env.set_distros(four());
    // The format serves as both the file extension and the value of --format, so the two always
    // agree.
    for (const char* format : {"tar.gz", "tar.xz"}) {
        const QString archive = work.filePath(QStringLiteral("d.") + QLatin1String(format));
        QCOMPARE(run(wsl, {"--export", "Debian", archive, "--format", format}).exit_code, 0);
        QVERIFY(QFileInfo(archive).size() > 0);
    }
    // A disk only under its extension, and only a WSL 2 one.
    const auto wrong_name =
        run(wsl, {"--export", "Debian", work.filePath(QStringLiteral("d.tar")), "--format", "vhd"});
    QCOMPARE(wrong_name.exit_code, 255);
    QCOMPARE(lines_of(wrong_name.out),
             QStringList{QStringLiteral("The specified file must have the .vhdx file extension.")});
    // Arch is WSL 1 and the file has the right extension, so only the version can be the reason
    // for the refusal.
    QCOMPARE(
        run(wsl, {"--export", "Arch", work.filePath(QStringLiteral("a.vhdx")), "--format", "vhd"})
            .exit_code,
        255);
    const QString disk = work.filePath(QStringLiteral("d.vhdx"));
    QCOMPARE(run(wsl, {"--export", "Debian", disk, "--format", "vhd"}).exit_code, 0);

    // Imported as a disk with --vhd only.
    const QString folder = work.filePath(QStringLiteral("copy"));
    QVERIFY(QDir().mkpath(folder));
    // The second import uses the same name and folder, so this refused one must leave nothing
    // behind that would block it.
    const auto as_archive = run(wsl, {"--import", "Copy", folder, disk});
    QCOMPARE(as_archive.exit_code, 255);
    QCOMPARE(lines_of(as_archive.out),
             QStringList{QStringLiteral("This looks like a VHDX file. Use --vhd to import a VHDX "
                                        "instead of a tar.")});
    QCOMPARE(run(wsl, {"--import", "Copy", folder, disk, "--vhd"}).exit_code, 0);
    QVERIFY(QFileInfo(folder + QStringLiteral("/ext4.vhdx")).size() > 0);
    // An imported distribution is expected at the end of the list, after the four that were set.
    QCOMPARE(env.distros().last().name, QStringLiteral("Copy"));
    QCOMPARE(env.distros().last().state, QStringLiteral("Stopped"));
}

// Supplies main with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSimWslNewer)
#include "test_sim_wsl_newer.moc"
