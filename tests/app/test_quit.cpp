// Closing the window: a stalled listing is abandoned, a running change is finished, whichever
// kind it is.

#include "support/sim_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

struct ProbeRun {
    // The defaults describe a failed run: a result returned unfilled fails on its status, which
    // the callers check first.
    int exit_code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
    qint64 elapsed_ms = 0;
};

void start_probe(QProcess& probe, const QStringList& args) {
    probe.setProgram(QCoreApplication::applicationDirPath() + "/kelvane_quit_probe");
    probe.setArguments(args);
    // The environment is copied at this moment, so a variable that this process changes later does
    // not reach the child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(env);
    // Does not wait for the child. A program that cannot be started shows up in finish_probe,
    // where the wait fails and the unfilled result comes back.
    probe.start();
}

ProbeRun finish_probe(QProcess& probe, const QElapsedTimer& clock) {
    ProbeRun run;
    // The limit counts from this call, not from the probe's start. waitForFinished also returns
    // false for a process already known to have ended, so no event loop should run between
    // start_probe and this call.
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        // Collects the killed child, so that the QProcess is not destroyed with its process still
        // running.
        probe.waitForFinished();
        return run;
    }
    // Time since the caller started the clock. In a batch the clock is shared, so the value
    // includes the wait for the probes before this one.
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
    // Started before the probe, so the measured time includes the child's own start-up.
    clock.start();
    start_probe(probe, args);
    return finish_probe(probe, clock);
}

// The archive lists the distribution's files: the export was not cut off.
bool complete_archive(const QString& path) {
    // Searching the joined text finds a member with a leading "./" as well. An empty listing fails
    // on both names.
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
    void closes_during_every_change_kind();
};

void TestQuit::stalled_listing_is_abandoned() {
    simenv::SimEnvironment env;
    env.seed_demo();
    simenv::Fault stall;
    // With a delay of 60 s and a limit of 10 s below, a window that waited for the listing cannot
    // pass, while a slow start of the probe still can.
    stall.delay_ms = 60000;
    env.set_fault("wsl.exe", "list-verbose", stall);

    const ProbeRun run = run_probe({"stall"});
    // Has to come before the time check: a run that was killed on timeout reports 0 ms, which
    // would look like a quick close.
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exit_code, 0);
    // Part of Qt's warning about a QThread or QProcess destroyed while still running; without its
    // first letter it matches in either case.
    QVERIFY2(!run.err.contains("estroyed while"), run.err.constData());
    // Far below the stall: the child was not waited for.
    QVERIFY2(run.elapsed_ms < 10000, qPrintable(QString::number(run.elapsed_ms)));
}

void TestQuit::running_export_is_finished() {
    simenv::SimEnvironment env;
    env.set_distros({{.name = "Ubuntu-22.04", .state = "Running", .version = 2, .is_default = true},
                     {.name = "Debian"}});
    simenv::Fault slow;
    // Holds the export open for 1.5 s, so that a close shortly after its start falls into the
    // middle of it.
    slow.delay_ms = 1500;
    env.set_fault("wsl.exe", "export", slow);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // The space in the name also checks that the path travels as one argument all the way to the
    // archive.
    const QString archive = out.filePath("ubuntu backup.tar");

    const ProbeRun run = run_probe({"export", "Ubuntu-22.04", archive});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(!run.err.contains("estroyed while"), run.err.constData());

    // The listing is kept here, instead of calling complete_archive, so that a failure prints what
    // the archive does hold.
    const QString listing = simenv::archive_members(archive).join('\n');
    QVERIFY2(listing.contains("etc/os-release"), qPrintable(listing));
    QVERIFY2(listing.contains("home/user/.bashrc"), qPrintable(listing));
    // The export call really was made for that distribution.
    bool exported = false;
    // Both words must be in the same call; an export of another distribution does not count.
    for (const QStringList& call : env.calls("wsl.exe"))
        exported = exported || (call.contains("--export") && call.contains("Ubuntu-22.04"));
    QVERIFY(exported);
}

