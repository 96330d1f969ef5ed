// Closing the window: a stalled listing is abandoned, a running export is finished.

#include "support/sim_env.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Starts a separate probe program, waits for it to end and judges it from outside by exit status,
// exit code, error output and time taken. start_probe launches it, and finish_probe gathers the
// outcome into a ProbeRun whose initial values describe a failed run. A probe that had to be
// killed therefore fails the callers' NormalExit check. The environment is copied at launch, so a
// test sets up its simulated programs before it starts a probe.
struct ProbeRun {
    int exit_code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
    qint64 elapsed_ms = 0;
};

// Returns without waiting for the probe, which lets closes_at_random_moments run several side by
// side. The program is looked for beside the test binary, and Qt's offscreen platform spares it a
// display.
void start_probe(QProcess& probe, const QStringList& args) {
    probe.setProgram(QCoreApplication::applicationDirPath() + "/kelvane_quit_probe");
    probe.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(env);
    probe.start();
}

// A probe that fails to start, or still runs after 60 seconds, yields the untouched ProbeRun:
// CrashExit, exit code -1 and elapsed_ms 0. Check status before elapsed_ms, because 0 would pass
// an upper limit.
ProbeRun finish_probe(QProcess& probe, const QElapsedTimer& clock) {
    ProbeRun run;
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    run.elapsed_ms = clock.elapsed();
    run.exit_code = probe.exitCode();
    run.status = probe.exitStatus();
    run.out = probe.readAllStandardOutput();
    run.err = probe.readAllStandardError();
    return run;
}

ProbeRun run_probe(const QStringList& args) {
    QProcess probe;
    QElapsedTimer clock;
    clock.start();
    start_probe(probe, args);
    return finish_probe(probe, clock);
}

// The archive lists the distribution's files: the export was not cut off.
bool complete_archive(const QString& path) {
    // Joining the names makes this a substring search, so a prefix such as "./" before a member
    // does not matter.
    const QString listing = simenv::archive_members(path).join('\n');
    return listing.contains("etc/os-release") && listing.contains("home/user/.bashrc");
}

} // namespace

class TestQuit : public QObject {
    Q_OBJECT
private slots:
    void stalled_listing_is_abandoned();
    void running_export_is_finished();
    void closes_at_random_moments();
};

void TestQuit::stalled_listing_is_abandoned() {
    simenv::SimEnvironment env;
    env.seed_demo();
    simenv::Fault stall;
    // As long as finish_probe is willing to wait: a probe that sat out the listing would be killed
    // or far exceed the 10 second limit below.
    stall.delay_ms = 60000;
    env.set_fault("wsl.exe", "list-verbose", stall);

    const ProbeRun run = run_probe({"stall"});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exit_code, 0);
    // Qt warns "Destroyed while" when a running QThread or QProcess is deleted. Leaving out the
    // first letter matches either case.
    QVERIFY2(!run.err.contains("estroyed while"), run.err.constData());
    // Far below the stall: the child was not waited for.
    QVERIFY2(run.elapsed_ms < 10000, qPrintable(QString::number(run.elapsed_ms)));
}

void TestQuit::running_export_is_finished() {
    simenv::SimEnvironment env;
    env.set_distros({{.name = "Ubuntu-22.04", .state = "Running", .version = 2, .is_default = true},
                     {.name = "Debian"}});
    simenv::Fault slow;
    slow.delay_ms = 1500;
    env.set_fault("wsl.exe", "export", slow);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // The space in the name checks that the path reaches the export as one argument.
    const QString archive = out.filePath("ubuntu backup.tar");

    const ProbeRun run = run_probe({"export", "Ubuntu-22.04", archive});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(!run.err.contains("estroyed while"), run.err.constData());

    const QString listing = simenv::archive_members(archive).join('\n');
    QVERIFY2(listing.contains("etc/os-release"), qPrintable(listing));
    QVERIFY2(listing.contains("home/user/.bashrc"), qPrintable(listing));
    // The export call really was made for that distribution.
    bool exported = false;
    for (const QStringList& call : env.calls("wsl.exe"))
        exported = exported || (call.contains("--export") && call.contains("Ubuntu-22.04"));
    QVERIFY(exported);
}

// Whole runs closed at random moments while listings and an export may run, several at a
// time: each ends by itself with exit code 0, and each export it started is complete.
void TestQuit::closes_at_random_moments() {
    // Must be a multiple of at_once. Batches start at seeds 0, 6, 12 and 18; with 25 runs a fifth
    // batch would start seeds 24 to 29.
    constexpr int runs = 24;
    constexpr int at_once = 6;
    simenv::SimEnvironment env;
    env.set_distros(
        {{.name = "Ubuntu", .state = "Running", .is_default = true}, {.name = "Debian"}});
    simenv::Fault slow_listing;
    slow_listing.delay_ms = 300;
    env.set_fault("wsl.exe", "list-verbose", slow_listing);
    env.set_export_duration_ms(400);
    QTemporaryDir out;
    QVERIFY(out.isValid());

    int exports = 0;
    int waited = 0;
    for (int first = 0; first < runs; first += at_once) {
        // If a check returns early, destroying the QProcess objects kills the probes still
        // running.
        std::vector<std::unique_ptr<QProcess>> probes;
        QElapsedTimer clock;
        clock.start();
        for (int seed = first; seed < first + at_once; ++seed) {
            probes.push_back(std::make_unique<QProcess>());
            start_probe(*probes.back(), {"random", QString::number(seed),
                                         out.filePath(QStringLiteral("%1.tar").arg(seed))});
        }
        for (int i = 0; i < at_once; ++i) {
            const int seed = first + i;
            const ProbeRun run = finish_probe(*probes[size_t(i)], clock);
            // Names the seed in the failure message, so the same run can be started again.
            const QByteArray what = "seed " + QByteArray::number(seed) + ": " + run.err;
            QCOMPARE(run.status, QProcess::NormalExit);
            QVERIFY2(run.exit_code == 0, what.constData());
            QVERIFY2(!run.err.contains("estroyed while"), what.constData());
            waited += run.out.contains("waiting") ? 1 : 0;
            if (run.out.contains("export")) {
                ++exports;
                QVERIFY2(complete_archive(out.filePath(QStringLiteral("%1.tar").arg(seed))),
                         what.constData());
            }
        }
    }
    qInfo("%d runs closed, %d started an export, %d closed while it ran", runs, exports, waited);
    // Without this the test could pass with no close ever having met a running export.
    QVERIFY2(waited > 0, "no close came while an export ran");
}

// No GUI application is needed here, as the window lives in the probe's process.
QTEST_GUILESS_MAIN(TestQuit)
#include "test_quit.moc"
