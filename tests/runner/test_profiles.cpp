// The command runner with the WSL and the USB profile's settings, run on the child helper.

#include "app/workers/command_runner.h"
#include "runner_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#endif

using kelvane::CommandResult;
using kelvane::RunnerProfile;
using runnertest::child;

// Starts a real child process for nearly every case and compares what run_with_profile makes of
// it: exit code, the two texts and the run status. Data slots supply a profile, an argument list
// and the expected result, and the slot of the same name runs each row. The expected results
// depend on the profile, which decides the order of decodings, the wording of errors and the
// child's environment. PATH and the environment belong to the whole process, so a test that
// changes them puts them back before its first check.
Q_DECLARE_METATYPE(kelvane::CommandResult)
Q_DECLARE_METATYPE(kelvane::RunnerProfile)

namespace QTest {
// QtTest calls this when a QCOMPARE of two results fails. It prints the exit code and both texts
// but not the status. The caller frees the returned string with delete[], hence qstrdup.
template <> char* toString(const kelvane::CommandResult& r) {
    const auto show = [](const QString& s) {
        QString shown;
        for (const QChar c : s) {
            shown += c.unicode() >= 0x20 && c.unicode() < 0x7F
                         ? QString(c)
                         : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        return shown;
    };
    // Both texts go into one arg() call, which fills %2 and %3 in a single pass. With chained
    // calls, a "%3" inside the child's output would be taken for a placeholder.
    return qstrdup(QStringLiteral("(%1, \"%2\", \"%3\")")
                       .arg(r.exit_code)
                       .arg(show(r.out), show(r.err))
                       .toUtf8()
                       .constData());
}
} // namespace QTest

namespace {

// Builds a text unit by unit, so it can hold zeros and units that form no valid character:
// units({'A', 0}) has length 2, where a plain literal would end at the zero.
QString units(std::initializer_list<char16_t> list) {
    QString text;
    for (const char16_t unit : list) {
        text.append(QChar(unit));
    }
    return text;
}

// The child writing `out` and `err` (hex) and ending with `code`.
QStringList writing(const char* out, const char* err, int code = 0) {
    // Hex carries any byte through the command line, including NUL, which an argument cannot hold:
    // "6f6b0a" stands for "ok" and a newline.
    return {child, "out", out, "err", err, "exit", QString::number(code)};
}

} // namespace

class TestProfiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void decodes_with_the_first_decoding_that_takes_both_data();
    void decodes_with_the_first_decoding_that_takes_both();
    void missing_program_data();
    void missing_program();
    void time_out_after_output_data();
    void time_out_after_output();
    void start_failure_gives_the_sentence();
    void crash_gives_non_zero_exit_code();
    void wsl_profile_drops_wsl_utf8();
    void large_output_is_decoded_whole();
    void many_runners_at_once_keep_their_own_results();

private:
    // Lives from initTestCase to cleanupTestCase, so it spans each cleanup() that asks for the
    // count.
    std::unique_ptr<runnertest::ProcessWarningGuard> _guard;
};

void TestProfiles::initTestCase() {
    _guard = std::make_unique<runnertest::ProcessWarningGuard>();
    runnertest::put_helpers_on_path();
}

void TestProfiles::cleanupTestCase() {
    _guard.reset();
}

void TestProfiles::cleanup() {
    // QtTest runs this after each data row as well as after each plain test, so a count other than
    // 0 is reported next to the row that just ran.
    QCOMPARE(runnertest::ProcessWarningGuard::take(), 0);
}

