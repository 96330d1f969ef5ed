// The process layer: hidden captured runs and console launches of the child helper.

#include "platform/process.h"
#include "runner_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

using platform::CapturedRun;
using platform::ConsoleLaunch;
using runnertest::child;

namespace {

// Long enough for the child to start and write its pid before the time-out (a start under Wine
// takes most of a second), far below its sleep.
constexpr int child_start_allowance_ms = 3000;

// Tells whether the pid still belongs to a process, without disturbing it.
bool process_exists(qint64 pid) {
#ifdef Q_OS_WIN
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (handle == nullptr) {
        return false;
    }
    // A process handle becomes signalled when the process ends, so a zero wait that times out
    // means it still runs. Opening alone would not prove that, because an ended process can still
    // be opened while another handle to it is held.
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
#else
    // Signal 0 delivers nothing and only checks the target. Any error but ESRCH, such as a lack of
    // permission, still means that the process exists. A killed child that its parent has not yet
    // reaped also counts as existing, so the callers' checks demand that the run reaped it.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
#endif
}

// Ends a child that a test left running on purpose. The Windows branch also waits until the
// process is gone; the other branch only sends the signal.
void end_process(qint64 pid) {
#ifdef Q_OS_WIN
    HANDLE handle = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, DWORD(pid));
    if (handle != nullptr) {
        TerminateProcess(handle, 1);
        WaitForSingleObject(handle, INFINITE);
        CloseHandle(handle);
    }
#else
    ::kill(pid_t(pid), SIGKILL);
#endif
}

// Gives 0 when the file cannot be opened or holds no number. The helper renames the finished file
// into place, so once the name exists the number in it is complete.
qint64 read_pid(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return f.readAll().toLongLong();
}

// The arguments as the child echoed them ("#<hex>" per line).
QStringList echoed(const QByteArray& out) {
    QStringList args;
    // Three arguments "", "x", "" arrive as "#", "#78", "#" and come back as three entries. Only
    // the piece after the final newline lacks the "#" and is skipped, so empty arguments are not
    // lost.
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith('#')) {
            args << QString::fromUtf8(QByteArray::fromHex(line.mid(1)));
        }
    }
    return args;
}

} // namespace

// Runs the helper through run_hidden and launch_console and checks what comes back, or, for
// consoles, the files the child leaves behind, since a launch returns no output. The suite changes
// the process environment: initTestCase sets PATH and removes the display variables, single tests
// change more and put it back, and cleanupTestCase restores the display. A test that leaves a
// variable changed would affect those after it.
class TestProcess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void captures_both_streams_and_exit_code_data();
    void captures_both_streams_and_exit_code();
    void arguments_reach_the_child_whole_data();
    void arguments_reach_the_child_whole();
    void standard_input_is_closed();
    void hidden_run_has_no_console_window();
    void both_streams_flooded_never_block();
    void time_out_kills_the_child_and_drops_output();
    void no_deadline_waits_for_the_child();
    void abandon_kills_a_stalled_child();
    void missing_program_answers_at_once();
    void start_failure_names_the_program();
    void crash_gives_non_zero_exit_code();
    void drop_env_removes_variables_data();
    void drop_env_removes_variables();

    void console_without_display_starts_detached();
    void console_returns_while_the_program_runs();
    void console_missing_program();
    void console_uses_terminal_emulator_data();
    void console_uses_terminal_emulator();

private:
    // Held by pointer because the message handler must be in place from initTestCase to
    // cleanupTestCase, not for the life of the test object.
    std::unique_ptr<runnertest::ProcessWarningGuard> _guard;
    QByteArray _display;
    QByteArray _wayland_display;
};

void TestProcess::initTestCase() {
    _guard = std::make_unique<runnertest::ProcessWarningGuard>();
    runnertest::put_helpers_on_path();
    QVERIFY2(!platform::find_program(child).isEmpty(), "the child helper is not built");
    _display = qgetenv("DISPLAY");
    _wayland_display = qgetenv("WAYLAND_DISPLAY");
    // With a display set, launch_console would look for a terminal emulator. Removing both
    // variables makes the direct, detached start the default here; the terminal test sets DISPLAY
    // for itself.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
}

