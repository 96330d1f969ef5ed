// The process layer's two other runs: with administrator rights (the runas verb on Windows, its
// stand-in elsewhere), and a child that lasts until it is stopped, its lines handed on as they
// come.

#include "platform/elevation.h"
#include "platform/process.h"
#include "runner_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

using platform::CapturedRun;
using platform::ElevatedRun;
using runnertest::child;

// Each test starts the real child helper through the platform layer and judges the run by what the
// child was told to do, so the argument lists here are small scripts for the helper, executed left
// to right. The quoting test is the exception: it compares strings and starts nothing. The slots
// ending in _data supply the rows for the slot of the same name.
class TestLongRuns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void command_line_quoting_data();
    void command_line_quoting();
    void elevated_run_takes_the_arguments_whole_data();
    void elevated_run_takes_the_arguments_whole();
    void elevated_run_ends_data();
    void elevated_run_ends();
    void lines_as_they_come();
    void stopped_data();
    void stopped();
    void missing_program();
};

// The tests name the child by its bare name, so its folder has to be on PATH before the first run.
// A failed check here makes Qt Test skip the remaining tests, which saves a row of misleading
// failures.
void TestLongRuns::initTestCase() {
    runnertest::put_helpers_on_path();
    QVERIFY2(!platform::find_program(child).isEmpty(), "the child helper is not built");
}

void TestLongRuns::command_line_quoting_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << QStringList{"bind", "--busid", "1-4"} << "bind --busid 1-4";
    QTest::newRow("space") << QStringList{"My Distro"} << "\"My Distro\"";
    QTest::newRow("empty") << QStringList{"", "x"} << "\"\" x";
    QTest::newRow("quote") << QStringList{"say \"hi\""} << "\"say \\\"hi\\\"\"";
    QTest::newRow("backslashes before a quote") << QStringList{"a\\\"b"} << "\"a\\\\\\\"b\"";
    QTest::newRow("backslashes alone stay") << QStringList{"C:\\dir\\"} << "C:\\dir\\";
    QTest::newRow("backslashes before the closing quote")
        << QStringList{"dir with space\\"} << "\"dir with space\\\\\"";
}

void TestLongRuns::command_line_quoting() {
    QFETCH(QStringList, args);
    QFETCH(QString, line);
    QCOMPARE(platform::windows_command_line(args), line);
}

void TestLongRuns::elevated_run_takes_the_arguments_whole_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("usbipd's") << QStringList{"policy", "add", "--hardware-id", "0483:374b"};
    QTest::newRow("quotes, spaces, backslashes")
        << QStringList{"say \"hi\"", "a\\\"b c", "dir with space\\", "", "$(x) & | ;"};
    QTest::newRow("non-ASCII") << QStringList{QString::fromUtf8("Déjà vu Ωμέγα 日本")};
}

// Nothing of an elevated child's output reaches us: it writes what it received into a file.
void TestLongRuns::elevated_run_takes_the_arguments_whole() {
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("args.txt"));
    // "argsfile" takes everything after the file name as data, so an argument that happens to
    // spell a helper command is recorded and not executed.
    const ElevatedRun run = platform::run_elevated(child, QStringList{"argsfile", file} + args);
    QCOMPARE(run.status, ElevatedRun::Status::finished);
    QCOMPARE(run.exit_code, 0);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QStringList received;
    // An empty argument is written as a lone "#", which the prefix check keeps as an empty string.
    // The empty piece after the last newline has no "#" and is dropped, so the counts match.
    for (const QByteArray& line : written.readAll().split('\n')) {
        if (line.startsWith('#'))
            received << QString::fromUtf8(QByteArray::fromHex(line.mid(1)));
    }
    QCOMPARE(received, args);
}

void TestLongRuns::elevated_run_ends_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<ElevatedRun::Status>("status");
    QTest::addColumn<int>("exit_code");
    // Without commands the helper falls through its loop and returns 0.
    QTest::newRow("success") << QStringList{} << ElevatedRun::Status::finished << 0;
    QTest::newRow("its exit code")
        << QStringList{"exit", "3"} << ElevatedRun::Status::finished << 3;