// The rows pin down two rules. One decoding must take both streams, or the next is tried. The WSL
// profile goes through UTF-16LE, UTF-16 by its mark, UTF-8 and 1252, the USB profile through UTF-8
// and 1252. If none fits, out is decoded with replacement characters and err is left empty.
void TestProfiles::decodes_with_the_first_decoding_that_takes_both_data() {
    QTest::addColumn<RunnerProfile>("profile");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<CommandResult>("expected");

    const RunnerProfile wsl = runnertest::wsl_profile();
    const RunnerProfile usb = runnertest::usb_profile();
    const QString r = units({0xFFFD});

    QTest::newRow("wsl nothing") << wsl << writing("", "") << CommandResult{0, "", ""};
    QTest::newRow("usb nothing, code 3") << usb << writing("", "", 3) << CommandResult{3, "", ""};
    // White space goes after decoding, not before: the bytes begin with a space, CR and LF of two
    // bytes each and end with CR and LF, and only "Ubuntu" is left.
    QTest::newRow("wsl utf-16le, trimmed")
        << wsl << writing("20000d000a005500620075006e00740075000d000a00", "")
        << CommandResult{0, "Ubuntu", ""};
    QTest::newRow("wsl utf-16le on both, code 1")
        << wsl << writing("4f006b00", "4e006f002e000a00", 1) << CommandResult{1, "Ok", "No."};
    QTest::newRow("wsl utf-16le byte-order mark stays")
        << wsl << writing("fffe41000a00", "") << CommandResult{0, units({0xFEFF, 'A'}), ""};
    // Odd stderr: neither UTF-16 takes it, so both texts are UTF-8 and keep their NULs.
    QTest::newRow("wsl odd stderr falls through to utf-8")
        << wsl << writing("41004200", "616263") << CommandResult{0, units({'A', 0, 'B', 0}), "abc"};
    // An even number of ASCII bytes is valid UTF-16LE, so "abcd" becomes the two units 0x6261 and
    // 0x6463. One byte fewer, as in the next row, gives "abc".
    QTest::newRow("wsl even ascii read as utf-16le")
        << wsl << writing("61626364", "") << CommandResult{0, units({0x6261, 0x6463}), ""};
    QTest::newRow("wsl odd ascii falls through to utf-8")
        << wsl << writing("616263", "") << CommandResult{0, "abc", ""};
    // Read as little-endian the last unit is 0xD800, a surrogate without its partner, so UTF-16LE
    // refuses it. The bytes fe ff then select big-endian, which yields U+00D8 and uses up the
    // mark.
    QTest::newRow("wsl lone surrogate, big-endian mark: utf-16")
        << wsl << writing("feff00d8", "") << CommandResult{0, units({0xD8}), ""};
    // There is no mark here, so both UTF-16 readings end in the half pair 0xD800. UTF-8 refuses
    // the final d8, and 1252 turns the four bytes into four characters.
    QTest::newRow("wsl high surrogate in the last two bytes falls to 1252")
        << wsl << writing("410000d8", "") << CommandResult{0, units({'A', 0, 0, 0xD8}), ""};
    QTest::newRow("wsl odd utf-8 with a mark")
        << wsl << writing("efbbbf61c3a962", "")
        << CommandResult{0, units({0xFEFF, 'a', 0xE9, 'b'}), ""};
    // 0x81 is no valid UTF-8 on its own and has no character in 1252, and the odd lengths rule out
    // UTF-16.
    QTest::newRow("wsl nothing takes it: lossy out, no err")
        << wsl << writing("2061816220", "816381", 2)
        << CommandResult{2, QStringLiteral("a") + r + QStringLiteral("b"), ""};

    QTest::newRow("usb utf-8") << usb << writing("4465766963652031202d2062c3a9", "")
                               << CommandResult{0, QString::fromUtf8("Device 1 - bé"), ""};
    QTest::newRow("usb utf-8 mark stays")
        << usb << writing("efbbbf780a", "") << CommandResult{0, units({0xFEFF, 'x'}), ""};
    QTest::newRow("usb 0xe9 alone: both as 1252")
        << usb << writing("636166e909e90d0a", "80206f6b", 1)
        << CommandResult{1, QString::fromUtf8("café\té"), QString::fromUtf8("€ ok")};
    // Stdout alone would pass as 1252, but the 0x81 on stderr rules that out for both. So 0xe9
    // turns into U+FFFD instead of é.
    QTest::newRow("usb 0x81 on stderr: lossy out, no err")
        << usb << writing("61e962", "6572726f7281", 1)
        << CommandResult{1, QStringLiteral("a") + r + QStringLiteral("b"), ""};
    QTest::newRow("usb white space trimmed, inner kept")
        << usb << writing("200d0a09612062200a", "0a0a") << CommandResult{0, "a b", ""};
}