void TestProcess::cleanupTestCase() {
    _guard.reset();
    // Empty stands for "was not set", so such a variable stays unset instead of being created
    // empty.
    if (!_display.isEmpty()) {
        qputenv("DISPLAY", _display);
    }
    if (!_wayland_display.isEmpty()) {
        qputenv("WAYLAND_DISPLAY", _wayland_display);
    }
}

// Qt Test calls this after every test function and every data row. take() also resets the counter,
// so a QProcess destroyed too early is charged to the row that caused it and not to the next one.
void TestProcess::cleanup() {
    QCOMPARE(runnertest::ProcessWarningGuard::take(), 0);
}

void TestProcess::captures_both_streams_and_exit_code_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("exit_code");

    QTest::newRow("nothing") << QStringList{} << QByteArray() << QByteArray() << 0;
    // The hex spells "out", "err" and a newline. The write to standard error falls between the two
    // to standard output, so the row fails if the streams are merged.
    QTest::newRow("both streams apart")
        << QStringList{"out", "6f7574", "err", "657272", "out", "0a"} << QByteArray("out\n")
        << QByteArray("err") << 0;
    // A zero byte, bytes that are not valid UTF-8 and a CR LF pair: the capture must neither stop
    // at the zero, nor decode, nor translate line ends.
    QTest::newRow("raw bytes and a code")
        << QStringList{"out", "00ff0d0a81", "err", "fffe", "exit", "7"}
        << QByteArray::fromHex("00ff0d0a81") << QByteArray::fromHex("fffe") << 7;
    // 200 does not fit a signed byte, so a code narrowed on the way would come back as -56.
    QTest::newRow("code above 127")
        << QStringList{"exit", "200"} << QByteArray() << QByteArray() << 200;
}

void TestProcess::captures_both_streams_and_exit_code() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, exit_code);

    const CapturedRun run = platform::run_hidden(child, args, 30000);
    QCOMPARE(run.status, CapturedRun::Status::finished);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.exit_code, exit_code);
}

void TestProcess::arguments_reach_the_child_whole_data() {
    QTest::addColumn<QStringList>("args");

    QTest::newRow("spaces") << QStringList{"C:\\Users\\Some One\\My Exports\\ubuntu 22.tar"};
    QTest::newRow("tab") << QStringList{"a\tb"};
    QTest::newRow("double quotes") << QStringList{"say \"hi\"", "\"", "\"\""};
    QTest::newRow("backslashes before a quote") << QStringList{"a\\\"b", "a\\\\\"b c"};
    QTest::newRow("backslashes at the end") << QStringList{"dir\\", "dir with space\\\\"};
    // An empty argument at each end, where one is most easily lost when a command line is put
    // together or split.
    QTest::newRow("empty argument") << QStringList{"", "x", ""};
    QTest::newRow("non-ASCII letters") << QStringList{QString::fromUtf8("Déjà vu ÿ Ωμέγα 日本")};
    // These must arrive literally: no shell may expand, pipe or redirect them on the way.
    QTest::newRow("shell characters")
        << QStringList{"cd ~ && exec bash -l", "$(rm -rf x)", "a|b>c", "%PATH%", "'q'"};
    QTest::newRow("looks like options") << QStringList{"--", "-d", "--export"};
}

