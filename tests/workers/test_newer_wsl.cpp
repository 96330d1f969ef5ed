// What a newer wsl.exe offers, read as plain functions: the options its usage text names (the
// substitute's, new and old), the kinds of file an export goes to, and the versions its
// --version prints in any language; the two workers that read them against the substitute.

#include "app/workers/archive_kinds.h"
#include "app/workers/versions.h"
#include "app/workers/wsl_capabilities.h"
#include "app/workers/wsl_worker.h"

#include "worker_fixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kelvane;
using wsl::ArchiveKind;
using wsl::Feature;

// Feeds command results, typed by hand or taken from the substitute programs, to the parsers of
// usage and version texts and compares what they give. Qt Test runs each slot once for every row
// that its _data slot adds, and QFETCH reads the row's columns. Capabilities, parsed or filled in
// by hand, decide which archive kinds an export or import offers. The last test runs whole workers
// to their end and reads their results from signal spies. The declaration below lets ArchiveKind
// be a column.
Q_DECLARE_METATYPE(kelvane::wsl::ArchiveKind)

namespace {

// Builds the result of a command that ran to its end, whatever its exit code. Rows for a missing
// program or a time-out need another RunStatus, so they spell out the CommandResult.
CommandResult ran(int exit_code, const QString& out, const QString& err = {}) {
    return {exit_code, out, err, RunStatus::finished};
}

// Runs the help command anew on each call, so a change made to `env` between two calls shows in
// the second result.
wsl::Capabilities capabilities_of(const simenv::SimEnvironment& env) {
    (void)env; // keeps the substitute on PATH while it runs
    return wsl::parse_capabilities(
        workertest::run_on_thread([] { return run_command(wsl::read_help(), OnQuit::abandon); }));
}

QString shown(const QList<VersionLine>& lines) {
    QStringList parts;
    for (const VersionLine& line : lines)
        parts << line.label + u'|' + line.value;
    return parts.join(u" / ");
}

} // namespace

class TestNewerWsl : public QObject {
    Q_OBJECT
private slots:
    void capabilities_of_new_and_old_wsl();
    void capabilities_of_other_answers_data();
    void capabilities_of_other_answers();
    void export_target_data();
    void export_target();
    void kinds_offered();
    void wsl_version_data();
    void wsl_version();
    void usbipd_version_data();
    void usbipd_version();
    void workers_report_once();
};

void TestNewerWsl::capabilities_of_new_and_old_wsl() {
    simenv::SimEnvironment env;
    const wsl::Capabilities newer = capabilities_of(env);
    // Checked before the loop, because capabilities that were not read offer features too: without
    // this line a failed read could pass as a new wsl.exe.
    QVERIFY(newer.read);
    // The message carries the feature's number, since the line alone would not tell which turn of
    // the loop failed.
    for (Feature feature :
         {Feature::install_options, Feature::install_from_file, Feature::export_formats,
          Feature::import_disk, Feature::move, Feature::resize_disk, Feature::default_user})
        QVERIFY2(newer.has(feature), qPrintable(QString::number(int(feature))));

    env.set_old_wsl(true);
    const wsl::Capabilities older = capabilities_of(env);
    QVERIFY(older.read);
    // Shows that the old usage text was really taken apart. An empty set of options would satisfy
    // the loop of missing features below just as well.
    QVERIFY(older.options.contains(u"--export"_qs));
    QVERIFY(older.has(Feature::import_disk)); // --vhd is older than --manage
    for (Feature feature :
         {Feature::install_options, Feature::install_from_file, Feature::export_formats,
          Feature::move, Feature::resize_disk, Feature::default_user})
        QVERIFY2(!older.has(feature), qPrintable(QString::number(int(feature))));
}