void TestProfiles::decodes_with_the_first_decoding_that_takes_both() {
    QFETCH(RunnerProfile, profile);
    QFETCH(QStringList, args);
    QFETCH(CommandResult, expected);

    QCOMPARE(kelvane::run_with_profile(profile, args, 30), expected);
}

void TestProfiles::missing_program_data() {
    QTest::addColumn<RunnerProfile>("profile");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("text");

    // The sentence names the profile's own program, not the one that was asked for.
    QTest::newRow("wsl") << runnertest::wsl_profile() << QStringList{"kelvane-missing.exe", "-l"}
                         << "wsl.exe not found";
    QTest::newRow("usb") << runnertest::usb_profile() << QStringList{"kelvane-missing.exe"}
                         << "usbipd.exe not found. Please install usbipd-win.";
    // An empty list has no first element to use as the program; it must end in the same answer.
    QTest::newRow("no program at all") << runnertest::usb_profile() << QStringList{}
                                       << "usbipd.exe not found. Please install usbipd-win.";
}

void TestProfiles::missing_program() {
    QFETCH(RunnerProfile, profile);
    QFETCH(QStringList, args);
    QFETCH(QString, text);

    // A long time-out: the answer must not wait for it.
    QCOMPARE(kelvane::run_with_profile(profile, args, 600),
             (CommandResult{-1, "", text, kelvane::RunStatus::not_found}));
}

void TestProfiles::time_out_after_output_data() {
    QTest::addColumn<RunnerProfile>("profile");
    QTest::addColumn<QString>("text");

    // The two sentences differ in the final full stop, which belongs to the profile.
    QTest::newRow("wsl") << runnertest::wsl_profile() << "Command timed out";
    QTest::newRow("usb") << runnertest::usb_profile() << "Command timed out.";
}