void TestProcess::arguments_reach_the_child_whole() {
    QFETCH(QStringList, args);

    // "args" has to come first: the helper then echoes all that follows, even words that are
    // commands of its own.
    const CapturedRun run = platform::run_hidden(child, QStringList{"args"} + args, 30000);
    QCOMPARE(run.status, CapturedRun::Status::finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(echoed(run.out), args);
}

void TestProcess::standard_input_is_closed() {
    // A child that reads its input must see its end at once, not wait for the time-out.
    const CapturedRun run = platform::run_hidden(child, {"stdin"}, 30000);
    QCOMPARE(run.status, CapturedRun::Status::finished);
    // The count is zero, so the child met the end of its input and received nothing of the test's
    // own.
    QCOMPARE(run.out, QByteArray("stdin 0\n"));
}

void TestProcess::hidden_run_has_no_console_window() {
#ifndef Q_OS_WIN
    QSKIP("Console windows are Windows'; this runs in the Windows build.");
#else
    // CREATE_NO_WINDOW: a console program runs without a console window flashing up.
    const CapturedRun run = platform::run_hidden(child, {"window"}, 30000);
    QCOMPARE(run.status, CapturedRun::Status::finished);
    QCOMPARE(run.out, QByteArray("window none\n"));
#endif
}

void TestProcess::both_streams_flooded_never_block() {
    // 32 MiB per stream is 2048 pieces of 16 KiB, far more than a pipe holds. A reader that
    // emptied one stream before turning to the other would leave the child blocked on the full one
    // until the time-out.
    constexpr int mib = 32;
    const CapturedRun run = platform::run_hidden(child, {"flood", QString::number(mib)}, 120000);
    QCOMPARE(run.status, CapturedRun::Status::finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out.size(), qsizetype(mib) << 20);
    QCOMPARE(run.err.size(), qsizetype(mib) << 20);
    QCOMPARE(run.out.count('o'), run.out.size());
    QCOMPARE(run.err.count('e'), run.err.size());
}

// The order of the commands matters: both streams are written first, so there is output to drop,
// then the pid, so the child can be looked up after it was killed. The sleep of 60 seconds is far
// above the allowance of 3, so only the time-out can end this run.
void TestProcess::time_out_kills_the_child_and_drops_output() {
    QTemporaryDir dir;
    const QString pid_file = dir.filePath("pid");
    const CapturedRun run = platform::run_hidden(
        child, {"out", "6f7574707574", "err", "6572726f72", "pid", pid_file, "sleep", "60000"},
        child_start_allowance_ms);
    QCOMPARE(run.status, CapturedRun::Status::timed_out);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.isEmpty());
    const qint64 pid = read_pid(pid_file);
    // Rules out the 0 of an unreadable file before the pid is used for the lookup below.
    QVERIFY(pid > 0);
    QVERIFY2(!process_exists(pid), "the timed-out child still exists");
}

// -1 (the runner's no_timeout) sets no deadline: a child far slower than the time-out above
// still ends by itself and keeps its output.
void TestProcess::no_deadline_waits_for_the_child() {
    const CapturedRun run =
        platform::run_hidden(child, {"sleep", "1500", "out", "6f7574707574"}, -1);
    QCOMPARE(run.status, CapturedRun::Status::finished);
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(run.out, QByteArray("output"));
}

void TestProcess::abandon_kills_a_stalled_child() {
    QTemporaryDir dir;
    const QString pid_file = dir.filePath("pid");
    std::atomic_bool abandon{false};
    CapturedRun run;
    // run_hidden blocks until the child is gone, so it runs on a thread of its own while this one
    // raises the flag. The result is written by the worker and read only after wait() has
    // returned, so it needs no lock.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        run =
            platform::run_hidden(child, {"pid", pid_file, "sleep", "120000"}, 120000, {}, &abandon);
    }));
    worker->start();
    // The pid file proves that the child is up. Raising the flag sooner might abandon the run
    // before there was a child to kill.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pid_file), 20000);
    abandon = true;
    // Less than the child's sleep and the run's own time-out, both 120 seconds, so only the flag
    // can end the run in time.
    QVERIFY(worker->wait(QDeadlineTimer(60000)));
    QCOMPARE(run.status, CapturedRun::Status::abandoned);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(!process_exists(read_pid(pid_file)), "the abandoned child still exists");
}

void TestProcess::missing_program_answers_at_once() {
    QVERIFY(platform::find_program("kelvane-no-such-program").isEmpty());
    QVERIFY(platform::find_program(QString()).isEmpty());
    // The long time-out is never used: the lookup fails first, and the exit code stays -1 because
    // nothing ran.
    const CapturedRun run = platform::run_hidden("kelvane-no-such-program", {}, 600000);
    QCOMPARE(run.status, CapturedRun::Status::not_found);
    QCOMPARE(run.exit_code, -1);
}