// `read` tells whether the answer counts as a usage text. The exit code cannot decide it: the
// sentence row and the German row both end with -1, and only the second is read.
void TestNewerWsl::capabilities_of_other_answers_data() {
    QTest::addColumn<CommandResult>("result");
    QTest::addColumn<bool>("read");
    QTest::newRow("no wsl.exe") << CommandResult{-1, QString(), u"wsl.exe not found"_qs,
                                                 RunStatus::not_found}
                                << false;
    QTest::newRow("timed out") << CommandResult{-1, QString(), u"Command timed out"_qs,
                                                RunStatus::timed_out}
                               << false;
    // Here --help stands at the end of a sentence. In the German usage below, the options stand at
    // the start of their indented lines.
    QTest::newRow("a sentence naming an option")
        << ran(-1, u"Invalid command line option: --help"_qs) << false;
    // Options are never translated: a German usage text is read like the English one.
    QTest::newRow("German usage")
        << ran(-1, u"Verwendung: wsl.exe [Argument]\r\n    --list, -l [Optionen]\r\n        "
                   "Listet Verteilungen auf.\r\n    --manage <Distro> <Optionen...>\r\n"_qs)
        << true;
    // 1 << 20 makes 1,048,576 characters in a single line, with no option to find.
    QTest::newRow("a flood without options") << ran(-1, QString(1 << 20, u'x')) << false;
}

// The one row that is read names --list and --manage but no resizing, so resize_disk must be
// missing there: --manage by itself does not stand for it.
void TestNewerWsl::capabilities_of_other_answers() {
    QFETCH(CommandResult, result);
    QFETCH(bool, read);
    const wsl::Capabilities capabilities = wsl::parse_capabilities(result);
    QCOMPARE(capabilities.read, read);
    // What was not read offers everything: a refusal still asks for an update.
    if (!read)
        QVERIFY(capabilities.has(Feature::resize_disk));
    else
        QVERIFY(!capabilities.has(Feature::resize_disk));
}

void TestNewerWsl::export_target_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("formats");
    QTest::addColumn<QString>("target");
    QTest::addColumn<ArchiveKind>("kind");
    const QString tar = wsl::filter_of(ArchiveKind::tar);
    const QString gz = wsl::filter_of(ArchiveKind::tar_gz);
    const QString disk = wsl::filter_of(ArchiveKind::vhdx);
    const QString all = u"All Files (*)"_qs;
    QTest::newRow("tar, as typed") << u"u.tar"_qs << tar << true << u"u.tar"_qs << ArchiveKind::tar;
    // The extension is recognised in capitals too, and the path keeps the spelling it was typed
    // with.
    QTest::newRow("typed extension wins")
        << u"u.TAR.XZ"_qs << tar << true << u"u.TAR.XZ"_qs << ArchiveKind::tar_xz;
    // The filter adds its whole double extension: "backup" becomes "backup.tar.gz".
    QTest::newRow("filter's extension appended")
        << u"backup"_qs << gz << true << u"backup.tar.gz"_qs << ArchiveKind::tar_gz;
    QTest::newRow("disk by its filter")
        << u"D:\\my disks\\u"_qs << disk << true << u"D:\\my disks\\u.vhdx"_qs << ArchiveKind::vhdx;
    // Tar is the exception among the filters: it adds nothing to a name without an extension.
    QTest::newRow("no extension, tar filter: as typed")
        << u"backup"_qs << tar << true << u"backup"_qs << ArchiveKind::tar;
    QTest::newRow("all files: a tar as typed")
        << u"u.zip"_qs << all << true << u"u.zip"_qs << ArchiveKind::tar;
    // Without --format, tar_gz is not among the offered kinds, so the extension decides nothing:
    // the name stays and the file is a plain tar.
    QTest::newRow("older wsl.exe: .tar.gz is only a name")
        << u"u.tar.gz"_qs << tar << false << u"u.tar.gz"_qs << ArchiveKind::tar;
}

void TestNewerWsl::export_target() {
    QFETCH(QString, path);
    QFETCH(QString, filter);
    QFETCH(bool, formats);
    QFETCH(QString, target);
    QFETCH(ArchiveKind, kind);
    wsl::Capabilities capabilities;
    // Needed for the `formats` column to count: capabilities that were not read would offer the
    // compressed kinds in every row.
    capabilities.read = true;
    capabilities.options = {u"--list"_qs};
    if (formats)
        capabilities.options << u"--format"_qs;
    // The `true` says that the distribution has a disk, which lets vhdx be among the kinds where
    // --format is known.
    const auto [got_path, got_kind] =
        wsl::export_target(path, filter, wsl::export_kinds(capabilities, true));
    QCOMPARE(got_path, target);
    QCOMPARE(got_kind, kind);
}