void TestProfiles::time_out_after_output() {
    QFETCH(RunnerProfile, profile);
    QFETCH(QString, text);

    // The child writes to both streams before it sleeps. The result must hold neither "ok": out is
    // empty and err has only the profile's sentence.
    QTemporaryDir dir;
    const QString pid_file = dir.filePath("pid");
    const CommandResult result = kelvane::run_with_profile(
        profile, {child, "out", "6f6b0a", "err", "6f6b", "pid", pid_file, "sleep", "60000"}, 1);
    QCOMPARE(result, (CommandResult{-1, "", text, kelvane::RunStatus::timed_out}));

    QFile file(pid_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 pid = file.readAll().toLongLong();
    // Text that is no number gives 0, and kill() with 0 addresses the caller's own process group
    // instead of one process.
    QVERIFY(pid > 0);
#ifndef Q_OS_WIN
    // Signal 0 only asks whether the process exists. A child that has ended but was not waited for
    // still counts as existing, so ESRCH shows that it was reaped too.
    QVERIFY2(::kill(pid_t(pid), 0) == -1 && errno == ESRCH, "the child is still there");
#endif
}

void TestProfiles::start_failure_gives_the_sentence() {
#ifdef Q_OS_WIN
    QSKIP("needs a file that is executable by its mode but no program");
#else
    QTemporaryDir dir;
    QVERIFY(runnertest::write_unrunnable(dir.filePath("wsl.exe"), "MZ but not really a program"));

    const QByteArray saved = qgetenv("PATH");
    // With only this folder on PATH, the name wsl.exe can lead to no other file than the one just
    // written.
    qputenv("PATH", QFile::encodeName(dir.path()));
    const CommandResult result =
        kelvane::run_with_profile(runnertest::wsl_profile(), {"wsl.exe", "--list"}, 30);
    // Restored ahead of the checks, because a failing QCOMPARE returns at once and later tests
    // would then not find the child.
    qputenv("PATH", saved);

    QCOMPARE(result.exit_code, -1);
    QCOMPARE(result.out, QString());
    // Only the fixed start and end are compared; the reason between them is left open.
    QVERIFY2(result.err.startsWith("Could not start wsl.exe: ") && result.err.endsWith('.'),
             qPrintable(result.err));
#endif
}

void TestProfiles::crash_gives_non_zero_exit_code() {
    const CommandResult result =
        kelvane::run_with_profile(runnertest::usb_profile(), {child, "out", "6869", "crash"}, 20);
    QVERIFY(result.exit_code != 0);
}

void TestProfiles::wsl_profile_drops_wsl_utf8() {
    qputenv("WSL_UTF8", "1");
    // The extra 0a makes seven bytes. Without it "unset" and its newline would be six, which
    // UTF-16LE would take as three units.
    const CommandResult wsl = kelvane::run_with_profile(
        runnertest::wsl_profile(), {child, "env", "WSL_UTF8", "out", "0a"}, 30);
    const CommandResult usb = kelvane::run_with_profile(
        runnertest::usb_profile(), {child, "env", "WSL_UTF8", "out", "0a"}, 20);
    qunsetenv("WSL_UTF8");
    // "unset\n\n" has an odd length, so the WSL profile reads it as UTF-8.
    QCOMPARE(wsl.out, QStringLiteral("unset"));
    // The child reports the value in hex: 31 is the character "1", so the USB profile passed the
    // variable on.
    QCOMPARE(usb.out, QStringLiteral("set 31"));
}

void TestProfiles::large_output_is_decoded_whole() {
    const CommandResult result =
        kelvane::run_with_profile(runnertest::usb_profile(), {child, "flood", "32"}, 120);
    QCOMPARE(result.exit_code, 0);
    // 32 << 20 is 33,554,432 characters on each stream. The counts below then show that no
    // character is missing, altered or from the other stream.
    QCOMPARE(result.out.size(), qsizetype(32) << 20);
    QCOMPARE(result.err.size(), qsizetype(32) << 20);
    QCOMPARE(result.out.count(QLatin1Char('o')), result.out.size());
    QCOMPARE(result.err.count(QLatin1Char('e')), result.err.size());
}

void TestProfiles::many_runners_at_once_keep_their_own_results() {
#ifdef Q_OS_WIN
    // The Windows build's tests run under Wine, whose one wineserver fails now and then to create
    // a process when dozens start at once ("internal error"); 16 still overlap.
    constexpr int count = 16;
#else
    constexpr int count = 64;
#endif
    // Sized before any thread starts and not resized later, so each thread can write its own
    // element without a lock.
    std::vector<CommandResult> results(count);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < count; ++i) {
        // i is captured by value, since the loop moves on before the thread runs; results is
        // captured by reference and outlives the threads.
        threads.emplace_back(QThread::create([i, &results] {
            // Run 13 sleeps 13 % 8 * 20 = 100, writes "out 13" and "err 13" and ends with code 3.
            // The newline after the first text is trimmed from the result.
            const QString n = QString::number(i);
            const QByteArray out = ("out " + n + "\n").toLatin1().toHex();
            const QByteArray err = ("err " + n).toLatin1().toHex();
            // A little stagger so that the runs overlap rather than queue.
            results[i] =
                kelvane::run_with_profile(runnertest::usb_profile(),
                                          {child, "sleep", QString::number(i % 8 * 20), "out", out,
                                           "err", err, "exit", QString::number(i % 5)},
                                          60);
        }));
    }
    for (auto& thread : threads) {
        thread->start();
    }
    // Waiting for each thread comes before reading results, as the elements are written without
    // any other synchronisation.
    for (auto& thread : threads) {
        QVERIFY(thread->wait(QDeadlineTimer(120000)));
    }
    for (int i = 0; i < count; ++i) {
        const CommandResult expected{i % 5, "out " + QString::number(i),
                                     "err " + QString::number(i)};
        QCOMPARE(results[i], expected);
    }
}

QTEST_GUILESS_MAIN(TestProfiles)
#include "test_profiles.moc"
