// What every worker hands to the process layer: its program and arguments, its time-out and
// whether quitting abandons it. Export and import have no time-out; the others keep theirs.
// Hostile names and paths travel as one argument each, unchanged.

#include "app/workers/command_runner.h"
#include "app/workers/usb_worker.h"
#include "app/workers/wsl_worker.h"

#include "worker_fixture.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kelvane;

namespace {

// Checks what workers pass to the process layer, with record() standing in its place, so that no
// program is started. Each test empties the shared list, runs a worker to its end and compares the
// single entry that the run left. Entries are added while a worker runs, so the list must be
// cleared before start() and read only after wait(). One entry holds one run.
struct Handed {
    QStringList args; // program first
    // In milliseconds: 30 s arrive as 30000, and -1 means no time-out.
    int timeout_ms = 0;
    bool abandoned = false; // the quitting flag the run watches was set when it started
};

// Guards the list while record() adds to it. The tests use the list without the lock, at times
// when their worker has not started or has been waited for.
QMutex handed_lock;
QList<Handed> handed;

// Takes the place of the real process layer, so its parameters must match what set_process_layer()
// expects. The unnamed list is not looked at.
platform::CapturedRun record(const QString& program, const QStringList& args, int timeout_ms,
                             const QStringList&, const std::atomic_bool* abandon) {
    const QMutexLocker lock(&handed_lock);
    // `abandon` may be null, so it is tested before load(). The flag is read here and not kept: a
    // change after the start of the run does not show in the entry.
    handed.append({QStringList{program} + args, timeout_ms, abandon != nullptr && abandon->load()});
    platform::CapturedRun run;
    // The worker sees a command that succeeded and printed nothing.
    run.exit_code = 0;
    return run;
}

using Factory = std::function<QThread*(const QString& dir)>;

} // namespace

Q_DECLARE_METATYPE(Factory)

class TestTimeouts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the first test and cleanupTestCase after the last, so record() is
    // in place for all rows of both tables.
    void initTestCase() { set_process_layer(&record); }
    void cleanupTestCase() { set_process_layer(nullptr); }
    void handed_to_runner_data();
    void handed_to_runner();
    void hostile_values_travel_whole_data();
    void hostile_values_travel_whole();
};

// The temporary folder does not exist yet when the rows are made. The factories therefore take it
// as a parameter, and "@" holds its place in the expected arguments.
void TestTimeouts::handed_to_runner_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("timeout_ms");
    QTest::addColumn<bool>("is_listing");

    // A braced list cannot be streamed into a row, and a bare lambda would not have the column's
    // type. As parameters here, both are converted to QStringList and Factory first.
    const auto row = [](const char* tag, Factory make, QStringList args, int timeout_ms,
                        bool is_listing) {
        QTest::newRow(tag) << make << args << timeout_ms << is_listing;
    };
    row(
        "installed listing", [](const QString&) { return new wsl::ListInstalledWorker; },
        {"wsl.exe", "--list", "--verbose"}, 30000, true);
    row(
        "catalogue listing", [](const QString&) { return new wsl::ListAvailableWorker; },
        {"wsl.exe", "--list", "--online"}, 60000, true);
    row(
        "set default", [](const QString&) { return new wsl::SetDefaultWorker("Ubuntu"); },
        {"wsl.exe", "--set-default", "Ubuntu"}, 30000, false);
    row(
        "stop", [](const QString&) { return new wsl::TerminateDistroWorker("Ubuntu"); },
        {"wsl.exe", "--terminate", "Ubuntu"}, 30000, false);
    row(
        "remove", [](const QString&) { return new wsl::UnregisterDistroWorker("Ubuntu"); },
        {"wsl.exe", "--unregister", "Ubuntu"}, 30000, false);
    row(
        "export",
        [](const QString& dir) { return new wsl::ExportDistroWorker("Ubuntu", dir + "/u.tar"); },
        {"wsl.exe", "--export", "Ubuntu", "@/u.tar"}, -1, false);
    row(
        "import",
        [](const QString& dir) {
            return new wsl::ImportDistroWorker("Mine", dir + "/Mine", dir + "/u.tar");
        },
        {"wsl.exe", "--import", "Mine", "@/Mine", "@/u.tar"}, -1, false);
    row(
        "usb listing", [](const QString&) { return new usb::ListUsbWorker; },
        {"usbipd.exe", "list"}, 20000, true);
    row(
        "bind", [](const QString&) { return new usb::BindUsbWorker("1-4"); },
        {"usbipd.exe", "bind", "--busid", "1-4"}, 20000, false);
    row(
        "attach", [](const QString&) { return new usb::AttachUsbWorker("1-4"); },
        {"usbipd.exe", "attach", "--wsl", "--busid", "1-4"}, 20000, false);
    row(
        "detach", [](const QString&) { return new usb::DetachUsbWorker("1-4"); },
        {"usbipd.exe", "detach", "--busid", "1-4"}, 20000, false);
    row(
        "unbind", [](const QString&) { return new usb::UnbindUsbWorker("1-4"); },
        {"usbipd.exe", "unbind", "--busid", "1-4"}, 20000, false);
}