// Whole runs closed at random moments while listings and an export may run, several at a
// time: each ends by itself with exit code 0, and each export it started is complete.
void TestQuit::closes_at_random_moments() {
    // Has to be a multiple of at_once, because the inner loop has no upper check: 24 gives batches
    // starting at 0, 6, 12 and 18, but 26 would run seeds up to 29.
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
        std::vector<std::unique_ptr<QProcess>> probes;
        QElapsedTimer clock;
        clock.start();
        for (int seed = first; seed < first + at_once; ++seed) {
            // A QProcess can be neither copied nor moved, so the vector holds pointers and may
            // grow while earlier probes run.
            probes.push_back(std::make_unique<QProcess>());
            // The probes of a batch share one simulated state, but each seed writes an archive of
            // its own.
            start_probe(*probes.back(), {"random", QString::number(seed),
                                         out.filePath(QStringLiteral("%1.tar").arg(seed))});
        }
        // Collects in the order of starting. The others keep running meanwhile, so a slow probe
        // only delays the reading of their results.
        for (int i = 0; i < at_once; ++i) {
            const int seed = first + i;
            const ProbeRun run = finish_probe(*probes[size_t(i)], clock);
            // The seed in the message tells which run to repeat after a failure.
            const QByteArray what = "seed " + QByteArray::number(seed) + ": " + run.err;
            QCOMPARE(run.status, QProcess::NormalExit);
            QVERIFY2(run.exit_code == 0, what.constData());
            QVERIFY2(!run.err.contains("estroyed while"), what.constData());
            waited += run.out.contains("waiting") ? 1 : 0;
            // A run closed before it began an export has no archive to check, so the probe's
            // output decides.
            if (run.out.contains("export")) {
                ++exports;
                QVERIFY2(complete_archive(out.filePath(QStringLiteral("%1.tar").arg(seed))),
                         what.constData());
            }
        }
    }
    qInfo("%d runs closed, %d started an export, %d closed while it ran", runs, exports, waited);
    // Without this the test could pass with every close falling outside an export, proving nothing
    // about waiting.
    QVERIFY2(waited > 0, "no close came while an export ran");
}

namespace {

// One run of the probe with a change of `kind`, against a state of its own.
struct ChangeRun {
    QString kind;
    int seed = 0;
    QString dir;
    // Declared before the probe and therefore destroyed after it. Both are pointers, so a
    // ChangeRun can be moved into a vector while its process runs.
    std::unique_ptr<simenv::SimEnvironment> env;
    std::unique_ptr<QProcess> probe;
};

// The command whose run is slowed, so that closes come while it runs: (program, key).
std::pair<QString, QString> slowed_command(const QString& kind) {
    // Drops the four characters of the prefix: "usb-bind" becomes the key "bind" of usbipd.exe.
    if (kind.startsWith("usb-"))
        return {"usbipd.exe", kind.mid(4)};
    // Kinds are not always named like their command: "convert" is slowed at "set-version",
    // "duplicate" at its import step. A kind missing here gets an empty key.
    static const QHash<QString, QString> keys{
        {"export", "export"},           {"import", "import"},       {"remove", "unregister"},
        {"set-default", "set-default"}, {"stop", "terminate"},      {"move", "move"},
        {"duplicate", "import"},        {"convert", "set-version"}, {"shutdown", "shutdown"}};
    return {"wsl.exe", keys.value(kind)};
}

// Gives each change something to do: Ubuntu runs and can be stopped, and Debian is not the default
// and can become it.
void seed_state(simenv::SimEnvironment& env, const QString& kind) {
    env.set_distros(
        {{.name = "Ubuntu", .state = "Running", .is_default = true}, {.name = "Debian"}});
    // The state each USB change starts from, so that check_done can see a difference afterwards.
    // Other kinds take "Not shared".
    const QHash<QString, QString> device_state{{"usb-bind", "Not shared"},
                                               {"usb-attach", "Shared"},
                                               {"usb-detach", "Attached"},
                                               {"usb-unbind", "Shared"}};
    simenv::SimUsbDevice device;
    device.busid = "1-1";
    device.description = "USB Serial Device";
    device.state = device_state.value(kind, "Not shared");
    device.attached_to = device.state == "Attached" ? "Ubuntu" : "";
    env.set_usb_devices({device});
    simenv::Fault slow;
    slow.delay_ms = 500;
    const auto [program, key] = slowed_command(kind);
    env.set_fault(program, key, slow);
}

// What the change has done once Kelvane has ended: the whole of it, and the original unharmed.
QString check_done(const ChangeRun& run) {
    QHash<QString, simenv::SimDistro> distros;
    for (const simenv::SimDistro& d : run.env->distros())
        distros.insert(d.name, d);
    // value(0) gives an empty device instead of failing when the list is empty.
    const QString device = run.env->usb_devices().value(0).state;
    const QString seed = QString::number(run.seed);
    const QString& k = run.kind;
    // An empty string means that all is well: expect(true, "not moved") gives "", expect(false,
    // "not moved") gives the message.
    const auto expect = [](bool holds, const QString& what) { return holds ? QString() : what; };
    if (k == "export")
        return expect(complete_archive(QDir(run.dir).filePath(seed + ".tar")) &&
                          distros.contains("Debian"),
                      "archive incomplete");
    if (k == "import")
        return expect(distros.value("Imported").state == "Stopped", "not imported");
    if (k == "remove")
        return expect(!distros.contains("Debian"), "not removed");
    if (k == "set-default")
        return expect(distros.value("Debian").is_default, "not the default");
    if (k == "stop" || k == "shutdown")
        return expect(distros.value("Ubuntu").state == "Stopped", "still running");
    if (k == "move") {
        const QString folder = QDir(run.dir).filePath("moved-" + seed);
        // Compared as text, which works because the caller has already cleaned run.dir. Both the
        // registered location and the disk file must be at the new place.
        return expect(QDir::cleanPath(distros.value("Debian").location) == folder &&
                          QFileInfo::exists(folder + "/ext4.vhdx"),
                      "not moved");
    }
    if (k == "duplicate") {
        // A .tar still lying in the copy's folder counts as an unfinished duplicate.
        const QDir folder(QDir(run.dir).filePath("copy-" + seed));
        return expect(distros.value("Copy").state == "Stopped" && distros.contains("Debian") &&
                          folder.entryList({"*.tar"}, QDir::Files).isEmpty(),
                      "no whole copy");
    }
    if (k == "convert")
        return expect(distros.value("Debian").version == 1, "not converted");
    // The counterpart of the table in seed_state: "usb-bind" goes from "Not shared" to "Shared".
    // The two must be changed together.
    const QHash<QString, QString> device_after{{"usb-bind", "Shared"},
                                               {"usb-attach", "Attached"},
                                               {"usb-detach", "Shared"},
                                               {"usb-unbind", "Not shared"}};
    return expect(device == device_after.value(k), "device " + device);
}

} // namespace