void TestProcess::start_failure_names_the_program() {
#ifdef Q_OS_WIN
    QSKIP("needs a file that is executable by its mode but no program");
#else
    // The file exists and has its executable bit, so the lookup accepts it and the failure comes
    // from the start itself. That is what separates failed_to_start from not_found. The length 16
    // takes in the literal's closing zero byte.
    QTemporaryDir dir;
    const QString path = dir.filePath("not-a-program");
    QVERIFY(runnertest::write_unrunnable(path, QByteArray("\x7f\x01\x02\x03 no program", 16)));

    const CapturedRun run = platform::run_hidden(path, {}, 30000);
    QCOMPARE(run.status, CapturedRun::Status::failed_to_start);
    QVERIFY2(run.error_text.startsWith("Could not start " + path + ": "),
             qPrintable(run.error_text));
    QVERIFY(run.error_text.endsWith('.'));
    // The string compared with is the message with an empty reason, so being longer proves that
    // some reason stands between the colon and the full stop.
    QVERIFY(run.error_text.size() > QString("Could not start " + path + ": .").size());
#endif
}

// A crash still counts as finished: the program started and ended by itself. The exact code
// differs between systems, so only zero is ruled out.
void TestProcess::crash_gives_non_zero_exit_code() {
    const CapturedRun run = platform::run_hidden(child, {"out", "61", "crash"}, 30000);
    QCOMPARE(run.status, CapturedRun::Status::finished);
    QVERIFY(run.exit_code != 0);
}

void TestProcess::drop_env_removes_variables_data() {
    QTest::addColumn<QStringList>("drop");
    QTest::addColumn<QByteArray>("expected");

    // 3d782079 is "=x y" in hex. The value itself begins with an equals sign, so the variable must
    // be split at the first one, after the name, to survive the trip.
    QTest::newRow("kept") << QStringList{} << QByteArray("set 3d782079\n");
    QTest::newRow("dropped") << QStringList{"KELVANE_TEST_VARIABLE"} << QByteArray("unset\n");
    QTest::newRow("others dropped")
        << QStringList{"WSL_UTF8", "KELVANE_OTHER"} << QByteArray("set 3d782079\n");
    QTest::newRow("not present") << QStringList{"KELVANE_NEVER_SET", "KELVANE_TEST_VARIABLE"}
                                 << QByteArray("unset\n");
}

void TestProcess::drop_env_removes_variables() {
    QFETCH(QStringList, drop);
    QFETCH(QByteArray, expected);

    qputenv("KELVANE_TEST_VARIABLE", "=x y");
    // PATH is asked for as well, so a run that dropped the whole environment would fail even in
    // the rows that expect "unset".
    const CapturedRun run =
        platform::run_hidden(child, {"env", "KELVANE_TEST_VARIABLE", "env", "PATH"}, 30000, drop);
    // Removed before the first check, because a failing QCOMPARE returns at once and would leave
    // the variable set for later tests.
    qunsetenv("KELVANE_TEST_VARIABLE");
    QCOMPARE(run.status, CapturedRun::Status::finished);
    const QList<QByteArray> lines = run.out.split('\n');
    // split() takes the newline away, so it is added again to match the helper's full line.
    QCOMPARE(lines.value(0) + '\n', expected);
    QVERIFY2(lines.value(1).startsWith("set "), "the rest of the environment is inherited");
}

void TestProcess::console_without_display_starts_detached() {
    QTemporaryDir dir;
    const QString marker = dir.filePath("marker");
    // No display is set at this point, so off Windows no terminal is involved. The launch reports
    // only the start, which is why the marker is polled for afterwards.
    const ConsoleLaunch launch = platform::launch_console(child, {"touch", marker});
    QCOMPARE(launch.status, ConsoleLaunch::Status::started);
    QVERIFY(launch.error_text.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 20000);
}

void TestProcess::console_returns_while_the_program_runs() {
    QTemporaryDir dir;
    const QString report = dir.filePath("console");
    const QString pid_file = dir.filePath("pid");
    // The console report is written before the pid file, so once the pid file exists the report is
    // complete too and can be read without another wait.
    const ConsoleLaunch launch =
        platform::launch_console(child, {"console", report, "pid", pid_file, "sleep", "60000"});
    QCOMPARE(launch.status, ConsoleLaunch::Status::started);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(pid_file), 20000);
    const qint64 pid = read_pid(pid_file);
    QVERIFY2(process_exists(pid), "the launch waited for the program to end");
