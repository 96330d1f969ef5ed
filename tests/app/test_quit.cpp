// Closing the window: a stalled listing is abandoned, a running export is finished.

#include "support/sim_env.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ProbeRun {
    int exit_code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray err;
    qint64 elapsed_ms = 0;
};

ProbeRun run_probe(const QStringList& args) {
    QProcess probe;
    probe.setProgram(QCoreApplication::applicationDirPath() + "/kelvane_quit_probe");
    probe.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    probe.start();
    ProbeRun run;
    if (!probe.waitForStarted(10000))
        return run;
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    run.elapsed_ms = clock.elapsed();
    run.exit_code = probe.exitCode();
    run.status = probe.exitStatus();
    run.err = probe.readAllStandardError();
    return run;
}

} // namespace

class TestQuit : public QObject {
    Q_OBJECT
private slots:
    void stalled_listing_is_abandoned();
    void running_export_is_finished();
};

void TestQuit::stalled_listing_is_abandoned() {
    simenv::SimEnvironment env;
    env.seed_demo();
    simenv::Fault stall;
    stall.delay_ms = 60000;
    env.set_fault("wsl.exe", "list-verbose", stall);

    const ProbeRun run = run_probe({"stall"});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exit_code, 0);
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

QTEST_GUILESS_MAIN(TestQuit)
#include "test_quit.moc"