void TestNewerWsl::kinds_offered() {
    wsl::Capabilities older;
    older.read = true;
    // --vhd without --format: the disk can be imported, but an export still offers tar alone.
    older.options = {u"--list"_qs, u"--vhd"_qs};
    QCOMPARE(wsl::export_kinds(older, true), QList<ArchiveKind>{ArchiveKind::tar});
    QCOMPARE(wsl::import_kinds(older),
             (QList<ArchiveKind>{ArchiveKind::tar, ArchiveKind::tar_gz, ArchiveKind::tar_xz,
                                 ArchiveKind::vhdx}));
    // Left as constructed, it counts as not read, so no kind is held back for want of an option.
    const wsl::Capabilities unread;
    // A WSL 1 distribution has no disk to export.
    QCOMPARE(wsl::export_kinds(unread, false),
             (QList<ArchiveKind>{ArchiveKind::tar, ArchiveKind::tar_gz, ArchiveKind::tar_xz}));
    // Two semicolons separate the filters in the form that Qt's file dialogs take; the entry for
    // all files comes last.
    QCOMPARE(wsl::export_filters(wsl::export_kinds(unread, true)),
             u"TAR Archive (*.tar);;Gzip-compressed TAR Archive (*.tar.gz);;XZ-compressed TAR "
             "Archive (*.tar.xz);;Virtual Hard Disk (*.vhdx);;All Files (*)"_qs);
    QCOMPARE(wsl::import_kind_of(u"C:\\x\\Rocky.WSL"_qs), ArchiveKind::wsl);
    // An extension that belongs to no known kind falls back to tar.
    QCOMPARE(wsl::import_kind_of(u"backup.tar.bz2"_qs), ArchiveKind::tar);
}

// `expected` is written in the form that shown() gives; an empty string means that no line was
// accepted.
void TestNewerWsl::wsl_version_data() {
    QTest::addColumn<CommandResult>("result");
    QTest::addColumn<QString>("expected");
    // Values keep what follows the number, as in 1.611.1-81528511, while the carriage return
    // before each line feed must not end up in them.
    const QString english = u"WSL version: 2.6.1.0\r\nKernel version: 6.6.87.2-1\r\nWSLg version: "
                            "1.0.66\r\nMSRDC version: 1.2.6353\r\nDirect3D version: "
                            "1.611.1-81528511\r\nDXCore version: "
                            "10.0.26100.1-240331-1435.ge-release\r\nWindows version: "
                            "10.0.26100.4652"_qs;
    QTest::newRow("English")
        << ran(0, english)
        << u"WSL version:|2.6.1.0 / Kernel version:|6.6.87.2-1 / WSLg version:|1.0.66 / MSRDC "
           "version:|1.2.6353 / Direct3D version:|1.611.1-81528511 / DXCore "
           "version:|10.0.26100.1-240331-1435.ge-release / Windows version:|10.0.26100.4652"_qs;
    QTest::newRow("German, two lines")
        << ran(0, u"WSL-Version: 1.0.3.0\r\nKernelversion: 5.15.79.1\r\n"_qs)
        << u"WSL-Version:|1.0.3.0 / Kernelversion:|5.15.79.1"_qs;
    QTest::newRow("Spanish") << ran(0, u"Versión de WSL: 2.0.5.0"_qs)
                             << u"Versión de WSL:|2.0.5.0"_qs;
    // The label runs up to and including the colon, so the space before it stays in the label.
    QTest::newRow("French, a space before the colon")
        << ran(0, u"Version WSL : 2.0.5.0"_qs) << u"Version WSL :|2.0.5.0"_qs;
    QTest::newRow("inbox wsl.exe: its usage")
        << ran(-1, u"Usage: wsl.exe [Argument] [Options...] [CommandLine]"_qs) << QString();
    // The first line decides for the whole answer: the second would be a good version line, yet
    // the result is empty.
    QTest::newRow("no version on the first line")
        << ran(0, u"Copyright (c) Microsoft Corporation.\r\nWSL version: 2.6.1.0"_qs) << QString();
    QTest::newRow("missing") << CommandResult{-1, QString(), u"wsl.exe not found"_qs,
                                              RunStatus::not_found}
                             << QString();
    // Forty equal lines go in and twelve come out, which bounds the list however long the answer
    // is.
    QTest::newRow("flood: cut at twelve lines") << ran(0, QStringList(40, u"v: 1.2"_qs).join(u"\n"))
                                                << QStringList(12, u"v:|1.2"_qs).join(u" / ");
}