// Whole runs closed at random moments around one change of each kind: each ends by itself
// with exit code 0, and each change that started was waited for and is whole.
void TestQuit::closes_during_every_change_kind() {
    // A new kind also needs its command in slowed_command, a suitable start in seed_state and a
    // check in check_done. These 13 kinds with 3 seeds make 39 runs: six full batches and one of
    // three.
    const QStringList kinds{"export",     "import",     "remove",    "set-default", "stop",
                            "move",       "duplicate",  "convert",   "shutdown",    "usb-bind",
                            "usb-attach", "usb-detach", "usb-unbind"};
    constexpr int seeds_per_kind = 3;
    constexpr int at_once = 6;
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QVERIFY(QDir(out.path()).mkpath("files/etc"));
    {
        // The enclosing block closes the file, and so writes it out, before make_archive reads it.
        QFile release(out.filePath("files/etc/os-release"));
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.write("NAME=Imported\n");
    }
    QVERIFY(simenv::make_archive(out.filePath("files"), out.filePath("in.tar")));

    QList<std::pair<QString, int>> planned;
    for (const QString& kind : kinds) {
        // The number stored is the position in the whole plan, not the loop's seed: "import" gets
        // 3, 4 and 5. Names such as "moved-15" therefore stay unique in the shared folder.
        for (int seed = 0; seed < seeds_per_kind; ++seed)
            planned.append({kind, int(planned.size())});
    }
    int started = 0;
    int waited = 0;
    for (qsizetype first = 0; first < planned.size(); first += at_once) {
        std::vector<ChangeRun> runs;
        QElapsedTimer clock;
        clock.start();
        for (qsizetype i = first; i < qMin(first + at_once, planned.size()); ++i) {
            ChangeRun run;
            run.kind = planned.at(i).first;
            run.seed = planned.at(i).second;
            run.dir = QDir::cleanPath(out.path());
            // Each run's state folder is the one named while its probe starts.
            run.env = std::make_unique<simenv::SimEnvironment>();
            // Must come before the probe starts, or the change could meet an unprepared state.
            seed_state(*run.env, run.kind);
            run.probe = std::make_unique<QProcess>();
            start_probe(*run.probe, {"change", run.kind, QString::number(run.seed), run.dir});
            runs.push_back(std::move(run));
        }
        for (ChangeRun& run : runs) {
            const ProbeRun ended = finish_probe(*run.probe, clock);
            const QByteArray what = run.kind.toUtf8() + " " + QByteArray::number(run.seed) + ": " +
                                    ended.out + ended.err;
            QVERIFY2(ended.status == QProcess::NormalExit && ended.exit_code == 0,
                     what.constData());
            QVERIFY2(!ended.err.contains("estroyed while"), what.constData());
            waited += ended.out.contains("waiting") ? 1 : 0;
            if (ended.out.contains("started")) {
                ++started;
                // Reads the run's own environment, so the environments are released only after the
                // whole batch has been judged.
                const QString problem = check_done(run);
                QVERIFY2(problem.isEmpty(), (what + " " + problem.toUtf8()).constData());
            }
        }
        // Each environment puts back what the one before it had set: newest first.
        for (auto it = runs.rbegin(); it != runs.rend(); ++it)
            it->env.reset();
    }
    qInfo("%d runs over %d kinds: %d started their change, %d were closed while it ran",
          int(planned.size()), int(kinds.size()), started, waited);
    // Counted over all kinds together; it does not show that each single kind was met while
    // running.
    QVERIFY2(waited > 0, "no close came while a change ran");
}

// No GUI application is needed in this process, since the windows live in the probes. The core
// application it creates is what applicationDirPath relies on.
QTEST_GUILESS_MAIN(TestQuit)
#include "test_quit.moc"