// Run once while the application quits: a listing must find its flag set, a change must not.
void TestTimeouts::handed_to_runner() {
    QFETCH(Factory, make);
    QFETCH(QStringList, args);
    QFETCH(int, timeout_ms);
    QFETCH(bool, is_listing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With the folder known, "@/u.tar" becomes its path followed by "/u.tar".
    args.replaceInStrings("@", dir.path());
    // Paths reach wsl.exe in the system's form.
    for (QString& arg : args) {
        // Only the arguments that are paths inside the folder are converted; options and names
        // stay as they are.
        if (arg.startsWith(dir.path()))
            arg = QDir::toNativeSeparators(arg);
    }
    handed.clear();

    // Set before the start, because record() reads the flag as soon as the run reaches it.
    abandon_listings();
    std::unique_ptr<QThread> worker(make(dir.path()));
    worker->start();
    QVERIFY(worker->wait(QDeadlineTimer(30000)));
    // Takes the quitting state back, so that it does not reach the next row. It comes after
    // wait(), when the worker's run has already been recorded.
    resume_runs();

    // Stands before first(), which needs a list that is not empty; a second run by the same worker
    // would fail here too.
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed.first().args, args);
    QCOMPARE(handed.first().timeout_ms, timeout_ms);
    QCOMPARE(handed.first().abandoned, is_listing);
}

void TestTimeouts::hostile_values_travel_whole_data() {
    QTest::addColumn<QString>("value");
    // The value serves as the row's name too, so a failure shows which one it was.
    for (const char* value : workertest::hostile_values)
        QTest::newRow(value) << QString::fromUtf8(value);
}

// Every value a worker takes reaches the process layer as one argument of its own, unchanged,
// in its place; nothing is joined, split or quoted on the way. A path only takes the system's
// separators (backslashes on Windows).
void TestTimeouts::hostile_values_travel_whole() {
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString v = value;
    const QString path = QDir::toNativeSeparators(v);
    const QString dir_path = QDir::toNativeSeparators(dir.path());
    // The factories capture by reference, so they may only be called while these locals live, as
    // the loop below does. The body given to OperationWorker copies `v` instead, because it is
    // called later, by the worker.
    const QList<std::pair<std::function<QThread*()>, QStringList>> workers = {
        {[&] { return new wsl::SetDefaultWorker(v); }, {"wsl.exe", "--set-default", v}},
        {[&] { return new wsl::TerminateDistroWorker(v); }, {"wsl.exe", "--terminate", v}},
        {[&] { return new wsl::UnregisterDistroWorker(v); }, {"wsl.exe", "--unregister", v}},
        {[&] { return new wsl::ExportDistroWorker(v, v); }, {"wsl.exe", "--export", v, path}},
        {[&] { return new wsl::ImportDistroWorker(v, dir.path(), v); },
         {"wsl.exe", "--import", v, dir_path, path}},
        {[&] { return new wsl::MoveDistroWorker(v, v, wsl::MoveDistroWorker::StopFirst::no); },
         {"wsl.exe", "--manage", v, "--move", path}},
        {[&] { return new wsl::ConvertDistroWorker(v, "2"); },
         {"wsl.exe", "--set-version", v, "2"}},
        {[&] { return new usb::BindUsbWorker(v); }, {"usbipd.exe", "bind", "--busid", v}},
        // An empty distribution means the default one, which is not named.
        {[&] { return new usb::AttachUsbWorker(v, v); },
         QStringList{"usbipd.exe", "attach", "--wsl", "--busid", v} +
             (v.isEmpty() ? QStringList() : QStringList{"--distribution", v})},
        {[&] { return new usb::DetachUsbWorker(v); }, {"usbipd.exe", "detach", "--busid", v}},
        {[&] { return new usb::UnbindUsbWorker(v); }, {"usbipd.exe", "unbind", "--busid", v}},
        {[&] { return new OperationWorker([v] { return usb::allow_device(v, v); }); },
         {"usbipd.exe", "policy", "add", "--effect", "Allow", "--operation", "AutoBind",
          "--hardware-id", v}},
    };
    for (const auto& [make, args] : workers) {
        // Without this the second worker would find two entries and fail the count.
        handed.clear();
        std::unique_ptr<QThread> worker(make());
        worker->start();
        // The worker must have ended before the unique_ptr deletes it at the end of the turn: a
        // QThread must not be destroyed while it runs.
        QVERIFY(worker->wait(QDeadlineTimer(30000)));
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.first().args, args);
    }
}

QTEST_GUILESS_MAIN(TestTimeouts)
#include "test_timeouts.moc"