#ifndef Q_OS_WIN
    // The stand-in's declined prompt, as pkexec reports a dismissed one.
    QTest::newRow("declined") << QStringList{"exit", "126"} << ElevatedRun::Status::declined << 126;
#endif
}

void TestLongRuns::elevated_run_ends() {
    QFETCH(QStringList, args);
    QFETCH(ElevatedRun::Status, status);
    QFETCH(int, exit_code);
    const ElevatedRun run = platform::run_elevated(child, args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.exit_code, exit_code);
}

void TestLongRuns::lines_as_they_come() {
    QList<QByteArray> lines;
    // Ten bytes past the bound, so the cut must show. The check below asks only for the first
    // max_line_bytes bytes and leaves open what becomes of the other ten.
    const QByteArray long_line(platform::max_line_bytes + 10, 'x');
    const CapturedRun run = platform::run_until_stopped(
        child,
        {"out", "6f6e650d0a", "err", "74776f0a", "out", QString::fromLatin1(long_line.toHex()),
         "out", "0a", "out", "6c617374"},
        [&lines](const QByteArray& line) { lines << line; }, [] { return false; }, 1000);
    // The stop callback always answers false, so the run can finish only because the child ended
    // by itself.
    QCOMPARE(run.status, CapturedRun::Status::finished);
    QCOMPARE(run.exit_code, 0);
    // CRLF and LF both end a line; a line past the bound is cut there; the unended rest counts.
    QVERIFY(lines.contains("one"));
    // Looked up by content, not by position: "two" comes through standard error and the others
    // through standard output, and two pipes give no order between them.
    QVERIFY(lines.contains("two"));
    QVERIFY(lines.contains(long_line.left(platform::max_line_bytes)));
    QCOMPARE(lines.last(), QByteArray("last"));
    for (const QByteArray& line : std::as_const(lines))
        QVERIFY(line.size() <= platform::max_line_bytes);
}

void TestLongRuns::stopped_data() {
    QTest::addColumn<bool>("ignores_interrupt");
    QTest::newRow("ends when asked") << false;
    QTest::newRow("killed after the grace") << true;
}

void TestLongRuns::stopped() {
    QFETCH(bool, ignores_interrupt);
    std::atomic_bool stop{false};
    // The hex is "ready\n". Commands run in order, so with ignore-interrupt prepended the child is
    // already deaf to the interrupt when it reports ready, and the stop request cannot arrive too
    // early.
    QStringList args{"out", "72656164790a", "sleep", "60000"};
    if (ignores_interrupt)
        args.prepend(QStringLiteral("ignore-interrupt"));
    QElapsedTimer took;
    took.start();
    const CapturedRun run = platform::run_until_stopped(
        child, args,
        [&stop](const QByteArray& line) {
            if (line == "ready")
                stop.store(true);
        },
        [&stop] { return stop.load(); }, 200);
    // Both rows end as abandoned: the status tells that the run was stopped, not whether the child
    // gave in or had to be killed.
    QCOMPARE(run.status, CapturedRun::Status::abandoned);
    QVERIFY(stop.load());
    // The child would sleep for 60 seconds, so returning within 30 shows that it was ended and not
    // waited out.
    QVERIFY2(took.elapsed() < 30000, "the child was not ended");
}

void TestLongRuns::missing_program() {
    const CapturedRun run = platform::run_until_stopped(
        QStringLiteral("kelvane-no-such-program"), {}, [](const QByteArray&) {},
        [] { return false; }, 1000);
    // Neither kind of run may report a missing program as a finished one with some exit code.
    QCOMPARE(run.status, CapturedRun::Status::not_found);
    QCOMPARE(platform::run_elevated(QStringLiteral("kelvane-no-such-program"), {}).status,
             ElevatedRun::Status::not_found);
}

QTEST_GUILESS_MAIN(TestLongRuns)
#include "test_long_runs.moc"
