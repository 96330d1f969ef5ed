// Hundreds of overlapping listings and actions against the substitute programs, with scripted
// crashes, delays and failures: every worker sends exactly one signal, with an outcome the
// script allows, every export is complete, no copy removes a distribution that was there
// before it, and no thread or child process is left afterwards.

#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"
#include "support/sim_env.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>
#include <random>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

using namespace kelvane;

namespace {

constexpr int listings = 150;
constexpr int usb_listings = 50;
constexpr int set_defaults = 40;
constexpr int stops = 40;
constexpr int exports = 20;
// Copies of Debian, some of whose imports fail after registering: their name checks and
// clean-ups meet the crashing listings.
constexpr int duplicates = 20;
constexpr int failing_imports = 5;
// Overlapping, but not more than the machine can run well within the 20 s of a USB listing:
// 50 at once on a large machine, 8 on two cores.
const int at_once = qBound(8, 4 * QThread::idealThreadCount(), 50);
constexpr int crashing_listings = 25; // one in six
constexpr int crashing_usb_listings = 10;

#ifdef Q_OS_LINUX
int thread_count() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
}

// Processes whose parent is this one, from /proc/<pid>/stat ("pid (name) state ppid ...").
QStringList child_processes() {
    QStringList found;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == self.toLatin1())
            found << pid;
    }
    return found;
}
#endif

bool complete_archive(const QString& path) {
    return simenv::archive_members(path).join('\n').contains("etc/os-release");
}

} // namespace

class TestStress : public QObject {
    Q_OBJECT
private slots:
    void overlapping_workers_each_report_once();
};