#ifdef Q_OS_WIN
    // A console of its own (no other process in it) and every standard handle that console's,
    // none of ours redirected into it.
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("console console console 1"));
#endif
    // Nothing else ends this child: the launch has let go of it, and it would sleep on for a
    // minute after the test.
    end_process(pid);
}

void TestProcess::console_missing_program() {
    const ConsoleLaunch launch = platform::launch_console("kelvane-no-such-program", {"x"});
    QCOMPARE(launch.status, ConsoleLaunch::Status::not_found);
}

// The rows list the installed names in varying order, so the choice has to follow the launcher's
// own ranking and not the folder. The flag is the option after which that terminal takes the
// command to run: "-e", "--" or "-x".
void TestProcess::console_uses_terminal_emulator_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("run_flag");

    QTest::newRow("the system's choice first")
        << QStringList{"x-terminal-emulator", "gnome-terminal", "xterm"} << "x-terminal-emulator"
        << "-e";
    QTest::newRow("gnome-terminal before xterm")
        << QStringList{"xterm", "gnome-terminal"} << "gnome-terminal"
        << "--";
    QTest::newRow("konsole") << QStringList{"konsole", "xterm"} << "konsole"
                             << "-e";
    QTest::newRow("xfce4-terminal") << QStringList{"xfce4-terminal", "xterm"} << "xfce4-terminal"
                                    << "-x";
    QTest::newRow("xterm last") << QStringList{"xterm"} << "xterm"
                                << "-e";
    // A display and no terminal: the console would never be seen, so it does not start.
    QTest::newRow("none installed") << QStringList{} << QString() << QString();
}

void TestProcess::console_uses_terminal_emulator() {
#ifdef Q_OS_WIN
    QSKIP("Windows opens a console of its own");
#else
    QFETCH(QStringList, installed);
    QFETCH(QString, chosen);
    QFETCH(QString, run_flag);

    // Stand-in terminals (the child under their names) in a folder that is all of PATH, so no
    // real terminal can be chosen; the one started records its name and arguments.
    QTemporaryDir dir;
    // Looked up while PATH still leads to the helper; after the switch below, its bare name would
    // no longer be found.
    const QString child_path = platform::find_program(child);
    for (const QString& name : installed) {
        // The helper behaves as a terminal when started under another name, and copy() keeps the
        // permissions, so each copy can be executed.
        QVERIFY(QFile::copy(child_path, dir.filePath(name)));
    }
    const QString log = dir.filePath("terminal.log");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()));
    qputenv("DISPLAY", ":42");
    qputenv("KELVANE_TEST_TERMINAL_LOG", QFile::encodeName(log));
    const ConsoleLaunch launch = platform::launch_console(child_path, {"-d", "my distro"});
    // The environment is put back before any check, since a failing one returns early. The started
    // terminal already has its own copy, log path included, so the change does not reach it.
    qputenv("PATH", path);
    qunsetenv("DISPLAY");
    qunsetenv("KELVANE_TEST_TERMINAL_LOG");

    if (chosen.isEmpty()) {
        QCOMPARE(launch.status, ConsoleLaunch::Status::no_terminal);
        QVERIFY(!QFileInfo::exists(log));
        return;
    }
    QCOMPARE(launch.status, ConsoleLaunch::Status::started);
    // For the xterm row this reads xterm, -e, the child's path, -d, "my distro". The name with the
    // space stays one entry, so the command is passed as separate arguments and not as one joined
    // string.
    const QStringList expected{chosen, run_flag, child_path, "-d", "my distro"};
    const auto recorded = [&log]() {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? echoed(file.readAll()) : QStringList();
    };
    // The terminal is a separate process that may write its record after the launch has returned.
    // Waiting for the number of entries first lets the comparison below show the differing entry
    // if the content is wrong.
    QTRY_COMPARE_WITH_TIMEOUT(recorded().size(), expected.size(), 20000);
    QCOMPARE(recorded(), expected);
#endif
}

QTEST_GUILESS_MAIN(TestProcess)
#include "test_process.moc"