void TestNewerWsl::wsl_version() {
    QFETCH(CommandResult, result);
    QFETCH(QString, expected);
    QCOMPARE(shown(wsl::parse_version(result)), expected);
}

void TestNewerWsl::usbipd_version_data() {
    QTest::addColumn<CommandResult>("result");
    QTest::addColumn<QString>("expected"); // empty: none
    QTest::newRow("release") << ran(0, u"5.3.0\r\n"_qs) << u"5.3.0"_qs;
    // Unlike the values of wsl.exe, this version loses its suffix: "5.3.0-54+Branch.master" gives
    // "5.3.0".
    QTest::newRow("development build") << ran(0, u"5.3.0-54+Branch.master"_qs) << u"5.3.0"_qs;
    QTest::newRow("no version") << ran(0, u"usbipd-win"_qs) << QString();
    // The same text with exit code 0 would be a version; the failure alone makes it none.
    QTest::newRow("failed") << ran(1, u"5.3.0"_qs) << QString();
}

void TestNewerWsl::usbipd_version() {
    QFETCH(CommandResult, result);
    QFETCH(QString, expected);
    QCOMPARE(usb::parse_version(result).value_or(QString()), expected);
}

void TestNewerWsl::workers_report_once() {
    simenv::SimEnvironment env;
    env.set_language(u"de"_qs);
    ReadVersionsWorker versions;
    // The spy must be connected before the worker runs, or it would miss the signal.
    QSignalSpy spy(&versions, &ReadVersionsWorker::result);
    QVERIFY(workertest::run_to_end(versions));
    QCOMPARE(spy.count(), 1);
    const auto read = spy.at(0).at(0).value<ProgramVersions>();
    QCOMPARE(read.wsl.size(), 7);
    QCOMPARE(read.wsl.first().label, u"WSL-Version:"_qs);
    QCOMPARE(read.wsl.first().value, u"2.6.1.0"_qs);
    QVERIFY(read.usbipd_found);
    QVERIFY(!read.usbipd.isEmpty());

    // Hidden only after the first worker has ended. The environment stays in place, so both
    // workers below run without the two programs.
    env.hide_program(u"usbipd.exe"_qs);
    env.hide_program(u"wsl.exe"_qs);
    ReadVersionsWorker without;
    QSignalSpy spy_without(&without, &ReadVersionsWorker::result);
    QVERIFY(workertest::run_to_end(without));
    // A worker that finds neither program still reports, once, with an empty result.
    QCOMPARE(spy_without.count(), 1);
    const auto none = spy_without.at(0).at(0).value<ProgramVersions>();
    QVERIFY(none.wsl.isEmpty());
    QVERIFY(!none.usbipd_found);

    // wsl.exe is still hidden here, so the one report must say that nothing was read.
    wsl::ReadCapabilitiesWorker capabilities;
    QSignalSpy spy_capabilities(&capabilities, &wsl::ReadCapabilitiesWorker::result);
    QVERIFY(workertest::run_to_end(capabilities));
    QCOMPARE(spy_capabilities.count(), 1);
    QVERIFY(!spy_capabilities.at(0).at(0).value<wsl::Capabilities>().read);
}

QTEST_GUILESS_MAIN(TestNewerWsl)
#include "test_newer_wsl.moc"