void TestStress::overlapping_workers_each_report_once() {
    if (simenv::running_under_wine())
        QSKIP("Under Wine a program takes most of a second to start, so dozens started at once "
              "outlast the runner's time-outs; the load, not the code, decides the outcome.");
    simenv::SimEnvironment env;
    env.set_distros({{.name = "Ubuntu", .state = "Running", .is_default = true},
                     {.name = "Debian"},
                     {.name = "kali-linux"}});
    simenv::SimUsbDevice device;
    device.busid = "1-4";
    device.description = "USB Serial Device";
    env.set_usb_devices({device});
    simenv::Fault crash;
    crash.crash = true;
    crash.times = crashing_listings;
    env.set_fault("wsl.exe", "list-verbose", crash);
    crash.times = crashing_usb_listings;
    env.set_fault("usbipd.exe", "list", crash);
    simenv::Fault slow;
    slow.delay_ms = 200;
    env.set_fault("wsl.exe", "set-default", slow);
    simenv::Fault refused;
    refused.exit_code = 1;
    refused.err = simenv::utf16le("Stop refused.");
    env.set_fault("wsl.exe", "terminate", refused);
    simenv::Fault half_imported;
    half_imported.exit_code = 1;
    half_imported.out = simenv::utf16le("Import failed.");
    half_imported.times = failing_imports;
    env.set_fault("wsl.exe", "import-registered", half_imported);
    QTemporaryDir out;
    QVERIFY(out.isValid());

#ifdef Q_OS_LINUX
    const int threads_before = thread_count();
#endif

    // Every worker and its signal count; results and errors by their texts.
    QObject owner;
    QList<QThread*> workers;
    QHash<QThread*, int> signals_sent;
    QHash<QString, int> outcomes;
    const auto count = [&](QThread* worker, const QString& outcome) {
        ++signals_sent[worker];
        ++outcomes[outcome];
    };
    const auto add = [&](QThread* worker) {
        workers.append(worker);
        signals_sent.insert(worker, 0);
    };
    for (int i = 0; i < listings; ++i) {
        auto* w = new wsl::ListInstalledWorker(&owner);
        connect(w, &wsl::ListInstalledWorker::result, &owner, [=](const QList<Distro>& d) {
            count(w, QStringLiteral("listed %1").arg(d.size()));
        });
        connect(w, &wsl::ListInstalledWorker::error, &owner,
                [=](const QString& m) { count(w, m); });
        add(w);
    }
    for (int i = 0; i < usb_listings; ++i) {
        auto* w = new usb::ListUsbWorker(&owner);
        connect(w, &usb::ListUsbWorker::result, &owner, [=](const QList<UsbDevice>& d) {
            count(w, QStringLiteral("devices %1").arg(d.size()));
        });
        connect(w, &usb::ListUsbWorker::error, &owner, [=](const QString& m) { count(w, m); });
        add(w);
    }
    const auto add_action = [&](ActionWorker* w) {
        connect(w, &ActionWorker::done, &owner,
                [=](bool ok, const QString& m) { count(w, (ok ? "ok: " : "failed: ") + m); });
        add(w);
    };
    for (int i = 0; i < set_defaults; ++i)
        add_action(new wsl::SetDefaultWorker(i % 2 ? "Debian" : "Ubuntu", &owner));
    for (int i = 0; i < stops; ++i)
        add_action(new wsl::TerminateDistroWorker("Ubuntu", &owner));
    QStringList archives;
    for (int i = 0; i < exports; ++i) {
        archives << out.filePath(QStringLiteral("export %1.tar").arg(i));
        add_action(new wsl::ExportDistroWorker("kali-linux", archives.last(), &owner));
    }
    for (int i = 0; i < duplicates; ++i) {
        const QString copy = QStringLiteral("Copy-%1").arg(i);
        add_action(
            new wsl::DuplicateDistroWorker("Debian", copy, out.filePath("copies/" + copy), &owner));
    }
    // Interleaved, so listings overlap the actions; at most `at_once` run together.
    std::shuffle(workers.begin(), workers.end(), std::mt19937(20261218));
    qsizetype next = 0;
    int ended = 0;
    std::function<void()> start_next = [&] {
        if (next < workers.size())
            workers.at(next++)->start();
    };
    for (QThread* w : std::as_const(workers)) {
        connect(w, &QThread::finished, &owner, [&] {
            ++ended;
            start_next();
        });
    }
    for (int i = 0; i < at_once; ++i)
        start_next();
    QVERIFY2(QTest::qWaitFor([&] { return ended == workers.size(); }, 240000),
             qPrintable(QStringLiteral("%1 of %2 ended").arg(ended).arg(workers.size())));
    for (QThread* w : std::as_const(workers))
        QVERIFY(w->wait(QDeadlineTimer(10000)));

    for (auto it = signals_sent.cbegin(); it != signals_sent.cend(); ++it)
        QCOMPARE(it.value(), 1);
    // Every outcome is one the script allows, and the crashes and refusals did happen. The
    // counts are not compared with the script: under heavy load the substitutes' shared fault
    // file can hand a counted fault to one run more or fewer.
    // The copies come and go meanwhile; a listing shows the three and any made so far.
    QStringList allowed{"Failed to list distributions",
                        "devices 1",
                        "Failed to list USB devices.",
                        "ok: 'Ubuntu' is now the default distribution.",
                        "ok: 'Debian' is now the default distribution.",
                        "failed: Stop refused.",
                        "ok: 'Ubuntu' terminated."};
    for (int shown = 3; shown <= 3 + duplicates; ++shown)
        allowed << QStringLiteral("listed %1").arg(shown);
    // The sentence names the archive in the system's form.
    for (const QString& archive : std::as_const(archives))
        allowed << "ok: 'kali-linux' exported successfully to:\n" +
                       QDir::toNativeSeparators(archive);
    QStringList copies_made;
    QStringList copies_maybe_left;
    for (int i = 0; i < duplicates; ++i) {
        const QString copy = QStringLiteral("'Copy-%1'").arg(i);
        const QString made = "ok: 'Debian' duplicated as " + copy + ".";
        const QString maybe_left = "failed: Import failed.\nA partial copy " + copy +
                                   " may be left; if its card shows, remove it there.";
        allowed << made << maybe_left << "failed: Import failed."
                << "failed: Could not list the installed distributions to check the name " + copy +
                       "; nothing was copied.";
        if (outcomes.contains(made))
            copies_made << copy.mid(1, copy.size() - 2);
        if (outcomes.contains(maybe_left))
            copies_maybe_left << copy.mid(1, copy.size() - 2);
    }
    for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
        QVERIFY2(allowed.contains(it.key()), qPrintable(it.key()));
    QVERIFY(outcomes.value("Failed to list distributions") > 0);
    QVERIFY(outcomes.value("Failed to list USB devices.") > 0);
    QVERIFY(outcomes.value("failed: Stop refused.") > 0);
    qInfo("%lld workers: %d listings failed by crashing, %d USB listings, %d stops refused",
          qint64(workers.size()), outcomes.value("Failed to list distributions"),
          outcomes.value("Failed to list USB devices."), outcomes.value("failed: Stop refused."));
    int exported = 0;
    for (const QString& archive : std::as_const(archives)) {
        exported += outcomes.value("ok: 'kali-linux' exported successfully to:\n" +
                                   QDir::toNativeSeparators(archive));
        QVERIFY2(complete_archive(archive), qPrintable(archive));
    }
    QCOMPARE(exported, exports);

    // Every distribution that was there stays; beside them only the copies that were made and
    // those whose clean-up could not look, and no temporary archive anywhere.
    QStringList names;
    for (const simenv::SimDistro& d : env.distros())
        names << d.name;
    QStringList expected = QStringList{"Ubuntu", "Debian", "kali-linux"} + copies_made;
    for (const QString& name : std::as_const(copies_maybe_left)) {
        if (names.contains(name))
            expected << name;
    }
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
    QDirIterator left(out.filePath("copies"), {"*.tar"}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY2(!left.hasNext(), qPrintable(left.hasNext() ? left.next() : QString()));
    int checks_failed = 0;
    for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
        checks_failed += it.key().startsWith("failed: Could not list") ? it.value() : 0;
    qInfo("%d copies: %lld made, %d stopped by a crashed name check, %lld left for the user "
          "after a crashed clean-up listing",
          duplicates, qint64(copies_made.size()), checks_failed, qint64(copies_maybe_left.size()));

#ifdef Q_OS_LINUX
    QVERIFY2(child_processes().isEmpty(), qPrintable(child_processes().join(", ")));
    // A thread ends just after its finished signal; none may stay.
    QTRY_COMPARE_WITH_TIMEOUT(thread_count(), threads_before, 10000);
#endif
}

QTEST_GUILESS_MAIN(TestStress)
#include "test_stress.moc"
